/*
 * Holds level 0's messages in a compile-time table that texts() returns. Views find a message by
 * its key, as g0_r1 does with g0_r1_01 for its spider, so a key renamed here must be renamed in
 * the view too.
 */
#include "Level0.h"

namespace game::level0 {

namespace {
// Texts are kept exactly as shown, trailing blanks included.
constexpr LangRow kRows[] = {
    {"g0_r1_01", "It's a big spider."},
    {"g0_r1_02", "Use the torch to scorch it away."},
    {"g0_r1_box_01", "You get a golden coin."},
    {"g0_r1_box_02", "The secret is in the paper you just get."},
    {"g0_r1_doortop_01", "It's a lock hole."},
    {"g0_r1_sz_01", "You get a piece of paper."},
    {"g0_r1_torch_01", "You need something to screw this bolt out."},
    {"g0_r1_torch_02", "You get a torch."},
    {"g0_r1_torch_03", "Use the coin to screw the bolt out."},
    {"g0_r1_zz_01", "You get the doorkey."},
};
}  // namespace

LangRows Level0::texts() const { return kRows; }

}  // namespace game::level0
