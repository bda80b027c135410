#include "record/record_window.h"

#include "record/chart.h"
#include "record/record_elements.h"
#include "record/texts.h"

namespace record {

void showFigures(platform::Window& w, const Record& r) {
    for (std::size_t column = 0; column < text::columns.size(); ++column) {
        const Figures f = r.figures(static_cast<Column>(column));
        for (std::size_t row = 0; row < text::rows.size(); ++row)
            w.setText(+cell(row, column), cellText(f, static_cast<Row>(row)));
    }
    const std::vector<Answer> recent = r.recent();
    const platform::Element& chart = frmRecordElements[+Id::picChart];
    w.setDrawing(+Id::picChart, drawChart(recent, chart.width, chart.height));
    w.setText(+Id::picChart, describeChart(recent));
}

void onCopyClick(const Record& r, platform::Clipboard& clipboard) { clipboard.setText(copyText(r)); }

void onResetClick(platform::Window& w, Record& r) {
    r.reset();
    showFigures(w, r);
}

void onCloseClick(platform::Window& w) { w.close(); }

void RecordWindow::open(platform::Focus focus) {
    if (loaded()) {
        window_->raise(focus);
        return;
    }
    window_.reset();
    window_ = std::make_unique<platform::Window>(frmRecordFrame, frmRecordElements, services_.timers);
    platform::Window& w = *window_;
    Record& r = record_;
    platform::Clipboard& clipboard = services_.clipboard;
    w.onEvent(+Id::cmdCopy, [&r, &clipboard] { onCopyClick(r, clipboard); });
    w.onEvent(+Id::cmdReset, [&w, &r] { onResetClick(w, r); });
    w.onEvent(+Id::cmdClose, [&w] { onCloseClick(w); });
    showFigures(w, r);
    w.show(focus);
    if (focus == platform::Focus::Take) // chosen from the menu: the keys go to it, window manager or not
        w.raise(focus);
}

void RecordWindow::refresh() {
    if (loaded())
        showFigures(*window_, record_);
}

} // namespace record
