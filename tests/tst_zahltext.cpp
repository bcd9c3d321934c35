/*
 * Tests the zahltext conversions between text and numbers under a German default locale. They
 * cover reading 16-bit integers and single-precision values with decimal comma, thousands
 * separator, rounding half to even and range limits, and writing integers, singles and doubles.
 * init puts the German locale back before every test function, and cleanupTestCase leaves the C
 * locale behind. followsTheCLocale switches the default itself to show that the same calls then
 * take a point as decimal separator.
 */
#include "zahltext.h"

#include <QLocale>
#include <QTest>

#include <cmath>
#include <limits>
#include <optional>

class tst_Zahltext : public QObject {
    Q_OBJECT

private slots:
    // Runs before each test function, so every German-locale case starts from the German default
    // even after followsTheCLocale has switched it away.
    void init() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }
    // Runs once after all test functions and resets the process-wide default locale.
    void cleanupTestCase() { QLocale::setDefault(QLocale::c()); }

    void parsesInt16_data();
    void parsesInt16();
    void parsesSingle_data();
    void parsesSingle();
    void formats_data();
    void formats();
    void followsTheCLocale();
};

void tst_Zahltext::parsesInt16_data() {
    QTest::addColumn<QString>("text");
    // An empty optional marks a text that alsInt16 must reject.
    QTest::addColumn<std::optional<int>>("wert");
    QTest::newRow("plain") << QStringLiteral("17") << std::optional(17);
    QTest::newRow("negative") << QStringLiteral("-5") << std::optional(-5);
    QTest::newRow("blanks around") << QStringLiteral("  7 ") << std::optional(7);
    // Halves round to even: 2,5 gives 2, 3,5 gives 4 and -2,5 gives -2.
    QTest::newRow("half rounds to even, down") << QStringLiteral("2,5") << std::optional(2);
    QTest::newRow("half rounds to even, up") << QStringLiteral("3,5") << std::optional(4);
    QTest::newRow("negative half") << QStringLiteral("-2,5") << std::optional(-2);
    // In the German locale the point groups thousands, so 1.234 reads as 1234.
    QTest::newRow("thousands separator") << QStringLiteral("1.234") << std::optional(1234);
    QTest::newRow("upper limit") << QStringLiteral("32767") << std::optional(32767);
    // Rounding comes before the range check: 32767,4 rounds to 32767 and stays in range.
    QTest::newRow("rounds down to the limit") << QStringLiteral("32767,4") << std::optional(32767);
    QTest::newRow("lower limit") << QStringLiteral("-32768") << std::optional(-32768);
    // -32768,5 rounds to the even -32768, so it is accepted even though the text lies below the
    // limit.
    QTest::newRow("half below the lower limit rounds to it")
        << QStringLiteral("-32768,5") << std::optional(-32768);
    QTest::newRow("above range") << QStringLiteral("32768") << std::optional<int>();
    // 32767,5 rounds to the even 32768, one past the upper limit, and is rejected.
    QTest::newRow("rounds above range") << QStringLiteral("32767,5") << std::optional<int>();
    QTest::newRow("below range") << QStringLiteral("-32769") << std::optional<int>();
    // A valid double far outside 16 bits must be rejected, not wrapped or clamped.
    QTest::newRow("huge") << QStringLiteral("1e300") << std::optional<int>();
    QTest::newRow("empty") << QString() << std::optional<int>();
    QTest::newRow("blank") << QStringLiteral("   ") << std::optional<int>();
    QTest::newRow("garbage") << QStringLiteral("abc") << std::optional<int>();
    QTest::newRow("trailing garbage") << QStringLiteral("5x") << std::optional<int>();
    // Texts that a double parser might take as special values or another base are all rejected.
    QTest::newRow("nan") << QStringLiteral("nan") << std::optional<int>();
    QTest::newRow("inf") << QStringLiteral("inf") << std::optional<int>();
    QTest::newRow("infinity sign") << QStringLiteral("∞") << std::optional<int>();
    QTest::newRow("hexadecimal") << QStringLiteral("0x10") << std::optional<int>();
}

// Presence is compared first, and the value is read only when one is expected, so a rejected text
// never dereferences an empty optional.
void tst_Zahltext::parsesInt16() {
    QFETCH(QString, text);
    QFETCH(std::optional<int>, wert);
    const auto gelesen = zahltext::alsInt16(text);
    QCOMPARE(gelesen.has_value(), wert.has_value());
    if (wert)
        QCOMPARE(int(*gelesen), *wert);
}

