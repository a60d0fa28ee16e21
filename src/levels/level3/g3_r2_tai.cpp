/*
 * Moves the small stick between the bar and four holes. Each hole has a flag under its own key in
 * the data of _r; showSticks sets the clips from these flags, and insert and takeBack change flag
 * and clip together.
 */
#include "g3_r2_tai.h"

#include <memory>

#include "Level3Fields.h"
#include "runtime/App.h"

namespace game::level3 {

g3_r2_tai::g3_r2_tai(const rt::ClipInit& init) : View(init) {
    stop();
    onState("wait", [this] { showSticks(); });
    setState("wait");
    hookTaps();
}

std::string g3_r2_tai::key(int hole) { return "g3_r2_tai.ru_" + std::to_string(hole); }

// The hole or stick number of `h_3` or `ru_3`; 0 for any other name.
int g3_r2_tai::number(const std::string& name, const char* prefix) {
    std::string p = prefix;
    if (name.size() != p.size() + 1 || name.compare(0, p.size(), p) != 0) return 0;
    // For the prefix h_, the name h_3 gives 3, while h_5 fails the range and h_12 the length
    // check.
    char c = name.back();
    return c >= '1' && c <= '4' ? c - '0' : 0;
}

void g3_r2_tai::showSticks() {
    if (!_r) return;
    for (int hole = 1; hole <= 4; ++hole) {
        rt::MovieClip* stick = clip("ru_" + std::to_string(hole));
        if (!stick) continue;
        stick->mouseChildren = false;
        // Holes count from 1 and the array from 0, so hole 3 reads g3_p1[2]; a value of 7 there
        // rests the stick on frame 7.
        stick->gotoAndStop(run<Level3Fields>().g3_p1[hole - 1]);
        stick->visible = _r->getData(key(hole), false) == true;
    }
}

void g3_r2_tai::insert(int hole) {
    if (!selected("g3_ru")) return;
    show("ru_" + std::to_string(hole), true);
    _r->setData(key(hole), true);
    bar()->useItem("g3_ru", "g3_r2_tai_01");
}

// The stick flies back into the bar from its hole, as a new find.
void g3_r2_tai::takeBack(int hole) {
    rt::DisplayObject* h = child("h_" + std::to_string(hole));
    auto picture = std::make_shared<rt::MovieClip>(app());
    picture->name = "g3_ru";
    if (h) {
        picture->x = h->x;
        picture->y = h->y;
    }
    addChild(picture);
    bar()->pickItem(*picture, "g3_r2_tai_02");
    _r->setData(key(hole), false);
    show("ru_" + std::to_string(hole), false);
}

void g3_r2_tai::onTap(const std::string& name, rt::Event&) {
    if (!_r || !bar()) return;
    // Zero means no match, so ru_2 fails the first test and reaches takeBack with 2.
    if (int hole = number(name, "h_")) insert(hole);
    else if (int stick = number(name, "ru_")) takeBack(stick);
}

}  // namespace game::level3
