#pragma once
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <SDL_mixer.h>

#include "../Platform.h"

namespace rt::sdl {

// Sound on SDL_mixer: tunes on the music stream, effects as chunks on free
// channels. The mixer reports ends on its audio thread; its hooks only set
// flags, which `finished()` reads on the event loop. Without an audio
// device everything is silent and `play` returns 0.
class SdlSound : public SoundBackend {
public:
    explicit SdlSound(std::filesystem::path contentDir);
    ~SdlSound() override;
    SdlSound(const SdlSound&) = delete;
    SdlSound& operator=(const SdlSound&) = delete;

    int play(const std::string& cls, const SoundInfo& info, double fromMs, double nowMs) override;
    void stop(int channel) override;
    double position(int channel, double nowMs) override;
    std::vector<int> finished(double nowMs) override;
    double nextEnd() const override;
    bool open() const { return open_; }

    static constexpr int kChannels = 32;

private:
    struct Playing {
        bool music = false;
        int mixChannel = -1;
        double startedAt = 0, from = 0, length = 0;
        Mix_Chunk* partial = nullptr;  // an effect started past its start
        Mix_Music* tune = nullptr;
    };
    int playMusic(const SoundInfo& info, double fromMs, double nowMs);
    int playEffect(const SoundInfo& info, double fromMs, double nowMs);
    Mix_Chunk* chunk(const std::string& file);
    Mix_Music* music(const std::string& file);
    void release(Playing& p);
    void haltMusic();

    std::filesystem::path dir_;
    bool open_ = false;
    std::map<std::string, Mix_Chunk*> chunks_;
    std::map<std::string, Mix_Music*> tunes_;
    std::map<int, Playing> playing_;
    int nextId_ = 1;
    int musicId_ = 0;  // the id on the music stream, 0 when none
};

}  // namespace rt::sdl
