#include "record/history/keeper.h"

#include "record/history/format.h"
#include "record/history/keystroke_line.h"

#include <utility>

namespace record {

namespace {

constexpr std::string_view keepKey = "history/keep";
constexpr std::string_view fileName = "history.tsv";
constexpr std::string_view keptKeys[] = {HistoryKeeper::coachTargetKey, HistoryKeeper::handKey,
                                         HistoryKeeper::soundsKey};

history::Timestamp timestampOf(const platform::LocalTime& t) {
    return {t.year, t.month, t.day, t.hour, t.minute, t.second, t.utcOffsetMinutes};
}

// Keeps at most `most` answers in `text` (each its line, after the line of its keystrokes where it has one),
// letting the oldest go; returns how many went.
std::size_t bound(std::string& text, std::size_t& answers, std::size_t most) {
    std::size_t gone = 0;
    while (answers > most) {
        const bool keystrokes = text.starts_with(history::keystrokesWord);
        text.erase(0, text.find('\n') + 1);
        if (keystrokes) // and its answer with it
            text.erase(0, text.find('\n') + 1);
        --answers, ++gone;
    }
    return gone;
}

} // namespace

HistoryKeeper::HistoryKeeper(platform::Services& s)
    : storage_(s.storage), flushTimer_(s.timers.make([this] {
          flushTimer_->stop(); // once; writing or flushing again starts it anew
          write();             // lines still waiting get another chance
          flush();
      })) {}

HistoryKeeper::~HistoryKeeper() { flush(); }

bool HistoryKeeper::on() {
    if (!on_)
        on_ = storage_ && storage_->settings.value(keepKey) == "1";
    return *on_;
}

const std::string& HistoryKeeper::path() {
    if (path_.empty() && storage_)
        path_ = storage_->files.dataPath(fileName);
    return path_;
}

void HistoryKeeper::turnOn() {
    if (!storage_ || on())
        return;
    storage_->settings.setValue(keepKey, "1");
    on_ = true;
    for (const auto& [key, value] : runValues_)
        storage_->settings.setValue(key, value);
    waitingText_ = std::exchange(run_, {}) + waitingText_;
    waiting_ += std::exchange(runLines_, 0);
    dropped_ += bound(waitingText_, waiting_, heldLines);
    write();
    if (changed)
        changed();
}

std::optional<std::string> HistoryKeeper::keptValue(std::string_view key) {
    return on() ? storage_->settings.value(key) : std::nullopt;
}

void HistoryKeeper::keepValue(std::string_view key, std::string_view value) {
    runValues_.insert_or_assign(std::string(key), std::string(value));
    if (on())
        storage_->settings.setValue(key, value);
}

void HistoryKeeper::turnOff(bool deleteKept) {
    if (!storage_)
        return;
    for (std::string_view key : keptKeys)
        storage_->settings.remove(key);
    storage_->settings.remove(keepKey);
    on_ = false;
    ready_ = false;
    flush();
    waitingText_.clear();
    waiting_ = dropped_ = 0;
    fault_ = {};
    if (deleteKept) {
        storage_->files.remove(path());
        if (reader_)
            reader_ = std::make_unique<history::Reader>();
    }
    if (changed)
        changed();
}

void HistoryKeeper::answered(const Answered& a) {
    if (!storage_)
        return;
    const history::Entry e{timestampOf(storage_->wallClock.now()),
                           a.activity,
                           std::string(a.target),
                           std::string(a.entry),
                           a.ms,
                           a.keys,
                           a.correct,
                           a.started,
                           a.timeUp};
    // The keystrokes' line and the answer's go in one write, so that neither is ever kept without the other.
    std::string line =
        a.keystrokes.empty() ? history::line(e) : history::keystrokeLine(a.keystrokes) + history::line(e);
    if (!on()) { // held for the run, in case the user turns the history on later
        run_ += line;
        ++runLines_;
        bound(run_, runLines_, heldLines);
        return;
    }
    waitingText_ += line;
    ++waiting_;
    dropped_ += bound(waitingText_, waiting_, heldLines);
    write();
}

void HistoryKeeper::write() {
    if (!storage_ || !on() || waiting_ == 0)
        return;
    const platform::FileResult before = fault_;
    const bool wasReady = ready_;
    platform::FileResult r = appendWaiting();
    if (!r.ok() && wasReady) // the file may have gone since the last line (deleted by hand, say)
        r = appendWaiting();
    fault_ = r;
    if (r.ok()) {
        if (reader_)
            reader_->feed(waitingText_);
        waitingText_.clear();
        waiting_ = 0;
        unflushed_ = true;
    }
    scheduleFlush();
    if (changed && (before.error != fault_.error || !r.ok() || reader_))
        changed();
}

platform::FileResult HistoryKeeper::appendWaiting() {
    platform::Files& files = storage_->files;
    // Once the file is known to end on a line this run wrote, the lines go straight after it. Before that
    // (the first write, or any after a failure) the file is made where it is missing, and a line it ends
    // inside (a write cut short, a power failure before this run) is left behind: start afresh.
    const bool fresh = !ready_;
    platform::FileResult r = fresh ? files.create(path(), history::head()) : platform::FileResult{};
    if (r.ok())
        r = files.append(path_,
                         fresh && !files.endsWithLineBreak(path_) ? "\n" + waitingText_ : waitingText_);
    ready_ = r.ok();
    return r;
}

void HistoryKeeper::scheduleFlush() {
    if (!flushTimer_->active())
        flushTimer_->start(flushMs);
}

void HistoryKeeper::flush() {
    if (unflushed_ && storage_ && storage_->files.flush(path()).ok())
        unflushed_ = false;
    if (waiting_ > 0 || unflushed_)
        scheduleFlush(); // try again
}

const history::Reader& HistoryKeeper::days() {
    if (!reader_) {
        reader_ = std::make_unique<history::Reader>();
        if (storage_) {
            storage_->files.read(path(), [this](std::string_view piece) { reader_->feed(piece); });
            reader_->finish();
        }
    }
    return *reader_;
}

std::optional<history::Timestamp> HistoryKeeper::now() const {
    if (!storage_)
        return std::nullopt;
    return timestampOf(storage_->wallClock.now());
}

history::Date HistoryKeeper::today() const {
    if (!storage_)
        return {};
    const platform::LocalTime t = storage_->wallClock.now();
    return {t.year, t.month, t.day};
}

} // namespace record
