/*
 * Polls a text record for the answer at its end. The flag behind solved() ends the checks and
 * keeps an opened lock from starting them again on a later visit.
 */
#include "RecordLock.h"

namespace game::common {

RecordLock::RecordLock(const rt::ClipInit& init, std::string answer, std::string sound, double everyMs)
    : View(init), answer_(std::move(answer)), sound_(std::move(sound)), everyMs_(everyMs) {}

bool RecordLock::cutAndMatch(std::string& record, const std::string& answer) {
    if (record.size() < answer.size()) return false;
    // For a three-character answer the record "51234" becomes "234".
    record.erase(0, record.size() - answer.size());
    return record == answer;
}

void RecordLock::startChecks() {
    // solved() is pure virtual here, so the base constructor cannot make this call itself.
    if (!solved()) poll(everyMs_, [this] { check(); });
}

void RecordLock::check() {
    if (solved() || !cutAndMatch(record(), answer_)) return;
    sound(sound_);
    stopPoll();
    solved() = true;
    onSolved();
}

}  // namespace game::common
