/*
 * Prints an object, then recurses into its children with two more spaces of indent, so parents
 * come before their children.
 */
#include "TreeDump.h"

#include <string>

#include "Value.h"
#include "runtime/MovieClip.h"

namespace playtest {

void TreeDump::write(const rt::DisplayObject& obj, int depth) {
    out_ << std::string(depth * 2, ' ') << (obj.name.empty() ? "(no name)" : obj.name) << " [" << obj.className() << "]";
    if (auto* clip = dynamic_cast<const rt::MovieClip*>(&obj)) {
        out_ << " frame " << clip->currentFrame();
        if (std::string l = clip->currentLabel(); !l.empty()) out_ << " label " << l;
    }
    // This is the object's own flag, so a child of a hidden parent can still print true.
    out_ << " visible " << (obj.visible ? "true" : "false") << " alpha " << formatNumber(obj.alpha) << "\n";
    if (auto* c = dynamic_cast<const rt::Container*>(&obj))
        for (auto& child : c->children()) write(*child, depth + 1);
}

}  // namespace playtest
