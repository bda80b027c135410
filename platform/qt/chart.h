#pragma once
// A chart element on Qt: paints the shapes the program gives it (platform/drawing.h) in the palette's
// colours; its text, what a screen reader reads in its place, is its accessible description.

#include "platform/drawing.h"

#include <QString>
#include <QWidget>

namespace platform {

class ChartWidget final : public QWidget {
public:
    explicit ChartWidget(QWidget* parent) : QWidget(parent) {}

    void setDrawing(Drawing drawing);
    const Drawing& drawing() const { return drawing_; }
    QString text() const { return accessibleDescription(); }
    void setText(const QString& text) { setAccessibleDescription(text); }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    Drawing drawing_;
};

} // namespace platform
