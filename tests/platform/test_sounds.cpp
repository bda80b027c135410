// The Linux desktop's event sounds: played on a thread of their own, so that no key waits while a sound is
// being played (or a sound server does not answer); for real through libcanberra on a machine without a
// sound device, where every sound fails and nothing else happens; and the desktop's own switch for event
// sounds and its sound theme, read from its XSETTINGS.

#include "platform/qt/sounds.h"

#include <QTest>

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <vector>

using platform::Sound;
using platform::qt::DesktopSounds;

namespace {

// XSETTINGS as a settings manager publishes them: a header, then each setting with its name and value, every
// CARD16 and CARD32 in `msbFirst` order and every text padded to four bytes.
class Property {
public:
    explicit Property(bool msbFirst) : msb_(msbFirst) {
        bytes_ = {std::uint8_t(msbFirst ? 1 : 0), 0, 0, 0};
        card(4, 7); // serial
        card(4, 0); // the count, set by done()
    }
    Property& integer(std::string_view name, std::int32_t value) {
        head(0, name);
        card(4, static_cast<std::uint32_t>(value));
        return *this;
    }
    Property& text(std::string_view name, std::string_view value) {
        head(1, name);
        card(4, static_cast<std::uint32_t>(value.size()));
        padded(value);
        return *this;
    }
    Property& colour(std::string_view name) {
        head(2, name);
        for (int i = 0; i < 4; ++i)
            card(2, 0xffff);
        return *this;
    }
    std::vector<std::uint8_t> done() {
        std::vector<std::uint8_t> out = bytes_;
        const std::uint32_t n = count_;
        for (int i = 0; i < 4; ++i)
            out[8 + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(n >> (8 * (msb_ ? 3 - i : i)));
        return out;
    }

private:
    void card(int width, std::uint32_t v) {
        for (int i = 0; i < width; ++i)
            bytes_.push_back(static_cast<std::uint8_t>(v >> (8 * (msb_ ? width - 1 - i : i))));
    }
    void padded(std::string_view s) {
        bytes_.insert(bytes_.end(), s.begin(), s.end());
        while (bytes_.size() % 4)
            bytes_.push_back(0);
    }
    void head(std::uint8_t type, std::string_view name) {
        ++count_;
        bytes_.push_back(type);
        bytes_.push_back(0);
        card(2, static_cast<std::uint32_t>(name.size()));
        padded(name);
        card(4, 1); // last change serial
    }
    bool msb_;
    std::uint32_t count_ = 0;
    std::vector<std::uint8_t> bytes_;
};

} // namespace

class TestSounds : public QObject {
    Q_OBJECT
private slots:
    // The player is held inside the first sound: each play() still returns at once, and the sounds come out
    // in their order once it is let go.
    void playingNeverWaits() {
        std::mutex m;
        std::condition_variable cv;
        bool released = false;
        std::vector<Sound> played;
        DesktopSounds sounds([&] {
            return [&](Sound s) {
                std::unique_lock lock(m);
                cv.wait(lock, [&] { return released; });
                played.push_back(s);
            };
        });
        sounds.prepare();
        sounds.play(Sound::Slip);
        sounds.play(Sound::Wrong);
        sounds.play(Sound::Done);
        {
            const std::lock_guard lock(m);
            QVERIFY(played.empty()); // all three asked for while the first is still being played
            released = true;
        }
        cv.notify_all();
        sounds.drain();
        QCOMPARE(played, (std::vector<Sound>{Sound::Slip, Sound::Wrong, Sound::Done}));
    }

    // libcanberra itself, with no sound device (as on this machine): each sound fails, the thread goes on
    // to the next, and every one asked for has been dealt with.
    void libcanberraWithoutASoundDeviceFailsQuietly() {
        platform::qt::CanberraOutcome outcome;
        DesktopSounds sounds([&] { return platform::qt::canberraPlayer(&outcome); });
        for (Sound s : {Sound::Slip, Sound::Wrong, Sound::Done, Sound::Slip})
            sounds.play(s);
        sounds.drain();
        QVERIFY2(outcome.loaded, "libcanberra.so.0 and a context of it");
        QVERIFY(outcome.result != 0); // nothing could be played
    }

    // The names played, the first the theme has: the freedesktop theme's.
    void eventSoundNames() {
        const auto names = [](Sound s) {
            std::vector<std::string> out;
            for (std::string_view n : platform::qt::eventIds(s))
                out.emplace_back(n);
            return out;
        };
        QCOMPARE(names(Sound::Slip), (std::vector<std::string>{"bell", "dialog-warning"}));
        QCOMPARE(names(Sound::Wrong), (std::vector<std::string>{"dialog-error", "dialog-warning"}));
        QCOMPARE(names(Sound::Done), (std::vector<std::string>{"complete", "dialog-information"}));
    }

    void desktopSettings_data() {
        QTest::addColumn<bool>("msbFirst");
        QTest::newRow("least significant byte first") << false;
        QTest::newRow("most significant byte first") << true;
    }
    // The desktop turned event sounds off and chose a theme, among settings of every type.
    void desktopSettings() {
        QFETCH(bool, msbFirst);
        const auto off = Property(msbFirst)
                             .colour("Gtk/Color")
                             .text("Net/ThemeName", "Adwaita")
                             .integer("Net/EnableEventSounds", 0)
                             .text("Net/SoundThemeName", "yaru")
                             .integer("Xft/DPI", 98304)
                             .done();
        const platform::qt::SoundSettings s = platform::qt::soundSettingsFrom(off);
        QCOMPARE(s.enabled, false);
        QCOMPARE(s.theme, std::string("yaru"));
        const auto on = Property(msbFirst).integer("Net/EnableEventSounds", 1).done();
        QCOMPARE(platform::qt::soundSettingsFrom(on).enabled, true);
        QCOMPARE(platform::qt::soundSettingsFrom(on).theme, std::string("freedesktop"));
        // Cut short in the middle of a setting: what came before stands, the rest is the default.
        std::vector<std::uint8_t> cut =
            Property(msbFirst).integer("Net/EnableEventSounds", 0).text("Net/SoundThemeName", "yaru").done();
        cut.resize(cut.size() - 6);
        QCOMPARE(platform::qt::soundSettingsFrom(cut).enabled, false);
        QCOMPARE(platform::qt::soundSettingsFrom(cut).theme, std::string("freedesktop"));
        QCOMPARE(platform::qt::soundSettingsFrom({}).enabled, true);
    }
};

QTEST_GUILESS_MAIN(TestSounds)
#include "test_sounds.moc"
