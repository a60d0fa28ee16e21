/*
 * Feeds one setup() to both the Gauge constructor and needs(), so the two cannot disagree.
 */
#include "g8_r3_w1.h"

#include "Level8Codes.h"

namespace game::level8 {

g8_r3_w1::g8_r3_w1(const rt::ClipInit& init) : Gauge(init, setup()) {}

Gauge::Setup g8_r3_w1::setup() { return {"g8_fc", "g8_r3_w1_01", Level8Codes::kGauge1}; }

rt::Needs g8_r3_w1::needs() { return needsOf(setup()); }

}  // namespace game::level8
