#pragma once
#include <string>

#include "runtime/MovieClip.h"

namespace rt {
class LocalStore;
}

namespace game {

class MainGame;

// The level list on root frame 3: eleven thumbnails on a strip that scrolls
// by arrows and swipes, a delete-progress button and a back button. Built
// anew on every visit from the progress store.
class mc_levels : public rt::MovieClip {
public:
    explicit mc_levels(const rt::ClipInit& init);
    void dispose() override;

    static constexpr double kStripOrigin = 110;  // strip x at scroll position 0
    static constexpr double kStep = 330;         // one thumbnail
    static constexpr int kScrollMin = -1, kScrollMax = 9;
    static constexpr int kMarkScrollMax = 8;  // the furthest the stored mark scrolls
    static constexpr int kScrollTicks = 8;
    static constexpr double kSpentArrowAlpha = 0.3;  // an arrow at its end of the list

    static double stripXAt(int scroll) { return kStripOrigin - kStep * scroll; }

    int scroll_i = 0;

private:
    void build();
    void unlock(int mark);
    void hook();
    void hookTap(const std::string& child, const std::string& tag, std::function<void()> fn);
    void pick(int level);
    void scroll(int step, bool blockTaps);
    void showArrows();
    void onSwipe(int offsetX);
    void deleteSave();
    void back();

    rt::MovieClip* thumb(int level) const;
    void blockTaps();
    void releaseTaps();
    void sound(const std::string& cls);
    void goToRoot(int frame);
    rt::LocalStore& store();

    rt::MovieClip* strip_ = nullptr;
    int blocking_ = 0;  // arrow scrolls still running, each holding the tap block
};

}  // namespace game
