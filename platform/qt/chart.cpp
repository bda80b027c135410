#include "platform/qt/chart.h"

#include "platform/inks.h"
#include "platform/qt/look.h"
#include "platform/qt/text.h"
#include "platform/twips.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

namespace platform {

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
            painter.setPen(QPen(c, 1));
            painter.drawRect(r.adjusted(0, 0, -1, -1));
            break;
        case Shape::Kind::Line:
        case Shape::Kind::DashedLine: {
            QPen pen(c, 1, s.kind == Shape::Kind::DashedLine ? Qt::DashLine : Qt::SolidLine, Qt::FlatCap);
            painter.setPen(pen);
            painter.drawLine(r.topLeft(), QPoint(r.x() + r.width(), r.y() + r.height()));
            break;
        }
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
