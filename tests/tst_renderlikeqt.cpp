/*
 * Compares numberText and formatText with what QString::arg gives for the same input, so the
 * expected text comes from Qt at run time. The numbers test sets its row's default locale, renders
 * a grid of values, precisions and widths on both sides, adds a generated sweep for the format
 * 'g', and reports the mismatches together at its end. The formats test puts ready-made strings
 * into patterns. The default locale is the state shared between rows, which cleanup resets.
 */
#include "unit_p.h"

#include <QLocale>
#include <QTest>
#include <QVector>

#include <cmath>
#include <limits>

using namespace Quantaro;

// Rendering side by side with QString::arg, which it must match byte for byte: the numbers
// in the same default locale, and the formats with the rendered number and symbol.
class tst_RenderLikeQt : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void numbers_data();
    void numbers();
    void formats_data();
    void formats();
};

void tst_RenderLikeQt::cleanup()
{
    // Runs after each data row. QLocale::setDefault is process-wide, so without this the locale of
    // the last row would carry over into the tests that follow.
    QLocale::setDefault(QLocale::system());
}

void tst_RenderLikeQt::numbers_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<char>("format");
    const char *const locales[]
        = {"C", "en_US", "en_GB", "de_DE", "fr_FR", "ar_EG", "hi_IN", "fa_IR", "de_CH"};
    for (const char *locale : locales) {
        for (char format : {'g', 'f', 'e', 'G', 'E'}) {
            // Named without a format string: gcc's -Wformat-overflow cannot see that the
            // table's pointers are never null, and fails a Release build with -Werror.
            const QByteArray name = QByteArray(locale) + ' ' + format;
            QTest::newRow(name.constData()) << QString::fromLatin1(locale) << format;
        }
    }
    QTest::newRow("system g") << QString() << 'g';
}

void tst_RenderLikeQt::numbers()
{
    QFETCH(QString, locale);
    QFETCH(char, format);
    // %L1 reads the default locale and numberText is passed none, so this has to come before
    // either side renders.
    QLocale::setDefault(locale.isEmpty() ? QLocale::system() : QLocale(locale));

    constexpr double infinity = std::numeric_limits<double>::infinity();
    // With 'g' and the default six digits, 999999 stays as it is while 999999.5 rounds up into
    // exponent form, and 0.0001 stays decimal while 0.00001 takes an exponent. 9007199254740993 is
    // 2^53 + 1, which no double holds, so it is stored as 9007199254740992.
    const double values[] = {0.0,
                             -0.0,
                             std::numeric_limits<double>::denorm_min(),
                             -2.2250738585072009e-308,
                             1e-310,
                             std::numeric_limits<double>::min(),
                             1e300,
                             -1e300,
                             std::numeric_limits<double>::max(),
                             infinity,
                             -infinity,
                             std::numeric_limits<double>::quiet_NaN(),
                             1,
                             -1,
                             2,
                             42,
                             100,
                             999,
                             1000,
                             -1000,
                             1234.5,
                             12345,
                             123456,
                             -123456,
                             999999,
                             999999.5,
                             1e6,
                             1234567,
                             1e21,
                             9007199254740993.0,
                             0.1,
                             0.5,
                             0.0001,
                             0.00001,
                             0.000123456,
                             1e-5,
                             1.19423,
                             2.5,
                             5000 / 4186.8,
                             -3.14159265358979,
                             123.456,
                             999.9996,
                             99999.95,
                             0.30000000000000004,
                             6.02214076e23,
                             -1.602176634e-19};
    const int precisions[] = {-1, 0, 1, 6, 17, 30};
    struct Width
    {
        int width;
        char fill;
    };
    // A positive width pads on the left, a negative one on the right: in the C locale 42 becomes
    // "****42" for 6 and "42****" for -6 with '*'. The fill '0' is tried apart because
    // QString::arg pads numbers with the locale's own zero then.
    const Width widths[]
        = {{0, ' '}, {6, ' '}, {-6, ' '}, {6, '*'}, {-6, '*'}, {6, '0'}, {-6, '0'}};

    QStringList differences;
    for (double value : values) {
        for (int precision : precisions) {
            for (const Width &width : widths) {
                const QChar fill = QLatin1Char(width.fill);
                // -0.0 == 0 holds, so negative zero is expected to read like plain 0.0, while
                // numberText still gets -0.0 and has to drop the sign itself.
                const QString expected = QStringLiteral("%L1").arg(
                    value == 0 ? 0.0 : value, width.width, format, precision, fill);
                const QString actual = numberText(value, width.width, format, precision, fill);
                if (actual != expected) {
                    differences << QStringLiteral(
                                       "%1 (precision %2, width %3 '%4'): \"%5\", Qt \"%6\"")
                                       .arg(QString::number(value, 'g', 17))
                                       .arg(precision)
                                       .arg(width.width)
                                       .arg(fill)
                                       .arg(actual, expected);
                }
            }
        }
    }
    // The default rendering over the whole range, near the ties and powers of ten included.
    if (format == 'g') {
        // A fixed seed repeats the same sweep on each run. It must not be zero, as shifts and
        // exclusive ors would then yield nothing but zeros.
        quint64 state = 0x9e3779b97f4a7c15ULL;
        const auto next = [&state] {
            state ^= state << 13;
            state ^= state >> 7;
            state ^= state << 17;
            return state;
        };
        QVector<double> sweep;
        for (int i = 0; i < 20000; ++i) {
            // The upper 53 bits over 2^53 give an exact fraction below 1. Adding 0.5 and scaling
            // by 10^-24 to 10^23 spreads the values over many magnitudes.
            const double mantissa = double(next() >> 11) / double(1ULL << 53);
            const int exponent = int(next() % 48) - 24;
            sweep << (mantissa + 0.5) * std::pow(10.0, exponent) * (i % 2 ? -1 : 1);
        }
        // Where digits has six places, the added half is a tie for the default precision: 100698
        // at exponent 6 gives 100698.5, midway between 100698 and 100699.
        for (int digits = 1; digits <= 999999; digits += 997) {
            for (int exponent = -8; exponent <= 17; ++exponent) {
                const double scale = std::pow(10.0, exponent - 6);
                sweep << (digits + 0.5) * scale << digits * scale
                      << std::nextafter(digits * scale, 0.0);
            }
        }
        // 0.9999995 of a power is the tie between 0.999999 and 1.00000, where rounding up carries
        // into the next power of ten; 0.99999949999 lies just under it.
        for (int exponent = -8; exponent <= 17; ++exponent) {
            const double power = std::pow(10.0, exponent);
            sweep << power << std::nextafter(power, 0.0) << std::nextafter(power, 1e300)
                  << power * 0.9999995 << power * 0.99999949999;
        }
        for (double value : qAsConst(sweep)) {
            const QString expected = QStringLiteral("%L1").arg(value, 0, 'g', -1, QLatin1Char(' '));
            const QString actual = numberText(value, 0, 'g', -1, QLatin1Char(' '));
            if (actual != expected && differences.size() < 20) {
                differences << QStringLiteral("%1: \"%2\", Qt \"%3\"")
                                   .arg(QString::number(value, 'g', 17), actual, expected);
            }
        }
    }
    // Checked once after the loops, since a failing check inside them would leave the function at
    // the first mismatch.
    QVERIFY2(differences.isEmpty(), qPrintable(differences.join(QLatin1Char('\n'))));
}

