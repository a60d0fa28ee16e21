#pragma once
#include <string>

#include "core/MainGame.h"
#include "runtime/MovieClip.h"

namespace game::level0 {

// The paper enlarged in the item viewer: a tap unfolds it on the box code
// and folds it again.
class g0_paper_v : public rt::MovieClip {
public:
    explicit g0_paper_v(const rt::ClipInit& init);

    const std::string& state() const { return state_; }
    void setState(const std::string& s);

private:
    void enterOpen();
    std::string codeText() const;

    MainGame* _r = nullptr;
    std::string state_;
};

}  // namespace game::level0
