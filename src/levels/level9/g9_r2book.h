#pragma once
#include "Level9View.h"

namespace game::level9 {

// The bookshelf: the carved piece goes into its place; a tap on it then
// swings the shelf aside on an empty niche.
class g9_r2book : public Level9View {
public:
    explicit g9_r2book(const rt::ClipInit& init);
    static rt::Needs needs();

private:
    void onTap(const std::string& name, rt::Event& e) override;
};

}  // namespace game::level9
