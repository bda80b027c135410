// What a screen reader is told about a window and its elements.
//
// Orca 43 with Qt 6.4 speaks what gets the focus: its name, role and description. It drops the other ways a
// changed text could reach the user: Qt 6.4 has no announcement event and no live-region attribute, hands
// Orca an object where a name or description change should carry the new text (Orca logs "bad content sent
// to speak()" and says nothing), and Orca ignores every change on a label that has no focus. So the
// elements a changing caption describes carry it as their description, and a new target is heard when the
// focus comes (back) to the entry box: after the start, after the verdict box closes, after the difficulty
// toggle moves the focus to the box now shown.
//
// One way is left: Orca speaks a notification the moment it is shown, wherever the focus is. A label that
// announces (Flag Announce) is never shown on screen; to a screen reader it is a notification, shown anew
// with each caption.

#include "platform/qt/chart.h"
#include "platform/qt/text.h"
#include "platform/qt/window_impl.h"
#include "platform/qt/window_qt.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QLineEdit>

namespace platform {

namespace {

constexpr char announces[] = "morvatoAnnounces";

// A label that announces: a notification whose name is its caption.
class Announcer final : public QAccessibleWidget {
public:
    explicit Announcer(QLabel* label) : QAccessibleWidget(label, QAccessible::Notification) {}
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? static_cast<QLabel*>(widget())->text() : QAccessibleWidget::text(t);
    }
};

// A window is a frame or a dialog to a screen reader, not a generic client area.
QAccessibleInterface* accessibleFor(const QString&, QObject* object) {
    if (auto* label = qobject_cast<QLabel*>(object); label && label->property(announces).toBool())
        return new Announcer(label);
    if (auto* form = dynamic_cast<FormWidget*>(object))
        return new QAccessibleWidget(form, form->windowType() == Qt::Dialog ? QAccessible::Dialog
                                                                            : QAccessible::Window);
    if (auto* chart = dynamic_cast<ChartWidget*>(object))
        return new QAccessibleWidget(chart, QAccessible::Chart);
    return nullptr;
}

QString captionOf(const QWidget* w) {
    if (auto* l = qobject_cast<const QLabel*>(w))
        return l->text();
    if (auto* t = qobject_cast<const QLineEdit*>(w))
        return t->text();
    if (auto* b = qobject_cast<const QAbstractButton*>(w))
        return b->text();
    return {};
}

} // namespace

void WindowImpl::nameForScreenReaders(std::size_t i) {
    if (!elements[i].accessibleName.empty())
        widgets[i]->setAccessibleName(toQString(elements[i].accessibleName));
    if (elements[i].flags & Announce)
        widgets[i]->setProperty(announces, true);
}

void WindowImpl::captionChanged(std::size_t id) {
    if ((elements[id].flags & Announce) && !captionOf(widgets[id]).isEmpty()) {
        QAccessibleEvent shown(widgets[id], QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&shown);
    }
    for (std::size_t i = 0; i < describedBy.size(); ++i)
        if (describedBy[i] == id && widgets[i])
            widgets[i]->setAccessibleDescription(captionOf(widgets[id]));
}

namespace qt {
void installAccessibility() { QAccessible::installFactory(accessibleFor); }
} // namespace qt

} // namespace platform
