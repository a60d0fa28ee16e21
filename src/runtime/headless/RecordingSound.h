#pragma once
#include <map>
#include <string>
#include <vector>

#include "../Platform.h"

namespace rt::headless {

// Plays nothing: keeps what was played and stopped, and ends each sound when
// the virtual clock passes its length.
class RecordingSound : public SoundBackend {
public:
    struct Play {
        std::string cls;
        double fromMs;
        bool music;
        double at;
    };

    int play(const std::string& cls, const SoundInfo& info, double fromMs, double nowMs) override;
    void stop(int channel) override;
    double position(int channel, double nowMs) override;
    std::vector<int> finished(double nowMs) override;
    double nextEnd() const override;

    const std::vector<Play>& plays() const { return plays_; }
    const std::vector<std::string>& stops() const { return stops_; }
    // The tune still playing, or "" when none.
    std::string playingMusic() const;
    // How many tunes play at once.
    int musicChannels() const;

private:
    struct Channel {
        std::string cls;
        double start, from, length;
        bool music;
    };
    std::map<int, Channel> channels_;
    std::vector<Play> plays_;
    std::vector<std::string> stops_;
    int nextId_ = 1;
};

}  // namespace rt::headless
