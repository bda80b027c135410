#pragma once
// The services as the running program has them on Windows.

#include "platform/services.h"

namespace platform::win32 {

// MessageBoxW: OK only, no icon, modal to the practice window. The question: Yes and No, No the default and
// the answer to Esc, no icon either (as the verdicts), modal to the window that asks.
class Win32MessageBox final : public MessageBox {
public:
    void show(std::string_view title, std::string_view text) override;
    bool ask(std::string_view title, std::string_view text) override;
};

// ExitProcess: no window is closed first and no handler runs, an open About dialog included.
class Win32ProcessEnd final : public ProcessEnd {
public:
    void endNow() override;
};

// GetTickCount64: milliseconds since the system started, never going back.
class Win32Clock final : public Clock {
public:
    std::int64_t nowMs() const override;
};

// CF_UNICODETEXT, lines ending in CR LF as Windows programs expect.
class Win32Clipboard final : public Clipboard {
public:
    void setText(std::string_view utf8) override;
};

// MessageBeep: the sound the user's sound scheme gives the system's events (Default Beep for a slip, Critical
// Stop for a wrong answer, Asterisk for a lesson passed or a round ended). Windows queues it and returns: no
// key waits for it, and a scheme without sounds plays none.
class Win32Sounds final : public Sounds {
public:
    void prepare() override {}
    void play(Sound sound) override;
};

// Thread timers (SetTimer): they tick on the user-interface thread, in any message loop.
class Win32Timers final : public Timers {
public:
    std::unique_ptr<Timer> make(std::function<void()> tick) override;
};

} // namespace platform::win32
