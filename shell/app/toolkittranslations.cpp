// Qt's translations of its own texts are files "qtbase_LANG.qm" in its translations folder.
#include "toolkittranslations.h"

#include <QCoreApplication>
#include <QTranslator>

#include <memory>

namespace shell {

namespace {

// The toolkit's translation installed now, if any.
std::unique_ptr<QTranslator>& installedTranslator() {
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

} // namespace

bool installToolkitTranslations(const QLocale& locale, const QString& folder) {
    std::unique_ptr<QTranslator>& installed = installedTranslator();
    if (installed)
        QCoreApplication::removeTranslator(installed.get());
    installed.reset();
    auto translator = std::make_unique<QTranslator>();
    if (translator->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"), folder) &&
        QCoreApplication::installTranslator(translator.get())) {
        installed = std::move(translator);
        return true;
    }
    return false;
}

} // namespace shell
