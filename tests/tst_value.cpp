/*
 * Checks a value type that pairs a number with a unit, through construction, text output,
 * rounding, conversion, sharing, equality and debug output. Functions ending in _data fill tables,
 * and the slot named without that suffix runs once per row. In the construction and conversion
 * tables the work under test happens while the rows are built, so the slot just inspects finished
 * results. Numbers are mostly compared through qFloatDistance with an expected distance of 0,
 * because QCOMPARE on two doubles tolerates small differences. The tests that change the
 * process-wide default locale put it back before they compare anything.
 */
#include "unitcategory.h"
#include "value.h"
#include "value_p.h"

#include <QDebug>
#include <QLocale>
#include <QVariant>
#include <QTest>

#include <cmath>
#include <limits>

using namespace Quantaro;

// Qt Test finds the tests through the private slots, so a new test has to be declared there to
// run. The names and types given to addColumn must match the QFETCH lines of the slot that reads
// the table, otherwise the row aborts at run time.
class tst_Value : public QObject
{
    Q_OBJECT

private slots:
    void invalidValue();
    void construction_data();
    void construction();
    void rendering_data();
    void rendering();
    void renderingFollowsDefaultLocale();
    void nonFiniteFollowsLocale_data();
    void nonFiniteFollowsLocale();
    void round_data();
    void round();
    void roundDetaches();
    void convertTo_data();
    void convertTo();
    void sharing();
    void equality_data();
    void equality();
    void debugStream();
};

void tst_Value::invalidValue()
{
    const Value value;
    QVERIFY(!value.isValid());
    // A distance of 0 demands the same number down to the last bit, except that 0.0 and -0.0 also
    // count as equal.
    QCOMPARE(qFloatDistance(value.number(), 0.0), quint64(0));
    QVERIFY(value.unit().isNull());
    // QCOMPARE treats a null and an empty QString as equal, so this asks for no text without
    // telling the two apart.
    QCOMPARE(value.toString(), QString());
    QCOMPARE(value.toSymbolString(), QString());
    QVERIFY(!value.convertTo(QStringLiteral("kJ")).isValid());
    QVERIFY(!value.convertTo(Kilojoule).isValid());
    // round() changes the object it is called on, so the const value has to be copied first.
    Value copy = value;
    QVERIFY(!copy.round(2).isValid());
}

// Unit ids travel through the table as int and are cast on both sides. Rows that name no existing
// unit expect the number to be dropped to 0.0 as well, not just an invalid flag.
void tst_Value::construction_data()
{
    QTest::addColumn<Value>("value");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<double>("number");
    QTest::addColumn<int>("unit");
    QTest::newRow("by id") << Value(5, Kilojoule) << true << 5.0 << int(Kilojoule);
    QTest::newRow("by name") << Value(5, QStringLiteral("kcal")) << true << 5.0 << int(Kilocalorie);
    QTest::newRow("by synonym") << Value(2, QStringLiteral("kilometers per hour")) << true << 2.0
                                << int(KilometerPerHour);
    QTest::newRow("InvalidUnit") << Value(5, InvalidUnit) << false << 0.0 << int(InvalidUnit);
    // This id is an enumerator, yet the value built from it is as invalid as one built from
    // InvalidUnit. That an id compiles is no proof that a unit stands behind it.
    QTest::newRow("declared id, no unit")
        << Value(5, OuncePerCubicYard) << false << 0.0 << int(InvalidUnit);
    QTest::newRow("id outside every block")
        << Value(5, UnitId(999999)) << false << 0.0 << int(InvalidUnit);
    QTest::newRow("unknown name") << Value(5, QStringLiteral("cubit")) << false << 0.0
                                  << int(InvalidUnit);
    // Name lookup is case-sensitive: "kcal" is accepted above, "KCAL" is not.
    QTest::newRow("other case") << Value(5, QStringLiteral("KCAL")) << false << 0.0
                                << int(InvalidUnit);
    // An empty or null name gives an invalid value here, whereas convertTo() takes an empty name
    // as a request for the default unit.
    QTest::newRow("empty name") << Value(5, QStringLiteral("")) << false << 0.0 << int(InvalidUnit);
    QTest::newRow("null name") << Value(5, QString()) << false << 0.0 << int(InvalidUnit);
    // With a null unit the number is kept, but the value is not valid.
    QTest::newRow("null unit") << Value(5, Unit()) << false << 5.0 << int(InvalidUnit);
    // Validity follows the unit in this case: a NaN with a real unit is still a valid value.
    QTest::newRow("NaN") << Value(qQNaN(), Joule) << true << qQNaN() << int(Joule);
}

