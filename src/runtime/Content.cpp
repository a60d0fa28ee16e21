/*
 * Works out what content says about a moment of a timeline: the properties of a placement at a
 * frame, and the frames and labels of a symbol. Unset properties stay unset all the way through,
 * so applyTo() touches only what content has named.
 */
#include "Content.h"

namespace rt {

void Props::overlay(const Props& o) {
    if (o.x) x = o.x;
    if (o.y) y = o.y;
    if (o.scaleX) scaleX = o.scaleX;
    if (o.scaleY) scaleY = o.scaleY;
    if (o.rotation) rotation = o.rotation;
    if (o.alpha) alpha = o.alpha;
    if (o.visible) visible = o.visible;
}

void Props::applyTo(DisplayObject& d) const {
    if (x) d.x = *x;
    if (y) d.y = *y;
    if (scaleX) d.scaleX = *scaleX;
    if (scaleY) d.scaleY = *scaleY;
    if (rotation) d.rotation = *rotation;
    if (alpha) d.alpha = *alpha;
    if (visible) d.visible = *visible;
}

Props Props::lerp(const Props& a, const Props& b, double t) {
    auto mix = [t](const std::optional<double>& p, const std::optional<double>& q) -> std::optional<double> {
        if (p && q) return *p + (*q - *p) * t;
        // With one end unset there is nothing to mix, so the set one holds for the whole stretch.
        return p ? p : q;
    };
    Props r;
    r.x = mix(a.x, b.x);
    r.y = mix(a.y, b.y);
    r.scaleX = mix(a.scaleX, b.scaleX);
    r.scaleY = mix(a.scaleY, b.scaleY);
    r.rotation = mix(a.rotation, b.rotation);
    r.alpha = mix(a.alpha, b.alpha);
    r.visible = a.visible ? a.visible : b.visible;
    return r;
}

Props Placement::propsAt(int frame) const {
    const Keyframe* k = nullptr;
    const Keyframe* next = nullptr;
    for (auto& key : keys) {
        if (key.frame <= frame) k = &key;
        else if (!next) next = &key;
    }
    Props p = base;
    if (!k) return p;
    if (k->tween && next && next->frame > k->frame) {
        double t = double(frame - k->frame) / double(next->frame - k->frame);
        p.overlay(Props::lerp(k->props, next->props, t));
    } else {
        p.overlay(k->props);
    }
    return p;
}

int Symbol::frameOf(const std::string& label) const {
    auto it = labels.find(label);
    return it == labels.end() ? 0 : it->second;
}

std::string Symbol::labelAt(int frame) const {
    std::string best;
    int bestFrame = 0;
    for (auto& [n, f] : labels)
        if (f <= frame && f > bestFrame) best = n, bestFrame = f;
    return best;
}

const Symbol* Content::symbol(const std::string& n) const {
    auto it = symbols.find(n);
    return it == symbols.end() ? nullptr : &it->second;
}

std::string Content::setting(const std::string& key) const {
    auto it = settings.find(key);
    return (it != settings.end() && it->is_string()) ? it->get<std::string>() : std::string();
}

}  // namespace rt
