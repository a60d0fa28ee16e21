#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace playtest {

// A script as its command lines, comments and blank lines left out.
class Script {
public:
    struct Line {
        int number = 0;
        std::string text;
    };

    static Script parse(const std::string& text);
    // nullopt when the file cannot be read.
    static std::optional<Script> load(const std::filesystem::path& file);

    const std::vector<Line>& lines() const { return lines_; }

private:
    static std::string stripComment(const std::string& line);
    std::vector<Line> lines_;
};

}  // namespace playtest
