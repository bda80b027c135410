#pragma once
// Checks any window built from an element table must pass: each row became its widget, the window draws
// the lines, and no visible text is cut off or runs into another. They report through QtTest; callers stop on
// QTest::currentTestFailed().

#include "platform/element.h"
#include "platform/qt/text.h"
#include "platform/twips.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTableWidget>
#include <QTest>

#include <algorithm>
#include <initializer_list>
#include <span>
#include <string_view>

namespace checks {

inline QString where(const platform::Element& e) { return platform::toQString(e.name); }

// Every row has exactly one widget of its kind with its name, text, visibility, place and focus policy.
// Auto-sized labels and pictures keep their top-left corner only: their size follows their content. The rows
// `written` hold what the window wrote as it opened in place of the table's text (the caller checks it).
inline void rowsBuilt(QWidget* top, std::span<const platform::Element> rows,
                      std::initializer_list<std::string_view> written = {}) {
    using platform::Kind, platform::toPixels, platform::toQString;
    for (const platform::Element& e : rows) {
        const auto found = top->findChildren<QWidget*>(toQString(e.name));
        if (e.kind == Kind::Timer || e.kind == Kind::Line) { // lines are drawn by the window itself
            QVERIFY2(found.isEmpty(), qPrintable(where(e)));
            continue;
        }
        QVERIFY2(found.size() == 1, qPrintable(where(e)));
        QWidget* w = found.front();
        QVERIFY2(w->isHidden() == !e.visible, qPrintable(where(e)));
        QString text;
        if (auto* l = qobject_cast<QLabel*>(w); l && e.kind == Kind::Label)
            text = l->text();
        else if (auto* t = qobject_cast<QLineEdit*>(w); t && e.kind == Kind::TextBox) {
            text = t->text();
            QVERIFY2(t->isReadOnly() == bool(e.flags & platform::ReadOnly), qPrintable(where(e)));
            QVERIFY2(t->hasFrame() == !(e.flags & platform::Borderless), qPrintable(where(e)));
        } else if (auto* b = qobject_cast<QPushButton*>(w); b && e.kind == Kind::Button) {
            text = b->text();
            QVERIFY2(b->isDefault() == bool(e.flags & platform::Default), qPrintable(where(e)));
        } else if (e.kind == Kind::Chart) {
            text = toQString(e.text); // a chart has no caption of its own
        } else if (auto* c = qobject_cast<QCheckBox*>(w); c && e.kind == Kind::CheckBox) {
            text = c->text();
            QVERIFY2(!c->isChecked(), qPrintable(where(e)));
        } else if (auto* t = qobject_cast<QTableWidget*>(w); t && e.kind == Kind::Table) {
            QStringList headings;
            for (int c = 0; c < t->columnCount(); ++c)
                headings << t->horizontalHeaderItem(c)->text();
            text = headings.join(QLatin1Char('\t'));
            QVERIFY2(t->rowCount() == 0, qPrintable(where(e)));
        } else if (auto* t = qobject_cast<QTabBar*>(w); t && e.kind == Kind::Tabs) {
            QStringList captions;
            for (int k = 0; k < t->count(); ++k)
                captions << t->tabText(k);
            text = captions.join(QLatin1Char('\t'));
        } else
            QVERIFY2(e.kind == Kind::Picture && qobject_cast<QLabel*>(w), qPrintable(where(e)));
        if (e.kind != Kind::Picture && std::find(written.begin(), written.end(), e.name) == written.end())
            QVERIFY2(text == toQString(e.text), qPrintable(where(e)));
        const QRect table(toPixels(e.left), toPixels(e.top), toPixels(e.width), toPixels(e.height));
        if (e.kind == Kind::Picture || (e.flags & platform::AutoSize))
            QVERIFY2(w->pos() == table.topLeft(), qPrintable(where(e)));
        else
            QVERIFY2(w->geometry() == table, qPrintable(where(e)));
        QVERIFY2(w->focusPolicy() == (e.tab >= 0 ? Qt::StrongFocus : Qt::NoFocus), qPrintable(where(e)));
    }
}

// The window alone (its elements left out) as it paints itself: the lines.
inline QImage windowWithoutElements(QWidget* top) {
    QImage img(top->size(), QImage::Format_RGB32);
    img.fill(Qt::magenta);
    top->render(&img, {}, {}, QWidget::DrawWindowBackground);
    return img;
}

// Each line shows its colour (the window's text colour when it has none) halfway along, unless a line later
// in the table, drawn over it, passes there.
inline void linesDrawn(QWidget* top, std::span<const platform::Element> rows) {
    using platform::toPixels;
    const QImage img = windowWithoutElements(top);
    const auto colourOf = [&](const platform::Element& e) {
        return e.color.set ? QColor(e.color.r, e.color.g, e.color.b)
                           : top->palette().color(QPalette::WindowText);
    };
    const auto passesThrough = [](const platform::Element& e, QPoint p) {
        const QRect box =
            QRect(QPoint(toPixels(e.left), toPixels(e.top)), QPoint(toPixels(e.width), toPixels(e.height)))
                .normalized()
                .adjusted(-(e.lineWidth / 2), -(e.lineWidth / 2), 0, 0);
        return box.contains(p);
    };
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const platform::Element& e = rows[i];
        if (e.kind != platform::Kind::Line)
            continue;
        const QPoint mid((toPixels(e.left) + toPixels(e.width)) / 2,
                         (toPixels(e.top) + toPixels(e.height)) / 2);
        QColor want = colourOf(e);
        for (std::size_t k = i + 1; k < rows.size(); ++k)
            if (rows[k].kind == platform::Kind::Line && passesThrough(rows[k], mid))
                want = colourOf(rows[k]);
        QVERIFY2(
            img.pixelColor(mid) == want,
            qPrintable(
                where(e) +
                QStringLiteral(" at %1,%2: %3").arg(mid.x()).arg(mid.y()).arg(img.pixelColor(mid).name())));
    }
}

