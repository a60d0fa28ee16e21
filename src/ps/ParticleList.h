#pragma once
#include <cstddef>

#include "Particle.h"

namespace ps {

// A doubly linked list of particles with a walking cursor. Removing the
// particle under the cursor leaves the walk to go on with its successor.
class ParticleList {
public:
    ParticleList() = default;
    ParticleList(const ParticleList&) = delete;
    ParticleList& operator=(const ParticleList&) = delete;
    ~ParticleList() { clear(); }

    Particle* first = nullptr;
    Particle* last = nullptr;
    Particle* current = nullptr;

    void append(Particle* p);  // takes ownership; the cursor moves to it
    void remove(Particle* p);  // frees it
    void clear();
    Particle* reset() { resume_ = nullptr, current = first; return current; }
    Particle* next();
    bool empty() const { return first == nullptr; }
    size_t size() const { return size_; }

private:
    Particle* resume_ = nullptr;  // successor of a particle removed under the cursor
    bool resumePending_ = false;
    size_t size_ = 0;
};

}  // namespace ps
