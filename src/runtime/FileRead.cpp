/*
 * Reads a whole regular file in binary chunks and turns each failure into a status with a reason;
 * text stays empty unless the status is Read.
 */
#include "FileRead.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace rt {
namespace fs = std::filesystem;

FileRead FileRead::of(const fs::path& file, std::uintmax_t maxBytes) {
    FileRead r;
    std::error_code ec;
    fs::file_status st = fs::status(file, ec);
    // Tested before ec, which may be set for a missing path as well.
    if (st.type() == fs::file_type::not_found) return r;
    r.status = Status::Unreadable;
    if (ec) {
        r.reason = ec.message();
        return r;
    }
    if (!fs::is_regular_file(st)) {
        r.reason = "not a file";
        return r;
    }
    std::FILE* f = std::fopen(file.string().c_str(), "rb");
    if (!f) {
        r.reason = std::strerror(errno);
        return r;
    }
    // Read up to one byte past the limit: the size on disk may change meanwhile.
    char buf[64 * 1024];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) {
        r.text.append(buf, n);
        // A file of exactly maxBytes passes; past that, reading ends with the current chunk, so
        // memory stays bounded.
        if (r.text.size() > maxBytes) break;
    }
    bool failed = std::ferror(f) != 0;
    // Saved now because fclose may change errno.
    int err = errno;
    std::fclose(f);
    if (failed) {
        r.reason = std::strerror(err);
        r.text.clear();
    } else if (r.text.size() > maxBytes) {
        r.status = Status::TooLarge;
        r.reason = "larger than " + std::to_string(maxBytes) + " bytes";
        r.text.clear();
    } else {
        r.status = Status::Read;
    }
    return r;
}

}  // namespace rt
