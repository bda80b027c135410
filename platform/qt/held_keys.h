#pragma once
// A held Return or keypad Enter acts once. The X server repeats a held key as a release and a press with the
// same time stamp; Qt marks the pair as a repeat only when both are already in its queue as it reads the
// release, so on a busy machine a repeat comes through as a fresh press, submitting an answer or closing
// the verdict box. Asked for detectable auto-repeat, the server sends no release until the key is let go,
// and a press with no release since the last one is a repeat, however late it is read.

#include <QAbstractNativeEventFilter>
#include <QObject>

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

class QGuiApplication;
struct xcb_connection_t;

namespace platform::qt {

// Sees the X server's key events before Qt does and swallows the repeated presses of the Enter keys.
class HeldEnter final : public QObject, public QAbstractNativeEventFilter {
public:
    // `connection` may be null (tests feed events by hand): then nothing is asked of a server.
    HeldEnter(xcb_connection_t* connection, std::vector<std::uint8_t> enterKeycodes,
              QObject* parent = nullptr)
        : QObject(parent), connection_(connection), enterKeys_(std::move(enterKeycodes)) {}
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    bool isEnter(std::uint8_t keycode) const;
    void forgetReleasesMissed();
    xcb_connection_t* connection_;
    std::vector<std::uint8_t> enterKeys_;
    std::array<bool, 256> down_{};
    std::array<bool, 256> released_{};
    std::array<std::uint32_t, 256> releasedAt_{};
};

// On X11: asks the server for detectable auto-repeat and installs a HeldEnter; elsewhere does nothing.
void dropHeldEnterRepeats(QGuiApplication& app);

} // namespace platform::qt
