// The web page's own copy of what the windows show, for a screen reader: the browser gives the
// canvas that Qt draws on no accessibility of its own, so the page mirrors each window's caption
// and its controls' names, values and states in HTML, and passes a press on a mirrored control
// back to the control itself.
#pragma once

namespace web {

// Sends the page what the visible form windows show now and again whenever it changes.
void startPageMirror();

} // namespace web
