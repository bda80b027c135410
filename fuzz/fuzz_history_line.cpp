// The history file's line parsers: a line they read is written back as one line that reads the same; any
// bytes kept as an entry come back exactly; and the reader finds the same days, lessons, tests and key
// figures wherever the text is cut in two.
#include "record/history/days.h"
#include "record/history/format.h"
#include "record/history/keystroke_line.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

using namespace record::history;

void check(bool ok) {
    if (!ok)
        std::abort();
}

bool sameFigures(const record::Figures& a, const record::Figures& b) {
    return a.answers == b.answers && a.right == b.right && a.ratePermille == b.ratePermille &&
           a.keysPerMinute == b.keysPerMinute && a.keysPerHour == b.keysPerHour && a.medianMs == b.medianMs &&
           a.fastestRightMs == b.fastestRightMs;
}

void readInTwo(std::string_view text, std::size_t cut) {
    Reader whole, pieces;
    whole.feed(text);
    pieces.feed(text.substr(0, cut));
    pieces.feed(text.substr(cut));
    check(whole.endsMidLine() == pieces.endsMidLine());
    whole.finish();
    pieces.finish();
    const auto a = whole.days(), b = pieces.days();
    check(whole.unreadable() == pieces.unreadable() && a.size() == b.size());
    for (std::size_t i = 0; i < a.size(); ++i)
        check(a[i].date == b[i].date && sameFigures(a[i].figures, b[i].figures) && a[i].figures.answers > 0);
    check(whole.runs().size() == pieces.runs().size() && whole.coachKeys() == pieces.coachKeys());
    for (char k : record::figuredKeys)
        check(whole.keys().of(k) == pieces.keys().of(k));
    for (std::size_t i = 0; i < whole.runs().size(); ++i) {
        const record::RunScore &x = whole.runs()[i].score, &y = pieces.runs()[i].score;
        check(x.answers == y.answers && x.dueKeys == y.dueKeys && x.slips == y.slips &&
              x.typingMs == y.typingMs && x.speedKeys == y.speedKeys && x.typingMs >= 0);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    const auto e = parse(text);
    const auto counted = parseCounted(text);
    check(e.has_value() == counted.has_value());
    if (e) {
        const std::string again = line(*e);
        // Seven fields for a practice answer, as the format's first version wrote them; eight with a start.
        const long tabs = e->started ? 7 : 6;
        check(again.find('\n') == again.size() - 1 && std::count(again.begin(), again.end(), '\t') == tabs);
        const auto back = parse(again);
        check(back && *back == *e);
        check(counted->when == e->when && counted->activity == e->activity && counted->ms == e->ms &&
              counted->keys == e->keys && counted->correct == e->correct && counted->timeUp == e->timeUp);
    }

    if (const auto keys = parseKeystrokes(text)) {
        const std::string again = keystrokeLine(*keys);
        check(again.find('\n') == again.size() - 1 && parseKeystrokes(again) == keys);
    }

    const Entry raw{{2026, 12, 13, 10, 15, 30, 540}, Mode::High, "123", std::string(text), 61000, 4, true};
    const auto back = parse(line(raw));
    check(back && *back == raw);

    if (size > 0)
        readInTwo(text, data[0] % size);
    return 0;
}
