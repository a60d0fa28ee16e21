#include "LocalStore.h"

#include <cstdio>
#ifndef _WIN32
#include <unistd.h>
#endif
#include <fstream>
#include <iostream>
#include <sstream>

namespace rt {
namespace fs = std::filesystem;

bool LocalStore::validName(const std::string& name) {
    if (name.empty() || name.size() > 64) return false;
    for (char c : name)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-')) return false;
    return true;
}

LocalStore::LocalStore(fs::path dir, const std::string& name) {
    // The name becomes a file name: nothing in it may lead elsewhere.
    std::string safe = validName(name) ? name : "store";
    file_ = dir / (safe + ".json");
    load();
}

std::optional<nlohmann::json> LocalStore::get(const std::string& key) const {
    auto it = data_.find(key);
    if (it == data_.end()) return std::nullopt;
    return *it;
}

void LocalStore::load() {
    std::error_code ec;
    if (!fs::exists(file_, ec)) return;
    std::ifstream in(file_, std::ios::binary);
    std::stringstream ss;
    if (in) ss << in.rdbuf();
    nlohmann::json j = nlohmann::json::parse(ss.str(), nullptr, false);
    if (in && !j.is_discarded() && j.is_object()) {
        data_ = std::move(j);
        return;
    }
    fs::path aside = file_;
    aside += ".corrupt";
    fs::rename(file_, aside, ec);
    std::cerr << "saved data in " << file_.string() << " could not be read; it was moved to " << aside.string()
              << " and the game starts with no saved data\n";
}

bool LocalStore::flush() {
    std::error_code ec;
    fs::create_directories(file_.parent_path(), ec);
    fs::path tmp = file_;
    tmp += ".tmp";
    std::string text = data_.dump();
    std::FILE* f = std::fopen(tmp.string().c_str(), "wb");
    bool ok = f && std::fwrite(text.data(), 1, text.size(), f) == text.size() && std::fflush(f) == 0;
#ifndef _WIN32
    ok = ok && ::fsync(::fileno(f)) == 0;  // on disk before it replaces the old file
#endif
    if (f) ok = (std::fclose(f) == 0) && ok;
    if (!ok) {
        std::cerr << "could not write saved data to " << tmp.string() << "\n";
        fs::remove(tmp, ec);
        return false;
    }
    fs::rename(tmp, file_, ec);
    if (ec) {
        std::cerr << "could not replace " << file_.string() << ": " << ec.message() << "\n";
        fs::remove(tmp, ec);
        return false;
    }
    return true;
}

}  // namespace rt
