#include "platform/qt/chart.h"

#include "platform/inks.h"
#include "platform/qt/look.h"
#include "platform/qt/text.h"
#include "platform/twips.h"

#include <QPainter>
#include <QRect>
#include <QStyle>
#include <QStyleOptionFocusRect>

namespace platform {

namespace {

// A line as the whole pixels it passes, both ends included; a dashed one in dashes of four with gaps of two.
// A pen would stop a pixel short of the end, and on a screen scaled by 2 it would straddle two rows of
// pixels.
void paintLine(QPainter& painter, const QColor& c, QPoint from, QPoint to, bool dashed) {
    const QPoint d = to - from;
    const int n = std::max(std::abs(d.x()), std::abs(d.y()));
    const auto at = [&](int t) {
        return n ? from + QPoint(qRound(double(d.x()) * t / n), qRound(double(d.y()) * t / n)) : from;
    };
    if (d.x() == 0 || d.y() == 0) { // a rectangle for the whole line, or for each dash
        const int dash = dashed ? 4 : n + 1, step = dashed ? 6 : n + 1;
        for (int t = 0; t <= n; t += step) {
            const QPoint a = at(t), b = at(std::min(t + dash - 1, n));
            painter.fillRect(QRect(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
                                   QPoint(std::max(a.x(), b.x()), std::max(a.y(), b.y()))),
                             c);
        }
        return;
    }
    for (int t = 0; t <= n; ++t)
        if (!dashed || t % 6 < 4)
            painter.fillRect(QRect(at(t), at(t)), c);
}

} // namespace

void ChartWidget::setDrawing(Drawing drawing) {
    drawing_ = std::move(drawing);
    update();
}

// Whole logical pixels and no smoothing: lines and bars stay sharp on a screen scaled by 1 or by 2.
void ChartWidget::paintEvent(QPaintEvent*) {
    const QPalette& p = palette();
    const Inks inks = chartInks(toRgb(p.color(QPalette::Base)), toRgb(p.color(QPalette::Text)),
                                toRgb(p.color(QPalette::Highlight)), toRgb(p.color(QPalette::Link)));
    QPainter painter(this);
    painter.fillRect(rect(), toQColor(inks.back));
    painter.setPen(toQColor(inks.faint));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    for (const Shape& s : drawing_.shapes) {
        const QColor c = toQColor(inkOf(inks, s.ink, s.level));
        const QRect r(toPixels(s.x), toPixels(s.y), toPixels(s.w), toPixels(s.h));
        switch (s.kind) {
        case Shape::Kind::Fill:
            painter.fillRect(r, c);
            break;
        case Shape::Kind::Hatch:
            painter.fillRect(r, toQColor(inks.back));
            painter.fillRect(r, QBrush(c, Qt::BDiagPattern));
            for (const auto& [from, to] : {std::pair{r.topLeft(), r.topRight()},
                                           {r.topRight(), r.bottomRight()},
                                           {r.bottomRight(), r.bottomLeft()},
                                           {r.bottomLeft(), r.topLeft()}})
                paintLine(painter, c, from, to, false);
            break;
        case Shape::Kind::Line:
        case Shape::Kind::DashedLine:
            paintLine(painter, c, r.topLeft(), QPoint(toPixels(s.x + s.w), toPixels(s.y + s.h)),
                      s.kind == Shape::Kind::DashedLine);
            break;
        case Shape::Kind::Text: {
            painter.setPen(c);
            const int h = fontMetrics().height(), wide = 1000;
            const int left = s.align == Shape::Align::Left     ? r.x()
                             : s.align == Shape::Align::Centre ? r.x() - wide / 2
                                                               : r.x() - wide;
            const Qt::Alignment a = s.align == Shape::Align::Left     ? Qt::AlignLeft
                                    : s.align == Shape::Align::Centre ? Qt::AlignHCenter
                                                                      : Qt::AlignRight;
            painter.drawText(QRect(left, r.y() - h / 2, wide, h), int(a | Qt::AlignVCenter),
                             toQString(s.text));
            break;
        }
        }
    }
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = rect().adjusted(2, 2, -2, -2);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

} // namespace platform
