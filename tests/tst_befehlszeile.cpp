#include "befehlszeile.h"

#include <QTest>

// The command line as the program reads it, before any window exists. The options are Qt's as
// its documentation for QGuiApplication and QApplication lists them, with those its X11
// platform reads, written out here apart from the program's own list.
class tst_Befehlszeile : public QObject {
    Q_OBJECT

    static befehlszeile::Auftrag lies(const QString &zeile) {
        QStringList argumente{QStringLiteral("vantrosk")};
        if (!zeile.isEmpty())
            argumente += zeile.split(QLatin1Char(' '));
        return befehlszeile::lesen(argumente, QStringLiteral("1.0"));
    }

private slots:
    void qtsOptionsReachQt_data();
    void qtsOptionsReachQt();
    void ownOptionsAndRefusals_data();
    void ownOptionsAndRefusals();
};

// Each documented option, in each form, with "--version" after it: the option and its value pass
// to Qt, and --version is still the program's.
void tst_Befehlszeile::qtsOptionsReachQt_data() {
    QTest::addColumn<QString>("optionen");
    QTest::addColumn<bool>("stil");
    // clang-format off
    QTest::newRow("-platform")           << "-platform offscreen"              << false;
    QTest::newRow("-platformpluginpath") << "-platformpluginpath /tmp"         << false;
    QTest::newRow("-platformtheme")      << "-platformtheme gtk3"              << false;
    QTest::newRow("-plugin")             << "-plugin evdevkeyboard"            << false;
    QTest::newRow("-qmljsdebugger=")     << "-qmljsdebugger=port:1234,block"   << false;
    QTest::newRow("-qwindowgeometry")    << "-qwindowgeometry 100x100+50+50"   << false;
    QTest::newRow("-qwindowicon")        << "-qwindowicon icon.png"            << false;
    QTest::newRow("-qwindowtitle")       << "-qwindowtitle Titel"              << false;
    QTest::newRow("-reverse")            << "-reverse"                         << false;
    QTest::newRow("-session")            << "-session abc"                     << false;
    QTest::newRow("-display")            << "-display :1"                      << false;
    QTest::newRow("-geometry")           << "-geometry 100x100+50+50"          << false;
    QTest::newRow("-style")              << "-style windows"                   << true;
    QTest::newRow("-style=")             << "-style=windows"                   << true;
    QTest::newRow("--style")             << "--style windows"                  << true;
    QTest::newRow("-stylesheet")         << "-stylesheet a.qss"                << false;
    QTest::newRow("-stylesheet=")        << "-stylesheet=a.qss"                << false;
    QTest::newRow("-widgetcount")        << "-widgetcount"                     << false;
    QTest::newRow("-testability")        << "-testability"                     << false;
    QTest::newRow("-nograb")             << "-nograb"                          << false;
    QTest::newRow("-dograb")             << "-dograb"                          << false;
    QTest::newRow("-sync")               << "-sync"                            << false;
    QTest::newRow("-name")               << "-name vantrosk"                   << false;
    QTest::newRow("-title")              << "-title Titel"                     << false;
    QTest::newRow("-visual")             << "-visual 33"                       << false;
    QTest::newRow("several")             << "-platform offscreen --reverse -style=fusion" << true;
    QTest::newRow("-style, then another") << "-style windows -reverse"         << true;
    // clang-format on
}

void tst_Befehlszeile::qtsOptionsReachQt() {
    QFETCH(QString, optionen);
    QFETCH(bool, stil);
    const befehlszeile::Auftrag e = lies(optionen + QStringLiteral(" --version"));
    QCOMPARE(e.fehler, QString());
    QCOMPARE(e.ende.value_or(-1), 0);
    QCOMPARE(e.ausgabe, QStringLiteral("vantrosk 1.0\n"));
    QCOMPARE(e.stilGewaehlt, stil);
    // Without --version the program goes on to its window.
    const befehlszeile::Auftrag weiter = lies(optionen);
    QVERIFY(!weiter.ende.has_value());
    QCOMPARE(weiter.stilGewaehlt, stil);
}

void tst_Befehlszeile::ownOptionsAndRefusals_data() {
    QTest::addColumn<QString>("zeile");
    QTest::addColumn<int>("ende");        // -1: the program goes on to its window
    QTest::addColumn<QString>("ausgabe"); // a pattern
    QTest::addColumn<QString>("fehler");  // a pattern
    // clang-format off
    QTest::newRow("nothing")                 << ""                        << -1 << "^$"                                               << "^$";
    // The program by its name, not by the path it was started from; German, as no translation
    // is loaded here.
    QTest::newRow("--help")                  << "--help"                  << 0  << "^Aufruf: vantrosk \\[Optionen\\]\n.*--help-all.*--version" << "^$";
    QTest::newRow("-h")                      << "-h"                      << 0  << "^Aufruf: vantrosk "                               << "^$";
    QTest::newRow("--help-all")              << "--help-all"              << 0  << "Qts eigene Optionen:.*-platform .*-style .*-testability" << "^$";
    QTest::newRow("--version")               << "--version"               << 0  << "^vantrosk 1.0\n$"                                 << "^$";
    QTest::newRow("unknown option")          << "--frobnicate"            << 1  << "^$"                                               << "^vantrosk: Unbekannte Option „--frobnicate“.\nMehr mit „vantrosk --help“.\n$";
    QTest::newRow("a file")                  << "datei.txt"               << 1  << "^$"                                               << "Unbekanntes Argument „datei.txt“";
    // A value after "=" takes nothing more: what follows is read on its own.
    QTest::newRow("-style= then a file")     << "-style=fusion datei.txt" << 1  << "^$"                                               << "Unbekanntes Argument „datei.txt“";
    QTest::newRow("-reverse takes no value") << "-reverse datei.txt"      << 1  << "^$"                                               << "Unbekanntes Argument „datei.txt“";
    QTest::newRow("no value for -reverse=")  << "-reverse=1"              << 1  << "^$"                                               << "Unbekannte Option";
    QTest::newRow("a lookalike")             << "-styles"                 << 1  << "^$"                                               << "Unbekannte Option „-styles“";
    QTest::newRow("unknown, with a value")   << "--bogus=3"               << 1  << "^$"                                               << "Unbekannte Option „--bogus=3“";
    // Qt would take a missing value as nothing and go on.
    QTest::newRow("-style without a value")  << "-style"                  << 1  << "^$"                                               << "Die Option „-style“ braucht einen Wert.";
    QTest::newRow("--platform without a value") << "--version --platform" << 1  << "^$"                                               << "Die Option „--platform“ braucht einen Wert.";
    // clang-format on
}

void tst_Befehlszeile::ownOptionsAndRefusals() {
    QFETCH(QString, zeile);
    QFETCH(int, ende);
    QFETCH(QString, ausgabe);
    QFETCH(QString, fehler);
    const befehlszeile::Auftrag e = lies(zeile);
    QCOMPARE(e.ende.value_or(-1), ende);
    const auto passt = [](const QString &text, const QString &muster) {
        return QRegularExpression(muster, QRegularExpression::DotMatchesEverythingOption)
            .match(text)
            .hasMatch();
    };
    QVERIFY2(passt(e.ausgabe, ausgabe), qPrintable(e.ausgabe));
    QVERIFY2(passt(e.fehler, fehler), qPrintable(e.fehler));
}

QTEST_APPLESS_MAIN(tst_Befehlszeile)
#include "tst_befehlszeile.moc"
