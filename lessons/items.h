#pragma once
// A lesson's items, drawn from a source of the lessons' own (never the practice window's). No character
// stands three times in a row in an item. In a lesson of keys, about half the characters are the keys it
// adds: each character leans towards the new keys while they are behind half and away from them while they
// are ahead, so a lesson of 20 items stays close to half. The other lessons draw numbers as people type them
// at work, with the new keys where such numbers have them: amounts as written, postal codes, phone numbers
// with area codes in use, dates that exist, sums.

#include "lessons/curriculum.h"
#include "platform/services.h"

#include <string>
#include <vector>

namespace lessons {

// Whether some character stands three times in a row.
bool hasTriple(std::string_view item);

class Items {
public:
    explicit Items(platform::RandomSource& random) : random_(random) {}

    // The items of one lesson, itemsPerLesson of them.
    std::vector<std::string> draw(const Lesson& lesson);
    // One item of a mixture of every shape: plain numbers of 4 to `longest` digits, amounts, codes and sums.
    std::string mixed(int longest);

private:
    std::string item(const Lesson& lesson);
    std::string keys(const Lesson& lesson);
    std::string digits(int count, bool leadingZero = false);
    std::string amount();
    std::string code();
    std::string date();
    std::string fixedLine();
    std::string sum();
    char operation();               // + or *, whichever the lesson has had fewer of
    int between(int low, int high); // low to high, each as likely
    char pick(std::string_view from);

    platform::RandomSource& random_;
    int added_ = 0, typed_ = 0; // the lesson's characters so far of its new keys, and of all its keys
    int plus_ = 0, times_ = 0;  // the lesson's + and * so far
};

} // namespace lessons
