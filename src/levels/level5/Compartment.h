#pragma once
#include <string>

#include "core/View.h"

namespace game::level5 {

// A compartment that holds one item's picture: gone once the item is found,
// taken at a tap. Its close-up shows the compartment when a puzzle is solved.
class Compartment : public View {
public:
    Compartment(const rt::ClipInit& init, std::string prize, Message prizeText);

private:
    void onTap(const std::string& name, rt::Event& e) override;

    std::string prize_;
    Message prizeText_;
};

}  // namespace game::level5
