/*
 * Tests the time category from Time::makeCategory(), which joins the prefixed seconds from yotta
 * to yocto with minutes, hours, days, weeks and three kinds of year. The expected rows for the
 * seconds are generated by a UnitTable helper and the rest are written out. Lookup rows
 * concentrate on short strings that differ by one letter or by case, and conversion rows on steps
 * between units that are not the default. As the class has no fields, each test works from what
 * the factory returns to it.
 */
#include "time_p.h"
#include "unittable.h"

#include <QTest>

using namespace Quantaro;

// All slots but table() and allUnits() come in pairs: Qt Test calls the _data slot first and then
// its partner once for each row it added. Here independentCalls() is part of such a pair too.
class tst_Time : public QObject
{
    Q_OBJECT

private slots:
    void table();
    void allUnits();
    void lookup_data();
    void lookup();
    void convert_data();
    void convert();
    void reference_data();
    void reference();
    void independentCalls_data();
    void independentCalls();
};

void tst_Time::table()
{
    using namespace UnitTable;
    // Builds the rows of the prefixed seconds from the singular, the plural and the symbol, with
    // Yottasecond as the first id. The units after the seconds follow no such pattern and are
    // added by hand below.
    QVector<Row> rows = prefixedRun(Yottasecond, QStringLiteral("second"),
                                    QStringLiteral("seconds"), QStringLiteral("s"));
    // Microsecond needs its own list because it accepts the ASCII form us besides the micro sign.
    // The row is changed in place, and before rows grows: appending may move the vector's
    // contents, so a reference into it must not be kept across the += below.
    rowOf(rows, Microsecond).synonyms = QStringLiteral("microsecond;microseconds;\u00b5s;us");
    // Multipliers are in seconds. The three years differ in length: 365.25 days for the Julian
    // year (31557600 s), 366 for the leap year (31622400 s) and 365 for the plain year (31536000
    // s). Week and leap year have symbols, w and lpy, that are not among their synonyms, which
    // lookup_data() relies on.
    rows += {
        {Minute, 60.0, Common, QStringLiteral("min"), QStringLiteral("minutes"),
         QStringLiteral("minute;minutes;min"), QStringLiteral("%1 minutes"),
         QStringLiteral("%1 minute"), QStringLiteral("%1 minutes")},
        {Hour, 3600.0, Common, QStringLiteral("h"), QStringLiteral("hours"),
         QStringLiteral("hour;hours;h"), QStringLiteral("%1 hours"), QStringLiteral("%1 hour"),
         QStringLiteral("%1 hours")},
        {Day, 86400.0, Common, QStringLiteral("d"), QStringLiteral("days"),
         QStringLiteral("day;days;d"), QStringLiteral("%1 days"), QStringLiteral("%1 day"),
         QStringLiteral("%1 days")},
        {Week, 604800.0, Common, QStringLiteral("w"), QStringLiteral("weeks"),
         QStringLiteral("week;weeks"), QStringLiteral("%1 weeks"), QStringLiteral("%1 week"),
         QStringLiteral("%1 weeks")},
        {JulianYear, 31557600.0, Listed, QStringLiteral("a"), QStringLiteral("Julian years"),
         QStringLiteral("Julian year;Julian years;a"), QStringLiteral("%1 Julian years"),
         QStringLiteral("%1 Julian year"), QStringLiteral("%1 Julian years")},
        {LeapYear, 31622400.0, Listed, QStringLiteral("lpy"), QStringLiteral("leap years"),
         QStringLiteral("leap year;leap years"), QStringLiteral("%1 leap years"),
         QStringLiteral("%1 leap year"), QStringLiteral("%1 leap years")},
        {Year, 31536000.0, Common, QStringLiteral("y"), QStringLiteral("year"),
         QStringLiteral("year;years;y"), QStringLiteral("%1 year"), QStringLiteral("%1 year"),
         QStringLiteral("%1 years")},
    };
    QVERIFY(compare(Time::makeCategory(), rows, "%1 value, %2 unit symbol (time)"));
}

void tst_Time::allUnits()
{
    // Only the number of strings is checked, so a misspelt synonym is left to table() to catch.
    // The seven units written out there have 19 synonyms, which leaves 64 for the seconds: 21
    // units with three each, plus the extra us. Adding or removing a synonym means changing this
    // number.
    QCOMPARE(Time::makeCategory().allUnits().size(), 83);
}

