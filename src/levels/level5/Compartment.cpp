/*
 * Shows one prize if it is not yet found and picks it on a tap, with name and message supplied by
 * the constructor.
 */
#include "Compartment.h"

namespace game::level5 {

Compartment::Compartment(const rt::ClipInit& init, std::string prize, Message prizeText)
    : View(init), prize_(std::move(prize)), prizeText_(std::move(prizeText)) {
    stop();
    show(prize_, !found(prize_));
    hookTaps();
}

void Compartment::onTap(const std::string& name, rt::Event&) {
    if (name == prize_) pick(prize_, prizeText_);
}

}  // namespace game::level5
