#include "runtime_harness.h"

namespace {

// A scroll window shows its rectangle's corner at the object's origin and
// cuts what lies outside, for drawing and for taps alike.
TEST(RuntimeScroll, WindowShiftsContentAndCutsTaps) {
    rttest::TestApp t;
    rt::App& app = t.start();
    rt::MovieClip* holder = t.place("box", "holder");  // its fill spans 0..100
    holder->x = 10;
    holder->scrollRect = rt::Rect{50, 0, 40, 100};
    rt::DisplayObject* fill = holder->child("fill");
    ASSERT_NE(fill, nullptr);

    rt::Point corner = fill->localToGlobal({50, 0});
    EXPECT_DOUBLE_EQ(corner.x, 10);  // content x 50 now stands at the holder's origin
    EXPECT_DOUBLE_EQ(holder->globalToLocal({10, 0}).x, 50);

    struct Case { double x; bool hit; } cases[] = {{12, true}, {49, true}, {51, false}, {5, false}};
    for (auto& c : cases) {
        rt::Hit h = app.stage().hitTest({c.x, 50});
        EXPECT_EQ(h.object == holder, c.hit) << "x " << c.x;
    }
}

}  // namespace
