// Qt's translations of its own texts are files "qtbase_LANG.qm" in its translations folder.
#include "toolkittranslations.h"

#include <QCoreApplication>
#include <QTranslator>

namespace shell {

bool installToolkitTranslations(const QLocale& locale, const QString& folder) {
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"), folder) &&
        QCoreApplication::installTranslator(translator))
        return true;
    delete translator;
    return false;
}

} // namespace shell
