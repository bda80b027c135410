#pragma once
// The practice history on the user's own computer, kept only once the user turns it on. The choice is a
// setting, read the first time it matters (the first answer, or the record window's page これまで), never at
// start-up; a user who never turns it on gets a program that creates, writes and reads nothing.
//
// While it is on, each answer becomes one line appended with a single write as its verdict box closes, before
// the next target shows: a program killed right after loses nothing. The disk is asked to keep what was
// written within 10 s, and at the end. Turned on in the middle of a run, it writes the run's answers so far
// first. When a line cannot be written (a full disk, a read-only file or folder, a folder in the file's
// place) the practice goes on as before: the lines wait in memory (up to a bound) and are written as soon as
// writing works again, on a fresh line; the record window says what is wrong. The file is never rewritten.

#include "platform/services.h"
#include "platform/storage.h"
#include "record/answered.h"
#include "record/history/days.h"

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace record {

class HistoryKeeper {
public:
    // Answers the run holds for a later turning on, and answers held while they cannot be written: at most
    // this many of each, the oldest let go first (an answer's keystrokes with it).
    static constexpr std::size_t heldLines = 10'000;
    // The choices kept with the history: the coach's target, the hand on the keypad, the sounds.
    static constexpr std::string_view coachTargetKey = "coach/target", handKey = "lessons/hand",
                                      soundsKey = "lessons/sounds";
    // The longest the disk is left with what was written before it is asked to keep it.
    static constexpr int flushMs = 10'000;

    explicit HistoryKeeper(platform::Services& s);
    ~HistoryKeeper();
    HistoryKeeper(const HistoryKeeper&) = delete;
    HistoryKeeper& operator=(const HistoryKeeper&) = delete;

    // Whether this program can keep a history at all (it has storage).
    bool available() const { return storage_ != nullptr; }
    // The user's choice, read from the settings once.
    bool on();
    // From now on every answer is kept, the run's answers so far first.
    void turnOn();
    // Nothing more is written; `deleteKept` removes the file as well.
    void turnOff(bool deleteKept);

    // An answer as it enters the record.
    void answered(const Answered& a);
    // A choice kept with the history (the coach's target): in the settings while the history is kept, and
    // taken away with it when it is turned off; nothing is written otherwise. A choice made while the history
    // is off lasts for the run, and goes into the settings when the history is turned on.
    std::optional<std::string> keptValue(std::string_view key);
    void keepValue(std::string_view key, std::string_view value);
    // Asks the disk to keep what was written.
    void flush();

    // Where the history lives.
    const std::string& path();
    // Why the last write failed; FileError::None while writing works.
    platform::FileResult fault() const { return fault_; }
    // Answers waiting to be written, and answers let go because too many waited.
    std::size_t waiting() const { return waiting_; }
    std::size_t dropped() const { return dropped_; }

    // The history read back as days: from the file the first time, then kept up to date with every line this
    // program writes. Read only when asked (the page これまで is opened).
    const history::Reader& days();
    bool loaded() const { return reader_ != nullptr; }
    // The local date today.
    history::Date today() const;
    // The moment now on the user's clock, as the file writes it; nothing where no history can be kept.
    std::optional<history::Timestamp> now() const;

    // Called when what the window shows of the history changes.
    std::function<void()> changed;

private:
    void keepInMind(std::string line);
    void write();
    platform::FileResult appendWaiting();
    void scheduleFlush();

    platform::Storage* storage_;
    std::optional<bool> on_;
    std::string path_;
    std::string run_;                                           // the run's lines, for turning on later
    std::map<std::string, std::string, std::less<>> runValues_; // the run's choices, for turning on later
    std::size_t runLines_ = 0;
    std::string waitingText_; // lines not yet written
    std::size_t waiting_ = 0, dropped_ = 0;
    bool ready_ = false; // the file is there and ends on a line this run wrote
    platform::FileResult fault_;
    bool unflushed_ = false;
    std::unique_ptr<platform::Timer> flushTimer_;
    std::unique_ptr<history::Reader> reader_;
};

} // namespace record
