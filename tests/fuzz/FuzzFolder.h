#pragma once
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include <unistd.h>

// The one scratch folder of a fuzzing process, kept for its whole run
// (libFuzzer calls a target millions of times in one process) and removed
// when the run ends; a crash leaves it for a look.
inline const std::filesystem::path& fuzzFolder() {
    struct Folder {
        std::filesystem::path path = std::filesystem::temp_directory_path() / ("game-fuzz-" + std::to_string(::getpid()));
        Folder() { std::filesystem::create_directories(path); }
        ~Folder() {
            std::error_code ec;
            std::filesystem::remove_all(path, ec);
        }
    };
    static const Folder dir;
    return dir.path;
}

inline void writeFile(const std::filesystem::path& p, std::string_view bytes) {
    std::ofstream(p, std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}
