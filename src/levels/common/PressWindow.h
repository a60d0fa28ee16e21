#pragma once
#include <cstddef>
#include <vector>

namespace game::common {

// The last N presses, oldest first: each press drops the first entry and
// appends its value, and the window matches when every place equals the
// answer. Empty entries (a default value) never match a real press.
template <class T>
class PressWindow {
public:
    explicit PressWindow(std::vector<T> answer) : answer_(std::move(answer)), window_(answer_.size()) {}
    // From now on the presses are kept elsewhere (for the run, for the app's
    // life), sized to the answer on first use.
    void keepIn(std::vector<T>& kept) { kept_ = &kept; }

    bool press(const T& value) {
        std::vector<T>& w = window();
        if (w.empty()) return false;
        w.erase(w.begin());
        w.push_back(value);
        return matches();
    }
    bool matches() { return window() == answer_; }
    void clear() { window().assign(answer_.size(), T{}); }
    const std::vector<T>& presses() { return window(); }
    const std::vector<T>& answer() const { return answer_; }

private:
    std::vector<T>& window() {
        std::vector<T>& w = kept_ ? *kept_ : window_;
        if (w.size() != answer_.size()) w.assign(answer_.size(), T{});
        return w;
    }

    std::vector<T> answer_;
    std::vector<T> window_;
    std::vector<T>* kept_ = nullptr;
};

}  // namespace game::common
