#pragma once
#include <cstdint>
#include <filesystem>
#include <string>

namespace rt {

// A whole small file read into memory, or why it was not. Only regular files
// are opened, so a folder or a pipe in a file's place never blocks the game;
// a file above `maxBytes` is not read at all.
struct FileRead {
    enum class Status { Read, Missing, Unreadable, TooLarge };
    Status status = Status::Missing;
    std::string text;    // Read: the file's bytes
    std::string reason;  // Unreadable, TooLarge: in a few words

    static FileRead of(const std::filesystem::path& file, std::uintmax_t maxBytes);
};

}  // namespace rt
