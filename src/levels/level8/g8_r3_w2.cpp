/*
 * Binds the shared Gauge to g8_symbol and kGauge2; constructor and needs() both read setup().
 */
#include "g8_r3_w2.h"

#include "Level8Codes.h"

namespace game::level8 {

g8_r3_w2::g8_r3_w2(const rt::ClipInit& init) : Gauge(init, setup()) {}

Gauge::Setup g8_r3_w2::setup() { return {"g8_symbol", "g8_r3_w2_01", Level8Codes::kGauge2}; }

rt::Needs g8_r3_w2::needs() { return needsOf(setup()); }

}  // namespace game::level8