void tst_Value::construction()
{
    QFETCH(Value, value);
    QFETCH(bool, valid);
    QFETCH(double, number);
    QFETCH(int, unit);
    QCOMPARE(value.isValid(), valid);
    QCOMPARE(int(value.unit().id()), unit);
    // NaN compares unequal to itself, so it needs its own check.
    if (qIsNaN(number))
        QVERIFY(qIsNaN(value.number()));
    else
        QCOMPARE(qFloatDistance(value.number(), number), quint64(0));
}

// Each row gives the four formatting arguments, then the text with the unit in words and the text
// with its symbol. The words come in three forms: singular for 1 and -1, plural for other whole
// numbers including 0, and a form for reals.
void tst_Value::rendering_data()
{
    QTest::addColumn<Value>("value");
    QTest::addColumn<int>("fieldWidth");
    QTest::addColumn<char>("format");
    QTest::addColumn<int>("precision");
    QTest::addColumn<QChar>("fill");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("symbolText");
    const QChar blank = QLatin1Char(' ');
    QTest::newRow("one: singular") << Value(1, Kilojoule) << 0 << 'g' << -1 << blank
                                   << QStringLiteral("1 kilojoule") << QStringLiteral("1 kJ");
    QTest::newRow("two: plural") << Value(2, Kilojoule) << 0 << 'g' << -1 << blank
                                 << QStringLiteral("2 kilojoules") << QStringLiteral("2 kJ");
    QTest::newRow("zero: plural") << Value(0, Kilojoule) << 0 << 'g' << -1 << blank
                                  << QStringLiteral("0 kilojoules") << QStringLiteral("0 kJ");
    QTest::newRow("minus one") << Value(-1, Kilojoule) << 0 << 'g' << -1 << blank
                               << QStringLiteral("-1 kilojoule") << QStringLiteral("-1 kJ");
    QTest::newRow("real") << Value(9.1415, Kilojoule) << 0 << 'g' << -1 << blank
                          << QStringLiteral("9.1415 kilojoules") << QStringLiteral("9.1415 kJ");
    // Whole by value, even when printed with decimals: the integer format decides the words.
    QTest::newRow("whole, fixed") << Value(1, Kilojoule) << 0 << 'f' << 2 << blank
                                  << QStringLiteral("1.00 kilojoule") << QStringLiteral("1.00 kJ");
    // With 'g' the precision counts significant digits, not decimals: 1.1942295... becomes 1.19423
    // with the default and 1.19 with precision 3.
    QTest::newRow("default precision is six digits")
        << Value(5000 / 4186.8, Kilocalorie) << 0 << 'g' << -1 << blank
        << QStringLiteral("1.19423 kilocalories") << QStringLiteral("1.19423 kcal");
    QTest::newRow("precision") << Value(5000 / 4186.8, Kilocalorie) << 0 << 'g' << 3 << blank
                               << QStringLiteral("1.19 kilocalories")
                               << QStringLiteral("1.19 kcal");
    // The field width covers the number alone, not the unit: "2.5" has three characters, so width
    // 6 puts three blanks before it.
    QTest::newRow("field width") << Value(2.5, Kilojoule) << 6 << 'g' << -1 << blank
                                 << QStringLiteral("   2.5 kilojoules")
                                 << QStringLiteral("   2.5 kJ");
    QTest::newRow("fill") << Value(2.5, Kilojoule) << 6 << 'f' << 1 << QChar(QLatin1Char('0'))
                          << QStringLiteral("0002.5 kilojoules") << QStringLiteral("0002.5 kJ");
    // A negative width pads on the right of the number, so the fill lands between the number and
    // the unit.
    QTest::newRow("left aligned") << Value(2.5, Kilojoule) << -6 << 'g' << -1
                                  << QChar(QLatin1Char('_')) << QStringLiteral("2.5___ kilojoules")
                                  << QStringLiteral("2.5___ kJ");
    QTest::newRow("exponent") << Value(1.5e-30, Joule) << 0 << 'e' << 2 << blank
                              << QStringLiteral("1.50e-30 joules") << QStringLiteral("1.50e-30 J");
    // The position of the number belongs to the long form of the unit. The symbol text still puts
    // the number first.
    QTest::newRow("number after the word") << Value(2, Mach) << 0 << 'g' << -1 << blank
                                           << QStringLiteral("Mach 2") << QStringLiteral("2 Ma");
    // For this unit the whole-number plural is "erg" and the real form is "ergs", so the output
    // shows which form was picked: 3 gives "3 erg" and 3.5 gives "3.5 ergs".
    QTest::newRow("erg's plural") << Value(3, Erg) << 0 << 'g' << -1 << blank
                                  << QStringLiteral("3 erg") << QStringLiteral("3 Erg");
    QTest::newRow("erg's real") << Value(3.5, Erg) << 0 << 'g' << -1 << blank
                                << QStringLiteral("3.5 ergs") << QStringLiteral("3.5 Erg");
    QTest::newRow("largest qint64 range")
        << Value(-9223372036854775808.0, Joule) << 0 << 'g' << -1 << blank
        << QStringLiteral("-9.22337e+18 joules") << QStringLiteral("-9.22337e+18 J");
    // The erg's plural integer form ("%1 erg") tells the two formats apart at the edges.
    QTest::newRow("-2^63 is whole")
        << Value(-9223372036854775808.0, Erg) << 0 << 'g' << -1 << blank
        << QStringLiteral("-9.22337e+18 erg") << QStringLiteral("-9.22337e+18 Erg");
    // Doubles just below 2^63 are 1024 apart, so 2^63 - 1024 = 9223372036854774784 is the largest
    // one that fits in a qint64.
    QTest::newRow("below 2^63 is whole")
        << Value(9223372036854774784.0, Erg) << 0 << 'g' << -1 << blank
        << QStringLiteral("9.22337e+18 erg") << QStringLiteral("9.22337e+18 Erg");
    // 2^63 is a whole number but gets the real form, so the upper bound is exclusive while -2^63
    // is included. In C++ casting a double outside the qint64 range is undefined, so the range has
    // to be settled before such a cast.
    QTest::newRow("2^63 is past qint64")
        << Value(9223372036854775808.0, Erg) << 0 << 'g' << -1 << blank
        << QStringLiteral("9.22337e+18 ergs") << QStringLiteral("9.22337e+18 Erg");
    QTest::newRow("infinity") << Value(qInf(), Joule) << 0 << 'g' << -1 << blank
                              << QStringLiteral("inf joules") << QStringLiteral("inf J");
    QTest::newRow("NaN") << Value(qQNaN(), Joule) << 0 << 'g' << -1 << blank
                         << QStringLiteral("nan joules") << QStringLiteral("nan J");
    // An invalid value gives no text at all; the width of 6 does not turn into six blanks.
    QTest::newRow("invalid") << Value() << 6 << 'f' << 2 << blank << QString() << QString();
}

