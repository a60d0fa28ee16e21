#include "ClassRegistry.h"

namespace rt {

std::shared_ptr<MovieClip> ClassRegistry::create(const ClipInit& init) const {
    const Symbol* s = init.symbol;
    if (s) {
        for (const std::string* cls : {&s->cls, &s->base}) {
            auto it = factories_.find(*cls);
            if (!cls->empty() && it != factories_.end()) return it->second(init);
        }
    }
    return std::make_shared<MovieClip>(init);
}

std::string ClassRegistry::check(const Content& c) const {
    for (auto& [name, s] : c.symbols) {
        if (s.cls.empty() || has(s.cls) || (!s.base.empty() && has(s.base))) continue;
        if (!s.base.empty()) return s.file + ": symbol '" + name + "': field 'base': no class '" + s.base + "'";
        return s.file + ": symbol '" + name + "': field 'class': no class '" + s.cls + "'";
    }
    return {};
}

}  // namespace rt
