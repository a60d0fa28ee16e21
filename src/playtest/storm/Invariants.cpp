/*
 * Inspects a running session and describes the first broken rule it meets, or returns an empty
 * string. always() joins the item, tune and store checks, and inputSwitches() is a separate call
 * for moments when the game has settled. The item and switch checks read the live stage, the tune
 * check the platform's recording, and the store check the disk.
 */
#include "Invariants.h"

#include <array>

#include "core/MainGame.h"
#include "runtime/FileRead.h"
#include "runtime/JsonParse.h"
#include "runtime/Stage.h"

namespace storm {

std::string Invariants::always() {
    // All three checks run before the loop looks at their results, so their order decides only
    // which fault is reported.
    for (std::string fault : {items(), tunes(), store()})
        if (!fault.empty()) return fault;
    return {};
}

// Each found, unused item holds a slot of its own, `myArray` marks exactly
// those slots, and at most one item is selected.
std::string Invariants::items() {
    auto* g = game::MainGame::of(session_.app().stage());
    game::ItemsBar* bar = g ? g->itemsBar() : nullptr;
    // With no game root or no item bar there is nothing to compare, which counts as no fault.
    if (!bar) return {};
    // Holds the item name for each slot. itembar_i counts from 1 and this array from 0, so an item
    // with itembar_i 3 goes into holder[2].
    std::array<std::string, 12> holder;
    int selected = 0;
    for (game::ItemMc* it : bar->items()) {
        // Counted before the skip below, so that a selected item counts even when it is not found
        // or already used.
        selected += it->curState == 1;
        if (it->finds != 1 || it->puton) continue;
        if (!it->holdsSlot())
            return it->name + " is found and unused but holds no slot (itembar_i " + std::to_string(it->itembar_i) +
                   (it->visible ? ")" : ", hidden)");
        std::string& h = holder[it->itembar_i - 1];
        if (!h.empty()) return it->name + " and " + h + " both hold slot " + std::to_string(it->itembar_i);
        h = it->name;
    }
    // holder was filled from the items alone, so comparing both ways catches a marked slot that
    // nobody holds as well as a held slot left unmarked.
    for (int k = 0; k < 12; ++k) {
        bool taken = g->myArray[k] == 1;
        if (taken != !holder[k].empty())
            return "myArray says slot " + std::to_string(k + 1) + (taken ? " is taken" : " is free") +
                   (holder[k].empty() ? " but no item holds it" : " but " + holder[k] + " holds it");
    }
    if (selected > 1) return std::to_string(selected) + " items are selected";
    return {};
}

std::string Invariants::tunes() {
    int n = session_.platform().recording().musicChannels();
    return n > 1 ? std::to_string(n) + " tunes play at once" : std::string();
}

// The file on disk, read as the next launch would read it.
std::string Invariants::store() {
    auto file = session_.platform().dataDir() / (std::string(playtest::Session::kProgressStore) + ".json");
    rt::FileRead r = rt::FileRead::of(file, rt::LocalStore::kMaxBytes);
    // No file is no fault, as nothing may have been saved yet.
    if (r.status == rt::FileRead::Status::Missing) return {};
    if (r.status != rt::FileRead::Status::Read) return "the progress store cannot be read: " + r.reason;
    nlohmann::json j;
    std::string fault = rt::parseJson(r.text, j);
    // Text that parses but holds, say, a list is still a fault.
    if (fault.empty() && !j.is_object()) fault = "not a JSON object";
    return fault.empty() ? std::string() : "the progress store does not parse: " + fault;
}

std::string Invariants::inputSwitches() {
    rt::App& app = session_.app();
    // Tested from the outside in, stage, root, then scenes, so the message names the outermost
    // level that is closed.
    if (!app.stage().mouseChildren) return "the stage takes no taps";
    auto* g = game::MainGame::of(app.stage());
    if (!g) return {};
    if (!g->mouseChildren) return "the root takes no taps (frame " + std::to_string(g->currentFrame()) + ")";
    for (int n = 0; n <= 10; ++n) {
        auto* scene = g->childAs<rt::MovieClip>("mg" + std::to_string(n));
        // A scene that is not visible may keep its switch off.
        if (scene && scene->visible && !scene->mouseChildren)
            return "scene mg" + std::to_string(n) + " takes no taps (label " + scene->currentLabel() + ")";
    }
    return {};
}

}  // namespace storm