void tst_Value::rendering()
{
    QFETCH(Value, value);
    QFETCH(int, fieldWidth);
    QFETCH(char, format);
    QFETCH(int, precision);
    QFETCH(QChar, fill);
    QFETCH(QString, text);
    QFETCH(QString, symbolText);
    QCOMPARE(value.toString(fieldWidth, format, precision, fill), text);
    QCOMPARE(value.toSymbolString(fieldWidth, format, precision, fill), symbolText);
    // Rows that use these four settings are rendered again without arguments, which pins them as
    // the defaults of both functions.
    if (fieldWidth == 0 && format == 'g' && precision == -1 && fill == QLatin1Char(' ')) {
        QCOMPARE(value.toString(), text);
        QCOMPARE(value.toSymbolString(), symbolText);
    }
}

void tst_Value::renderingFollowsDefaultLocale()
{
    // A default-constructed QLocale captures the default in force at this moment, which is what
    // gets restored below.
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const QString text = Value(1234.5, Kilojoule).toString();
    const QString symbolText = Value(0.25, Kilojoule).toSymbolString();
    // A failing QCOMPARE returns from the function at once. Restoring the locale before the checks
    // keeps a failure here from leaving German formatting on for later tests.
    QLocale::setDefault(saved);
    // The locale governs the digits, with '.' between groups and ',' before the decimals, while
    // the unit word stays as it is.
    QCOMPARE(text, QStringLiteral("1.234,5 kilojoules"));
    QCOMPARE(symbolText, QStringLiteral("0,25 kJ"));
}

