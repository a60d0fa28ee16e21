#include "g0_r1_box.h"

#include "core/ArrayUtil.h"
#include "runtime/App.h"
#include "runtime/TextField.h"

#include <algorithm>
#include <cctype>

namespace game::level0 {

g0_r1_box::g0_r1_box(const rt::ClipInit& init) : View(init) {
    if (_r) resultData = _r->getData("g0.rooms.r1_box.number", ArrayUtil::randomNumbers(kWheels, app().random()));
    declareStates();
    setState("wait");
    hookTaps();
}

void g0_r1_box::declareStates() {
    onState("wait", [this] { enterWait(); });
    onState("open", [this] { enterOpen(); });
}

void g0_r1_box::enterWait() {
    stop();
    for (int k = 1; k <= kWheels; ++k) {
        if (auto* w = wheel(k)) w->mouseChildren = false;
        testData[k - 1] = storedDigit(k);
        showDigit(k);
    }
    if (solved()) {
        lockWheels();
        setState("open");
    }
    rt::MovieClip* tip = childAs<rt::MovieClip>("tip_nums");
    if (auto* t = tip ? tip->childAs<rt::TextField>("textfield") : nullptr) t->text = text("g0_r1_box_02");
    show("tip_nums", state_ != "open" && found("g0_paper") && !found("g0_coin"));
}

void g0_r1_box::enterOpen() {
    gotoAndStop("open");
    bool coinHere = !found("g0_coin");
    show("g0_coin", coinHere);
    show("tip_coin", coinHere);
    show("tip_nums", false);
}

void g0_r1_box::onTap(const std::string& name, rt::Event& e) {
    if (state_ == "wait" && name.size() == 2 && name[0] == 'n' && name[1] >= '1' && name[1] <= '0' + kWheels) {
        turnWheel(name[1] - '0');
    } else if (name == "g0_coin" && state_ == "open" && bar()) {
        bar()->pickItem(*e.target, "g0_r1_box_01");
        show("tip_coin", false);
    }
}

void g0_r1_box::turnWheel(int k) {
    int& d = testData[k - 1];
    d = (d + 1) % 10;
    showDigit(k);
    if (_r) _r->setData(wheelKey(k), std::to_string(d));
    if (!solved()) return;
    lockWheels();
    app().timers().after(*this, 200, [this] { setState("open"); });
}

bool g0_r1_box::solved() const { return ArrayUtil::equal(nlohmann::json(testData), resultData); }

void g0_r1_box::lockWheels() {
    for (int k = 1; k <= kWheels; ++k)
        if (auto* w = wheel(k)) w->mouseEnabled = false;
}

void g0_r1_box::showDigit(int k) {
    rt::MovieClip* w = wheel(k);
    if (auto* t = w ? w->childAs<rt::TextField>("num") : nullptr) t->text = std::to_string(testData[k - 1]);
}

// A wheel holds its digit as a one-digit text; anything else reads as 0.
int g0_r1_box::storedDigit(int k) const {
    if (!_r) return 0;
    const nlohmann::json& v = _r->getData(wheelKey(k), 0);
    if (v.is_number_integer()) return std::clamp(v.get<int>(), 0, 9);
    if (v.is_string() && v.get<std::string>().size() == 1 && std::isdigit(static_cast<unsigned char>(v.get<std::string>()[0])))
        return v.get<std::string>()[0] - '0';
    return 0;
}

}  // namespace game::level0
