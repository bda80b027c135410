/*
 * Qt's versions of the service interfaces, which callers use through the base classes. None of
 * these classes has fields: what a timer needs lives in the object that make() returns, and the
 * caller owns that object.
 */
#pragma once
// The services as the running program has them.

#include "platform/services.h"

namespace platform {

class QtMessageBox final : public MessageBox {
public:
    void show(std::string_view title, std::string_view text) override;
    bool ask(std::string_view title, std::string_view text) override;
};

class QtProcessEnd final : public ProcessEnd {
public:
    void endNow() override;
};

class QtTimers final : public Timers {
public:
    std::unique_ptr<Timer> make(std::function<void()> tick) override;
};

class QtClock final : public Clock {
public:
    std::int64_t nowMs() const override;
};

class QtClipboard final : public Clipboard {
public:
    void setText(std::string_view utf8) override;
};

} // namespace platform
