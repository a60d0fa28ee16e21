// Sound on the mixer with SDL's dummy audio device: ends reach the loop, stops do not.
#ifdef GAME_HAS_SDL
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>

#include "runtime/sdl/SdlSound.h"

namespace {
namespace fs = std::filesystem;

// A folder with a short silent WAV, made for the test.
class SdlSoundTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        dir = fs::temp_directory_path() / ("sdl-sound-" + std::to_string(std::random_device{}()));
        fs::create_directories(dir);
        writeWav(dir / "beep.wav", 150);
    }
    void TearDown() override { fs::remove_all(dir); }

    static void writeWav(const fs::path& p, int ms) {
        const uint32_t rate = 22050, bytes = rate * 2 * ms / 1000;
        std::ofstream o(p, std::ios::binary);
        auto u32 = [&o](uint32_t v) { o.write(reinterpret_cast<const char*>(&v), 4); };
        auto u16 = [&o](uint16_t v) { o.write(reinterpret_cast<const char*>(&v), 2); };
        o << "RIFF";
        u32(36 + bytes);
        o << "WAVEfmt ";
        u32(16), u16(1), u16(1), u32(rate), u32(rate * 2), u16(2), u16(16);
        o << "data";
        u32(bytes);
        std::string silence(bytes, '\0');
        o.write(silence.data(), bytes);
    }

    // Polls as the loop does, for up to `ms` of wall time, and a while
    // longer after the first end to catch a second report.
    static std::vector<int> waitEnds(rt::sdl::SdlSound& s, int ms) {
        std::vector<int> all;
        for (int t = 0; t < ms; t += 10) {
            for (int id : s.finished(t)) all.push_back(id);
            if (!all.empty() && ms > t + 300) ms = t + 300;
            SDL_Delay(10);
        }
        return all;
    }

    fs::path dir;
};

TEST_F(SdlSoundTest, EffectsAndTunesReportTheirEndOnce) {
    rt::sdl::SdlSound sound(dir);
    ASSERT_TRUE(sound.open());
    for (bool music : {false, true}) {
        rt::SoundInfo info{"beep.wav", 150, music};
        int id = sound.play("beep", info, 0, 0);
        ASSERT_GT(id, 0) << (music ? "tune" : "effect");
        EXPECT_LE(sound.position(id, 100000), 150);
        std::vector<int> ends = waitEnds(sound, 2000);
        EXPECT_EQ(ends, std::vector<int>{id}) << (music ? "tune" : "effect");
    }
}

TEST_F(SdlSoundTest, StoppedOrReplacedSoundsReportNothing) {
    rt::sdl::SdlSound sound(dir);
    ASSERT_TRUE(sound.open());
    rt::SoundInfo effect{"beep.wav", 150, false}, tune{"beep.wav", 150, true};
    int e = sound.play("beep", effect, 0, 0);
    int t = sound.play("beep", tune, 0, 0);
    sound.stop(e);
    sound.stop(t);
    EXPECT_TRUE(waitEnds(sound, 500).empty());
    // A tune started over another takes the one music stream: only the new one ends.
    int first = sound.play("beep", tune, 0, 0);
    int second = sound.play("beep", tune, 0, 0);
    EXPECT_NE(first, second);
    EXPECT_EQ(waitEnds(sound, 2000), std::vector<int>{second});
    // Started past its end, an effect does not play at all.
    EXPECT_EQ(sound.play("beep", effect, 5000, 0), 0);
}

TEST_F(SdlSoundTest, WithoutADeviceEverythingIsSilent) {
    const char* before = std::getenv("SDL_AUDIODRIVER");
    std::string saved = before ? before : "";
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    {
        rt::sdl::SdlSound sound(dir);
        EXPECT_FALSE(sound.open());
        EXPECT_EQ(sound.play("beep", rt::SoundInfo{"beep.wav", 150, true}, 0, 0), 0);
        EXPECT_TRUE(sound.finished(1000).empty());
    }
    setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
}

TEST_F(SdlSoundTest, MissingFilesPlayNothing) {
    rt::sdl::SdlSound sound(dir);
    ASSERT_TRUE(sound.open());
    EXPECT_EQ(sound.play("gone", rt::SoundInfo{"gone.ogg", 100, false}, 0, 0), 0);
    EXPECT_EQ(sound.play("gone", rt::SoundInfo{"gone.ogg", 100, true}, 0, 0), 0);
}

}  // namespace
#endif
