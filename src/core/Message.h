#pragma once
#include <string>

namespace game {

// The optional message of a pick-up or a use: none (absent, an empty text or
// 0), a key of the message table or a finished text, or a number n meaning
// the key "lang" followed by n.
class Message {
public:
    Message() = default;
    Message(const char* s) : text_(s ? s : "") {}
    Message(std::string s) : text_(std::move(s)) {}
    Message(int n) : text_(n == 0 ? std::string() : "lang" + std::to_string(n)) {}

    bool none() const { return text_.empty(); }
    const std::string& text() const { return text_; }

private:
    std::string text_;
};

}  // namespace game
