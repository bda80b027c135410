#pragma once
// The lessons: the ten-key pad learnt by touch, the home row first, then the rows above and below, the
// thumb's 0, every digit, and the symbols that numbers come with in daily work. Each lesson names the keys it
// adds and the shape of its items; a lesson is passed at 98 % keystroke accuracy and its goal speed. Nothing
// is locked: every lesson can be taken at any time.

#include "practice/keypad.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace lessons {

// What a lesson's items look like.
enum class Shape : std::uint8_t {
    Keys,    // keys of the lesson in any order, half of them its new keys
    Digits,  // numbers of any digits, never a leading 0
    Amounts, // 1234.5, 0.75
    Codes,   // postal codes 123-4567, phone numbers 03-1234-5678, dates 2026/12/13
    Sums,    // 120+35, 12*4
    Mixture, // any of the above, plain numbers up to 15 digits long
};

struct Lesson {
    int number;             // 1 to 9
    std::string_view title; // as the list shows it
    std::string_view added; // the keys it adds; none for lessons that only put keys together
    std::string_view keys;  // the keys its items are typed with
    Shape shape;
    int shortest, longest;         // an item's characters (Keys) or digits (Digits)
    int goal;                      // the net speed a pass needs, keystrokes a minute
    std::string_view tip;          // how the hand meets the keys the lesson adds
    std::string_view leftTip = {}; // the same for the left hand, where it differs
    std::string_view tipFor(practice::keypad::Hand hand) const {
        return hand == practice::keypad::Hand::Left && !leftTip.empty() ? leftTip : tip;
    }
};

inline constexpr int itemsPerLesson = 20;
// A pass needs at least this many right keystrokes in a thousand.
inline constexpr int accuracyGoalPermille = 980;

inline constexpr std::array<Lesson, 9> curriculum{{
    {1, "ホームポジション（4 5 6）", "456", "456", Shape::Keys, 3, 5, 60,
     "右手の人差し指を 4、中指を 5、薬指を 6 に置きます。5 "
     "の小さな突起を中指で確かめ、キーを見ずに打ちましょう。",
     "左手の中指を 5 に、薬指を 4、人差し指を 6 に置きます。5 "
     "の小さな突起を中指で確かめ、キーを見ずに打ちましょう。"},
    {2, "上の段（7 8 9）", "789", "456789", Shape::Keys, 3, 5, 60,
     "7 8 9 は、4 5 6 に置いた指をそのまま上へ伸ばして打ち、打ったらすぐホームポジションに戻します。"},
    {3, "下の段（1 2 3）", "123", "123456789", Shape::Keys, 3, 6, 60,
     "1 2 3 は、4 5 6 に置いた指をそのまま下へ曲げて打ちます。中指は 5 "
     "の突起から離れても戻れるようにしましょう。"},
    {4, "親指の 0", "0", "0123456789", Shape::Keys, 3, 6, 60,
     "0 は親指で打ちます。ほかの指はホームポジションに置いたままにします。"},
    {5, "すべての数字", "", "0123456789", Shape::Digits, 3, 8, 90,
     "いろいろな長さの数字です。1 文字ずつではなく、数字のかたまりを読んで打ちましょう。"},
    {6, "小数点（.）", ".", "0123456789.", Shape::Amounts, 0, 0, 100,
     "小数点（.）は 0 の右にあり、薬指で打ちます。金額や割合を打つ練習です。",
     "小数点（.）は 0 の右にあり、人差し指で打ちます。金額や割合を打つ練習です。"},
    {7, "ハイフンとスラッシュ（- /）", "-/", "0123456789-/", Shape::Codes, 0, 0, 100,
     "- は右上の小指で、/ は上の段の中指で打ちます。郵便番号・電話番号・日付の練習です。",
     "- は右上を人差し指で、/ は上の段の中指で打ちます。郵便番号・電話番号・日付の練習です。"},
    {8, "たし算・かけ算の記号（+ *）", "+*", "0123456789+*", Shape::Sums, 0, 0, 100,
     "+ は右の縦長のキーを小指で、* は上の段の薬指で打ちます。",
     "+ は右の縦長のキーを、* は上の段の 9 の上を、どちらも人差し指で打ちます。"},
    {9, "仕上げ", "", "0123456789.-/+*", Shape::Mixture, 0, 15, 120,
     "これまでのキーをすべて使います。長い数字は 3 けたずつ区切って読むと打ちやすくなります。"},
}};

// Lesson n (1 to 9).
inline constexpr const Lesson& lesson(int number) { return curriculum[static_cast<std::size_t>(number - 1)]; }

} // namespace lessons
