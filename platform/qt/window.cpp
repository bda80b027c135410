#include "platform/qt/window_qt.h"

#include "platform/focus.h"
#include "platform/qt/look.h"
#include "platform/qt/taskbar.h"
#include "platform/qt/text.h"
#include "platform/twips.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVariant>
#include <QWidget>

#include <algorithm>
#include <utility>
#include <vector>

namespace platform {

namespace {

// Numbers are typed in plain half-width digits; an input method should start there.
constexpr Qt::InputMethodHints entryHints =
    Qt::ImhPreferNumbers | Qt::ImhPreferLatin | Qt::ImhNoPredictiveText;

QRect pixelRect(const Element& e) {
    return {toPixels(e.left), toPixels(e.top), toPixels(e.width), toPixels(e.height)};
}

// A straight line drawn inside a transparent child that just covers it.
class LineWidget final : public QWidget {
public:
    LineWidget(const Element& e, QWidget* parent) : QWidget(parent), e_(e) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        const QPoint a(toPixels(e.left), toPixels(e.top)), b(toPixels(e.width), toPixels(e.height));
        const int pad = (e.lineWidth + 1) / 2;
        setGeometry(QRect(a, b).normalized().adjusted(-pad, -pad, pad + 1, pad + 1));
        from_ = a - pos();
        to_ = b - pos();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const QColor c =
            e_.color.set ? QColor(e_.color.r, e_.color.g, e_.color.b) : palette().color(QPalette::WindowText);
        p.setPen(QPen(c, e_.lineWidth, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(from_, to_);
    }

private:
    const Element& e_;
    QPoint from_, to_;
};

} // namespace

// The top-level widget: dispatches Enter and Esc to the table's default and cancel buttons, which a plain
// QWidget does not do by itself.
class FormWidget final : public QWidget {
public:
    explicit FormWidget(WindowImpl& d) : d_(d) {}

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    WindowImpl& d_;
};

struct WindowImpl {
    std::span<const Element> elements;
    bool inTaskbar = true;
    FormWidget form;
    std::vector<QWidget*> widgets;              // one per row; nullptr for timers
    std::vector<std::unique_ptr<Timer>> timers; // one per row; nullptr for the others
    std::vector<std::function<void()>> handlers;
    std::function<void()> closed;
    std::size_t defaultButton = SIZE_MAX, cancelButton = SIZE_MAX;
    // Where the focus was when its element was hidden; settled once the running handler returns.
    std::size_t hiddenFocus = SIZE_MAX;

    explicit WindowImpl(std::span<const Element> els) : elements(els), form(*this) {}

    void dispatch(std::size_t id) {
        if (handlers[id])
            handlers[id]();
        settleFocus();
    }

    bool focusable(std::size_t i) const {
        return elements[i].tab >= 0 && widgets[i] && !widgets[i]->isHidden() && widgets[i]->isEnabled();
    }

    // A hidden element passes the focus on once the running handler has shown what it shows; Qt would pick
    // the next element before that, mid-handler.
    void settleFocus() {
        const std::size_t from = std::exchange(hiddenFocus, SIZE_MAX);
        if (from == SIZE_MAX)
            return;
        const std::size_t next =
            focusAfterHiding(elements, from, [this](std::size_t i) { return focusable(i); });
        if (next != SIZE_MAX)
            widgets[next]->setFocus(Qt::TabFocusReason);
    }

    std::size_t indexOf(const QObject* w) const {
        const auto it = std::find(widgets.begin(), widgets.end(), w);
        return it == widgets.end() ? SIZE_MAX : static_cast<std::size_t>(it - widgets.begin());
    }

    void build(std::size_t i);
    void setLabelCaption(std::size_t id, const QString& text);
};

void FormWidget::keyPressEvent(QKeyEvent* e) {
    const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    const std::size_t target = enter                        ? d_.defaultButton
                               : e->key() == Qt::Key_Escape ? d_.cancelButton
                                                            : SIZE_MAX;
    if (target != SIZE_MAX && e->modifiers() == (e->modifiers() & Qt::KeypadModifier)) {
        if (!e->isAutoRepeat() && d_.focusable(target))
            static_cast<QPushButton*>(d_.widgets[target])->click();
        e->accept();
        return;
    }
    QWidget::keyPressEvent(e);
}

// A text box's click: the left button released over it.
bool FormWidget::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::MouseButtonRelease) {
        const auto* m = static_cast<QMouseEvent*>(e);
        const auto* w = static_cast<QWidget*>(watched);
        if (m->button() == Qt::LeftButton && w->rect().contains(m->position().toPoint())) {
            const std::size_t id = d_.indexOf(watched);
            if (id != SIZE_MAX)
                d_.dispatch(id);
        }
    }
    return false;
}

void FormWidget::closeEvent(QCloseEvent* e) {
    e->accept();
    if (d_.closed)
        d_.closed();
}

