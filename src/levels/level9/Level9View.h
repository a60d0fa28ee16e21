#pragma once
#include <string>

#include "Level9Fields.h"
#include "core/View.h"

namespace game::level9 {

// Level 9's views: the level's run fields at hand, and the views the scene
// shows under names of their own, which some parts drive from inside.
class Level9View : public View {
public:
    using View::View;

protected:
    Level9Fields& fields() { return run<Level9Fields>(); }
    // A clip below the scene by its path of instance names ("r3y/mv"), or
    // nullptr when the scene does not show it now.
    rt::MovieClip* inScene(const std::string& path) const;
};

}  // namespace game::level9
