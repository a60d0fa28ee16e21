#pragma once
#include <string>

#include "core/View.h"

namespace game::level0 {

// The paper enlarged in the item viewer: a tap unfolds it on the box code
// and folds it again.
class g0_paper_v : public View {
public:
    explicit g0_paper_v(const rt::ClipInit& init);
    static rt::Needs needs();


private:
    void declareStates();
    void enterOpen();
    std::string codeText() const;
};

}  // namespace game::level0
