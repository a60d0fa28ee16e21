#pragma once
#include <functional>
#include <optional>
#include <string>

#include "Level2Fields.h"
#include "core/View.h"
#include "runtime/Scheduler.h"

namespace game::level2 {

// What every level-2 view shares: the written-out pick-up and use of items,
// one tap handler for the taps that belong to this view, and the repeating
// check of a puzzle, which runs only while the view is shown.
class Level2View : public View {
public:
    explicit Level2View(const rt::ClipInit& init);

    static constexpr double kCheckMs = 800;

protected:
    Level2Fields& fields() { return run<Level2Fields>(); }

    // Taps whose nearest level-2 view is this one reach onTap; a button clip
    // inside a view handles its own hot spots, the view never sees them.
    void hookOwnTaps();

    // The pick-up of the item whose picture is this view's child of its name.
    bool takeItem(const std::string& item, const Message& text);
    // The use of the item when it is selected, else the missing text (0: none).
    bool putItem(const std::string& item, const Message& text, int missingText = 0);
    // The item leaves the bar for good and its slot becomes free.
    void spendItem(const std::string& item);
    bool canTake(const std::string& item);

    // `test` every 800 ms until stopCheck; starting it twice starts it once.
    void startCheck(std::function<void()> test);
    void stopCheck();


private:
    ItemMc* barItem(const std::string& item);
    bool ownsTap(const rt::DisplayObject* target) const;

    std::optional<rt::TimerId> check_;
};

}  // namespace game::level2
