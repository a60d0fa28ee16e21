#pragma once
#include <functional>
#include <memory>
#include <string>

#include "ParticleList.h"
#include "Variance.h"
#include "runtime/BitmapData.h"
#include "runtime/Geometry.h"
#include "runtime/Picture.h"

namespace rt {
class App;
class Owner;
}

namespace ps {

// A transparent layer over the design area on which the particles are drawn,
// redrawn whole on every tick while started.
class Emitter {
public:
    // `owner` is whom the tick hook belongs to (the root): it dies with it.
    Emitter(rt::App& app, const rt::Owner& owner, int width, int height);

    std::shared_ptr<rt::Picture> layer;
    ParticleList particles;
    Variance variance;
    rt::Rect bounds;
    std::function<void()> onDone;

    // The picture every particle draws, faded through the alpha strip.
    void setParticleArt(std::string art, double w, double h);
    void start();
    void stop();
    void append(Particle* p);  // applies the variance first
    void tick();
    // Cell of the alpha strip a particle draws with: 10 falls back to 9.
    static int cellOf(const Particle& p);

private:
    void makeStrip();
    void draw(const Particle& p);

    rt::App& app_;
    const rt::Owner& owner_;
    std::shared_ptr<rt::BitmapData> pixels_;
    std::shared_ptr<rt::BitmapData> strip_;
    std::string art_;
    double artW_ = 0, artH_ = 0;
};

}  // namespace ps
