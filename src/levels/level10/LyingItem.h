#pragma once
#include <string>

#include "core/View.h"

namespace game::level10 {

// A close-up where an item lies drawn in its place (`lying`) while its
// flying picture, named as the item, waits hidden: a tap on the lying one
// puts the flying one in its stead and picks the item up. Once found, the
// item lies there no more.
class LyingItem : public View {
public:
    LyingItem(const rt::ClipInit& init, std::string lying, std::string item, Message text);

    static rt::Needs needsOf(const std::string& lying, const std::string& item) {
        return rt::Needs().child(lying).child(item);
    }

private:
    void onTap(const std::string& name, rt::Event& e) override;

    std::string lying_, item_;
    Message text_;
};

}  // namespace game::level10