void tst_RenderLikeQt::formats_data()
{
    QTest::addColumn<QString>("pattern");
    // Qt ranks the markers instead of taking their numbers literally: for "%3 %1" the arguments
    // "5" and "kJ" give "kJ 5", and with one argument the %3 stays.
    const char *const patterns[] = {"%1 kilojoules",
                                    "%1 %2",
                                    "%2 %1",
                                    "%1%2",
                                    "%1",
                                    "",
                                    "no placeholder",
                                    "%1 %1",
                                    "%L1 units",
                                    "%11 units",
                                    "%1\u0663 units",
                                    "100% %1",
                                    "%3 %1",
                                    "%2",
                                    "%1 %3",
                                    "% %1",
                                    "%",
                                    "%1%",
                                    "%2 %2",
                                    "%1 %2 %1",
                                    "%0 %1",
                                    "\u00b5%1 %2\u00b2",
                                    "%12 %1"};
    for (const char *pattern : patterns)
        QTest::newRow(pattern) << QString::fromUtf8(pattern);
    QTest::newRow("null") << QString();
}

void tst_RenderLikeQt::formats()
{
    QFETCH(QString, pattern);
    // Arguments that look like markers show whether inserted text is scanned again. "%1 %2" with
    // "%2" and "µm" must give "%2 µm"; two chained arg calls would give "µm µm".
    const QString arguments[][2] = {{QStringLiteral("5"), QStringLiteral("kJ")},
                                    {QStringLiteral("-1.5e+06"), QStringLiteral("%1")},
                                    {QString(), QString()},
                                    {QStringLiteral("%2"), QStringLiteral("\u00b5m")}};
    for (const auto &argument : arguments) {
        QCOMPARE(formatText(pattern, argument[0]), pattern.arg(argument[0]));
        QCOMPARE(formatText(pattern, argument[0], argument[1]),
                 pattern.arg(argument[0], argument[1]));
    }
}

QTEST_APPLESS_MAIN(tst_RenderLikeQt)
#include "tst_renderlikeqt.moc"
