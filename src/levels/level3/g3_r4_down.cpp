#include "g3_r4_down.h"

#include <memory>

#include "Level3Fields.h"
#include "runtime/App.h"
#include "runtime/TextField.h"

namespace game::level3 {

g3_r4_down::g3_r4_down(const rt::ClipInit& init) : View(init) {
    stop();
    setState("wait");
    hookTaps();
}

void g3_r4_down::setState(const std::string& s) {
    state_ = s;
    if (s == "wait") {
        gotoAndStop(1);
        for (const char* w : kWheels) {
            if (rt::MovieClip* wheel = clip(w)) wheel->mouseChildren = false;
            const nlohmann::json& stored = _r ? _r->getData(key(w), 0) : nlohmann::json(0);
            setDigit(w, stored.is_string() ? std::atoi(stored.get<std::string>().c_str())
                                           : stored.is_number() ? stored.get<int>() : 0);
        }
    } else if (s == "open") {
        sound("openlock");
        gotoAndStop("open");
        show("g3_stoneblock", !found("g3_stoneblock"));
    }
}

// The wheel's digit is the number its text reads.
int g3_r4_down::digit(const std::string& wheel) const {
    auto* w = childAs<rt::MovieClip>(wheel);
    auto* t = w ? w->childAs<rt::TextField>("num") : nullptr;
    return t ? std::atoi(t->text.c_str()) : 0;
}

void g3_r4_down::setDigit(const std::string& wheel, int d) {
    auto* w = childAs<rt::MovieClip>(wheel);
    if (auto* t = w ? w->childAs<rt::TextField>("num") : nullptr) t->text = std::to_string(d);
}

bool g3_r4_down::onCode() {
    for (size_t k = 0; k < 4; ++k)
        if (digit(kWheels[k]) != run<Level3Fields>().g3_p1[k]) return false;
    return true;
}

void g3_r4_down::turn(const std::string& wheel) {
    setDigit(wheel, (digit(wheel) + 1) % 10);
    bool match = onCode();
    _r->setData(key(wheel), std::to_string(digit(wheel)));
    if (match) openLater();
}

// The root owns the delay: the sound plays even after the view has gone,
// and only a view still on show opens.
void g3_r4_down::openLater() {
    MainGame* root = _r;
    std::weak_ptr<rt::DisplayObject> self = weak_from_this();
    app().timers().after(*root, kOpenDelayMs, [root, self] {
        auto view = std::dynamic_pointer_cast<g3_r4_down>(self.lock());
        if (view && view->parent()) view->setState("open");
        else root->playmusic("openlock");
    });
}

void g3_r4_down::onTap(const std::string& name, rt::Event&) {
    if (!_r) return;
    if (name == "g3_stoneblock") return void(pick("g3_stoneblock", "g3_r4_down_01"));
    for (const char* w : kWheels)
        if (name == w) return turn(w);
}

}  // namespace game::level3
