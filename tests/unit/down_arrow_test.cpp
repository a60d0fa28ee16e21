// The down arrow of every level lies clear of every part a close-up
// shows, on each frame the close-up can reach: a part under the arrow can
// neither be tapped nor seen whole.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "clue_reading.h"
#include "runtime/MovieClip.h"

namespace {

bool overlap(const rt::Rect& a, const rt::Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// The parts a view shows: the clips it places, at any depth, that are shown.
void partsOf(const rt::Container& c, std::vector<const rt::DisplayObject*>& out) {
    for (const auto& ch : c.children()) {
        if (!ch->visible) continue;
        if (auto* clip = dynamic_cast<const rt::MovieClip*>(ch.get())) {
            out.push_back(clip);
            partsOf(*clip, out);
        }
    }
}

// A room of the ring that no trigger leads to shows the side arrows only.
bool onlyARoom(const game::Scene& scene, const std::string& label) {
    bool room = scene.arrowData.count(label + ".a_left") || scene.arrowData.count(label + ".a_right");
    for (const auto& [trigger, to] : scene.triggerData)
        if (to == label) return false;
    return room;
}

// A hot spot over the whole view takes the taps nothing above it takes,
// the arrow's among them: it lies under the arrow by design.
bool wholeView(const rt::Rect& r) { return r.x <= 0 && r.y <= 0 && r.width >= 1024 && r.height >= 640; }

std::string describe(const rt::DisplayObject& o) { return o.name.empty() ? "(an unnamed part)" : o.name; }

TEST(DownArrow, LiesClearOfThePartsOfEveryCloseUpOfEveryLevel) {
    struct Level {
        int rootFrame;
        const char* scene;
        const char* symbol;
    };
    const Level levels[] = {{20, "mg0", "gameScene0"}, {10, "mg1", "gameScene"}, {11, "mg2", "gameScene2"},
                            {12, "mg3", "gameScene3"}, {13, "mg4", "gameScene4"}, {14, "mg5", "gameScene5"},
                            {15, "mg6", "gameScene6"}, {16, "mg7", "gameScene7"}, {17, "mg8", "gameScene8"},
                            {18, "mg9", "gameScene9"}, {19, "mg10", "gameScene10"}};
    for (const Level& level : levels) {
        for (const auto& [label, frame] : symbolNamed(level.symbol).labels) {
            SCOPED_TRACE(label);
            LevelHarness g(level.rootFrame, level.scene);
            if (onlyARoom(*g.scene(), label)) continue;  // reached by the side arrows: no down arrow
            g.show(label);
            g.scene()->roomStack = {"r1"};  // entered from a room: the arrow shows
            g.scene()->showArrows(false, true, false);
            rt::DisplayObject* arrow = g.scene()->child("a_down");
            ASSERT_NE(arrow, nullptr);
            rt::Rect clear = arrow->bounds(g.scene());
            for (const auto& ch : g.scene()->children()) {
                auto* view = dynamic_cast<rt::MovieClip*>(ch.get());
                if (!view || ch.get() == arrow || ch->name.rfind("a_", 0) == 0) continue;
                for (int f = 1; f <= view->totalFrames(); ++f) {
                    if (view->name.rfind("t_", 0) != 0) view->gotoAndStop(f);
                    std::vector<const rt::DisplayObject*> parts;
                    if (view->name.rfind("t_", 0) == 0) parts.push_back(view);
                    else partsOf(*view, parts);
                    for (const rt::DisplayObject* p : parts)
                        EXPECT_FALSE(overlap(clear, p->bounds(g.scene())) && !wholeView(p->bounds(g.scene())))
                            << describe(*p) << " in " << view->name << " on frame " << f;
                }
            }
        }
    }
}

}  // namespace
