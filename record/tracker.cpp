#include "record/tracker.h"

namespace record {

int keystrokes(std::string_view entry) {
    int characters = 0;
    for (char c : entry)
        characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80; // UTF-8: count lead bytes only
    return characters + 1;
}

void Tracker::targetShown() { shownAt_ = clock_.nowMs(); }

void Tracker::submitted(Mode mode, std::string_view entry, std::string_view target, bool correct) {
    Pending p{mode, clock_.nowMs() - shownAt_, keystrokes(entry), correct, {}, 0, {}};
    p.targetLength = target.copy(p.target.data(), p.target.size());
    if (!correct)
        p.slips = align(entry, target);
    pending_ = p;
    if (answered)
        entry_.assign(entry);
}

void Tracker::counted() {
    if (pending_) {
        record_.add(pending_->mode, pending_->ms, pending_->keys, pending_->correct);
        const std::string_view target(pending_->target.data(), pending_->targetLength);
        record_.slips().add(target, pending_->slips);
        if (answered)
            answered({pending_->mode, pending_->ms, pending_->keys, pending_->correct, target, entry_});
        pending_.reset();
        if (changed)
            changed();
    }
    targetShown(); // the next target is on screen now
}

} // namespace record
