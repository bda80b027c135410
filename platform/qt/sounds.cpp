/*
 * Plays the desktop's event sounds from a thread of its own, so that a slow sound server does not
 * hold up the caller. play() starts the thread if needed and queues a sound; loop() makes the
 * player there, then takes the sounds in order. The player reads the desktop's sound settings
 * once, loads libcanberra and tries the event names for a sound until the theme has one. The mutex
 * in the shared state guards the queue and the busy flag, and the destructor ends the thread with
 * an empty entry in the queue.
 */
#include "platform/qt/sounds.h"

#include <array>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <dlfcn.h>

#if defined(MORVATO_HAVE_XCB)
#include <xcb/xcb.h>
#endif

namespace platform::qt {

namespace {

// In each list the first name is preferred; the second is tried only if the theme lacks the first.
constexpr std::array<std::string_view, 2> slipIds{"bell", "dialog-warning"};
constexpr std::array<std::string_view, 2> wrongIds{"dialog-error", "dialog-warning"};
constexpr std::array<std::string_view, 2> doneIds{"complete", "dialog-information"};

// Reads the XSETTINGS property's values, each a CARD32 or a string, in the byte order the property gives.
class SettingsReader {
public:
    // msbFirst_ is declared after bytes_, so byte(0) already reads the span given. An empty span
    // yields 0, hence least significant byte first.
    explicit SettingsReader(std::span<const std::uint8_t> bytes) : bytes_(bytes), msbFirst_(byte(0) == 1) {}
    bool has(std::size_t n) const { return at_ + n <= bytes_.size(); }
    std::uint8_t byte(std::size_t i) const { return i < bytes_.size() ? bytes_[i] : 0; }
    std::uint8_t u8() { return byte(at_++); }
    // The bytes 01 02 give 0x0102 with the most significant byte first, else 0x0201. Bytes past
    // the end count as 0.
    std::uint32_t card(int width) { // width 2 or 4
        std::uint32_t v = 0;
        for (int i = 0; i < width; ++i) {
            const std::uint32_t b = byte(at_ + static_cast<std::size_t>(msbFirst_ ? i : width - 1 - i));
            v = v << 8 | b;
        }
        at_ += static_cast<std::size_t>(width);
        return v;
    }
    // Call has() first: unlike byte(), this checks no bounds. The position moves on to a multiple
    // of four, so 18 characters take 20 bytes. The view points into the span and must not outlive
    // its bytes.
    std::string_view text(std::size_t n) {
        const std::string_view s(reinterpret_cast<const char*>(bytes_.data()) + at_, n);
        at_ += (n + 3) / 4 * 4;
        return s;
    }
    void skip(std::size_t n) { at_ += n; }

private:
    std::span<const std::uint8_t> bytes_;
    bool msbFirst_;
    std::size_t at_ = 0;
};

#if defined(MORVATO_HAVE_XCB)
// The desktop's XSETTINGS, from the manager of the default screen; empty where there is none (no X, or no
// settings manager: a bare window manager).
std::vector<std::uint8_t> xsettingsProperty() {
    int screen = 0;
    xcb_connection_t* c = xcb_connect(nullptr, &screen);
    std::vector<std::uint8_t> out;
    // xcb_connect returns a connection object even when it fails, so the error is asked for here
    // and the object is released below in both cases.
    if (!xcb_connection_has_error(c)) {
        const auto atom = [c](std::string_view name) {
            xcb_intern_atom_reply_t* r = xcb_intern_atom_reply(
                c, xcb_intern_atom(c, 0, static_cast<std::uint16_t>(name.size()), name.data()), nullptr);
            const xcb_atom_t a = r ? r->atom : xcb_atom_t{XCB_ATOM_NONE};
            std::free(r);
            return a;
        };
        const xcb_atom_t selection = atom("_XSETTINGS_S" + std::to_string(screen));
        const xcb_atom_t settings = atom("_XSETTINGS_SETTINGS");
        xcb_get_selection_owner_reply_t* owner =
            xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, selection), nullptr);
        if (owner && owner->owner != XCB_WINDOW_NONE && settings != XCB_ATOM_NONE) {
            // The length is counted in units of four bytes, so this reads at most 256 KiB.
            xcb_get_property_reply_t* p = xcb_get_property_reply(
                c, xcb_get_property(c, 0, owner->owner, settings, settings, 0, 1 << 16), nullptr);
            if (p && p->format == 8) {
                const auto* data = static_cast<const std::uint8_t*>(xcb_get_property_value(p));
                out.assign(data, data + xcb_get_property_value_length(p));
            }
            std::free(p);
        }
        std::free(owner);
    }
    xcb_disconnect(c);
    return out;
}
#else
std::vector<std::uint8_t> xsettingsProperty() { return {}; }
#endif

