/*
 * Checks a symbol against what a class needs and words the first fault as text, in the order
 * frames, labels, children. A child path is followed by missingStep through nested symbols, with
 * placedNamed finding each step.
 */
#include "Needs.h"

#include "Content.h"

namespace rt {

namespace {

const Placement* placedNamed(const Symbol& s, const std::string& name) {
    for (const Placement& p : s.children)
        if (p.name == name) return &p;
    return nullptr;
}

// The symbol that holds the last step of the path, or the step that is missing.
std::string missingStep(const Content& c, const Symbol& top, const std::string& path) {
    const Symbol* s = &top;
    size_t from = 0;
    while (true) {
        // For "wheel/num" the first pass takes "wheel" and moves from to 6; the second takes "num"
        // and, with no slash left, succeeds.
        size_t slash = path.find('/', from);
        std::string step = path.substr(from, slash == std::string::npos ? std::string::npos : slash - from);
        const Placement* p = placedNamed(*s, step);
        // The path up to the failed step; with no slash left, substr gets npos and yields the
        // whole path.
        if (!p) return path.substr(0, slash);
        if (slash == std::string::npos) return {};
        s = p->kind == PlacementKind::Clip ? c.symbol(p->symbol) : nullptr;
        if (!s) return path.substr(0, slash) + " (not a clip)";
        from = slash + 1;
    }
}

}  // namespace

// Lists are joined, but frames takes the larger: 5 and 3 give 5, not 8.
Needs& Needs::add(const Needs& more) {
    children.insert(children.end(), more.children.begin(), more.children.end());
    labels.insert(labels.end(), more.labels.begin(), more.labels.end());
    return atLeast(more.frames);
}

std::string Needs::check(const Content& c, const Symbol& s, const std::string& cls) const {
    std::string where = s.file + ": symbol '" + s.name + "': ";
    std::string why = ", which class '" + cls + "' needs";
    if (s.frames < frames)
        return where + "field 'frames': " + std::to_string(s.frames) + " frames, fewer than the " +
               std::to_string(frames) + why;
    for (const std::string& l : labels)
        if (!s.labels.count(l)) return where + "field 'labels': no label '" + l + "'" + why;
    for (const std::string& path : children)
        if (std::string gap = missingStep(c, s, path); !gap.empty())
            return where + "field 'children': no child '" + gap + "'" + why;
    return {};
}

}  // namespace rt
