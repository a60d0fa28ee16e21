/*
 * Moves and fades particles and paints them into one bitmap, which `layer` shows. `append`
 * scatters a new particle and hands it to the list; each tick then clears the bitmap, steps and
 * draws the living particles and frees the spent ones. Particles have to come in through `append`,
 * because it builds the alpha strip that `draw` reads. Once the list is empty, `onDone` runs a
 * single time.
 */
#include "Emitter.h"

#include <cmath>

#include "runtime/App.h"

namespace ps {

Emitter::Emitter(rt::App& app, const rt::Owner& owner, int width, int height)
    : bounds{0, 0, double(width), double(height)}, app_(app), owner_(owner) {
    pixels_ = std::make_shared<rt::BitmapData>(width, height, true);
    layer = std::make_shared<rt::Picture>(app, pixels_);
    layer->name = "ps_emitter";
    layer->mouseEnabled = false;
    app.platform().bitmaps().fillRect(*pixels_, bounds, 0);
}

void Emitter::setParticleArt(std::string art, double w, double h) {
    art_ = std::move(art);
    artW_ = w, artH_ = h;
}

void Emitter::start() {
    app_.onTick(owner_, "ps_emitter", [this] { tick(); });
}

void Emitter::stop() {
    app_.platform().bitmaps().fillRect(*pixels_, bounds, 0);
    particles.clear();
    app_.offTick(owner_, "ps_emitter");
}

// Ten 64-pixel cells of yellow, cell i at 255 * i * 0.1 alpha.
void Emitter::makeStrip() {
    strip_ = std::make_shared<rt::BitmapData>(640, 64, true);
    for (int i = 0; i < 10; ++i) {
        // The cast cuts the fraction off: cell 0 is fully transparent, cell 5 has alpha 127 and
        // cell 9 has 229.
        auto a = static_cast<uint32_t>(255 * i * 0.1);
        app_.platform().bitmaps().fillRect(*strip_, {64.0 * i, 0, 64, 64}, (a << 24) | 0xFFFF00);
    }
}

void Emitter::append(Particle* p) {
    auto spread = [this] { return app_.random().uniform() - 0.5; };
    p->x += spread() * variance.x;
    p->y += spread() * variance.y;
    // A base of 30 with a variance of 40 gives 10 to 50 frames. Keep the base at least half the
    // variance, since a negative sum cannot be converted to unsigned.
    p->totalFrames = static_cast<unsigned>(p->totalFrames + spread() * variance.totalFrames);
    p->speed += spread() * variance.speed;
    p->degree += spread() * variance.degree;
    if (!strip_) makeStrip();
    particles.append(p);
}

void Emitter::tick() {
    app_.platform().bitmaps().fillRect(*pixels_, bounds, 0);
    for (Particle* p = particles.reset(); p;) {
        // This test also keeps a `totalFrames` of 0 away from the divisions below and in `cellOf`.
        if (p->currentFrame < p->totalFrames) {
            ++p->currentFrame;
            // Falls evenly to 0, so a particle slows to a halt: at speed 4 and frame 15 of 30 it
            // moves 2 pixels.
            double f = 1.0 - double(p->currentFrame) / p->totalFrames;
            double rad = p->degree * M_PI / 180.0;
            p->x += p->speed * std::cos(rad) * f;
            p->y += p->speed * std::sin(rad) * f;
            draw(*p);
            p = particles.next();
        } else {
            // Frees p, which is the list's cursor here; `next` then goes on with the successor the
            // list saved.
            particles.remove(p);
            p = particles.next();
        }
    }
    if (particles.empty() && onDone) {
        // Moved out before the call, so the callback runs once and may set a new `onDone` itself.
        auto done = std::move(onDone);
        onDone = nullptr;
        done();
    }
}

int Emitter::cellOf(const Particle& p) {
    // Rounds to the nearest cell: frame 15 of 30 gives 5, and the last frame gives the transparent
    // cell 0.
    int k = static_cast<int>(std::floor((1.0 - double(p.currentFrame) / p.totalFrames) * 10 + 0.5));
    return std::min(k, 9);
}

void Emitter::draw(const Particle& p) {
    if (art_.empty()) return;
    app_.platform().bitmaps().copyMasked(*pixels_, art_, artW_, artH_, {p.x, p.y}, *strip_, {64.0 * cellOf(p), 0});
}

}  // namespace ps