void WindowImpl::build(std::size_t i) {
    const Element& e = elements[i];
    QWidget* w = nullptr;
    switch (e.kind) {
    case Kind::Label: {
        auto* l = new QLabel(&form);
        l->setTextFormat(Qt::PlainText);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        l->setWordWrap(!(e.flags & AutoSize));
        if (e.flags & Border)
            l->setFrameStyle(QFrame::Box | QFrame::Plain);
        w = l;
        break;
    }
    case Kind::TextBox: {
        auto* t = new QLineEdit(&form);
        t->setReadOnly(e.flags & ReadOnly);
        t->setFrame(!(e.flags & Borderless));
        t->setInputMethodHints(entryHints);
        t->installEventFilter(&form);
        w = t;
        break;
    }
    case Kind::Button: {
        auto* b = new QPushButton(&form);
        b->setAutoDefault(true); // Enter on a focused button clicks it, as Space does
        b->setDefault(e.flags & Default);
        QObject::connect(b, &QPushButton::clicked, &form, [this, i] { dispatch(i); });
        if (e.flags & Default)
            defaultButton = i;
        if (e.flags & Cancel)
            cancelButton = i;
        w = b;
        break;
    }
    case Kind::Line:
        w = new LineWidget(e, &form);
        break;
    case Kind::Picture: {
        auto* p = new QLabel(&form);
        p->setPixmap(QPixmap(QStringLiteral(":/") + toQString(e.text))); // a resource key
        p->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        w = p;
        break;
    }
    case Kind::Timer:
        return;
    }
    widgets[i] = w;
    w->setObjectName(toQString(e.name));
    if (e.kind != Kind::Line)
        w->setGeometry(pixelRect(e));
    if (e.kind == Kind::Picture)
        w->resize(w->sizeHint());
    if (e.font.points > 0) {
        QFont f = w->font();
        f.setFamily(toQString(e.font.family));
        f.setPointSizeF(e.font.points);
        w->setFont(f);
    }
    if (e.back != SysColor::Default || (e.flags & Black)) {
        QPalette pal = w->palette();
        if (e.flags & Black) {
            pal.setColor(QPalette::WindowText, Qt::black);
            pal.setColor(QPalette::Text, Qt::black);
        }
        if (e.back != SysColor::Default) {
            const QColor back = systemColor(e.back, pal);
            pal.setColor(QPalette::Window, back);
            pal.setColor(QPalette::Base, back);
            w->setAutoFillBackground(true);
        }
        w->setPalette(pal);
    }
    w->setFocusPolicy(e.tab >= 0 ? Qt::StrongFocus : Qt::NoFocus);
    // The table's geometry is the designed one; an auto-sized label fits itself from the next caption
    // written.
    if (auto* l = qobject_cast<QLabel*>(w); l && e.kind == Kind::Label)
        l->setText(toQString(e.text));
    else if (auto* t = qobject_cast<QLineEdit*>(w))
        t->setText(toQString(e.text));
    else if (auto* b = qobject_cast<QPushButton*>(w))
        b->setText(toQString(e.text));
    w->setVisible(e.visible);
}

void WindowImpl::setLabelCaption(std::size_t id, const QString& text) {
    auto* l = static_cast<QLabel*>(widgets[id]);
    l->setText(text);
    if (elements[id].flags & AutoSize)
        l->resize(l->sizeHint()); // keeps left and top
}

Window::Window(const Frame& frame, std::span<const Element> elements, Timers& timers)
    : d_(std::make_unique<WindowImpl>(elements)) {
    QWidget& f = d_->form;
    d_->inTaskbar = frame.inTaskbar;
    f.setObjectName(toQString(frame.name));
    f.setWindowTitle(toQString(frame.caption));
    f.setAttribute(Qt::WA_QuitOnClose);
    if (frame.style == Frame::Style::FixedDialog)
        f.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint);
    const QRect client(toPixels(frame.left), toPixels(frame.top), toPixels(frame.width),
                       toPixels(frame.height));
    f.setGeometry(client);
    if (frame.style == Frame::Style::FixedDialog)
        f.setFixedSize(client.size());

    d_->widgets.resize(elements.size());
    d_->timers.resize(elements.size());
    d_->handlers.resize(elements.size());
    for (std::size_t i = 0; i < elements.size(); ++i) {
        if (elements[i].kind == Kind::Timer)
            d_->timers[i] = timers.make([this, i] { d_->dispatch(i); });
        else
            d_->build(i);
    }
    // Lines are drawn beneath every other element, a later line over an earlier one.
    for (std::size_t i = elements.size(); i-- > 0;)
        if (elements[i].kind == Kind::Line)
            d_->widgets[i]->lower();

    std::vector<std::size_t> order;
    for (std::size_t i = 0; i < elements.size(); ++i)
        if (elements[i].tab >= 0)
            order.push_back(i);
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return elements[a].tab < elements[b].tab; });
    for (std::size_t k = 1; k < order.size(); ++k)
        QWidget::setTabOrder(d_->widgets[order[k - 1]], d_->widgets[order[k]]);
}

Window::~Window() = default;