void tst_Time::lookup_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("expected"); // a UnitId, or InvalidUnit for "no match"
    // Case alone separates milli from mega, and in the rows below pico from peta, zepto from zetta
    // and yocto from yotta. A lookup that ignored case would mix up units many powers of ten
    // apart.
    QTest::newRow("ms") << QStringLiteral("ms") << int(Millisecond);
    QTest::newRow("Ms") << QStringLiteral("Ms") << int(Megasecond);
    // Matches neither ms nor Ms, so it must give nothing and not the nearest unit.
    QTest::newRow("MS") << QStringLiteral("MS") << int(InvalidUnit);
    QTest::newRow("ps") << QStringLiteral("ps") << int(Picosecond);
    QTest::newRow("Ps") << QStringLiteral("Ps") << int(Petasecond);
    QTest::newRow("zs") << QStringLiteral("zs") << int(Zeptosecond);
    QTest::newRow("Zs") << QStringLiteral("Zs") << int(Zettasecond);
    QTest::newRow("ys") << QStringLiteral("ys") << int(Yoctosecond);
    QTest::newRow("Ys") << QStringLiteral("Ys") << int(Yottasecond);
    QTest::newRow("us") << QStringLiteral("us") << int(Microsecond);
    // The micro sign U+00B5 and the Greek letter U+03BC look alike but are different characters.
    // Only the first is in the synonyms, so the next row expects no match.
    QTest::newRow("micro sign") << QStringLiteral("\u00b5s") << int(Microsecond);
    QTest::newRow("greek mu") << QStringLiteral("\u03bcs") << int(InvalidUnit);
    // The symbol of the week, but not one of its synonyms, so only the written-out week and weeks
    // are found; lpy below behaves in the same way.
    QTest::newRow("w") << QStringLiteral("w") << int(InvalidUnit);
    QTest::newRow("week") << QStringLiteral("week") << int(Week);
    QTest::newRow("weeks") << QStringLiteral("weeks") << int(Week);
    QTest::newRow("lpy") << QStringLiteral("lpy") << int(InvalidUnit);
    QTest::newRow("leap year") << QStringLiteral("leap year") << int(LeapYear);
    QTest::newRow("leap years") << QStringLiteral("leap years") << int(LeapYear);
    // Here the symbol is a synonym as well, so it matches the Julian year, while the plain year is
    // reached by y. The next row makes sure that a followed by s is read as attosecond.
    QTest::newRow("a") << QStringLiteral("a") << int(JulianYear);
    QTest::newRow("as") << QStringLiteral("as") << int(Attosecond);
    // The strings d, ds and das each begin with the one before, so these rows show that lookup
    // takes the whole string and not a prefix of it.
    QTest::newRow("d") << QStringLiteral("d") << int(Day);
    QTest::newRow("ds") << QStringLiteral("ds") << int(Decisecond);
    QTest::newRow("das") << QStringLiteral("das") << int(Decasecond);
    QTest::newRow("decaseconds") << QStringLiteral("decaseconds") << int(Decasecond);
    QTest::newRow("h") << QStringLiteral("h") << int(Hour);
    QTest::newRow("hs") << QStringLiteral("hs") << int(Hectosecond);
    QTest::newRow("hectoseconds") << QStringLiteral("hectoseconds") << int(Hectosecond);
    QTest::newRow("min") << QStringLiteral("min") << int(Minute);
    QTest::newRow("Julian year") << QStringLiteral("Julian year") << int(JulianYear);
    // Names are case-sensitive too: the capital J is required.
    QTest::newRow("julian year") << QStringLiteral("julian year") << int(InvalidUnit);
    QTest::newRow("y") << QStringLiteral("y") << int(Year);
    QTest::newRow("year") << QStringLiteral("year") << int(Year);
    QTest::newRow("years") << QStringLiteral("years") << int(Year);
    QTest::newRow("s") << QStringLiteral("s") << int(Second);
    QTest::newRow("null") << QString() << int(InvalidUnit);
    QTest::newRow("empty") << QStringLiteral("") << int(InvalidUnit);
}

void tst_Time::lookup()
{
    QFETCH(QString, text);
    QFETCH(int, expected);
    UnitTable::checkLookup(Time::makeCategory(), text, expected);
}

void tst_Time::convert_data()
{
    QTest::addColumn<double>("amount");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<double>("expected");
    // Each result is written as amount times source multiplier over target multiplier, so the
    // origin of the number stays visible: 90 · 60 / 3600 is 1.5 hours.
    QTest::newRow("90 min in h") << 90.0 << int(Minute) << int(Hour) << 90 * 60.0 / 3600.0;
    QTest::newRow("week in d") << 1.0 << int(Week) << int(Day) << 604800.0 / 86400.0;
    // Gives 365.25 days, against 366 and 365 in the two rows below, so mixing up the three year
    // units would show.
    QTest::newRow("Julian year in d") << 1.0 << int(JulianYear) << int(Day) << 31557600.0 / 86400.0;
    QTest::newRow("leap year in d") << 1.0 << int(LeapYear) << int(Day) << 31622400.0 / 86400.0;
    QTest::newRow("year in d") << 1.0 << int(Year) << int(Day) << 31536000.0 / 86400.0;
    QTest::newRow("d in s") << 1.0 << int(Day) << int(Second) << 86400.0 / 1.0;
    // Both multipliers are below one here; the quotient is about 1000.
    QTest::newRow("ms in us") << 1.0 << int(Millisecond) << int(Microsecond) << 0.001 / 1e-06;
    QTest::newRow("h in ks") << 1.0 << int(Hour) << int(Kilosecond) << 3600.0 / 1000.0;
}

