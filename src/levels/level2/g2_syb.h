#pragma once
#include "Level2View.h"

namespace game::level2 {

// A symbol of the desk (classes g2_syb_1 to g2_syb_9): a press adds its digit while the entry has room.
class g2_syb : public Level2View {
public:
    explicit g2_syb(const rt::ClipInit& init);
    static constexpr size_t kEntryLength = 10;  // "a" and nine digits

private:
    void onTap(const std::string& name, rt::Event& e) override;
};

}  // namespace game::level2
