/*
 * Walks the display tree from the stage down, gathers weighted points where a tap would be heard,
 * and draws one of them by chance. A caller gets the list from `of`, takes a roll below
 * `totalWeight`, and hands both to `pick`. Nothing is kept between calls, so a list is only as
 * fresh as the screen it was taken from.
 */
#include "TapTargets.h"

#include <cctype>

namespace storm {

std::vector<TapTargets::Target> TapTargets::of(rt::Stage& stage) {
    std::vector<Target> out;
    collect(stage, stage, out);
    return out;
}

void TapTargets::collect(rt::DisplayObject& o, const rt::Stage& stage, std::vector<Target>& out) {
    // Hiding an object drops its whole subtree, while an unnamed or off-screen one is still
    // searched for children.
    if (!o.visible) return;
    if (!o.name.empty() && &o != &stage && heard(o)) {
        rt::Rect b = o.bounds(nullptr);
        rt::Point c{b.x + b.width / 2, b.y + b.height / 2};
        if (!b.empty() && c.x >= 0 && c.y >= 0 && c.x < stage.stageWidth && c.y < stage.stageHeight)
            out.push_back({o.name, c, looksTappable(o) ? kLikely : 1});
    }
    if (auto* box = dynamic_cast<rt::Container*>(&o))
        for (auto& child : box->children()) collect(*child, stage, out);
}

bool TapTargets::looksTappable(const rt::DisplayObject& o) {
    const std::string& n = o.name;
    // An item needs a digit after the g and an underscore somewhere: "g3_key" passes, "gate_1"
    // does not.
    bool item = n.size() > 2 && n[0] == 'g' && std::isdigit(static_cast<unsigned char>(n[1])) && n.find('_') != std::string::npos;
    return o.hasListener(rt::EventType::Tap) || o.hasListener(rt::EventType::DoubleTap) || n.rfind("t_", 0) == 0 ||
           n.rfind("a_", 0) == 0 || item;
}

long TapTargets::totalWeight(const std::vector<Target>& targets) {
    long total = 0;
    for (auto& t : targets) total += t.weight;
    return total;
}

const TapTargets::Target& TapTargets::pick(const std::vector<Target>& targets, long roll) {
    // With weights 6, 1, 6, rolls 0 to 5 give the first target, 6 the second and 7 to 12 the
    // third.
    for (auto& t : targets)
        if ((roll -= t.weight) < 0) return t;
    // Reached only when the roll is not below the total; the list must not be empty.
    return targets.back();
}

bool TapTargets::heard(const rt::DisplayObject& o) {
    for (const rt::DisplayObject* p = &o; p; p = p->parent())
        if (p->hasListener(rt::EventType::Tap) || p->hasListener(rt::EventType::DoubleTap)) return true;
    return false;
}

}  // namespace storm
