/*
 * Picks the C++ class for a clip: the symbol's own class if registered, else its base, else a
 * plain MovieClip. check() makes the same choice through builtAs(), so it tests the needs of the
 * very class create() would build.
 */
#include "ClassRegistry.h"

namespace rt {

void ClassRegistry::add(const std::string& cls, ClipFactory f, Needs needs) {
    factories_[cls] = Entry{std::move(f), std::move(needs)};
}

const std::string* ClassRegistry::builtAs(const Symbol& s) const {
    for (const std::string* cls : {&s.cls, &s.base})
        if (!cls->empty() && has(*cls)) return cls;
    return nullptr;
}

std::shared_ptr<MovieClip> ClassRegistry::create(const ClipInit& init) const {
    if (init.symbol) {
        if (const std::string* cls = builtAs(*init.symbol)) return factories_.at(*cls).make(init);
    }
    return std::make_shared<MovieClip>(init);
}

std::string ClassRegistry::check(const Content& c) const {
    for (auto& [name, s] : c.symbols) {
        if (const std::string* cls = builtAs(s)) {
            if (std::string fault = factories_.at(*cls).needs.check(c, s, *cls); !fault.empty()) return fault;
            continue;
        }
        if (s.cls.empty()) continue;
        // The base is tried last, so when one is given it is the name reported, even though the
        // class is unknown too.
        if (!s.base.empty()) return s.file + ": symbol '" + name + "': field 'base': no class '" + s.base + "'";
        return s.file + ": symbol '" + name + "': field 'class': no class '" + s.cls + "'";
    }
    return {};
}

}  // namespace rt
