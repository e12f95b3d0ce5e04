// Tells the page which language the program speaks: once it starts, and whenever the teacher's
// menu changes it, so that the page's own texts, its language for a screen reader and the
// language the page gives the program's next visit follow the program.
#include "shell/app/language.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

#include <emscripten.h>

// The page's handler, when the page has one (the unit tests' page has none).
EM_JS(void, demo_tell_page_language, (const char* code), {
    if (globalThis.dimostratoriLingua && globalThis.dimostratoriLingua.programSpeaks)
        globalThis.dimostratoriLingua.programSpeaks(UTF8ToString(code));
});

namespace {

void tellPage() {
    static QByteArray told;
    const QByteArray code = shell::programLanguage().toLatin1();
    if (code == told)
        return;
    told = code;
    demo_tell_page_language(code.constData());
}

// Installing a translation sends the application a LanguageChange before the new language is
// recorded as the program's: the page is told once the change is done.
class LanguageWatcher : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == qApp && event->type() == QEvent::LanguageChange)
            QTimer::singleShot(0, qApp, tellPage);
        return false;
    }
};

void watchLanguage() {
    qApp->installEventFilter(new LanguageWatcher(qApp));
}
Q_COREAPP_STARTUP_FUNCTION(watchLanguage)

} // namespace
