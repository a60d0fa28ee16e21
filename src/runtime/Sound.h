#pragma once
#include <map>
#include <memory>
#include <string>

#include "Content.h"
#include "EventDispatcher.h"
#include "Platform.h"

namespace rt {

class App;
class SoundSystem;

// A playing (or played) sound. Its complete event is delivered on the event
// loop when the sound reaches its end; a stopped channel reports nothing.
class SoundChannel : public EventDispatcher {
public:
    SoundChannel(SoundSystem& sys, int id, std::string cls) : sys_(&sys), id_(id), cls_(std::move(cls)) {}
    const std::string& soundClass() const { return cls_; }
    int id() const { return id_; }
    double position() const;  // ms from the sound's start
    void stop();
    bool active() const { return active_; }

private:
    friend class SoundSystem;
    SoundSystem* sys_;
    int id_;
    std::string cls_;
    bool active_ = true;
    double stoppedAt_ = 0;
};

class SoundSystem {
public:
    SoundSystem(App& app, SoundBackend& backend, const Content& content) : app_(app), backend_(backend), content_(content) {}

    // Plays a sound class from a position; nullptr for a class the content lacks.
    std::shared_ptr<SoundChannel> play(const std::string& cls, double fromMs = 0);
    bool known(const std::string& cls) const { return content_.sounds.count(cls) > 0; }
    double nextEnd() const { return backend_.nextEnd(); }
    // Delivers the complete events of sounds that ended by `now`.
    void deliverEnds(double now);

private:
    friend class SoundChannel;
    App& app_;
    SoundBackend& backend_;
    const Content& content_;
    std::map<int, std::weak_ptr<SoundChannel>> channels_;
};

}  // namespace rt
