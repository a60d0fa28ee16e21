#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "MovieClip.h"

namespace rt {

using ClipFactory = std::function<std::shared_ptr<MovieClip>(const ClipInit&)>;

// Binds the class names of content symbols to C++ classes, so that a clip
// placed in content is built as the class of its name.
class ClassRegistry {
public:
    void add(const std::string& cls, ClipFactory f) { factories_[cls] = std::move(f); }
    template <class T>
    void add(const std::string& cls) {
        add(cls, [](const ClipInit& i) { return std::make_shared<T>(i); });
    }
    bool has(const std::string& cls) const { return factories_.count(cls) > 0; }
    // The symbol's class, else its base class, else a plain clip.
    std::shared_ptr<MovieClip> create(const ClipInit& init) const;
    // Empty when every symbol's class (or base) is known, else the first fault.
    std::string check(const Content& c) const;

private:
    std::map<std::string, ClipFactory> factories_;
};

}  // namespace rt
