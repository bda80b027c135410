#include "platform/qt/list.h"

#include <QKeyEvent>
#include <QSignalBlocker>

namespace platform {

ListBox::ListBox(QWidget* parent) : QListWidget(parent) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    setTabKeyNavigation(false); // Tab leaves the list, as it leaves every other element
    setUniformItemSizes(true);
    connect(this, &QListWidget::itemDoubleClicked, this, [this] {
        if (chosen)
            chosen();
    });
}

QString ListBox::text() const {
    QStringList items;
    for (int i = 0; i < count(); ++i)
        items << item(i)->text();
    return items.join(QLatin1Char('\n'));
}

void ListBox::setText(const QString& text) {
    const QStringList items = text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    const QSignalBlocker quiet(this);
    // The same number of items: each is rewritten in place, so a screen reader stays on the item it reads.
    if (items.size() == count()) {
        for (int i = 0; i < count(); ++i)
            if (item(i)->text() != items[i])
                item(i)->setText(items[i]);
        return;
    }
    const int selected = currentRow();
    clear();
    addItems(items);
    if (selected >= 0 && selected < count())
        setCurrentRow(selected);
}

void ListBox::keyPressEvent(QKeyEvent* e) {
    const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    if (enter && (e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        e->accept();
        if (!e->isAutoRepeat() && currentItem() && chosen)
            chosen();
        return;
    }
    QListWidget::keyPressEvent(e);
}

} // namespace platform
