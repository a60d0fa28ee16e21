#pragma once
#include <string>

#include "core/MainGame.h"

namespace game::level10 {

// Level 10's scene as the root holds it, and a view the scene shows under a
// name of its own; the parts inside a view drive it through these. Each is
// nullptr while it is not shown, and a step that finds nothing does nothing.
rt::MovieClip* scene10(MainGame* root);
rt::MovieClip* sceneView(MainGame* root, const std::string& name);
rt::DisplayObject* inSceneView(MainGame* root, const std::string& view, const std::string& child);

}  // namespace game::level10
