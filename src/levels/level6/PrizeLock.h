#pragma once
#include <string>

#include "core/View.h"

namespace game::level6 {

// What a lock of this level gives once it opens.
struct PrizeSetup {
    std::string sound;  // played as it opens ("": none)
    std::string prize;  // the item lying inside
    Message prizeText;
};

// A close-up that a puzzle or an item opens: "open" plays its sound, rests on
// the frame labelled "open" and shows the prize until it is found.
class PrizeLock : public View {
public:
    PrizeLock(const rt::ClipInit& init, PrizeSetup setup);

    static rt::Needs needsOf(const PrizeSetup& s);

protected:
    // "open" `ms` from now. A player who has left by then still hears it open;
    // the view comes back open, or not, from what lasts.
    void openAfter(double ms);
    virtual void onOpen() {}
    virtual void onOtherTap(const std::string& /*name*/, rt::Event& /*e*/) {}

    const PrizeSetup& setup() const { return setup_; }

private:
    void onTap(const std::string& name, rt::Event& e) override;

    PrizeSetup setup_;
};

}  // namespace game::level6
