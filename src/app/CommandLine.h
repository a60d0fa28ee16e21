#pragma once
#include <string>
#include <vector>

// What the player asked for on the command line.
class CommandLine {
public:
    enum class Outcome { Run, Help, Bad };

    // Reads the flags; on Bad, `error` says what was wrong.
    static CommandLine parse(const std::vector<std::string>& args);
    static std::string usage();  // one line
    static std::string help();   // every flag, a line each

    Outcome outcome = Outcome::Run;
    std::string error;
    int width = 1136;
    int height = 640;
    bool fullscreen = false;
    std::string content;   // entry file; empty: the game's own
    long frames = -1;      // close after this many frame ticks, 0: once the first frame shows (for tests)

private:
    bool readSize(const std::string& v);
    bool readFrames(const std::string& v);
};