void tst_Zahltext::parsesSingle_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<std::optional<float>>("wert");
    QTest::newRow("decimal comma") << QStringLiteral("0,25") << std::optional(0.25f);
    // 0,1 has no exact binary form; the expected value is the float nearest to it, and equality is
    // exact.
    QTest::newRow("rounded to single") << QStringLiteral("0,1") << std::optional(0.1f);
    QTest::newRow("exponent") << QStringLiteral("1,5E-3") << std::optional(1.5e-3f);
    // 1e39 lies above the largest float, about 3.4e38, so it is rejected rather than read as
    // infinity.
    QTest::newRow("beyond single range") << QStringLiteral("1e39") << std::optional<float>();
    QTest::newRow("nan") << QStringLiteral("nan") << std::optional<float>();
    QTest::newRow("negative infinity") << QStringLiteral("-inf") << std::optional<float>();
    QTest::newRow("empty") << QString() << std::optional<float>();
}

// QCOMPARE on the optionals checks presence and value in one step.
void tst_Zahltext::parsesSingle() {
    QFETCH(QString, text);
    QFETCH(std::optional<float>, wert);
    QCOMPARE(zahltext::alsSingle(text), wert);
}

// The formatted texts are produced here and compared as whole strings in formats.
void tst_Zahltext::formats_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("erwartet");
    // Integers carry no group separator, although the German locale groups with points.
    QTest::newRow("integer without separators") << zahltext::ganz(1234567) << "1234567";
    QTest::newRow("64-bit integer") << zahltext::ganz(std::int64_t{1} << 40) << "1099511627776";
    QTest::newRow("negative integer") << zahltext::ganz(-32768) << "-32768";
    // Singles show up to 7 significant digits: 20/36 is 0.5555…, rounded to 0,5555556, with
    // trailing zeros dropped.
    QTest::newRow("single, 7 digits") << zahltext::einfach(20.0f / 36) << "0,5555556";
    QTest::newRow("single, no trailing zeros") << zahltext::einfach(1.25f) << "1,25";
    QTest::newRow("single, whole") << zahltext::einfach(20.0f) << "20";
    QTest::newRow("single, large, no separators") << zahltext::einfach(1234567.0f) << "1234567";
    // Very large and very small singles switch to exponent form, with at least two exponent digits
    // and an explicit sign.
    QTest::newRow("single, very large") << zahltext::einfach(1.5e12f) << "1,5E+12";
    QTest::newRow("single, very small") << zahltext::einfach(1.5e-7f) << "1,5E-07";
    QTest::newRow("single, infinity")
        << zahltext::einfach(std::numeric_limits<float>::infinity()) << "∞";
    // Doubles show up to 15 significant digits; 17/27 is computed in float first, so the float's
    // rounding shows as 0,629629611968994.
    QTest::newRow("double, 15 digits")
        << zahltext::doppelt(double(17.0f / 27)) << "0,629629611968994";
    QTest::newRow("double, exponent")
        << zahltext::doppelt(1.86644215855597e15) << "1,86644215855597E+15";
    QTest::newRow("double, tiny") << zahltext::doppelt(0.0009765625) << "0,0009765625";
    // A NaN is written as an empty string.
    QTest::newRow("never nan") << zahltext::doppelt(std::nan("")) << "";
}

void tst_Zahltext::formats() {
    QFETCH(QString, text);
    QFETCH(QString, erwartet);
    QCOMPARE(text, erwartet);
}

// Under the C locale the point is the decimal separator: 3.5 rounds half to even to 4, while 3,5
// is rejected.
void tst_Zahltext::followsTheCLocale() {
    QLocale::setDefault(QLocale::c());
    QCOMPARE(zahltext::einfach(0.6094276f), QStringLiteral("0.6094276"));
    QCOMPARE(zahltext::ganz(1234567), QStringLiteral("1234567"));
    QCOMPARE(zahltext::alsInt16(QStringLiteral("3.5")), std::optional<std::int16_t>(4));
    QCOMPARE(zahltext::alsInt16(QStringLiteral("3,5")), std::optional<std::int16_t>());
}

QTEST_APPLESS_MAIN(tst_Zahltext)
#include "tst_zahltext.moc"
