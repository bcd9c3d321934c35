#include "sprache.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

namespace sprache {

namespace {
QTranslator &uebersetzer() {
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
    if (sprache != QLatin1String("en"))
        return true;
    return uebersetzer().load(QStringLiteral(":/i18n/vantrosk_en.qm")) &&
           QCoreApplication::installTranslator(&uebersetzer());
}

} // namespace sprache
