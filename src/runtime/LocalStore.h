#pragma once
#include <filesystem>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace rt {

// A named key-value store kept as one JSON file in the user's data folder.
// Writes go to a temporary file that replaces the old one only once it is
// complete, so a crash never leaves half a file. A file that cannot be read
// is moved aside with one line on stderr and the store starts empty.
class LocalStore {
public:
    LocalStore(std::filesystem::path dir, const std::string& name);

    static bool validName(const std::string& name);

    bool has(const std::string& key) const { return data_.contains(key); }
    std::optional<nlohmann::json> get(const std::string& key) const;
    void set(const std::string& key, nlohmann::json value) { data_[key] = std::move(value); }
    void remove(const std::string& key) { data_.erase(key); }
    void clear() { data_ = nlohmann::json::object(); }
    // Writes the store to disk; false (with a line on stderr) when it could not.
    bool flush();
    const nlohmann::json& all() const { return data_; }
    const std::filesystem::path& file() const { return file_; }

private:
    void load();
    std::filesystem::path file_;
    nlohmann::json data_ = nlohmann::json::object();
};

}  // namespace rt
