/*
 * Plays tunes and effects through SDL_mixer and keeps a table of what is playing, keyed by ids of
 * its own that `play()` hands out. Loaded files stay cached until the destructor. When something
 * ends, the mixer's hooks set flags, and `finished()` matches these against the table, returns the
 * ids and drops their entries. Halting also runs the hooks, so the code that halts clears the flag
 * afterwards, or unhooks first.
 */
#include "SdlSound.h"

#include <SDL.h>

#include <cmath>
#include <iostream>
#include <limits>

namespace rt::sdl {

namespace {

// The mixer's hooks are plain functions without a user pointer, so the
// flags they set have to be reachable without one. Atomics only: they are
// written on the audio thread and read on the event loop.
struct EndFlags {
    std::atomic<bool> music{false};
    // Bit n stands for mixer channel n; the `kChannels` channels fit in the 64 bits.
    std::atomic<uint64_t> channels{0};
};

EndFlags& flags() {
    static EndFlags f;  // no state of the app: only the mixer's last word
    return f;
}

void SDLCALL onMusicEnd() { flags().music.store(true); }
void SDLCALL onChannelEnd(int ch) {
    if (ch >= 0 && ch < 64) flags().channels.fetch_or(uint64_t{1} << ch);
}

}  // namespace

// If the device can't be opened, `open_` stays false, and `play()` and `finished()` turn back on
// it before touching the mixer.
SdlSound::SdlSound(std::filesystem::path contentDir) : dir_(std::move(contentDir)) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        std::cerr << "no audio device, the game runs silent: " << SDL_GetError() << "\n";
        return;
    }
    open_ = true;
    Mix_AllocateChannels(kChannels);
    // The flags outlast any one object, so marks left by an earlier one are wiped before the hooks
    // go in.
    flags().music = false;
    flags().channels = 0;
    Mix_HookMusicFinished(onMusicEnd);
    Mix_ChannelFinished(onChannelEnd);
}

