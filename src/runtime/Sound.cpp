/*
 * Starts sounds through the backend and follows them by channel id until they are stopped or reach
 * their end. channels_ holds weak pointers, so a channel that nobody keeps gets no complete event.
 * Both stop and deliverEnds fix stoppedAt_, which position returns once a channel is inactive.
 */
#include "Sound.h"

#include "App.h"

namespace rt {

double SoundChannel::position() const {
    if (!active_) return stoppedAt_;
    return sys_->backend_.position(id_, sys_->app_.now());
}

void SoundChannel::stop() {
    if (!active_) return;
    // Read while still active; afterwards position would return the old stoppedAt_.
    stoppedAt_ = position();
    active_ = false;
    sys_->backend_.stop(id_);
    sys_->channels_.erase(id_);
}

std::shared_ptr<SoundChannel> SoundSystem::play(const std::string& cls, double fromMs) {
    auto it = content_.sounds.find(cls);
    if (it == content_.sounds.end()) {
        app_.trace("no sound class '" + cls + "'");
        return nullptr;
    }
    int id = backend_.play(cls, it->second, fromMs, app_.now());
    auto ch = std::make_shared<SoundChannel>(*this, id, cls);
    if (id == 0) {
        ch->active_ = false;  // no device: a silent channel that never ends
        ch->stoppedAt_ = fromMs;
        return ch;
    }
    channels_[id] = ch;
    return ch;
}

void SoundSystem::deliverEnds(double now) {
    for (int id : backend_.finished(now)) {
        auto it = channels_.find(id);
        if (it == channels_.end()) continue;
        std::shared_ptr<SoundChannel> ch = it->second.lock();
        // Removed before the handlers run, so one that starts a new sound finds the map up to
        // date.
        channels_.erase(it);
        if (!ch) continue;
        // The backend has let go of the channel: a finished sound stands at its end.
        ch->stoppedAt_ = content_.sounds.at(ch->cls_).lengthMs;
        ch->active_ = false;
        Event e(EventType::SoundComplete);
        ch->notify(e);
    }
}

}  // namespace rt
