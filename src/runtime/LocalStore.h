#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace rt {

// A named key-value store kept as one JSON file in the user's data folder.
// Writes go to a temporary file that replaces the old one only once it is
// complete and on disk, so a crash or a power cut never leaves half a file.
// Reading tells two faults apart, each with one line on stderr:
//  - a file that was read but is corrupt (not a JSON object, nested too
//    deep, above kMaxBytes) is moved aside to a numbered backup and the store
//    starts empty;
//  - a file that cannot be read (permissions, a folder in its place), or a
//    corrupt one that could not be moved aside, is left alone: the store
//    starts empty and never writes over it.
class LocalStore {
public:
    // The game writes a few hundred bytes; nothing it wrote comes near this.
    static constexpr std::uintmax_t kMaxBytes = 1024 * 1024;
    // Corrupt files kept as backups: `<file>.corrupt-1` (oldest) to `-5`.
    static constexpr int kBackups = 5;

    LocalStore(std::filesystem::path dir, const std::string& name);

    static bool validName(const std::string& name);

    bool has(const std::string& key) const { return data_.contains(key); }
    std::optional<nlohmann::json> get(const std::string& key) const;
    void set(const std::string& key, nlohmann::json value) { data_[key] = std::move(value); }
    void remove(const std::string& key) { data_.erase(key); }
    void clear() { data_ = nlohmann::json::object(); }
    // Writes the store to disk; false when it could not (with a line on
    // stderr) or when its file could not be read (said once, when read).
    bool flush();
    const nlohmann::json& all() const { return data_; }
    const std::filesystem::path& file() const { return file_; }
    // False while the file on disk is one this store must not replace.
    bool writable() const { return writable_; }

private:
    void load();
    void setAside(const std::string& why);
    bool moveToBackup(std::filesystem::path& backup, std::error_code& ec) const;
    std::filesystem::path file_;
    nlohmann::json data_ = nlohmann::json::object();
    bool writable_ = true;
};

}  // namespace rt