void tst_Value::nonFiniteFollowsLocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<double>("number");
    // Swedish writes its minus sign as U+2212, the others as '-'.
    for (const char *locale : {"C", "de", "de_DE", "sv_SE", "ar_EG"}) {
        // Row names are built from the locale, so the fifteen rows, five locales with three
        // numbers each, can be told apart in a report.
        QTest::addRow("%s inf", locale) << QString::fromLatin1(locale) << qInf();
        QTest::addRow("%s -inf", locale) << QString::fromLatin1(locale) << -qInf();
        QTest::addRow("%s nan", locale) << QString::fromLatin1(locale) << qQNaN();
    }
}

// Infinities and NaN are written as the default locale writes them, not as fixed text.
void tst_Value::nonFiniteFollowsLocale()
{
    QFETCH(QString, locale);
    QFETCH(double, number);
    const QLocale saved;
    QLocale::setDefault(QLocale(locale));
    // Made after setDefault(), so it is the locale under test. The expected strings come from it
    // rather than from literals, so they follow whatever Qt's locale data says.
    const QLocale current;
    const Value value(number, Joule);
    // Rendering has to happen before the saved locale is restored, since the text depends on the
    // default at the time of the call.
    const QString text = value.toString();
    const QString symbolText = value.toSymbolString();
    const QString exponent = value.toSymbolString(0, 'e', 3);
    const QString fixed = value.toString(0, 'f', 2);
    const QString expected = current.toString(number);
    const QString expectedExponent = current.toString(number, 'e', 3);
    const QString expectedFixed = current.toString(number, 'f', 2);
    QLocale::setDefault(saved);
    QCOMPARE(text, expected + QLatin1String(" joules"));
    QCOMPARE(symbolText, expected + QLatin1String(" J"));
    QCOMPARE(exponent, expectedExponent + QLatin1String(" J"));
    QCOMPARE(fixed, expectedFixed + QLatin1String(" joules"));
}

