/*
 * Sets the four symbols from the same run fields that g10_r3f compares its dials with, so each
 * symbol's frame number is the one its dial must reach.
 */
#include "g10_vm_paper.h"

#include "Level10Fields.h"

namespace game::level10 {

g10_vm_paper::g10_vm_paper(const rt::ClipInit& init) : View(init) {
    gotoAndStop(1);
    mouseEnabled = false;
    mouseChildren = false;
    const Level10Fields& f = run<Level10Fields>();
    const int code[] = {f.g10_box_p1, f.g10_box_p2, f.g10_box_p3, f.g10_box_p4};
    for (int k = 1; k <= 4; ++k)
        if (rt::MovieClip* symbol = clip("p" + std::to_string(k))) symbol->gotoAndStop(code[k - 1]);
}

}  // namespace game::level10
