/*
 * Shows the program's name and version in a modeless dialog. open() raises the window if it is
 * loaded; otherwise it builds a new one, binds OK, fills in the texts and only then shows it.
 */
#include "about/about.h"

#include "about/frmabout_elements.h"
#include "app/identity.h"

#include <string>

namespace about {

void onLoad(platform::Window& w) {
    w.setCaption(std::string(app::title) + std::string(text::captionSuffix));
    w.setText(+Id::lblVersion, std::string(text::versionPrefix) + std::to_string(app::versionMajor) + "." +
                                   std::to_string(app::versionMinor) + "." +
                                   std::to_string(app::versionRevision));
    w.setText(+Id::lblTitle, app::title);
}

void onOkClick(platform::Window& w) { w.close(); }

void About::open() {
    if (loaded()) {
        window_->raise();
        return;
    }
    window_.reset(); // a closed dialog is unloaded: nothing of it, edits included, carries over
    window_ = std::make_unique<platform::Window>(frmAboutFrame, frmAboutElements, timers_);
    platform::Window& w = *window_;
    // The handler refers to the object window_ owns; closing leaves that object in place until the
    // next open() resets it.
    w.onEvent(+Id::cmdOK, [&w] { onOkClick(w); });
    onLoad(w);
    w.show();
}

} // namespace about