// libcanberra's calls, as its header declares them; loaded, never linked, so that a desktop without it runs
// Morvato all the same, silently.
struct ca_context;
using Create = int (*)(ca_context**);
using ChangeProps = int (*)(ca_context*, ...);
using Open = int (*)(ca_context*);
using Play = int (*)(ca_context*, std::uint32_t, ...);
using Destroy = int (*)(ca_context*);
constexpr int notFound = -9; // CA_ERROR_NOTFOUND: the theme has no sound of that name

// ALSA's own complaints (no card, no default device) would go to standard error as each sound fails.
void quietly(const char*, int, const char*, int, const char*, ...) {}

// Shared by all copies of a player; the last one to go destroys the context. A null context means
// that no sound can be played.
struct Canberra {
    void* library = nullptr;
    ca_context* context = nullptr;
    Play play = nullptr;
    Destroy destroy = nullptr;
    std::uint32_t next = 0;
    ~Canberra() {
        if (context)
            destroy(context);
    }
};

} // namespace

std::span<const std::string_view> eventIds(Sound sound) {
    switch (sound) {
    case Sound::Slip:
        return slipIds;
    case Sound::Wrong:
        return wrongIds;
    case Sound::Done:
        return doneIds;
    }
    return {};
}

SoundSettings soundSettingsFrom(std::span<const std::uint8_t> property) {
    SoundSettings s;
    SettingsReader r(property);
    // Eight bytes of header and the four of the count; anything shorter leaves the defaults.
    if (!r.has(12))
        return s;
    r.skip(8); // byte order, padding, serial
    for (std::uint32_t n = r.card(4); n > 0 && r.has(4); --n) {
        const std::uint8_t kind = r.u8(); // 0 an integer, 1 a string, 2 a colour
        r.skip(1);
        const std::uint32_t nameLength = r.card(2);
        // The padded name and the serial after it must both be there: a name of 21 characters
        // needs 24 + 4 = 28 bytes.
        if (!r.has((nameLength + 3) / 4 * 4 + 4))
            return s;
        const std::string_view name = r.text(nameLength);
        r.skip(4);                   // the serial of its last change
        if (kind == 0 && r.has(4)) { // an integer
            const auto value = static_cast<std::int32_t>(r.card(4));
            if (name == "Net/EnableEventSounds")
                s.enabled = value != 0;
        } else if (kind == 1 && r.has(4)) { // a string
            const std::uint32_t length = r.card(4);
            if (!r.has((length + 3) / 4 * 4))
                return s;
            const std::string_view value = r.text(length);
            if (name == "Net/SoundThemeName" && !value.empty())
                s.theme = value;
        } else if (kind == 2) { // a colour: four CARD16
            // May step past the end of a truncated property; the loop's has(4) then stops the
            // reading.
            r.skip(8);
        } else {
            // The size of an unknown kind's value is unknown too, so the next setting cannot be
            // found. What has been read so far is kept.
            return s;
        }
    }
    return s;
}

