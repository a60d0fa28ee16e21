#include "Script.h"

#include <fstream>
#include <sstream>

#include "Words.h"

namespace playtest {

// A `#` starts a comment at the start of a line or after a blank, but not
// inside a quoted value, so texts like "no #1" survive.
std::string Script::stripComment(const std::string& line) {
    bool quoted = false;
    for (size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '"') quoted = !quoted;
        bool afterBlank = i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t';
        if (line[i] == '#' && !quoted && afterBlank) return line.substr(0, i);
    }
    return line;
}

Script Script::parse(const std::string& text) {
    Script s;
    std::istringstream in(text);
    std::string raw;
    for (int number = 1; std::getline(in, raw); ++number) {
        std::string t = trim(stripComment(raw));
        if (!t.empty()) s.lines_.push_back({number, t});
    }
    return s;
}

std::optional<Script> Script::load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in || std::filesystem::is_directory(file)) return std::nullopt;
    std::stringstream ss;
    ss << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return parse(ss.str());
}

}  // namespace playtest
