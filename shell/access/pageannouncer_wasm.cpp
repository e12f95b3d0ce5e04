// Passes a window's announcement to the page's handler, window.dimostratori.announce(text).
#include "pageannouncer.h"

#include <emscripten.h>

EM_JS(void, demo_send_announcement, (const char* text), {
    if (globalThis.dimostratori && globalThis.dimostratori.announce)
        globalThis.dimostratori.announce(UTF8ToString(text));
});

namespace shell {

void tellThePage(const QString& message) {
    demo_send_announcement(message.toUtf8().constData());
}

} // namespace shell
