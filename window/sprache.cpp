#include "sprache.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace sprache {

namespace {
QTranslator &uebersetzer() {
    static QTranslator t;
    return t;
}
// Qt's own texts: context menus, standard dialogs' buttons.
QTranslator &qtUebersetzer() {
    static QTranslator t;
    return t;
}
} // namespace

QString gewuenscht() {
    const QStringList sprachen = QLocale::system().uiLanguages();
    return !sprachen.isEmpty() && sprachen.constFirst().startsWith(QLatin1String("en"))
               ? QStringLiteral("en")
               : QStringLiteral("de");
}

bool setzen(const QString &sprache) {
    QCoreApplication::removeTranslator(&uebersetzer());
    QCoreApplication::removeTranslator(&qtUebersetzer());
    // Qt speaks English on its own; its German comes from its translations, where installed.
    if (sprache == QLatin1String("de") &&
        qtUebersetzer().load(QStringLiteral("qtbase_de"),
                             QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qtUebersetzer());
    if (sprache != QLatin1String("en"))
        return true;
    return uebersetzer().load(QStringLiteral(":/i18n/vantrosk_en.qm")) &&
           QCoreApplication::installTranslator(&uebersetzer());
}

} // namespace sprache
