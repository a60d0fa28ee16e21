#include <set>
#include <string>
#include <utility>

#include "level_harness.h"

// Left alone, a view settles and draws nothing more (a phone's battery),
// unless something in it moves by design. A button clip left playing its
// press, or an opening that never stops, shows here.
TEST(IdleViews, OnlyTheViewsThatMoveByDesignKeepDrawingWhenLeftAlone) {
    using View = std::pair<int, std::string>;
    const std::set<View> moving = {
        {0, "r1"},  {0, "r1-sz"}, {0, "r1-zz"},  // the first level's hint arrow bobs
        {3, "r3"},  {3, "r3-z"},                 // the missile flies until a brick blocks it
        {5, "r3zu1"},                            // the fire burns
        {7, "r3-wb"},                            // the wall box's light flickers until it opens
        {8, "r2"},  {8, "r2-y1"},                // the runner runs
    };
    std::set<View> drawing;
    for (int level = 0; level <= 10; ++level) {
        LevelHarness g(level == 0 ? 20 : level + 9, "mg" + std::to_string(level));
        game::Scene* scene = g.scene();
        ASSERT_NE(scene, nullptr) << "level " << level;
        for (const auto& [label, frame] : scene->symbol()->labels) {
            scene->gotoAndStop(label);
            g.ticks(90);  // openings and entrances run out
            g.app->screenPresented();
            for (int i = 0; i < 30; ++i) {
                g.ticks(1);
                if (g.app->screenChanged()) drawing.insert({level, label});
                g.app->screenPresented();
            }
        }
    }
    for (const View& v : drawing) EXPECT_TRUE(moving.count(v)) << "level " << v.first << " " << v.second << " keeps drawing";
    for (const View& v : moving) EXPECT_TRUE(drawing.count(v)) << "level " << v.first << " " << v.second << " stands still";
}
