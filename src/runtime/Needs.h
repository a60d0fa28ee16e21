#pragma once
#include <string>
#include <vector>

namespace rt {

struct Content;
struct Symbol;

// What a class expects of the symbol it is built from, checked once when the
// content is loaded, so that a renamed child or label is a clear content
// error instead of a crash in the middle of play.
struct Needs {
    // Instance names placed in the symbol; "wheel/num" is `num` inside the
    // symbol placed as `wheel`.
    std::vector<std::string> children;
    std::vector<std::string> labels;
    int frames = 0;  // the timeline has at least this many frames

    Needs& child(std::string n) {
        children.push_back(std::move(n));
        return *this;
    }
    Needs& label(std::string l) {
        labels.push_back(std::move(l));
        return *this;
    }
    Needs& atLeast(int f) {
        if (f > frames) frames = f;
        return *this;
    }
    Needs& add(const Needs& more);

    // Empty when the symbol holds all of it, else the first fault, naming the
    // file, the symbol and what is missing.
    std::string check(const Content& c, const Symbol& s, const std::string& cls) const;
};

}  // namespace rt