std::string Window::text(std::size_t id) const {
    const QWidget* w = d_->widgets[id];
    if (auto* l = qobject_cast<const QLabel*>(w))
        return l->text().toStdString();
    if (auto* t = qobject_cast<const QLineEdit*>(w))
        return t->text().toStdString();
    if (auto* b = qobject_cast<const QPushButton*>(w))
        return b->text().toStdString();
    return {};
}

void Window::setText(std::size_t id, std::string_view text) {
    QWidget* w = d_->widgets[id];
    if (qobject_cast<QLabel*>(w))
        d_->setLabelCaption(id, toQString(text));
    else if (auto* t = qobject_cast<QLineEdit*>(w))
        t->setText(toQString(text));
    else if (auto* b = qobject_cast<QPushButton*>(w))
        b->setText(toQString(text));
}

bool Window::visible(std::size_t id) const { return !d_->widgets[id]->isHidden(); }

void Window::setVisible(std::size_t id, bool visible) {
    QWidget* w = d_->widgets[id];
    if (!visible && d_->form.focusWidget() == w && d_->hiddenFocus == SIZE_MAX)
        d_->hiddenFocus = id;
    w->setVisible(visible);
}

Bounds Window::bounds(std::size_t id) const {
    const QRect r = d_->widgets[id]->geometry();
    return {toTwips(r.x()), toTwips(r.y()), toTwips(r.width()), toTwips(r.height())};
}

void Window::setLeft(std::size_t id, int twips) {
    d_->widgets[id]->move(toPixels(twips), d_->widgets[id]->y());
}
void Window::setTop(std::size_t id, int twips) {
    d_->widgets[id]->move(d_->widgets[id]->x(), toPixels(twips));
}
void Window::setWidth(std::size_t id, int twips) {
    d_->widgets[id]->resize(toPixels(twips), d_->widgets[id]->height());
}
void Window::setHeight(std::size_t id, int twips) {
    d_->widgets[id]->resize(d_->widgets[id]->width(), toPixels(twips));
}

char32_t Window::passwordChar(std::size_t id) const {
    const auto* t = qobject_cast<const QLineEdit*>(d_->widgets[id]);
    return t && t->echoMode() == QLineEdit::Password ? t->property(passwordCharProperty).toUInt() : 0;
}

void Window::setPasswordChar(std::size_t id, char32_t ch) {
    auto* t = qobject_cast<QLineEdit*>(d_->widgets[id]);
    t->setProperty(passwordCharProperty, static_cast<uint>(ch));
    QEvent styleChange(QEvent::StyleChange); // a line edit asks the style for its mask character only then
    QApplication::sendEvent(t, &styleChange);
    t->setEchoMode(ch ? QLineEdit::Password : QLineEdit::Normal);
    t->setInputMethodHints(t->inputMethodHints() | entryHints); // leaving password mode drops some of them
}

bool Window::timerEnabled(std::size_t id) const { return d_->timers[id]->active(); }

void Window::setTimerEnabled(std::size_t id, bool enabled) {
    if (enabled)
        d_->timers[id]->start(d_->elements[id].interval);
    else
        d_->timers[id]->stop();
}

std::string Window::caption() const { return d_->form.windowTitle().toStdString(); }
void Window::setCaption(std::string_view caption) { d_->form.setWindowTitle(toQString(caption)); }

void Window::onEvent(std::size_t id, std::function<void()> handler) { d_->handlers[id] = std::move(handler); }
void Window::onClosed(std::function<void()> handler) { d_->closed = std::move(handler); }

void Window::show() {
    if (!d_->inTaskbar && !d_->form.testAttribute(Qt::WA_WState_Created))
        keepOutOfTaskbar(&d_->form);
    d_->form.show();
    // The focus starts on the first visible element in tab order.
    const std::size_t first =
        firstInTabOrder(d_->elements, [this](std::size_t i) { return d_->focusable(i); });
    if (first != SIZE_MAX)
        d_->widgets[first]->setFocus(Qt::OtherFocusReason);
}

void Window::raise() {
    d_->form.raise();
    d_->form.activateWindow();
}

void Window::close() { d_->form.close(); }

bool Window::isOpen() const { return d_->form.isVisible(); }

namespace qt {
QWidget* widgetOf(const Window& w) { return &w.impl().form; }
} // namespace qt

// Screen readers see a window as a frame (or a dialog) and the drawn lines as separators.
QAccessibleInterface* accessibleFor(const QString&, QObject* object) {
    if (auto* form = dynamic_cast<FormWidget*>(object))
        return new QAccessibleWidget(form, form->windowType() == Qt::Dialog ? QAccessible::Dialog
                                                                            : QAccessible::Window);
    if (auto* line = dynamic_cast<LineWidget*>(object))
        return new QAccessibleWidget(line, QAccessible::Separator);
    return nullptr;
}

namespace qt {
void installAccessibility() { QAccessible::installFactory(accessibleFor); }
} // namespace qt

} // namespace platform
