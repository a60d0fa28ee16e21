/*
 * Lists each close-up's trigger with the view that holds it. The niche's trigger belongs to r3z1,
 * not r3, so the way there leads through the pillar. The four rooms form the ring, and r1 comes
 * first.
 */
#include "gameScene10.h"

namespace game::level10 {

gameScene10::gameScene10(const rt::ClipInit& init) : Scene(init) {
    triggers({
        {"r1", "t_r1box"},  {"r1", "t_r1skull"},    {"r1", "t_r1top1"},  {"r1", "t_r1top2"},   {"r1", "t_r1zu"},
        {"r2", "t_r2bed"},  {"r2", "t_r2beddown"},  {"r2", "t_r2tong"},  {"r2", "t_r2wy"},     {"r2", "t_r2c"},
        {"r3", "t_r3wb"},   {"r3", "t_r3wd"},       {"r3", "t_r3z1"},    {"r3", "t_r3z2"},     {"r3", "t_r3f"},
        {"r3z1", "t_r3z1in"},
        {"r4", "t_r4head"}, {"r4", "t_r4lazu"},     {"r4", "t_r4face"},  {"r4", "t_r4brick"},  {"r4", "t_r4gang"},
        {"r4", "t_r4lock"},
    });
    ring({"r1", "r2", "r3", "r4"});
    curRoom = "r1";
}

}  // namespace game::level10
