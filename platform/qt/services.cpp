/*
 * Carries out the program's service interfaces with Qt: modal message boxes, the end of the event
 * loop, repeating timers, a monotonic clock and the clipboard. UTF-8 text from callers becomes a
 * QString before it reaches Qt.
 */
#include "platform/qt/services.h"

#include "platform/qt/text.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QTimer>

namespace platform {

namespace {

class QtTimer final : public Timer {
public:
    explicit QtTimer(std::function<void()> tick) {
        // The slot owns the tick, so it lives as long as the timer. It runs on every timeout until
        // stop(), and only while an event loop runs.
        QObject::connect(&timer_, &QTimer::timeout, [tick = std::move(tick)] { tick(); });
    }
    void start(int intervalMs) override { timer_.start(intervalMs); }
    void stop() override { timer_.stop(); }
    bool active() const override { return timer_.isActive(); }

private:
    QTimer timer_;
};
} // namespace

void QtMessageBox::show(std::string_view title, std::string_view text) {
    QMessageBox box(QMessageBox::NoIcon, toQString(title), toQString(text), QMessageBox::Ok,
                    QApplication::activeWindow());
    // Otherwise Qt may take text with tags in it for rich text and hide the tags.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

bool QtMessageBox::ask(std::string_view title, std::string_view text) {
    QMessageBox box(QMessageBox::Question, toQString(title), toQString(text),
                    QMessageBox::Yes | QMessageBox::No, QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::No);
    // Escape or the close box therefore counts as No, and ask() returns false.
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

void QtProcessEnd::endNow() {
    // Nothing is kept between runs, so there is nothing to save or ask: leave the event loop and every
    // window.
    QApplication::exit(0);
}

// QElapsedTimer reads the system's monotonic clock.
std::int64_t QtClock::nowMs() const {
    // A timer just started has the present moment as its reference; only differences between two
    // results mean anything.
    QElapsedTimer t;
    t.start();
    return t.msecsSinceReference();
}

void QtClipboard::setText(std::string_view utf8) { QGuiApplication::clipboard()->setText(toQString(utf8)); }

std::unique_ptr<Timer> QtTimers::make(std::function<void()> tick) {
    return std::make_unique<QtTimer>(std::move(tick));
}

} // namespace platform
