#pragma once
#include <string>

#include "core/View.h"

namespace game::level8 {

// A close-up that takes one piece at its hot spot `area`: "wait" until the
// piece is used, "ready" resting on the frame so labelled, "open" playing
// its opening on from there, once a visit (a second "open" replays nothing
// and sounds nothing).
class PieceCloseUp : public View {
protected:
    PieceCloseUp(const rt::ClipInit& init, std::string piece, std::string missingText, std::string openSound = {});
    static rt::Needs needsOf();

    // Called last by the derived constructor, once its frame scripts are set.
    void begin();
    // The hot spot's tap: the piece used when selected, else the missing text.
    // True when the tap was the hot spot's.
    bool placeAt(const std::string& name);

    const std::string& piece() const { return piece_; }

private:
    std::string piece_;
    std::string missingText_;
    std::string openSound_;
    bool opened_ = false;
};

}  // namespace game::level8
