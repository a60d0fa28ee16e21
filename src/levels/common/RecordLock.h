#pragma once
#include <string>

#include "core/View.h"

namespace game::common {

// A lock opened by presses kept as a text record, one character a press, in
// a field that outlasts the view. While the view shows and the lock is shut,
// a check every `everyMs` cuts the record to its last characters, as many as
// the answer has, once it holds that many, and opens the lock when they equal
// the answer: its sound plays, the checks stop, the solved flag is set and
// onSolved shows what opened.
class RecordLock : public View {
public:
    RecordLock(const rt::ClipInit& init, std::string answer, std::string sound, double everyMs = 800);

    // The cut and the comparison of one check; false while the record is short.
    static bool cutAndMatch(std::string& record, const std::string& answer);

protected:
    virtual std::string& record() = 0;
    virtual bool& solved() = 0;
    virtual void onSolved() {}
    // Called by the derived constructor: a shut lock starts its checks.
    void startChecks();

private:
    void check();

    std::string answer_;
    std::string sound_;
    double everyMs_;
};

}  // namespace game::common
