/*
 * Lays a trail of sparkles behind a moving object by feeding an emitter on every tick. `follow`
 * puts the layer on the root, notes where the target is and hooks `onEnterFrame`, which emits
 * until the countdown ends or the target is gone. `endEmission` then unhooks it and leaves the
 * emitter running until the last sparkle has faded, when the layer is taken off.
 */
#include "Trail.h"

#include "runtime/App.h"

namespace ps {

Trail::Trail(rt::MovieClip& root) : root_(root), emitter_(root.app(), root, 1136, 768) {}

void Trail::loadParticleArt() {
    // Set before the search, so a missing picture is looked up and traced only once.
    artLoaded_ = true;
    const rt::Symbol* s = root_.app().content().symbol("Starr");
    if (s)
        for (auto& p : s->children)
            if (p.kind == rt::PlacementKind::Art) return emitter_.setParticleArt(p.art, p.width, p.height);
    root_.app().trace("no particle picture Starr");
}

void Trail::follow(rt::DisplayObject& target, int n) {
    root_.addChild(emitter_.layer);  // added, or moved up when already there
    if (!artLoaded_) loadParticleArt();
    emitter_.variance = {10, 10, 8, 90, 40};
    emitter_.onDone = nullptr;  // an earlier trail's end must not take this one's layer away
    ps_target = target.self();
    ps_frames = n;
    ps_ref = {target.width() * 0.25, target.height() * 0.25};
    ps_position = target.localTo(ps_ref, &root_);
    emitting_ = true;
    root_.app().onTick(root_, "ps_follow", [this] { onEnterFrame(); });
    emitter_.start();
}

void Trail::endEmission() {
    // `onDone` is set only now; set earlier, a tick that found no particles during emission would
    // take the layer away too soon.
    emitting_ = false;
    emitter_.onDone = [this] {
        root_.removeChild(emitter_.layer.get());
        emitter_.stop();
        root_.app().trace("done");
    };
    root_.app().offTick(root_, "ps_follow");
}

void Trail::onEnterFrame() {
    // Compared before the decrement, so a count of n emits on n + 1 ticks: 2 emits at 2, 1 and 0
    // and ends at -1.
    int compared = ps_frames--;
    std::shared_ptr<rt::DisplayObject> target = ps_target.lock();
    // A target destroyed while emitting ends the emission like the countdown does.
    if (compared < 0 || !target || target->disposed()) return endEmission();
    emit(target->localTo(ps_ref, &root_));
}

void Trail::emit(rt::Point now) {
    rt::Random& rnd = root_.app().random();
    // The limit is drawn anew at each test, which gives 4 to 7 particles.
    for (int k = 0; k < 4 + 3 * rnd.uniform(); ++k) {
        auto* p = new Particle;
        // Separate statements fix the order of the two draws, so a given seed places particles the
        // same way.
        double u1 = rnd.uniform();
        double u2 = rnd.uniform();
        p->x = ps_position.x + (now.x - ps_position.x) * u1;
        p->y = ps_position.y + (now.y - ps_position.y) * u2;
        ps_position = now;
        p->totalFrames = 30;
        p->speed = 4;
        p->degree = -90;
        p->currentFrame = 1;
        emitter_.append(p);
    }
}

}  // namespace ps