SdlSound::~SdlSound() {
    if (!open_) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    // The hooks come off first so that the halts below set no flags. Playback then stops before
    // any sound is freed, and the partial chunks go before the cached ones whose samples they
    // point into.
    Mix_HookMusicFinished(nullptr);
    Mix_ChannelFinished(nullptr);
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    for (auto& [id, p] : playing_) release(p);
    for (auto& [f, c] : chunks_)
        if (c) Mix_FreeChunk(c);
    for (auto& [f, m] : tunes_)
        if (m) Mix_FreeMusic(m);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// A failed load is cached as null too, so a bad file is reported once and not read again at each
// play.
Mix_Chunk* SdlSound::chunk(const std::string& file) {
    auto it = chunks_.find(file);
    if (it != chunks_.end()) return it->second;
    Mix_Chunk* c = Mix_LoadWAV((dir_ / file).string().c_str());
    if (!c) std::cerr << "sound not played: " << file << ": " << Mix_GetError() << "\n";
    return chunks_[file] = c;
}

Mix_Music* SdlSound::music(const std::string& file) {
    auto it = tunes_.find(file);
    if (it != tunes_.end()) return it->second;
    Mix_Music* m = Mix_LoadMUS((dir_ / file).string().c_str());
    if (!m) std::cerr << "tune not played: " << file << ": " << Mix_GetError() << "\n";
    return tunes_[file] = m;
}

// Frees only the chunk's header: a chunk from `Mix_QuickLoad_RAW` does not own its samples, which
// belong to the cached chunk.
void SdlSound::release(Playing& p) {
    if (p.partial) Mix_FreeChunk(p.partial);
    p.partial = nullptr;
}

int SdlSound::play(const std::string&, const SoundInfo& info, double fromMs, double nowMs) {
    if (!open_) return 0;
    return info.music ? playMusic(info, fromMs, nowMs) : playEffect(info, fromMs, nowMs);
}

void SdlSound::haltMusic() {
    if (!musicId_) return;
    Mix_HaltMusic();
    flags().music = false;  // a halt is no end
    playing_.erase(musicId_);
    musicId_ = 0;
}

// There is one music stream, so a new tune replaces the old one. The file is loaded first: if that
// fails, the old tune plays on.
int SdlSound::playMusic(const SoundInfo& info, double fromMs, double nowMs) {
    Mix_Music* m = music(info.file);
    if (!m) return 0;
    haltMusic();
    if (Mix_PlayMusic(m, 1) != 0) return 0;
    // The mixer counts in seconds, the caller in milliseconds.
    if (fromMs > 0) Mix_SetMusicPosition(fromMs / 1000.0);
    int id = nextId_++;
    playing_[id] = Playing{true, -1, nowMs, fromMs, info.lengthMs, nullptr, m};
    musicId_ = id;
    return id;
}

int SdlSound::playEffect(const SoundInfo& info, double fromMs, double nowMs) {
    Mix_Chunk* c = chunk(info.file);
    if (!c) return 0;
    Mix_Chunk* partial = nullptr;
    if (fromMs > 0) {
        // A chunk over the rest of the samples, on whole frames.
        int freq = 0, channels = 0;
        Uint16 format = 0;
        // Loaded chunks are already in the device's format, so the offset is counted in that. At
        // 44100 Hz, 16-bit stereo, a frame is 4 bytes, and starting at 500 ms skips 22050 frames,
        // or 88200 bytes.
        Mix_QuerySpec(&freq, &format, &channels);
        Uint32 frame = static_cast<Uint32>(SDL_AUDIO_BITSIZE(format) / 8 * channels);
        Uint32 skip = static_cast<Uint32>(fromMs / 1000.0 * freq) * frame;
        // A start at or past the end of the samples plays nothing.
        if (frame == 0 || skip >= c->alen) return 0;
        partial = Mix_QuickLoad_RAW(c->abuf + skip, c->alen - skip);
        if (!partial) return 0;
    }
    int ch = Mix_PlayChannel(-1, partial ? partial : c, 0);
    if (ch < 0) {
        if (partial) Mix_FreeChunk(partial);
        return 0;
    }
    flags().channels.fetch_and(~(uint64_t{1} << ch));
    int id = nextId_++;
    playing_[id] = Playing{false, ch, nowMs, fromMs, info.lengthMs, partial, nullptr};
    return id;
}

// `channel` is an id from `play()`, not a mixer channel; an id no longer in the table is ignored.
void SdlSound::stop(int channel) {
    auto it = playing_.find(channel);
    if (it == playing_.end()) return;
    if (it->second.music) return haltMusic();
    int ch = it->second.mixChannel;
    Mix_HaltChannel(ch);
    // The halt has just set this bit through the hook; it must not be left to pass for the end of
    // a later sound there.
    flags().channels.fetch_and(~(uint64_t{1} << ch));
    release(it->second);
    playing_.erase(it);
}

double SdlSound::position(int channel, double nowMs) {
    auto it = playing_.find(channel);
    if (it == playing_.end()) return 0;
    const Playing& p = it->second;
    if (p.music && p.tune) {
        double s = Mix_GetMusicPosition(p.tune);  // the decoder's own word, when it has one
        if (s >= 0) return s * 1000.0;
    }
    // Reckoned from the clock: started at 2000 ms into the sound, 500 ms ago, gives 2500, but
    // never more than the length.
    double pos = p.from + (nowMs - p.startedAt);
    return std::min(pos, p.length);
}

std::vector<int> SdlSound::finished(double) {
    std::vector<int> out;
    if (!open_) return out;
    // Reading the flag also clears it, so an end is reported once. The mixer is asked as well, so
    // a stale flag can't end a tune that is still playing.
    if (musicId_ && flags().music.exchange(false) && !Mix_PlayingMusic()) {
        out.push_back(musicId_);
        playing_.erase(musicId_);
        musicId_ = 0;
    }
    // Taken and cleared in one atomic step, so an end arriving during the loop below is kept for
    // the next call. If channel 3 ended, the value is 8, and 8 >> 3 & 1 is 1.
    uint64_t ended = flags().channels.exchange(0);
    for (auto it = playing_.begin(); it != playing_.end();) {
        Playing& p = it->second;
        if (!p.music && (ended >> p.mixChannel & 1)) {
            out.push_back(it->first);
            release(p);
            it = playing_.erase(it);
        } else {
            ++it;
        }
    }
    return out;
}

// No end is foretold here; ends are known only once the hooks have reported them.
double SdlSound::nextEnd() const { return std::numeric_limits<double>::infinity(); }

}  // namespace rt::sdl
