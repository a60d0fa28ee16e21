/*
 * Fills a thumbnail's score and time fields from the saved tables when the clip is built. The
 * level comes from the parent's name through levelOf(); show() then reads that level's two entries
 * and hides the clip if either is zero.
 */
#include "levelthumb_fen.h"

#include <charconv>

#include "MainGame.h"
#include "ProgressStore.h"
#include "runtime/TextField.h"

namespace game {

levelthumb_fen::levelthumb_fen(const rt::ClipInit& init) : rt::MovieClip(init) {
    std::string thumb = parent() ? parent()->name : std::string();
    std::optional<int> level = levelOf(thumb);
    if (!level) {
        app().trace("levelthumb_fen: '" + thumb + "' is not a thumbnail c0 to c10; the result is not shown");
        visible = false;
        return;
    }
    show(*level);
}

std::optional<int> levelthumb_fen::levelOf(const std::string& thumbName) {
    if (thumbName.size() < 2 || thumbName[0] != 'c') return std::nullopt;
    int n = -1;
    const char* end = thumbName.data() + thumbName.size();
    auto [ptr, ec] = std::from_chars(thumbName.data() + 1, end, n);
    // Rejects a number too big for int, trailing letters as in "c1x", and "c-1", which from_chars
    // does parse.
    if (ec != std::errc() || ptr != end || n < 0 || n >= kLevelCount) return std::nullopt;
    return n;
}

std::string levelthumb_fen::timeText(int seconds) {
    // Floor division, so a corrupt negative time still reads as minutes and 0-59 seconds.
    int m = seconds >= 0 ? seconds / 60 : -((-seconds + 59) / 60);
    // For -5 seconds m is -1, which leaves -5 + 60 = 55 seconds.
    return std::to_string(m) + " ' " + std::to_string(seconds - 60 * m) + " \" ";
}

void levelthumb_fen::show(int level) {
    const rt::LocalStore& store = app().store("mylocalsave");
    // The index is not checked here; it relies on levelOf() having limited it to 0 to kLevelCount
    // - 1.
    int score = readTable(store, "lv_scores")[level];
    int time = readTable(store, "lv_usedtimes")[level];
    if (score == 0 || time == 0) {
        visible = false;
        return;
    }
    setText("score", std::to_string(score));
    setText("usedtime", timeText(time));
}

void levelthumb_fen::setText(const std::string& field, const std::string& text) {
    if (auto* t = childAs<rt::TextField>(field)) t->text = text;
    else app().trace("levelthumb_fen: no text field '" + field + "'");
}

}  // namespace game
