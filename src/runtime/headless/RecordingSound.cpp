/*
 * Simulates sound channels by arithmetic on the clock values its caller passes in. A channel
 * opened by play stays in the map until stop removes it or finished finds its end has passed; the
 * logs of plays and stops outlive it.
 */
#include "RecordingSound.h"

#include <algorithm>
#include <limits>

namespace rt::headless {

int RecordingSound::play(const std::string& cls, const SoundInfo& info, double fromMs, double nowMs) {
    int id = nextId_++;
    // The channel uses the clamped offset, while the log keeps the offset as asked.
    double from = std::clamp(fromMs, 0.0, info.lengthMs);
    channels_[id] = {cls, nowMs, from, info.lengthMs, info.music};
    plays_.push_back({cls, fromMs, info.music, nowMs});
    return id;
}

void RecordingSound::stop(int channel) {
    auto it = channels_.find(channel);
    // Stopping an unknown or already finished channel leaves no record.
    if (it == channels_.end()) return;
    stops_.push_back(it->second.cls);
    channels_.erase(it);
}

double RecordingSound::position(int channel, double nowMs) {
    auto it = channels_.find(channel);
    if (it == channels_.end()) return 0;
    const Channel& c = it->second;
    return std::min(c.length, c.from + (nowMs - c.start));
}

std::vector<int> RecordingSound::finished(double nowMs) {
    std::vector<int> done;
    for (auto it = channels_.begin(); it != channels_.end();) {
        const Channel& c = it->second;
        // Started at 1000 from offset 200 of a 500 ms sound, a channel ends at 1300.
        if (c.start + (c.length - c.from) <= nowMs) {
            done.push_back(it->first);
            it = channels_.erase(it);
        } else {
            ++it;
        }
    }
    return done;
}

double RecordingSound::nextEnd() const {
    // Infinity is the answer when nothing plays.
    double best = std::numeric_limits<double>::infinity();
    for (auto& [id, c] : channels_) best = std::min(best, c.start + (c.length - c.from));
    return best;
}

std::string RecordingSound::playingMusic() const {
    // Ids grow with each play, so going backwards finds the music started last.
    for (auto it = channels_.rbegin(); it != channels_.rend(); ++it)
        if (it->second.music) return it->second.cls;
    return {};
}

int RecordingSound::musicChannels() const {
    return static_cast<int>(std::count_if(channels_.begin(), channels_.end(), [](auto& c) { return c.second.music; }));
}

}  // namespace rt::headless
