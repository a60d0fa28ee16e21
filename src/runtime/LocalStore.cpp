#include "LocalStore.h"

#include <cstdio>
#ifndef _WIN32
#include <fcntl.h>
#include <unistd.h>
#endif
#include <iostream>

#include "FileRead.h"
#include "JsonParse.h"

namespace rt {
namespace fs = std::filesystem;

namespace {

fs::path backupName(const fs::path& file, int n) {
    fs::path p = file;
    p += ".corrupt-" + std::to_string(n);
    return p;
}

// A rename is on disk only once its folder is. Some file systems cannot
// sync a folder; there is nothing more to do on those.
void syncFolder(const fs::path& dir) {
#ifndef _WIN32
    int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
#else
    (void)dir;
#endif
}

}  // namespace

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
    FileRead r = FileRead::of(file_, kMaxBytes);
    switch (r.status) {
        case FileRead::Status::Missing: return;
        case FileRead::Status::Unreadable:
            writable_ = false;
            std::cerr << "saved data in " << file_.string() << " cannot be read (" << r.reason
                      << "); the game starts with no saved data and does not save over it\n";
            return;
        case FileRead::Status::TooLarge: return setAside(r.reason);
        case FileRead::Status::Read: break;
    }
    nlohmann::json j;
    std::string fault = parseJson(r.text, j);
    if (fault.empty() && !j.is_object()) fault = "not a JSON object";
    if (!fault.empty()) return setAside(fault);
    data_ = std::move(j);
}

// The file was read and is corrupt: keep it as a backup, never lose it.
void LocalStore::setAside(const std::string& why) {
    fs::path backup;
    std::error_code ec;
    std::cerr << "saved data in " << file_.string() << " is corrupt (" << why << ")";
    if (moveToBackup(backup, ec)) {
        std::cerr << "; it was moved to " << backup.string() << " and the game starts with no saved data\n";
        return;
    }
    writable_ = false;
    std::cerr << " and could not be moved aside (" << ec.message()
              << "); the game starts with no saved data and does not save over it\n";
}

// The first free backup number, else the oldest backup goes and the others
// move down one.
bool LocalStore::moveToBackup(fs::path& backup, std::error_code& ec) const {
    int n = 1;
    while (n <= kBackups && fs::exists(backupName(file_, n), ec)) ++n;
    if (n > kBackups) {
        fs::remove(backupName(file_, 1), ec);
        for (int k = 2; k <= kBackups && !ec; ++k) fs::rename(backupName(file_, k), backupName(file_, k - 1), ec);
        n = kBackups;
    }
    if (ec) return false;
    backup = backupName(file_, n);
    fs::rename(file_, backup, ec);
    if (ec) return false;
    syncFolder(file_.parent_path());
    return true;
}

bool LocalStore::flush() {
    if (!writable_) return false;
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
    syncFolder(file_.parent_path());
    return true;
}

}  // namespace rt
