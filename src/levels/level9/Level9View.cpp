/*
 * Finds a clip anywhere below the scene's "mg9" child, so that one view can drive another it holds
 * no pointer to.
 */
#include "Level9View.h"

namespace game::level9 {

// Walks one name per turn: "r3y/mv" looks up "r3y" from 0 to 3, then "mv" from 4 to 6. A step that
// is missing or not a container ends in nullptr, as does a last step that is no MovieClip, so
// callers test the result.
rt::MovieClip* Level9View::inScene(const std::string& path) const {
    rt::DisplayObject* at = _r ? _r->child("mg9") : nullptr;
    size_t from = 0;
    while (at && from <= path.size()) {
        size_t to = path.find('/', from);
        if (to == std::string::npos) to = path.size();
        auto* c = dynamic_cast<rt::Container*>(at);
        at = c ? c->child(path.substr(from, to - from)) : nullptr;
        from = to + 1;
    }
    return dynamic_cast<rt::MovieClip*>(at);
}

}  // namespace game::level9
