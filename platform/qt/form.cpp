// Events of a window built from a table: keys, clicks on text boxes, the close box, handlers and where the
// focus goes after them, the drawn lines, and where the window opens.

#include "platform/edit_menu.h"
#include "platform/focus.h"
#include "platform/placement.h"
#include "platform/qt/text.h"
#include "platform/qt/window_impl.h"
#include "platform/twips.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <utility>

namespace platform {

namespace {

bool samePlace(const Element& a, const Element& b) {
    return a.left == b.left && a.top == b.top && a.width == b.width && a.height == b.height;
}

// The fewest logical pixels that still hold `n` of them once the screen scales by `dpr` and Qt rounds the
// window to whole device pixels: at 1.25 a 529-pixel layout needs 661.25 device pixels, and a 529-pixel
// window gets 661, cutting the last element by a pixel.
int covering(int n, qreal dpr) {
    const int need = static_cast<int>(std::ceil(n * dpr - 1e-6));
    int logical = n;
    while (qRound(logical * dpr) < need)
        ++logical;
    return logical;
}

// A digit or the point from the keypad: Num Lock is on.
bool typesKeypadDigit(const QKeyEvent* e) {
    return (e->modifiers() & Qt::KeypadModifier) && e->text().size() == 1 &&
           (e->text().at(0).isDigit() || e->text().at(0) == QLatin1Char('.'));
}

// A character the keypad has a key for: its digits, point and signs. Where it came from, the keypad or the
// main keyboard, Qt tells by the keypad's modifier, whatever the keyboard's layout.
bool typesPadCharacter(const QKeyEvent* e) {
    return e->text().size() == 1 && QStringLiteral("0123456789.-/+*").contains(e->text().at(0));
}

// What the keypad sends with Num Lock off: its digits and point come as keys that move the caret, and the
// middle key as Clear.

bool movesCaret(const QKeyEvent* e) {
    if (!(e->modifiers() & Qt::KeypadModifier))
        return false;
    switch (e->key()) {
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Insert:
    case Qt::Key_Delete:
    case Qt::Key_Clear:
        return true;
    default:
        return false;
    }
}

} // namespace

void WindowImpl::dispatch(std::size_t id) { run(handlers[id]); }

void WindowImpl::run(const std::function<void()>& handler) {
    ++running;
    if (handler)
        handler();
    --running;
    if (running == 0)
        settleFocus();
}

bool WindowImpl::focusable(std::size_t i) const {
    return elements[i].tab >= 0 && widgets[i] && !widgets[i]->isHidden() && widgets[i]->isEnabled();
}

// A hidden element passes the focus on once the running handler has shown what it shows.
void WindowImpl::settleFocus() {
    const std::size_t from = std::exchange(hiddenFocus, SIZE_MAX);
    const std::vector<std::size_t> shown = std::exchange(shownByHandler, {});
    if (from == SIZE_MAX)
        return;
    const std::size_t next = focusAfterHiding(
        elements, from, [this](std::size_t i) { return focusable(i); },
        [&shown](std::size_t i) { return std::find(shown.begin(), shown.end(), i) != shown.end(); });
    if (next == SIZE_MAX)
        return;
    // To the user the box in the same place is the box they were typing in: the focus stays, nothing is
    // selected. Anywhere else the focus moves on as the Tab key would move it, a box's text selected; the
    // selection follows the focus, so that a screen reader hears which box it is before what is selected
    // (told the other way round, Orca says the selection and never the box).
    QWidget* w = widgets[next];
    auto* box = qobject_cast<QLineEdit*>(w);
    w->setFocus(box ? Qt::OtherFocusReason : Qt::TabFocusReason);
    if (box && !samePlace(elements[from], elements[next]))
        box->selectAll();
}

std::size_t WindowImpl::indexOf(const QObject* w) const {
    const auto it = std::find(widgets.begin(), widgets.end(), w);
    return it == widgets.end() ? SIZE_MAX : static_cast<std::size_t>(it - widgets.begin());
}

void WindowImpl::place() {
    QScreen* screen = QGuiApplication::screenAt(designed.center());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const qreal dpr = screen->devicePixelRatio();
    QSize size(covering(designed.width(), dpr), covering(designed.height(), dpr));
    // Known once a window manager has framed the window; until then the client area stands for the frame.
    const QMargins m = form.windowHandle() ? form.windowHandle()->frameMargins() : QMargins();
    const QRect area = screen->availableGeometry();
    // A window the user may resize opens no larger than the area, so the whole frame, caption and close box
    // included, lies on the screen; the elements keep their places.
    if (!fixedSize)
        size = size.boundedTo(area.size().shrunkBy(m));
    const PixelRect frame =
        keepOnScreen({designed.x() - m.left(), designed.y() - m.top(), size.width() + m.left() + m.right(),
                      size.height() + m.top() + m.bottom()},
                     {area.x(), area.y(), area.width(), area.height()});
    const QRect client(frame.x + m.left(), frame.y + m.top(), size.width(), size.height());
    if (fixedSize)
        form.setFixedSize(size);
    if (form.geometry() != client)
        form.setGeometry(client);
}

void WindowImpl::showMenu(QWidget* over, QPoint globalPos) {
    auto* m = new QMenu(&form);
    m->setAttribute(Qt::WA_DeleteOnClose);
    if (auto* box = qobject_cast<QLineEdit*>(over)) {
        const EditState state{box->isReadOnly(),      box->echoMode() != QLineEdit::Normal,
                              box->hasSelectedText(), box->text().isEmpty(),
                              box->isUndoAvailable(), !QGuiApplication::clipboard()->text().isEmpty()};
        for (const EditItem& item : editItems) {
            if (item.separatorBefore)
                m->addSeparator();
            QAction* a = m->addAction(toQString(item.caption), box, [box, c = item.command] {
                switch (c) {
                case EditCommand::Undo:
                    return box->undo();
                case EditCommand::Cut:
                    return box->cut();
                case EditCommand::Copy:
                    return box->copy();
                case EditCommand::Paste:
                    return box->paste();
                case EditCommand::Delete:
                    return box->del();
                case EditCommand::SelectAll:
                    return box->selectAll();
                }
            });
            a->setEnabled(editEnabled(item.command, state));
        }
        if (!menu.empty())
            m->addSeparator();
    }
    // An item runs once the menu has closed and handed the keys back to this window: a window the item opens
    // is activated after that, and keeps them.
    for (const MenuItem& item : menu)
        m->addAction(item.caption, &form, [this, h = item.handler] {
            QMetaObject::invokeMethod(
                &form, [this, h] { run(h); }, Qt::QueuedConnection);
        });
    m->popup(globalPos);
}

void FormWidget::contextMenuEvent(QContextMenuEvent* e) {
    if (d_.menu.empty())
        return QWidget::contextMenuEvent(e);
    d_.showMenu(this, e->globalPos());
}

void FormWidget::keyPressEvent(QKeyEvent* e) {
    for (const auto& [key, name] : {std::pair{Qt::Key_F2, Key::F2}, {Qt::Key_F3, Key::F3}})
        if (e->key() == key && e->modifiers() == Qt::NoModifier && d_.keys[static_cast<std::size_t>(name)]) {
            const std::function<void()> handler = d_.keys[static_cast<std::size_t>(name)];
            d_.run(handler);
            return;
        }
    // Shift+F10 opens the context menu as the Menu key does, where the focus is.
    if (e->key() == Qt::Key_F10 && e->modifiers() == Qt::ShiftModifier && !d_.menu.empty()) {
        QWidget* at = focusWidget() ? focusWidget() : this;
        QContextMenuEvent menuEvent(QContextMenuEvent::Keyboard, at->rect().center(),
                                    at->mapToGlobal(at->rect().center()));
        QCoreApplication::sendEvent(at, &menuEvent);
        return;
    }
    if (d_.switchPage(e))
        return;
    const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    const std::size_t target = enter                        ? d_.defaultButton
                               : e->key() == Qt::Key_Escape ? d_.cancelButton
                                                            : SIZE_MAX;
    if (target != SIZE_MAX && e->modifiers() == (e->modifiers() & Qt::KeypadModifier)) {
        if (d_.focusable(target)) // a held Enter's repeats never get here: the application drops them
            static_cast<QPushButton*>(d_.widgets[target])->click();
        e->accept();
        return;
    }
    QWidget::keyPressEvent(e);
}

// Ctrl+Tab and Ctrl+PageDown move to the next page, Ctrl+Shift+Tab and Ctrl+PageUp to the previous, wherever
// the focus is, as in the system's tabbed dialogs.
bool WindowImpl::switchPage(const QKeyEvent* e) {
    const Qt::KeyboardModifiers mods = e->modifiers() & ~Qt::KeypadModifier;
    int step = 0;
    if ((e->key() == Qt::Key_Tab && mods == Qt::ControlModifier) ||
        (e->key() == Qt::Key_PageDown && mods == Qt::ControlModifier))
        step = 1;
    else if ((e->key() == Qt::Key_Backtab && mods == (Qt::ControlModifier | Qt::ShiftModifier)) ||
             (e->key() == Qt::Key_Tab && mods == (Qt::ControlModifier | Qt::ShiftModifier)) ||
             (e->key() == Qt::Key_PageUp && mods == Qt::ControlModifier))
        step = -1;
    if (step == 0)
        return false;
    for (QWidget* w : widgets)
        if (auto* t = qobject_cast<QTabBar*>(w); t && t->isVisible() && t->count() > 0) {
            t->setCurrentIndex((t->currentIndex() + step + t->count()) % t->count()); // runs the handler
            return true;
        }
    return false;
}

bool FormWidget::eventFilter(QObject* watched, QEvent* e) {
    // A text box's context menu: its own editing items, then the window's.
    if (e->type() == QEvent::ContextMenu && !d_.menu.empty()) {
        if (auto* box = qobject_cast<QLineEdit*>(watched); box && d_.indexOf(box) != SIZE_MAX) {
            d_.showMenu(box, static_cast<QContextMenuEvent*>(e)->globalPos());
            return true;
        }
    }
    // A keypad key that moves the caret: Num Lock is off, and the key typed nothing. A window that answers
    // it drops the key: the caret stays where the typing goes on.
    if (e->type() == QEvent::KeyPress && qobject_cast<QLineEdit*>(watched) &&
        d_.indexOf(watched) != SIZE_MAX) {
        const auto* k = static_cast<const QKeyEvent*>(e);
        const bool onPad = k->modifiers() & Qt::KeypadModifier;
        if (!k->text().isEmpty())
            d_.lastKeyOnPad = onPad;
        // A keypad drill's box takes its digits and signs from the keypad alone.
        if (typesPadCharacter(k) && !onPad && (d_.elements[d_.indexOf(watched)].flags & KeypadOnly)) {
            if (const std::function<void()> offPad = d_.keys[static_cast<std::size_t>(Key::OffPad)])
                d_.run(offPad);
            return true;
        }
        if (movesCaret(k))
            if (const std::function<void()> numLockOff = d_.keys[static_cast<std::size_t>(Key::NumLockOff)]) {
                d_.run(numLockOff);
                return true;
            }
        if (typesKeypadDigit(k))
            if (const std::function<void()> digit = d_.keys[static_cast<std::size_t>(Key::KeypadDigit)])
                d_.run(digit);
    }
    // A text box's click: the left button released over it.
    if (const std::size_t id = d_.indexOf(watched);
        id != SIZE_MAX && e->type() == QEvent::MouseButtonRelease) {
        const auto* m = static_cast<QMouseEvent*>(e);
        if (m->button() == Qt::LeftButton && d_.widgets[id]->rect().contains(m->position().toPoint()))
            d_.dispatch(id);
    }
    // First shown: a window manager has put its frame round the window by now, so the whole frame can be
    // placed on the screen.
    if (e->type() == QEvent::Expose && watched == windowHandle() && windowHandle()->isExposed() &&
        !d_.framePlaced) {
        d_.framePlaced = true;
        QMetaObject::invokeMethod(
            this, [this] { d_.place(); }, Qt::QueuedConnection);
    }
    return false;
}

void FormWidget::closeEvent(QCloseEvent* e) {
    e->accept();
    if (d_.closed)
        d_.closed();
}

// The lines, beneath every element, a later line over an earlier one.
void FormWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    for (const Element& e : d_.elements) {
        if (e.kind != Kind::Line)
            continue;
        const QColor c =
            e.color.set ? QColor(e.color.r, e.color.g, e.color.b) : palette().color(QPalette::WindowText);
        p.setPen(QPen(c, e.lineWidth, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(QPoint(toPixels(e.left), toPixels(e.top)), QPoint(toPixels(e.width), toPixels(e.height)));
    }
}

// A theme may change its palette while the program runs (some apply theirs only after start-up).
void FormWidget::changeEvent(QEvent* e) {
    if (e->type() == QEvent::PaletteChange)
        d_.applyColours();
    QWidget::changeEvent(e);
}

} // namespace platform
