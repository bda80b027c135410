#include "record/record_window.h"

#include "record/chart.h"
#include "record/pad.h"
#include "record/slip_texts.h"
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

    const Slips& slips = r.slips();
    const platform::Element& pad = frmRecordElements[+Id::picPad];
    w.setDrawing(+Id::picPad, drawPad(slips, pad.width, pad.height));
    w.setText(+Id::picPad, describePad(slips));
    for (std::size_t k = 0; k < kindBoxes.size(); ++k)
        w.setText(+kindBoxes[k], kindText(slips, static_cast<EditKind>(k)));
    for (std::size_t f = 0; f < fingerBoxes.size(); ++f)
        w.setText(+fingerBoxes[f], fingerText(slips, static_cast<Finger>(f)));
    for (std::size_t k = 0; k < confusionLines.size(); ++k)
        w.setText(+confusionLines[k], confusionText(slips, k));
}

void showPage(platform::Window& w, Page page) {
    for (std::size_t id = 0; id < elementCount; ++id)
        if (const std::optional<Page> p = pageOf(static_cast<Id>(id)))
            w.setVisible(id, *p == page);
}

void onCopyClick(const Record& r, platform::Clipboard& clipboard) { clipboard.setText(copyText(r)); }

void onResetClick(platform::Window& w, Record& r) {
    r.reset();
    showFigures(w, r);
}

void onCloseClick(platform::Window& w) { w.close(); }

void onPageClick(platform::Window& w, Page& shown) {
    shown = static_cast<Page>(w.value(+Id::tabPages));
    showPage(w, shown);
}

void onDrillClick(platform::Window& w, Drill& drill) {
    drill.setOn(w.value(+Id::chkDrill) != 0);
    w.setText(+Id::lblDrill, drillText(drill.on()));
}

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
    w.onEvent(+Id::tabPages, [&w, &page = page_] { onPageClick(w, page); });
    w.onEvent(+Id::chkDrill, [&w, &drill = drill_] { onDrillClick(w, drill); });
    w.setValue(+Id::tabPages, static_cast<int>(page_));
    showPage(w, page_);
    w.setValue(+Id::chkDrill, drill_.on() ? 1 : 0);
    w.setText(+Id::lblDrill, drillText(drill_.on()));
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
