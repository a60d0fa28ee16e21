// The down arrow of levels 0 to 3 lies clear of every part a close-up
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

std::string describe(const rt::DisplayObject& o) { return o.name.empty() ? "(an unnamed part)" : o.name; }

TEST(DownArrow, LiesClearOfThePartsOfEveryCloseUpOfLevelsZeroToThree) {
    struct Level {
        int rootFrame;
        const char* scene;
        const char* symbol;
    };
    const Level levels[] = {{20, "mg0", "gameScene0"}, {10, "mg1", "gameScene"}, {11, "mg2", "gameScene2"},
                            {12, "mg3", "gameScene3"}};
    for (const Level& level : levels) {
        for (const auto& [label, frame] : symbolNamed(level.symbol).labels) {
            SCOPED_TRACE(label);
            LevelHarness g(level.rootFrame, level.scene);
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
                        EXPECT_FALSE(overlap(clear, p->bounds(g.scene())))
                            << describe(*p) << " in " << view->name << " on frame " << f;
                }
            }
        }
    }
}

}  // namespace
