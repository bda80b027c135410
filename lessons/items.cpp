#include "lessons/items.h"

#include <algorithm>

namespace lessons {

namespace {

constexpr std::string_view allDigits = "0123456789", nonZero = "123456789";

bool endsTwice(const std::string& s, char c) {
    return s.size() >= 2 && s[s.size() - 1] == c && s[s.size() - 2] == c;
}

std::string twoDigits(int n) { return std::string{char('0' + n / 10), char('0' + n % 10)}; }

int daysIn(int year, int month) {
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : days[month - 1];
}

} // namespace

bool hasTriple(std::string_view item) {
    for (std::size_t i = 2; i < item.size(); ++i)
        if (item[i] == item[i - 1] && item[i] == item[i - 2])
            return true;
    return false;
}

std::vector<std::string> Items::draw(const Lesson& lesson) {
    added_ = typed_ = plus_ = times_ = 0;
    std::vector<std::string> out;
    out.reserve(itemsPerLesson);
    while (out.size() < static_cast<std::size_t>(itemsPerLesson))
        out.push_back(item(lesson));
    return out;
}

int Items::between(int low, int high) {
    const int n = low + static_cast<int>(random_.next() * static_cast<float>(high - low + 1));
    return std::min(n, high);
}

char Items::pick(std::string_view from) {
    return from[static_cast<std::size_t>(between(0, int(from.size()) - 1))];
}

std::string Items::item(const Lesson& lesson) {
    for (;;) { // the shapes join digits with symbols; a triple across them ("2000/01/01") is drawn again
        std::string s;
        switch (lesson.shape) {
        case Shape::Keys:
            return keys(lesson); // never a triple
        case Shape::Digits:
            return digits(between(lesson.shortest, lesson.longest));
        case Shape::Amounts:
            s = amount();
            break;
        case Shape::Codes:
            s = code();
            break;
        case Shape::Sums:
            s = sum();
            break;
        case Shape::Mixture:
            return mixed(lesson.longest);
        }
        if (!hasTriple(s))
            return s;
    }
}

std::string Items::keys(const Lesson& lesson) {
    std::string others;
    for (char c : lesson.keys)
        if (lesson.added.find(c) == std::string_view::npos)
            others += c;
    const int length = between(lesson.shortest, lesson.longest);
    std::string s;
    while (static_cast<int>(s.size()) < length) {
        // Towards the new keys while they stand at half of the lesson's characters or below, away above it.
        const bool behind = 2 * added_ <= typed_;
        const bool fromAdded = others.empty() || random_.next() < (behind ? 0.75f : 0.25f);
        const char c = pick(fromAdded ? lesson.added : std::string_view(others));
        if (endsTwice(s, c))
            continue;
        s += c;
        ++typed_;
        added_ += fromAdded;
    }
    return s;
}

std::string Items::digits(int count, bool leadingZero) {
    std::string s;
    while (static_cast<int>(s.size()) < count) {
        const char c = pick(s.empty() && !leadingZero ? nonZero : allDigits);
        if (!endsTwice(s, c))
            s += c;
    }
    return s;
}

// 1234.5, 0.75, 3.05: a whole part of up to five digits (or 0), then one or two decimals as an amount is
// written, never ending in 0 (not 12.0 or 86.40).
std::string Items::amount() {
    const std::string whole = between(0, 3) == 0 ? "0" : digits(between(1, 5));
    std::string decimals = between(0, 1) == 0 ? std::string(1, pick(allDigits)) : "";
    for (;;) { // the last decimal, which no digit three times in a row may end
        const char last = pick(nonZero);
        if (!endsTwice(decimals, last))
            return whole + "." + decimals + last;
    }
}

// A postal code 123-4567; a fixed line with an area code of the length it really has (03-1234-5678,
// 045-123-4567, 0123-45-6789), its local part beginning 2 to 9 as in use; a mobile (090-1234-5678); a date
// that exists, 2026/12/13. In a lesson of codes, half the items are dates, so / comes as often as -.
std::string Items::code() {
    const int kind = between(0, 5);
    if (kind <= 2)
        return date();
    if (kind == 3) {
        for (;;) // no postal code is 000
            if (std::string area = digits(3, true); area != "000")
                return area + "-" + digits(4, true);
    }
    if (kind == 4)
        return fixedLine();
    return std::string("0") + pick("789") + "0-" + pick(nonZero) + digits(3, true) + "-" + digits(4, true);
}

std::string Items::date() {
    const int year = between(1990, 2035), month = between(1, 12), day = between(1, daysIn(year, month));
    return std::to_string(year) + "/" + twoDigits(month) + "/" + twoDigits(day);
}

// Area codes in use, each with its 0: Tokyo and Osaka's two digits, cities' three, towns' four. A number is
// ten digits: the area code, the local exchange (beginning 2 to 9) and four more.
std::string Items::fixedLine() {
    static constexpr std::string_view areas[] = {
        "03",  "06",  "011", "022", "025", "043", "045",  "048",  "052",  "054",  "075",  "078",
        "082", "086", "092", "096", "098", "099", "0123", "0155", "0266", "0438", "0545", "0942"};
    const std::string_view area = areas[static_cast<std::size_t>(between(0, int(std::size(areas)) - 1))];
    const int exchange = 6 - static_cast<int>(area.size());
    return std::string(area) + "-" + pick(nonZero.substr(1)) + digits(exchange - 1, true) + "-" +
           digits(4, true);
}

// 120+35, 12*4, now and then a third term: 25*4+8. Within a lesson + and * come about as often as each
// other, so each lesson has both.
std::string Items::sum() {
    std::string s = digits(between(1, 4)) + operation() + digits(between(1, 3));
    if (between(0, 3) == 0)
        s += operation() + digits(between(1, 3));
    return s;
}

char Items::operation() {
    const char c = plus_ == times_ ? pick("+*") : plus_ < times_ ? '+' : '*';
    ++(c == '+' ? plus_ : times_);
    return c;
}

std::string Items::mixed(int longest) {
    for (;;) {
        std::string s;
        switch (between(0, 4)) {
        case 0:
        case 1:
            s = digits(between(4, longest));
            break;
        case 2:
            s = amount();
            break;
        case 3:
            s = code();
            break;
        default:
            s = sum();
            break;
        }
        if (!hasTriple(s))
            return s;
    }
}

} // namespace lessons