// The settings are read once, so a later change on the desktop does not reach this player. The
// player keeps the `outcome` pointer and writes through it at each sound, so a non-null one must
// outlive the player.
DesktopSounds::Player canberraPlayer(CanberraOutcome* outcome) {
    const std::vector<std::uint8_t> property = xsettingsProperty();
    const SoundSettings settings = soundSettingsFrom(property);
    auto c = std::make_shared<Canberra>();
    if (settings.enabled && (c->library = dlopen("libcanberra.so.0", RTLD_NOW | RTLD_LOCAL))) {
        const auto create = reinterpret_cast<Create>(dlsym(c->library, "ca_context_create"));
        const auto change = reinterpret_cast<ChangeProps>(dlsym(c->library, "ca_context_change_props"));
        const auto open = reinterpret_cast<Open>(dlsym(c->library, "ca_context_open"));
        c->play = reinterpret_cast<Play>(dlsym(c->library, "ca_context_play"));
        c->destroy = reinterpret_cast<Destroy>(dlsym(c->library, "ca_context_destroy"));
        if (create && change && open && c->play && c->destroy && create(&c->context) == 0) {
            change(c->context, "application.name", "Morvato", "canberra.xdg-theme.name",
                   settings.theme.c_str(), nullptr);
            open(c->context);
            using SetHandler = int (*)(void (*)(const char*, int, const char*, int, const char*, ...));
            // RTLD_NOLOAD gives a handle only if ALSA is already in the process, so it is not
            // loaded just to be silenced.
            if (void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_NOLOAD))
                if (const auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler")))
                    set(quietly);
        } else {
            // `destroy` may be null here, and the destructor calls it whenever there is a context.
            c->context = nullptr;
        }
    }
    if (outcome)
        outcome->loaded = c->context != nullptr;
    return [c, outcome](Sound sound) {
        if (!c->context)
            return;
        int result = notFound;
        for (std::string_view id : eventIds(sound)) {
            // The string supplies the terminating zero that a string_view does not promise, and
            // lives until the call returns. Any result but notFound, even another error, ends the
            // search.
            result = c->play(c->context, c->next++, "event.id", std::string(id).c_str(), nullptr);
            if (result != notFound)
                break;
        }
        if (outcome)
            outcome->result = result;
    };
}

// The lambda runs in loop(), so connecting to the X server and loading the library happen on the
// sound thread.
DesktopSounds::DesktopSounds() : DesktopSounds([] { return canberraPlayer(); }) {}

DesktopSounds::DesktopSounds(std::function<Player()> makePlayer)
    : state_(std::make_shared<State>()), makePlayer_(std::move(makePlayer)) {}

DesktopSounds::~DesktopSounds() {
    if (!thread_.joinable())
        return;
    bool busy;
    {
        const std::lock_guard lock(state_->mutex);
        state_->queue.push_back(std::nullopt);
        // Read under the same lock as the push: not busy and a queue of one means that the thread
        // has only the end mark left to take, so joining it is short.
        busy = state_->busy || state_->queue.size() > 1;
    }
    state_->wake.notify_one();
    // A sound server that never answers would hold the end of the program: the thread, which shares what it
    // reads, is left to the end of the process then.
    if (busy)
        thread_.detach();
    else
        thread_.join();
}

void DesktopSounds::prepare() {
    if (thread_.joinable())
        return;
    {
        const std::lock_guard lock(state_->mutex);
        // Set before the thread starts; otherwise drain() or the destructor could find it idle
        // while the player is still being made.
        state_->busy = true; // making the player
    }
    // The thread gets the shared state and a copy of makePlayer, never `this`, so once detached it
    // can outlive the object.
    thread_ = std::thread(loop, state_, makePlayer_);
}

void DesktopSounds::play(Sound sound) {
    prepare();
    {
        const std::lock_guard lock(state_->mutex);
        state_->queue.push_back(sound);
    }
    state_->wake.notify_one();
}

void DesktopSounds::drain() {
    if (!thread_.joinable())
        return;
    std::unique_lock lock(state_->mutex);
    // An empty queue is not enough: the sound being played has already left it, and only `busy`
    // shows it.
    state_->idle.wait(lock, [this] { return state_->queue.empty() && !state_->busy; });
}

void DesktopSounds::loop(std::shared_ptr<State> s, std::function<Player()> makePlayer) {
    // Made without the lock, so play() can queue sounds meanwhile. Declared before `lock`, the
    // player is destroyed after the mutex is released.
    const Player player = makePlayer();
    std::unique_lock lock(s->mutex);
    s->busy = false;
    s->idle.notify_all();
    for (;;) {
        s->wake.wait(lock, [&s] { return !s->queue.empty(); });
        const std::optional<Sound> next = s->queue.front();
        s->queue.pop_front();
        if (!next)
            return;
        s->busy = true;
        // The lock is open while the player runs, so play() can add to the queue however long a
        // sound takes.
        lock.unlock();
        player(*next);
        lock.lock();
        s->busy = false;
        s->idle.notify_all();
    }
}

} // namespace platform::qt
