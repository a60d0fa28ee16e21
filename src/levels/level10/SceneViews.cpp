/*
 * Walks from the root to the scene, then a view, then its child, by name. Each step passes a
 * nullptr on, so callers need to test just the final result.
 */
#include "SceneViews.h"

namespace game::level10 {

rt::MovieClip* scene10(MainGame* root) { return root ? root->childAs<rt::MovieClip>("mg10") : nullptr; }

rt::MovieClip* sceneView(MainGame* root, const std::string& name) {
    rt::MovieClip* scene = scene10(root);
    return scene ? scene->childAs<rt::MovieClip>(name) : nullptr;
}

rt::DisplayObject* inSceneView(MainGame* root, const std::string& view, const std::string& child) {
    rt::MovieClip* v = sceneView(root, view);
    return v ? v->child(child) : nullptr;
}

}  // namespace game::level10
