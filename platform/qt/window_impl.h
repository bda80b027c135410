#pragma once
// The Qt backend's state behind one platform::Window. Split by job: window.cpp builds the widgets from the
// table and reads and writes their properties; form.cpp routes keys, clicks, focus and placement; look.cpp
// keeps colours readable and fonts fixed; accessibility.cpp tells a screen reader what each element is.

#include "platform/element.h"
#include "platform/services.h"
#include "platform/window.h"

#include <QKeyEvent>
#include <QPoint>
#include <QRect>
#include <QWidget>

#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <span>
#include <vector>

namespace platform {

struct WindowImpl;

// The top-level widget. It draws the table's lines itself (they are decoration, not elements a user or a
// screen reader meets), and sends Enter and Esc to the table's default and cancel buttons, which a plain
// QWidget does not do by itself.
class FormWidget final : public QWidget {
public:
    explicit FormWidget(WindowImpl& d) : d_(d) {}

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    WindowImpl& d_;
};

struct WindowImpl {
    std::span<const Element> elements;
    bool inTaskbar = true;
    bool fixedSize = false;
    QRect designed; // the client area the table asks for, in logical pixels
    FormWidget form;
    std::vector<QWidget*> widgets;                    // one per row; nullptr for timers and lines
    std::vector<std::unique_ptr<QWidget>> announcers; // labels that announce, never shown (Flag Announce)
    std::vector<std::unique_ptr<Timer>> timers;       // one per row; nullptr for the others
    std::vector<std::function<void()>> handlers;
    std::function<void()> closed;
    std::array<std::function<void()>, keyCount> keys; // by platform::Key
    bool lastKeyOnPad = false; // the last key that typed a character into a text box was the keypad's
    struct MenuItem {
        QString caption;
        std::function<void()> handler;
    };
    std::vector<MenuItem> menu;
    std::size_t defaultButton = SIZE_MAX, cancelButton = SIZE_MAX;
    std::vector<std::size_t> describedBy; // per row: the row whose caption describes it, or SIZE_MAX
    int running = 0;                      // handlers now running, nested ones included
    // Where the focus was when its element was hidden; settled once the running handler returns.
    std::size_t hiddenFocus = SIZE_MAX;
    std::vector<std::size_t> shownByHandler; // elements the running handler showed

    bool framePlaced = false; // placed again once the window manager's frame was known

    explicit WindowImpl(std::span<const Element> els) : elements(els), form(*this) {}

    void dispatch(std::size_t id);
    // Runs a handler; the focus settles once the outermost one has returned.
    void run(const std::function<void()>& handler);
    bool focusable(std::size_t i) const;
    void settleFocus();
    std::size_t indexOf(const QObject* w) const;

    // window.cpp
    void build(std::size_t i);
    void setCaption(std::size_t id, const QString& text);
    // form.cpp: the frame where the table puts it, moved onto the screen's available area if it does not
    // fit there, and sized so that no element is cut when the screen scales by a fraction.
    void place();
    // look.cpp: colours from the palette in force, so that every text reads on its background.
    void applyColours();
    // form.cpp: the window's context menu at a place on screen; a text box's own items come first.
    void showMenu(QWidget* over, QPoint globalPos);
    // form.cpp: the keys that move between a tab strip's pages; true when the key was one of them.
    bool switchPage(const QKeyEvent* e);
    // accessibility.cpp
    void nameForScreenReaders(std::size_t i);
    void captionChanged(std::size_t id);
};

} // namespace platform