// Expected results are decimal literals compared exactly, so rounding must yield the double
// nearest to the decimal result. Being one step beside 1.23 would fail.
void tst_Value::round_data()
{
    QTest::addColumn<double>("number");
    QTest::addColumn<uint>("decimals");
    QTest::addColumn<double>("expected");
    QTest::newRow("two decimals") << 1.23456 << 2u << 1.23;
    QTest::newRow("up") << 1.235001 << 2u << 1.24;
    // 2.675 is stored as 2.67499999999999982236431605997495353221893310546875.
    QTest::newRow("stored below the half") << 2.675 << 2u << 2.67;
    // Ties that a double stores exactly go to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4,
    // where std::round(2.5) would give 3.
    QTest::newRow("exact tie to even, down") << 2.5 << 0u << 2.0;
    QTest::newRow("exact tie to even, up") << 3.5 << 0u << 4.0;
    QTest::newRow("negative") << -1.23456 << 3u << -1.235;
    QTest::newRow("no decimals") << 1234.56 << 0u << 1235.0;
    // Doubles of magnitude 2^52 or more have no fractional part, so a value this large must come
    // back unchanged.
    QTest::newRow("large") << 1e300 << 2u << 1e300;
    QTest::newRow("tiny to zero") << 1e-300 << 5u << 0.0;
    // The first nonzero digit of this number, the smallest positive double, sits at the 324th
    // decimal, so 400 decimals must keep it. Scaling by 10^400 cannot do this, as that power
    // overflows a double to infinity.
    QTest::newRow("denormal kept at 400 decimals") << 5e-324 << 400u << 5e-324;
    // A double has no significant digit past the 1074th decimal, and none that a count of
    // decimals at or beyond 341 can drop; counts past INT_MAX must not wrap around.
    QTest::newRow("denormal at 340 decimals") << 5e-324 << 340u << 5e-324;
    QTest::newRow("denormal at 341 decimals") << 5e-324 << 341u << 5e-324;
    QTest::newRow("denormal at 1074 decimals") << 5e-324 << 1074u << 5e-324;
    QTest::newRow("denormal at 1075 decimals") << 5e-324 << 1075u << 5e-324;
    QTest::newRow("denormal at INT_MAX decimals") << 5e-324 << 2147483647u << 5e-324;
    QTest::newRow("denormal at INT_MAX + 1 decimals") << 5e-324 << 2147483648u << 5e-324;
    QTest::newRow("denormal at 4000000000 decimals") << 5e-324 << 4000000000u << 5e-324;
    QTest::newRow("negative denormal at 4000000000 decimals") << -5e-324 << 4000000000u << -5e-324;
    QTest::newRow("largest double at 340 decimals")
        << std::numeric_limits<double>::max() << 340u << std::numeric_limits<double>::max();
    QTest::newRow("smallest normal at 4000000000 decimals")
        << std::numeric_limits<double>::min() << 4000000000u << std::numeric_limits<double>::min();
    // The stored 0.1 ends after 55 decimals, so rounding at 340 has nothing to remove and must
    // return the same double.
    QTest::newRow("many decimals") << 0.1 << 340u << 0.1;
    QTest::newRow("infinity") << qInf() << 2u << qInf();
    QTest::newRow("largest decimals") << 1.23456 << 4294967295u << 1.23456;
}

void tst_Value::round()
{
    QFETCH(double, number);
    QFETCH(uint, decimals);
    QFETCH(double, expected);
    Value value(number, Joule);
    // The returned reference must be the object itself, not a copy, which the comparison of
    // addresses checks.
    Value &same = value.round(decimals);
    QCOMPARE(&same, &value);
    QCOMPARE(qFloatDistance(value.number(), expected), quint64(0));
    QCOMPARE(value.unit().id(), Joule);
}

void tst_Value::roundDetaches()
{
    const Value original(1.23456, Joule);
    Value copy = original;
    // Rounding a copy must leave the value it was copied from untouched, whether or not the two
    // shared data until then.
    copy.round(1);
    QCOMPARE(qFloatDistance(copy.number(), 1.2), quint64(0));
    QCOMPARE(qFloatDistance(original.number(), 1.23456), quint64(0));
    Value nan(qQNaN(), Joule);
    QVERIFY(qIsNaN(nan.round(2).number()));
    // Rounds to zero and keeps its sign, as std::round(-0.4) does.
    Value negativeZero(-0.0001, Joule);
    const qreal rounded = negativeZero.round(2).number();
    QVERIFY(rounded == 0.0);
    // -0.0 == 0.0 is true, so the comparison above cannot see the sign; signbit can.
    QVERIFY(std::signbit(rounded));
}