void tst_Time::convert()
{
    QFETCH(double, amount);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(double, expected);
    UnitTable::checkConversion(Time::makeCategory(), amount, from, to, expected);
}

// Published values, not the catalogue's multipliers: a factor copied wrong into both the
// factory and the table test still fails here. The tolerance is relative and fits what the
// catalogue stores: rounding error only for an exact factor, the last stored digit for a
// rounded one.
void tst_Time::reference_data()
{
    QTest::addColumn<double>("amount");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<double>("expected");
    QTest::addColumn<double>("tolerance");
    // The one tolerance serves the whole table, as these factors are all exact by definition. Some
    // still cannot be stored exactly in binary, such as 0.001 or 1e-24, so a small relative margin
    // is needed instead of equality.
    const double exact = 1e-15;
    // SI Brochure, 9th edition, Table 7: the prefixes are exact powers of ten.
    QTest::newRow("Ys in s") << 1.0 << int(Yottasecond) << int(Second) << 1e24 << exact;
    QTest::newRow("ks in s") << 1.0 << int(Kilosecond) << int(Second) << 1000.0 << exact;
    QTest::newRow("ms in s") << 1.0 << int(Millisecond) << int(Second) << 0.001 << exact;
    QTest::newRow("\u00b5s in s") << 1.0 << int(Microsecond) << int(Second) << 1e-6 << exact;
    QTest::newRow("ys in s") << 1.0 << int(Yoctosecond) << int(Second) << 1e-24 << exact;
    // Converts between two prefixed units, so a large multiplier is divided by a small one: 1000 /
    // 0.001 is 1e6.
    QTest::newRow("ks in ms") << 1.0 << int(Kilosecond) << int(Millisecond) << 1e6 << exact;
    // SI Brochure, 9th edition, Table 8: min = 60 s, h = 3600 s, d = 86400 s; a week is 7 d.
    QTest::newRow("min in s") << 1.0 << int(Minute) << int(Second) << 60.0 << exact;
    QTest::newRow("h in s") << 1.0 << int(Hour) << int(Second) << 3600.0 << exact;
    QTest::newRow("h in min") << 1.0 << int(Hour) << int(Minute) << 60.0 << exact;
    QTest::newRow("d in s") << 1.0 << int(Day) << int(Second) << 86400.0 << exact;
    QTest::newRow("week in s") << 1.0 << int(Week) << int(Second) << 604800.0 << exact;
    // 604800 / 3600 is 168, that is 7 days of 24 hours, which checks the week against the hour and
    // not only against the second.
    QTest::newRow("week in h") << 1.0 << int(Week) << int(Hour) << 168.0 << exact;
    // The IAU's Julian year, 365.25 d; a leap year is 366 d; NIST SP 811, B.8: year (365
    // days) = 3.1536 E+07 s exactly.
    QTest::newRow("Julian year in s")
        << 1.0 << int(JulianYear) << int(Second) << 31557600.0 << exact;
    // Tests the fraction of a day directly: 31557600 / 86400 is 365.25.
    QTest::newRow("Julian year in d") << 1.0 << int(JulianYear) << int(Day) << 365.25 << exact;
    QTest::newRow("leap year in s") << 1.0 << int(LeapYear) << int(Second) << 31622400.0 << exact;
    QTest::newRow("year in s") << 1.0 << int(Year) << int(Second) << 31536000.0 << exact;
    QTest::newRow("year in d") << 1.0 << int(Year) << int(Day) << 365.0 << exact;
}

void tst_Time::reference()
{
    QFETCH(double, amount);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(double, expected);
    QFETCH(double, tolerance);
    UnitTable::checkReference(Time::makeCategory(), amount, from, to, expected, tolerance);
}

void tst_Time::independentCalls_data()
{
    // The unit is a column here, so a further unit to check takes one more row and no new code.
    QTest::addColumn<int>("unit");
    QTest::newRow("s") << int(Second);
}

void tst_Time::independentCalls()
{
    QFETCH(int, unit);
    // The column holds a plain int, so it is cast back to UnitId for the helper, which receives
    // the factory itself and not a finished category.
    UnitTable::checkIndependentCalls(Time::makeCategory, UnitId(unit));
}

// Must stand after the class definition, since the generated main() creates a tst_Time object; the
// .moc include below it brings in the meta-object code through which the slots are found.
QTEST_APPLESS_MAIN(tst_Time)
#include "tst_time.moc"
