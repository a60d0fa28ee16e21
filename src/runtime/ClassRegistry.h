#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "MovieClip.h"
#include "Needs.h"

namespace rt {

using ClipFactory = std::function<std::shared_ptr<MovieClip>(const ClipInit&)>;

// Binds the class names of content symbols to C++ classes, so that a clip
// placed in content is built as the class of its name.
class ClassRegistry {
public:
    void add(const std::string& cls, ClipFactory f, Needs needs = {});
    // A class that declares `static rt::Needs needs()` has it checked against
    // every symbol built as that class.
    template <class T>
    void add(const std::string& cls) {
        Needs needs;
        if constexpr (requires { T::needs(); }) needs = T::needs();
        add(cls, [](const ClipInit& i) { return std::make_shared<T>(i); }, std::move(needs));
    }
    bool has(const std::string& cls) const { return factories_.count(cls) > 0; }
    // The symbol's class, else its base class, else a plain clip.
    std::shared_ptr<MovieClip> create(const ClipInit& init) const;
    // Empty when every symbol's class (or base) is known and its symbol holds
    // what the class needs, else the first fault.
    std::string check(const Content& c) const;

private:
    // The registered class a symbol is built as, nullptr for a plain clip.
    const std::string* builtAs(const Symbol& s) const;

    struct Entry {
        ClipFactory make;
        Needs needs;
    };
    std::map<std::string, Entry> factories_;
};

}  // namespace rt
