#pragma once
#include <filesystem>

namespace playtest {

// A fresh folder of the driver's own, removed with the object.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // Removes everything in it, keeping the folder.
    void empty();

private:
    std::filesystem::path path_;
};

}  // namespace playtest
