#pragma once
// The desktop's own event sounds on Linux: libcanberra, with the freedesktop sound theme's names, as desktops
// play theirs. The sound theme and the switch for event sounds are the desktop's, read from its XSETTINGS
// (Net/SoundThemeName, Net/EnableEventSounds) where it publishes them. libcanberra is loaded only once sounds
// are turned on, and every call into it is made on a thread of its own: a sound server slow to answer, or no
// sound device at all, never holds a key back, and a failure is dropped without a word.

#include "platform/services.h"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <thread>

namespace platform::qt {

// The event sound names to try for a sound, the first the theme has being played.
std::span<const std::string_view> eventIds(Sound sound);

// What a desktop's XSETTINGS say of event sounds; nothing said, the defaults stand.
struct SoundSettings {
    bool enabled = true;
    std::string theme = "freedesktop";
};
// The settings read from the bytes of an _XSETTINGS_SETTINGS property (either byte order); a value of
// another type, or bytes cut short, leaves the default.
SoundSettings soundSettingsFrom(std::span<const std::uint8_t> property);

class DesktopSounds final : public Sounds {
public:
    // Plays one sound, on the sounds' own thread; made there when sounds are first prepared.
    using Player = std::function<void(Sound)>;
    // libcanberra's player.
    DesktopSounds();
    // Another player (a test's).
    explicit DesktopSounds(std::function<Player()> makePlayer);
    ~DesktopSounds() override;

    void prepare() override;
    void play(Sound sound) override;
    // Returns once every sound asked for so far has been played, or given up (for tests).
    void drain();

private:
    // What the program and the sounds' thread share: the thread may outlive the program's last moments.
    struct State {
        std::mutex mutex;
        std::condition_variable wake, idle;
        std::deque<std::optional<Sound>> queue; // nothing: the thread ends
        bool busy = false;                      // making the player, or playing
    };
    static void loop(std::shared_ptr<State> state, std::function<Player()> makePlayer);

    std::shared_ptr<State> state_;
    std::function<Player()> makePlayer_;
    std::thread thread_;
};

// libcanberra's player: what it did with the last sound, for a test that plays for real.
struct CanberraOutcome {
    bool loaded = false; // libcanberra was found and its context made
    int result = 0;      // libcanberra's result for the last sound played (0: played)
};
DesktopSounds::Player canberraPlayer(CanberraOutcome* outcome = nullptr);

} // namespace platform::qt