// Where a label paints ink when it is given three times its room (a wrapping label keeps its width).
inline QRect inkWithRoomToSpare(QLabel* l) {
    const QSize real = l->size();
    l->resize(l->wordWrap() ? real.width() : real.width() * 3, real.height() * 3);
    QImage img(l->size(), QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    l->render(&img, {}, {}, QWidget::DrawChildren);
    l->resize(real);
    QRect ink;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qAlpha(img.pixel(x, y)) > 0)
                ink |= QRect(x, y, 1, 1);
    return ink;
}

// No visible label paints outside its bounds, no button caption or text line is taller or wider than its
// room. Labels that fill their background fit themselves to their caption and are left out.
inline void nothingClipped(QWidget* top, const QString& screen) {
    for (QWidget* w : top->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (w->isHidden())
            continue;
        const QString at = QString("%1 on the %2").arg(w->objectName(), screen);
        const QFontMetrics fm(w->font());
        if (auto* l = qobject_cast<QLabel*>(w); l && !l->autoFillBackground() && !l->text().isEmpty()) {
            QVERIFY2(QRect(QPoint(), l->size()).contains(inkWithRoomToSpare(l)), qPrintable(at));
        } else if (auto* b = qobject_cast<QPushButton*>(w)) {
            const QString caption = QString(b->text()).remove(QLatin1Char('&'));
            QVERIFY2(fm.horizontalAdvance(caption) + 8 <= b->width(), qPrintable(at));
        } else if (auto* c = qobject_cast<QCheckBox*>(w)) {
            QVERIFY2(c->sizeHint().width() <= c->width() && c->sizeHint().height() <= c->height(),
                     qPrintable(at));
        } else if (auto* t = qobject_cast<QTabBar*>(w)) {
            for (int k = 0; k < t->count(); ++k)
                QVERIFY2(t->tabRect(k).right() < t->width() && t->tabRect(k).height() <= t->height(),
                         qPrintable(at));
        } else if (auto* t = qobject_cast<QLineEdit*>(w)) {
            QVERIFY2(fm.height() <= t->height() - (t->hasFrame() ? 4 : 0), qPrintable(at));
            QVERIFY2(fm.horizontalAdvance(t->text()) <= t->width() - (t->hasFrame() ? 6 : 0), qPrintable(at));
        }
    }
}

// No two visible labels paint over each other: some lie closer than their boxes (Label4 reaches under
// Label5), so only the ink counts.
inline void noInkOverlaps(QWidget* top, const QString& screen) {
    QList<QPair<QString, QRect>> inks;
    for (QWidget* w : top->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (auto* l = qobject_cast<QLabel*>(w); l && !l->isHidden() && !l->text().isEmpty())
            inks.append({l->objectName(), inkWithRoomToSpare(l).intersected(l->rect()).translated(l->pos())});
    for (qsizetype i = 0; i < inks.size(); ++i)
        for (qsizetype k = i + 1; k < inks.size(); ++k)
            QVERIFY2(!inks[i].second.intersects(inks[k].second),
                     qPrintable(QString("%1 and %2 on the %3").arg(inks[i].first, inks[k].first, screen)));
}

} // namespace checks