// The expected numbers repeat the arithmetic by way of the base unit: 90 ms times 0.001 is 0.09 s,
// and divided by 60 it is 0.0015 min. They are compared exactly, so the order of the operations
// matters; a shortcut factor could differ in the last bit.
void tst_Value::convertTo_data()
{
    QTest::addColumn<Value>("result");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("unit");
    QTest::addColumn<double>("number");
    const Value ms(90, Millisecond);
    QTest::newRow("by name, stays in time")
        << ms.convertTo(QStringLiteral("ms")) << true << int(Millisecond) << 90 * 0.001 / 0.001;
    QTest::newRow("by name") << ms.convertTo(QStringLiteral("s")) << true << int(Second)
                             << 90 * 0.001;
    QTest::newRow("by id") << ms.convertTo(Minute) << true << int(Minute) << 90 * 0.001 / 60.0;
    QTest::newRow("by unit") << ms.convertTo(Value(0, Hour).unit()) << true << int(Hour)
                             << 90 * 0.001 / 3600.0;
    // Seconds are the default unit of the time category here, and the number is converted to them,
    // not just relabelled.
    QTest::newRow("empty name: default unit")
        << ms.convertTo(QString()) << true << int(Second) << 90 * 0.001;
    // A failed conversion, whether asked for by name, id or unit, gives an invalid value with
    // number 0.0. The original 90 is not carried over.
    QTest::newRow("name of another category")
        << ms.convertTo(QStringLiteral("km/h")) << false << int(InvalidUnit) << 0.0;
    QTest::newRow("id of another category")
        << ms.convertTo(Kilojoule) << false << int(InvalidUnit) << 0.0;
    QTest::newRow("unit of another category")
        << ms.convertTo(Value(1, Joule).unit()) << false << int(InvalidUnit) << 0.0;
    QTest::newRow("missing id") << ms.convertTo(InvalidUnit) << false << int(InvalidUnit) << 0.0;
    QTest::newRow("missing name") << ms.convertTo(QStringLiteral("fortnight")) << false
                                  << int(InvalidUnit) << 0.0;
    QTest::newRow("null unit") << ms.convertTo(Unit()) << false << int(InvalidUnit) << 0.0;
    // Temperatures as points on their scales: the ice point in kelvins, absolute zero, and
    // none below it.
    QTest::newRow("32 F in K") << Value(32, Fahrenheit).convertTo(Kelvin) << true << int(Kelvin)
                               << 273.15;
    QTest::newRow("-459.67 F in K")
        << Value(-459.67, Fahrenheit).convertTo(QStringLiteral("K")) << true << int(Kelvin) << 0.0;
    QTest::newRow("-500 C in K") << Value(-500, Celsius).convertTo(Kelvin) << false
                                 << int(InvalidUnit) << 0.0;
    // Converting to the unit the value already has is refused too, so the limit at absolute zero
    // is checked even when no arithmetic seems needed.
    QTest::newRow("-500 C in C") << Value(-500, Celsius).convertTo(QStringLiteral("C")) << false
                                 << int(InvalidUnit) << 0.0;
}

// The conversion already ran while the table was built; this checks its outcome, and that a failed
// one renders as empty text.
void tst_Value::convertTo()
{
    QFETCH(Value, result);
    QFETCH(bool, valid);
    QFETCH(int, unit);
    QFETCH(double, number);
    QCOMPARE(result.isValid(), valid);
    QCOMPARE(int(result.unit().id()), unit);
    QCOMPARE(qFloatDistance(result.number(), number), quint64(0));
    if (!valid)
        QCOMPARE(result.toSymbolString(), QString());
}

