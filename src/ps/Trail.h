#pragma once
#include <memory>

#include "Emitter.h"
#include "runtime/MovieClip.h"

namespace ps {

// The sparkle trail behind an item flying into the bar: emits for a number of
// ticks from the box between the target's last and current position, then
// lets the sparkles fade and takes the layer off the root.
class Trail {
public:
    explicit Trail(rt::MovieClip& root);

    void follow(rt::DisplayObject& target, int n);
    void onEnterFrame();
    Emitter& emitter() { return emitter_; }
    bool emitting() const { return emitting_; }

    std::weak_ptr<rt::DisplayObject> ps_target;
    int ps_frames = 0;  // signed, so the countdown ends
    rt::Point ps_ref;
    rt::Point ps_position;

private:
    void endEmission();
    void emit(rt::Point now);
    void loadParticleArt();

    rt::MovieClip& root_;
    Emitter emitter_;
    bool artLoaded_ = false;
    bool emitting_ = false;
};

}  // namespace ps
