#include "platform/qt/window_qt.h"

#include "platform/focus.h"
#include "platform/qt/chart.h"
#include "platform/qt/list.h"
#include "platform/qt/look.h"
#include "platform/qt/taskbar.h"
#include "platform/qt/text.h"
#include "platform/qt/window_impl.h"
#include "platform/twips.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTableWidget>
#include <QVariant>
#include <QWindow>

#include <algorithm>
#include <utility>
#include <vector>

namespace platform {

namespace {

// Numbers are typed in plain half-width digits; an input method that reads hints should start there.
constexpr Qt::InputMethodHints entryHints =
    Qt::ImhPreferNumbers | Qt::ImhPreferLatin | Qt::ImhNoPredictiveText;

// A text box the input method leaves alone, whatever its state: keys arrive as typed, as on Windows, where
// the text boxes have no input context. With a Japanese input method on, the digits would otherwise be
// composed into full-width ones, which are rightly judged wrong. ibus passes no hints on; it asks only
// whether the focused box takes input-method text, which a line edit would answer anew after each change of
// its echo mode or read-only state.
class TextBox final : public QLineEdit {
public:
    using QLineEdit::QLineEdit;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override {
        return query == Qt::ImEnabled ? QVariant(false) : QLineEdit::inputMethodQuery(query);
    }
};

QRect pixelRect(const Element& e) {
    return {toPixels(e.left), toPixels(e.top), toPixels(e.width), toPixels(e.height)};
}

// A picture by its resource key. A scaled screen gets the one drawn for twice the density where there is
// one, at twice or made smaller: drawn pixels, never smoothly enlarged ones.
QPixmap picture(std::string_view key, qreal devicePixelRatio) {
    const QString path = QStringLiteral(":/") + toQString(key);
    const QPixmap base(path);
    const QString twicePath = path + QStringLiteral("@2x");
    if (devicePixelRatio <= 1 || !QFile::exists(twicePath))
        return base;
    QPixmap twice(twicePath);
    const QSize wanted = (QSizeF(base.size()) * devicePixelRatio).toSize();
    if (wanted.width() < twice.width())
        twice = twice.scaled(wanted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    twice.setDevicePixelRatio(qreal(twice.width()) / base.width());
    return twice;
}

// A table's text: the headings' line, then a line a row, cells separated by tabs. Every column after the
// first holds figures, which line up on the right.
void setTableText(QTableWidget* t, const QString& text) {
    QStringList lines = text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    const QStringList headings = lines.isEmpty() ? QStringList() : lines.takeFirst().split(QLatin1Char('\t'));
    t->clearContents();
    t->setColumnCount(static_cast<int>(headings.size()));
    t->setHorizontalHeaderLabels(headings);
    t->setRowCount(static_cast<int>(lines.size()));
    for (int r = 0; r < lines.size(); ++r) {
        const QStringList cells = lines[r].split(QLatin1Char('\t'));
        for (int c = 0; c < cells.size() && c < headings.size(); ++c) {
            auto* item = new QTableWidgetItem(cells[c]);
            item->setTextAlignment(Qt::AlignVCenter | (c == 0 ? Qt::AlignLeft : Qt::AlignRight));
            t->setItem(r, c, item);
        }
    }
}

QString tableText(const QTableWidget* t) {
    QStringList lines, headings;
    for (int c = 0; c < t->columnCount(); ++c)
        headings << t->horizontalHeaderItem(c)->text();
    lines << headings.join(QLatin1Char('\t'));
    for (int r = 0; r < t->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < t->columnCount(); ++c)
            cells << (t->item(r, c) ? t->item(r, c)->text() : QString());
        lines << cells.join(QLatin1Char('\t'));
    }
    return lines.join(QLatin1Char('\n'));
}

} // namespace

void WindowImpl::build(std::size_t i) {
    const Element& e = elements[i];
    QWidget* w = nullptr;
    switch (e.kind) {
    case Kind::Label: {
        // A label that announces stands outside the window: to a screen reader it is a notification of the
        // program's own, which it speaks without the window's title and captions first.
        auto* l = new QLabel(e.flags & Announce ? nullptr : &form);
        if (e.flags & Announce)
            announcers.emplace_back(l);
        l->setTextFormat(Qt::PlainText);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        l->setWordWrap(!(e.flags & AutoSize));
        if (e.flags & Border)
            l->setFrameStyle(QFrame::Box | QFrame::Plain);
        w = l;
        break;
    }
    case Kind::TextBox: {
        auto* t = new TextBox(&form);
        t->setReadOnly(e.flags & ReadOnly);
        t->setFrame(!(e.flags & Borderless));
        if (e.flags & AlignRight)
            t->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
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
    case Kind::Picture: {
        auto* p = new QLabel(&form);
        p->setPixmap(picture(e.text, form.devicePixelRatioF()));
        p->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        w = p;
        break;
    }
    case Kind::Chart:
        w = new ChartWidget(&form);
        break;
    case Kind::CheckBox: {
        auto* c = new QCheckBox(&form);
        // Every change of state the user makes: a click, Space and the access key click, but an assistive
        // tool's Toggle action calls toggle(), which does not. setValue blocks the signal.
        QObject::connect(c, &QCheckBox::toggled, &form, [this, i] { dispatch(i); });
        w = c;
        break;
    }
    case Kind::Tabs: {
        auto* t = new QTabBar(&form);
        t->setExpanding(false);
        t->setDrawBase(true);
        for (const QString& caption : toQString(e.text).split(QLatin1Char('\t')))
            t->addTab(caption);
        // Only the user's choice runs the handler: setValue blocks the signal.
        QObject::connect(t, &QTabBar::currentChanged, &form, [this, i] { dispatch(i); });
        w = t;
        break;
    }
    case Kind::Table: {
        auto* t = new QTableWidget(&form);
        t->setEditTriggers(QAbstractItemView::NoEditTriggers);
        t->setSelectionBehavior(QAbstractItemView::SelectRows);
        t->setSelectionMode(QAbstractItemView::SingleSelection);
        t->setTabKeyNavigation(false); // Tab leaves the table, as it leaves every other element
        t->verticalHeader()->hide();
        t->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
        t->setWordWrap(false);
        setTableText(t, toQString(e.text));
        w = t;
        break;
    }
    case Kind::List: {
        auto* l = new ListBox(&form);
        l->setText(toQString(e.text));
        l->chosen = [this, i] { dispatch(i); };
        w = l;
        break;
    }
    case Kind::Line: // drawn by the form
    case Kind::Timer:
        return;
    }
    widgets[i] = w;
    w->setObjectName(toQString(e.name));
    w->setGeometry(pixelRect(e));
    if (e.kind == Kind::Picture)
        w->resize(w->sizeHint());
    if (e.font.points > 0)
        w->setFont(layoutFont(toQString(e.font.family), e.font.points));
    if (e.back != SysColor::Default)
        w->setAutoFillBackground(true);
    w->setFocusPolicy(e.tab >= 0 ? Qt::StrongFocus : Qt::NoFocus);
    // The table's geometry is the designed one; an auto-sized label fits itself from the next caption
    // written.
    if (auto* l = qobject_cast<QLabel*>(w); l && e.kind == Kind::Label)
        l->setText(toQString(e.text));
    else if (auto* t = qobject_cast<QLineEdit*>(w))
        t->setText(toQString(e.text));
    else if (auto* b = qobject_cast<QAbstractButton*>(w))
        b->setText(toQString(e.text));
    nameForScreenReaders(i);
    w->setVisible(e.visible);
}

void WindowImpl::setCaption(std::size_t id, const QString& text) {
    QWidget* w = widgets[id];
    if (auto* l = qobject_cast<QLabel*>(w)) {
        l->setText(text);
        if (elements[id].flags & AutoSize)
            l->resize(l->sizeHint()); // keeps left and top
    } else if (auto* t = qobject_cast<QLineEdit*>(w))
        t->setText(text);
    else if (auto* b = qobject_cast<QAbstractButton*>(w))
        b->setText(text);
    else if (auto* c = dynamic_cast<ChartWidget*>(w))
        c->setText(text);
    else if (auto* t = qobject_cast<QTableWidget*>(w))
        setTableText(t, text);
    else if (auto* l = dynamic_cast<ListBox*>(w))
        l->setText(text);
    captionChanged(id);
}

Window::Window(const Frame& frame, std::span<const Element> elements, Timers& timers)
    : d_(std::make_unique<WindowImpl>(elements)) {
    QWidget& f = d_->form;
    d_->inTaskbar = frame.inTaskbar;
    d_->fixedSize = frame.style == Frame::Style::FixedDialog;
    f.setObjectName(toQString(frame.name));
    f.setWindowTitle(toQString(frame.caption));
    f.setAttribute(Qt::WA_QuitOnClose, frame.keepsRunning);
    if (d_->fixedSize)
        f.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint);
    // The layout was drawn for these fonts: a theme's UI font would wrap and cut its texts.
    f.setFont(layoutFont());
    d_->designed =
        QRect(toPixels(frame.left), toPixels(frame.top), toPixels(frame.width), toPixels(frame.height));
    f.setGeometry(d_->designed);
    if (d_->fixedSize)
        f.setFixedSize(d_->designed.size());

    d_->widgets.resize(elements.size());
    d_->timers.resize(elements.size());
    d_->handlers.resize(elements.size());
    d_->describedBy.assign(elements.size(), SIZE_MAX);
    for (std::size_t i = 0; i < elements.size(); ++i) {
        if (elements[i].kind == Kind::Timer)
            d_->timers[i] = timers.make([this, i] { d_->dispatch(i); });
        else
            d_->build(i);
    }
    for (std::size_t i = 0; i < elements.size(); ++i)
        for (std::size_t k = 0; k < elements.size(); ++k)
            if (!elements[i].describedBy.empty() && elements[k].name == elements[i].describedBy)
                d_->describedBy[i] = k;
    for (std::size_t k = 0; k < elements.size(); ++k)
        if (d_->widgets[k])
            d_->captionChanged(k);
    d_->applyColours();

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
        return toUtf8(t->text());
    if (auto* b = qobject_cast<const QAbstractButton*>(w))
        return b->text().toStdString();
    if (auto* c = dynamic_cast<const ChartWidget*>(w))
        return c->text().toStdString();
    if (auto* t = qobject_cast<const QTableWidget*>(w))
        return tableText(t).toStdString();
    if (auto* l = dynamic_cast<const ListBox*>(w))
        return l->text().toStdString();
    if (auto* t = qobject_cast<const QTabBar*>(w)) {
        QStringList captions;
        for (int k = 0; k < t->count(); ++k)
            captions << t->tabText(k);
        return captions.join(QLatin1Char('\t')).toStdString();
    }
    return {};
}

void Window::setText(std::size_t id, std::string_view text) { d_->setCaption(id, toQString(text)); }

bool Window::visible(std::size_t id) const {
    return d_->widgets[id] ? !d_->widgets[id]->isHidden() : d_->elements[id].visible;
}

void Window::setVisible(std::size_t id, bool visible) {
    QWidget* w = d_->widgets[id];
    if (!visible && d_->form.focusWidget() == w && d_->hiddenFocus == SIZE_MAX) {
        d_->hiddenFocus = id;
        // Qt would hand the focus to the next widget at once, mid-handler; a screen reader would announce
        // that one before the focus settles where it belongs.
        w->clearFocus();
    }
    if (visible && w->isHidden() && d_->running > 0)
        d_->shownByHandler.push_back(id);
    w->setVisible(visible);
    if (d_->running == 0)
        d_->settleFocus();
}

Bounds Window::bounds(std::size_t id) const {
    if (!d_->widgets[id]) {
        const Element& e = d_->elements[id];
        return {e.left, e.top, e.width, e.height};
    }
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

bool Window::typedOnKeypad(std::size_t) const { return d_->lastKeyOnPad; }

bool Window::timerEnabled(std::size_t id) const { return d_->timers[id]->active(); }

void Window::setTimerEnabled(std::size_t id, bool enabled) {
    if (enabled)
        d_->timers[id]->start(d_->elements[id].interval);
    else
        d_->timers[id]->stop();
}

void Window::setDrawing(std::size_t id, Drawing drawing) {
    if (auto* c = dynamic_cast<ChartWidget*>(d_->widgets[id]))
        c->setDrawing(std::move(drawing));
}

int Window::value(std::size_t id) const {
    if (auto* c = qobject_cast<const QCheckBox*>(d_->widgets[id]))
        return c->isChecked() ? 1 : 0;
    if (auto* t = qobject_cast<const QTabBar*>(d_->widgets[id]))
        return t->currentIndex();
    if (auto* l = dynamic_cast<const ListBox*>(d_->widgets[id]))
        return l->currentRow();
    return 0;
}

void Window::setValue(std::size_t id, int value) {
    const QSignalBlocker quiet(d_->widgets[id]);
    if (auto* c = qobject_cast<QCheckBox*>(d_->widgets[id]))
        c->setChecked(value != 0);
    else if (auto* t = qobject_cast<QTabBar*>(d_->widgets[id]))
        t->setCurrentIndex(value);
    else if (auto* l = dynamic_cast<ListBox*>(d_->widgets[id]))
        l->setCurrentRow(value);
}

void Window::setFocus(std::size_t id) {
    if (!d_->focusable(id))
        return;
    d_->hiddenFocus = SIZE_MAX; // the handler's own choice, not where the hidden element would pass it
    d_->widgets[id]->setFocus(Qt::OtherFocusReason);
}

void Window::setDefault(std::size_t id) {
    if (auto* old = d_->defaultButton < d_->widgets.size()
                        ? qobject_cast<QPushButton*>(d_->widgets[d_->defaultButton])
                        : nullptr)
        old->setDefault(false);
    d_->defaultButton = id;
    if (auto* b = id < d_->widgets.size() ? qobject_cast<QPushButton*>(d_->widgets[id]) : nullptr)
        b->setDefault(true);
}

std::string Window::caption() const { return d_->form.windowTitle().toStdString(); }
void Window::setCaption(std::string_view caption) { d_->form.setWindowTitle(toQString(caption)); }

void Window::onEvent(std::size_t id, std::function<void()> handler) { d_->handlers[id] = std::move(handler); }
void Window::onChange(std::size_t id, std::function<void()> handler) {
    if (auto* t = qobject_cast<QLineEdit*>(d_->widgets[id]))
        QObject::connect(t, &QLineEdit::textEdited, &d_->form,
                         [this, h = std::move(handler)] { d_->run(h); });
}
void Window::onClosed(std::function<void()> handler) { d_->closed = std::move(handler); }
void Window::onKey(Key key, std::function<void()> handler) {
    d_->keys[static_cast<std::size_t>(key)] = std::move(handler);
}
void Window::addMenuItem(std::string_view caption, std::function<void()> handler) {
    d_->menu.push_back({toQString(caption), std::move(handler)});
}

void Window::show(Focus focus) {
    // A window shown beside another without taking the keys: the window manager is asked not to focus it.
    d_->form.setAttribute(Qt::WA_ShowWithoutActivating, focus == Focus::Keep);
    if (!d_->form.testAttribute(Qt::WA_WState_Created)) {
        if (!d_->inTaskbar)
            keepOutOfTaskbar(&d_->form);
        d_->form.winId();
        d_->form.windowHandle()->installEventFilter(&d_->form); // to place it again once it is framed
    }
    d_->place();
    d_->form.show();
    // The focus starts on the first visible element in tab order.
    const std::size_t first =
        firstInTabOrder(d_->elements, [this](std::size_t i) { return d_->focusable(i); });
    if (first != SIZE_MAX)
        d_->widgets[first]->setFocus(Qt::OtherFocusReason);
}

void Window::raise(Focus focus) {
    if (d_->form.isMinimized())
        d_->form.showNormal();
    d_->form.raise();
    if (focus == Focus::Take)
        d_->form.activateWindow();
}

void Window::close() { d_->form.close(); }

bool Window::isOpen() const { return d_->form.isVisible(); }

namespace qt {
QWidget* widgetOf(const Window& w) { return &w.impl().form; }
} // namespace qt

} // namespace platform