void tst_Value::sharing()
{
    Value a(1.5, Joule);
    Value b = a;
    QCOMPARE(qFloatDistance(b.number(), 1.5), quint64(0));
    // Giving b a new value must not reach a, although b began as a copy of it.
    b = Value(2.5, Kilojoule);
    QCOMPARE(qFloatDistance(a.number(), 1.5), quint64(0));
    QCOMPARE(a.unit().id(), Joule);
    Value moved = std::move(b);
    QCOMPARE(moved.unit().id(), Kilojoule);
    // The unqualified call finds the swap that belongs to the type through argument-dependent
    // lookup. Afterwards a holds 2.5 kJ, which the QVariant round trip below relies on.
    swap(a, moved);
    QCOMPARE(a.unit().id(), Kilojoule);
    QCOMPARE(moved.unit().id(), Joule);
    QVariant variant = QVariant::fromValue(a);
    QCOMPARE(qFloatDistance(variant.value<Value>().number(), 2.5), quint64(0));

    // Move assignment exchanges the two values' data.
    Value x(1.0, Joule);
    Value y(2.0, Kilojoule);
    x = std::move(y);
    QCOMPARE(qFloatDistance(x.number(), 2.0), quint64(0));
    QCOMPARE(x.unit().id(), Kilojoule);
    // The old contents of x, 1.0 J, end up in y rather than being dropped by the assignment.
    QCOMPARE(qFloatDistance(y.number(), 1.0), quint64(0));
    QCOMPARE(y.unit().id(), Joule);
    Value constructed(std::move(x));
    QCOMPARE(qFloatDistance(constructed.number(), 2.0), quint64(0));
    // A moved-from value still answers, and takes a new value.
    QCOMPARE(x.toSymbolString().isNull(), !x.isValid());
    x = Value(3.0, Joule);
    QCOMPARE(qFloatDistance(x.number(), 3.0), quint64(0));
}

void tst_Value::equality_data()
{
    QTest::addColumn<Value>("a");
    QTest::addColumn<Value>("b");
    QTest::addColumn<bool>("equal");
    QTest::newRow("made apart") << Value(5, Kilojoule) << Value(5, QStringLiteral("kJ")) << true;
    // The second number is the next double after 5. QCOMPARE on the bare doubles would accept the
    // pair, but operator== must not.
    QTest::newRow("other number") << Value(5, Kilojoule) << Value(5.000000000000001, Kilojoule)
                                  << false;
    QTest::newRow("other unit") << Value(5, Kilojoule) << Value(5, Joule) << false;
    QTest::newRow("zero and minus zero") << Value(0.0, Joule) << Value(-0.0, Joule) << true;
    QTest::newRow("NaN") << Value(qQNaN(), Joule) << Value(qQNaN(), Joule) << false;
    // Value(5, InvalidUnit) drops its 5, so both sides hold 0 and no unit.
    QTest::newRow("both invalid") << Value() << Value(5, InvalidUnit) << true;
    // Both numbers are 0 here, so the unit alone makes the difference.
    QTest::newRow("invalid and valid") << Value() << Value(0, Joule) << false;
}

void tst_Value::equality()
{
    QFETCH(Value, a);
    QFETCH(Value, b);
    QFETCH(bool, equal);
    QCOMPARE(a == b, equal);
    // Equality must hold in both directions, and != must be its exact opposite, for NaN too.
    QCOMPARE(b == a, equal);
    QCOMPARE(a != b, !equal);
    // A QVariant compares what it holds the same way.
    QCOMPARE(QVariant::fromValue(a) == QVariant::fromValue(b), equal);
    QCOMPARE(QVariant::fromValue(a).value<Value>() == b, equal);
}

void tst_Value::debugStream()
{
    QString text;
    // The temporary QDebug writes its output to the string by the time it is destroyed at the end
    // of this statement, so text is complete on the next line. It puts spaces between items, which
    // is why the result is trimmed.
    QDebug(&text) << Value(5, Kilojoule) << Value() << Kilojoule << EnergyCategory;
    QCOMPARE(text.trimmed(),
             QStringLiteral("Quantaro::Value(5, \"kJ\") Quantaro::Value() "
                            "Quantaro::Kilojoule Quantaro::EnergyCategory"));
    QString viaVariant;
    // A QVariant prints its contents through the type's own debug operator, inside its own
    // wrapper.
    QDebug(&viaVariant) << QVariant::fromValue(Value(2.5, Joule));
    QCOMPARE(viaVariant.trimmed(),
             QStringLiteral("QVariant(Quantaro::Value, Quantaro::Value(2.5, \"J\"))"));
}

// Runs the tests without creating an application object, so tests added here cannot count on one
// or on its event loop. The moc include below is needed because a class with Q_OBJECT is defined
// in this source file.
QTEST_APPLESS_MAIN(tst_Value)
#include "tst_value.moc"
