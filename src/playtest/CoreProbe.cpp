/*
 * Answers script questions about the game core by reading the live objects under the root
 * MainGame. The root and the shown scene are looked up afresh on each call and not stored, so an
 * answer follows the game as it changes level. An empty optional means the probe has no answer,
 * for instance when the root is no MainGame or no fitting scene is shown. Nothing here is meant to
 * change the game: the methods read fields and hand back values.
 */
#include "CoreProbe.h"

#include <cmath>

#include "JsonValue.h"
#include "core/Scene.h"
#include "core/View.h"
#include "runtime/TextField.h"

namespace playtest {
using nlohmann::json;

namespace {

// Keeps four decimals so that scripts can compare the text of a number: 0.123456 becomes 1234.56,
// rounds to 1235 and gives 0.1235.
double round4(double v) { return std::round(v * 10000) / 10000; }

template <class List>
Value listValue(const List& l) {
    std::vector<Value> out;
    for (auto& v : l) out.emplace_back(v);
    return Value(std::move(out));
}

// The root's own fields, by the names the level code uses.
json rootFields(const game::MainGame& g) {
    // The named fields go in first, and update then overwrites any entry of the same name with the
    // root's own member.
    json j = g.namedFields();
    j.update(json{{"frame_i", g.frame_i}, {"curlevel", g.curlevel}, {"is_passok", g.is_passok}, {"scr", g.scr},
                  {"startTime", g.startTime}, {"lastTime", g.lastTime}, {"mute_i", g.mute_i}, {"isplay", g.isplay},
                  {"pausePosition", g.pausePosition}, {"resizeSwell", g.resizeSwell}, {"cur_os", g.cur_os},
                  {"allowEffect", g.allowEffect}, {"myArray", g.myArray}, {"itemsbar_x", g.itemsbar_x},
                  {"usedTime", g.usedTime}, {"soundget_array", g.soundget_array}});
    return j;
}

// The banner's text while it shows, else "".
std::string bannerText(const game::MainGame& g) {
    // Each step down may find no child, and a missing or hidden banner reads as empty text, not as
    // a failure.
    auto* banner = g.childAs<rt::Container>("msgmc");
    if (!banner || !banner->visible) return {};
    auto* msg = banner->childAs<rt::Container>("msg");
    auto* field = msg ? msg->childAs<rt::TextField>("msgtxt") : nullptr;
    return field ? field->text : std::string();
}

// `item NAME.FLAG`: one of the bar item's flags; none for an unknown item or flag.
// Built in place, like the other answers.
void itemFlag(const game::MainGame& g, const std::string& arg, std::optional<Value>& out) {
    // Cut at the last dot, so an item name may itself hold dots: "a.b.finds" asks the item "a.b"
    // for its flag finds.
    size_t dot = arg.rfind('.');
    game::ItemsBar* bar = g.itemsBar();
    game::ItemMc* it = bar && dot != std::string::npos ? bar->item(arg.substr(0, dot)) : nullptr;
    std::string flag = dot != std::string::npos ? arg.substr(dot + 1) : std::string();
    if (!it)
        out.emplace();
    else if (flag == "finds")
        out.emplace(it->finds);
    else if (flag == "puton")
        out.emplace(it->puton);
    else if (flag == "curState")
        out.emplace(it->curState);
    else if (flag == "itembar_i")
        out.emplace(it->itembar_i);
    else if (flag == "visible")
        out.emplace(it->visible);
    else
        out.emplace();
}

}  // namespace

// Null when the app's root is of another class, so callers test the result before using it.
game::MainGame* CoreProbe::root() const { return dynamic_cast<game::MainGame*>(app_.root()); }

// The level scene shown: the root's visible child mgN.
rt::MovieClip* CoreProbe::shownScene() const {
    game::MainGame* g = root();
    if (!g) return nullptr;
    // Tries mg0 to mg10 in order; if more than one were visible, the lowest number would be
    // returned.
    for (int n = 0; n <= 10; ++n) {
        auto* s = g->childAs<rt::MovieClip>("mg" + std::to_string(n));
        if (s && s->visible) return s;
    }
    return nullptr;
}

rt::DisplayObject* CoreProbe::scope(const std::string& name) {
    game::MainGame* g = root();
    if (!g) return nullptr;
    if (name == "scene") return shownScene();
    if (name == "bar") return g->child("itemsbar");
    if (name == "viewer") return g->child("viewmc");
    if (name == "menu") return g->child("menumc");
    // An unknown scope name gives null, just as the scene scope does while no scene is visible.
    return nullptr;
}

std::optional<Value> CoreProbe::field(const game::MainGame& g, const std::string& name) const {
    // The whole table is rebuilt for every question, so the value is the current one.
    json all = rootFields(g);
    auto it = all.find(name);
    if (it == all.end()) return std::nullopt;
    return jsonToValue(*it);
}

// Each name fills out at most once. A name that matches nothing, or one whose scene is missing,
// leaves it empty.
std::optional<Value> CoreProbe::expr(const std::string& name, const std::string& arg) {
    game::MainGame* g = root();
    if (!g) return std::nullopt;
    if (name == "field") return field(*g, arg);
    std::optional<Value> out;
    // The key is looked for first because reading a missing one with [] would insert it and change
    // the data being inspected.
    if (name == "data") out.emplace(g->data.contains(arg) ? jsonToValue(g->data[arg]) : Value::none());
    if (name == "score") out.emplace(g->scr);
    if (name == "slots") out.emplace(listValue(g->myArray));
    if (name == "item") itemFlag(*g, arg, out);
    if (name == "selected") out.emplace(g->vars.selected_item);
    if (name == "fit") out.emplace(listValue(std::vector<double>{round4(g->scaleX), round4(g->x), round4(g->y)}));
    if (name == "msg") out.emplace(bannerText(*g));
    if (name == "label") {
        // Any visible movie clip has a label, while room and stack below also need the clip to be
        // a game::Scene.
        if (rt::MovieClip* s = shownScene()) out.emplace(s->currentLabel());
    }
    // The cast of a null scene is null too, so no separate test is needed.
    if (auto* scene = dynamic_cast<game::Scene*>(shownScene()); scene && (name == "room" || name == "stack")) {
        if (name == "room") out.emplace(scene->curRoom);
        else out.emplace(listValue(scene->roomStack));
    }
    return out;
}

// The text state of a level's view.
std::optional<Value> CoreProbe::prop(rt::DisplayObject& obj, const std::string& prop) {
    auto* view = dynamic_cast<game::View*>(&obj);
    if (prop != "state" || !view) return std::nullopt;
    return Value(view->state());
}

}  // namespace playtest
