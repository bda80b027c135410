// The X server's key events as a held Enter key sends them, fed to the filter that sees them before Qt:
// only the first press of a hold gets through, whichever way the server reports the repeats.

#include "platform/qt/held_keys.h"

#include <QTest>

#include <xcb/xcb.h>

#include <vector>

namespace {

// Feeds hand-made X key events to a HeldEnter filter and checks which of them it lets through.
// Each data row pairs a list of events with a list of the same length, true where the event should
// reach Qt; passed() runs the events in order and gives the filter's answers in that form. The
// order matters, since what the filter says of a press depends on the events before it. Return and
// keypad Enter are the codes it is given to watch, and the digit stands for a key it is not.
constexpr std::uint8_t returnKey = 36, keypadEnter = 104, digitOne = 10;

// One event as the server would report it. The time is in milliseconds and has 32 bits, as in the
// X protocol, so it starts again from 0 after 0xFFFFFFFF.
struct Key {
    bool press;
    std::uint8_t code;
    std::uint32_t time;
};

// Which of the events the filter lets through to Qt, in order.
std::vector<bool> passed(const std::vector<Key>& events) {
    // A new filter for each list, so a key left down at the end of one row can't affect the next.
    platform::qt::HeldEnter filter(nullptr, {returnKey, keypadEnter});
    std::vector<bool> out;
    for (const Key& k : events) {
        // xcb defines the release event as the same struct as the press, so one type serves both
        // and response_type tells them apart.
        xcb_key_press_event_t e{};
        e.response_type = k.press ? XCB_KEY_PRESS : XCB_KEY_RELEASE;
        e.detail = k.code;
        e.time = k.time;
        // nativeEventFilter returns true to stop an event, hence the negation: true in the result
        // means that Qt would get it.
        out.push_back(!filter.nativeEventFilter("xcb_generic_event_t", &e, nullptr));
    }
    return out;
}

} // namespace

// Qt Test stores table values as meta types, so both vector types must be declared before a column
// can hold them.
Q_DECLARE_METATYPE(std::vector<Key>)
Q_DECLARE_METATYPE(std::vector<bool>)

class TestHeldKeys : public QObject {
    Q_OBJECT
private slots:
    void onlyTheFirstPressOfAHoldPasses_data();
    void onlyTheFirstPressOfAHoldPasses();
};

void TestHeldKeys::onlyTheFirstPressOfAHoldPasses_data() {
    QTest::addColumn<std::vector<Key>>("events");
    QTest::addColumn<std::vector<bool>>("through");
    // Detectable auto-repeat: presses every 40 ms after 660, one release when the key is let go.
    QTest::newRow("held, detectable repeat") << std::vector<Key>{{true, returnKey, 1000},
                                                                 {true, returnKey, 1660},
                                                                 {true, returnKey, 1700},
                                                                 {false, returnKey, 1720},
                                                                 {true, returnKey, 2500}}
                                             << std::vector<bool>{true, false, false, true, true};
    // The classic repeat: a release and a press of the same moment, however late Qt reads the press.
    QTest::newRow("held, release and press per repeat")
        << std::vector<Key>{{true, returnKey, 1000},  {false, returnKey, 1660}, {true, returnKey, 1660},
                            {false, returnKey, 1700}, {true, returnKey, 1700},  {false, returnKey, 1722},
                            {true, returnKey, 1900}}
        << std::vector<bool>{true, true, false, true, false, true, true};
    // A press 1 ms after its release is still a repeat, so equal times can't be the test. The next
    // row sets the other side: 60 ms, from 160 to 220, is a new press.
    QTest::newRow("the server's clock ticks between release and press")
        << std::vector<Key>{{true, returnKey, 1000}, {false, returnKey, 1660}, {true, returnKey, 1661}}
        << std::vector<bool>{true, true, false};
    QTest::newRow("quick presses are all fresh") << std::vector<Key>{{true, returnKey, 100},
                                                                     {false, returnKey, 160},
                                                                     {true, returnKey, 220},
                                                                     {false, returnKey, 280},
                                                                     {true, returnKey, 340}}
                                                 << std::vector<bool>{true, true, true, true, true};
    // Each key has its own hold. The press at 150 is the keypad's first and passes; the one at 820
    // is stopped because Return has been down since 100, though another key came in between.
    QTest::newRow("keypad Enter held while Return is down") << std::vector<Key>{{true, returnKey, 100},
                                                                                {true, keypadEnter, 150},
                                                                                {true, keypadEnter, 810},
                                                                                {true, returnKey, 820}}
                                                            << std::vector<bool>{true, true, false, false};
    // A digit is let through whatever the timing, even pressed again at the very moment of its
    // release, 780.
    QTest::newRow("other keys repeat as they always did") << std::vector<Key>{{true, digitOne, 100},
                                                                              {true, digitOne, 760},
                                                                              {false, digitOne, 780},
                                                                              {true, digitOne, 780}}
                                                          << std::vector<bool>{true, true, true, true};
    // From 0xFFFFFFFF to 0 is 1 ms in unsigned 32-bit arithmetic, so that press is a repeat. The
    // last one comes 270 ms after its release, at 30, and is fresh.
    QTest::newRow("time stamps wrap round") << std::vector<Key>{{true, returnKey, 0xFFFFFF00u},
                                                                {false, returnKey, 0xFFFFFFFFu},
                                                                {true, returnKey, 0u},
                                                                {false, returnKey, 30u},
                                                                {true, returnKey, 300u}}
                                            << std::vector<bool>{true, true, false, true, true};
}

void TestHeldKeys::onlyTheFirstPressOfAHoldPasses() {
    QFETCH(std::vector<Key>, events);
    QFETCH(std::vector<bool>, through);
    // Compares length and order as well as values, so the first event judged differently fails the
    // row.
    QCOMPARE(passed(events), through);
}

// The events are plain structs and no window is made, so the test runs without a GUI application
// or a display.
QTEST_GUILESS_MAIN(TestHeldKeys)
#include "test_held_keys.moc"
