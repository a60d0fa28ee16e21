#include "r4_ph.h"

#include "runtime/App.h"

namespace game::level1 {

r4_ph::r4_ph(const rt::ClipInit& init) : View(init) {
    stop();
    for (int k = 1; k <= kButtons; ++k)
        if (rt::MovieClip* b = clip("s" + std::to_string(k))) {
            b->mouseChildren = false;
            b->gotoAndStop(k);
        }
    show("g1_doorkey", false);
    hookTaps();
}

void r4_ph::onTap(const std::string& name, rt::Event&) {
    if (name == "g1_doorkey") pick("g1_doorkey", 32);
    else if (!solved_ && name.size() == 2 && name[0] == 's' && name[1] >= '1' && name[1] <= '0' + kButtons) press(name);
}

void r4_ph::press(const std::string& name) {
    rt::DisplayObject* b = child(name);
    b->blend = rt::BlendMode::Add;
    b->mouseEnabled = false;
    app().timers().after(*this, kLitMs, [this, name] {
        if (rt::DisplayObject* lit = child(name)) {
            lit->blend = rt::BlendMode::Normal;
            lit->mouseEnabled = true;
        }
    });
    testData.push_back(name);
    if (testData.size() > resultData.size()) testData.erase(testData.begin());
    if (testData != resultData) return;
    solved_ = true;
    sound("openlock");
    gotoAndStop(2);
    show("g1_doorkey", !found("g1_doorkey"));
}

}  // namespace game::level1
