/*
 * Keeps the links, the cursor and the count of an owning list in step, so that a walk with `reset`
 * and `next` can remove particles as it goes. Particles must be made with `new` and belong to no
 * other list, because `remove` and `clear` delete them.
 */
#include "ParticleList.h"

namespace ps {

void ParticleList::append(Particle* p) {
    p->left = last;
    p->right = nullptr;
    if (last) last->right = p;
    else first = p;
    last = p;
    current = p;
    ++size_;
}

void ParticleList::remove(Particle* p) {
    // The successor is saved before p is freed, so `next` need not read freed memory.
    if (p == current) {
        resume_ = p->right;
        resumePending_ = true;
        current = nullptr;
    }
    if (p->left) p->left->right = p->right;
    else first = p->right;
    if (p->right) p->right->left = p->left;
    else last = p->left;
    // The saved successor can be removed too: with A, B, C and the cursor on A, removing A and
    // then B makes `next` return C.
    if (resume_ == p) resume_ = p->right;
    delete p;
    --size_;
}

void ParticleList::clear() {
    for (Particle* p = first; p;) {
        Particle* n = p->right;
        delete p;
        p = n;
    }
    first = last = current = resume_ = nullptr;
    resumePending_ = false;
    size_ = 0;
}

Particle* ParticleList::next() {
    if (resumePending_) {
        resumePending_ = false;
        current = resume_;
        resume_ = nullptr;
        return current;
    }
    if (!current) return nullptr;
    current = current->right;
    return current;
}

}  // namespace ps
