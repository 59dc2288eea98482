// Shared by the category tests: the expected table of a category, written as the catalogue
// reads, one comparison of that table with what a factory built, the checks every category's
// lookup, conversion and independence rows go through, and the arithmetic helpers that more
// than one category's expected values need.
#ifndef QUANTARO_TESTS_UNITTABLE_H
#define QUANTARO_TESTS_UNITTABLE_H

#include "siprefix_p.h"
#include "unit_p.h"
#include "unitcategory.h"
#include "unitcategory_p.h"
#include "value.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QVector>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace UnitTable {

enum Tier { Listed, Common, Default };

// One row of a category table: every input of the unit record.
struct Row
{
    Quantaro::UnitId id;
    double multiplier;
    Tier tier;
    QString symbol;
    QString description;
    QString synonyms;
    QString realFormat;
    QString singularFormat;
    QString pluralFormat;
};

// The SI prefixes, yotta to yocto (SI Brochure, 9th edition, Table 7), written out here
// rather than taken from the library's own table, so a wrong factor, word or symbol there
// shows up as a mismatch instead of being copied into the expected rows.
struct Prefix
{
    const char *word;
    const char *symbol;
    double factor;
};

// clang-format off
constexpr Prefix prefixes[21] = {
    {"yotta", "Y", 1e24},  {"zetta", "Z", 1e21},  {"exa", "E", 1e18},
    {"peta", "P", 1e15},   {"tera", "T", 1e12},   {"giga", "G", 1e9},
    {"mega", "M", 1e6},    {"kilo", "k", 1e3},    {"hecto", "h", 1e2},
    {"deca", "da", 1e1},   {"", "", 1.0},         {"deci", "d", 1e-1},
    {"centi", "c", 1e-2},  {"milli", "m", 1e-3},  {"micro", "\u00b5", 1e-6},
    {"nano", "n", 1e-9},   {"pico", "p", 1e-12},  {"femto", "f", 1e-15},
    {"atto", "a", 1e-18},  {"zepto", "z", 1e-21}, {"yocto", "y", 1e-24},
};
// clang-format on

// The 21 rows of a prefixed run built by the catalogue's rule: yotta to yocto in front of a
// base unit, all listed except the unprefixed one, which is the default.
inline QVector<Row> prefixedRun(int firstId, const QString &singular, const QString &plural,
                                const QString &symbol)
{
    QVector<Row> rows;
    for (int p = 0; p < 21; ++p) {
        const Prefix &prefix = prefixes[p];
        const QString word = QString::fromUtf8(prefix.word);
        const QString unitSymbol = QString::fromUtf8(prefix.symbol) + symbol;
        rows.append(
            {Quantaro::UnitId(firstId + p), prefix.factor, p == 10 ? Default : Listed, unitSymbol,
             word + plural,
             word + singular + QLatin1Char(';') + word + plural + QLatin1Char(';') + unitSymbol,
             QLatin1String("%1 ") + word + plural, QLatin1String("%1 ") + word + singular,
             QLatin1String("%1 ") + word + plural});
    }
    return rows;
}

// The 21 rows of a squared or cubed metre run ("square kilometers", "km²"): the adjective
// and the prefixed name, the symbol with its superscript and its two ASCII forms ("km2",
// "km^2"), then the "-re" spelling. The factors are the caller's: products of the prefix
// factors miss the nearest double for several prefixes.
inline QVector<Row> poweredMetreRun(int firstId, const double (&factors)[21], const char *adjective,
                                    QChar superscript, QChar power)
{
    QVector<Row> rows;
    const QString before = QString::fromUtf8(adjective) + QLatin1Char(' ');
    for (int p = 0; p < 21; ++p) {
        const QString word = QString::fromUtf8(prefixes[p].word);
        const QString ascii = QString::fromUtf8(prefixes[p].symbol) + QLatin1Char('m');
        const QString symbol = ascii + superscript;
        const QString singular = before + word + QLatin1String("meter");
        const QString plural = singular + QLatin1Char('s');
        rows.append(
            {Quantaro::UnitId(firstId + p), factors[p], p == 10 ? Default : Listed, symbol, plural,
             QStringList({singular, plural, symbol, ascii + power, ascii + QLatin1Char('^') + power,
                          before + word + QLatin1String("metre"),
                          before + word + QLatin1String("metres")})
                 .join(QLatin1Char(';')),
             QLatin1String("%1 ") + plural, QLatin1String("%1 ") + singular,
             QLatin1String("%1 ") + plural});
    }
    return rows;
}

inline Row &rowOf(QVector<Row> &rows, Quantaro::UnitId id)
{
    for (Row &row : rows) {
        if (row.id == id)
            return row;
    }
    qFatal("no row with id %d in the expected table", int(id));
}

inline QString text(const char *literal)
{
    return literal ? QString::fromUtf8(literal) : QString();
}

// Compares a factory's category with the expected rows: order of units(), every input of
// every record (multipliers bit for bit, the three formats as literals, each format's
// context), the tiers (mostCommonUnits() and defaultUnit()), and the category id of each
// record. Returns false after the first mismatch, which QCOMPARE has reported.
inline bool compare(const Quantaro::UnitCategory &category, const QVector<Row> &rows,
                    const char *symbolStringContext)
{
    using namespace Quantaro;
    const QList<Unit> units = category.units();
    [&] { QCOMPARE(units.size(), rows.size()); }();
    if (QTest::currentTestFailed())
        return false;
    QList<Unit> common;
    Unit defaultUnit;
    for (int i = 0; i < rows.size(); ++i) {
        const Row &row = rows.at(i);
        const UnitPrivate *record = UnitPrivate::get(units.at(i));
        [&] {
            const QByteArray where = QByteArray::number(i) + " (" + row.symbol.toUtf8() + ")";
            QVERIFY2(record, where.constData());
            QVERIFY2(record->m_id == row.id, where.constData());
            QVERIFY2(record->m_categoryId == category.id(), where.constData());
            QVERIFY2(qFloatDistance(record->m_multiplier, row.multiplier) == 0,
                     where + ": multiplier " + QByteArray::number(record->m_multiplier, 'g', 17));
            QCOMPARE(record->m_symbol, row.symbol);
            QCOMPARE(record->m_description, row.description);
            QCOMPARE(record->m_matchString, row.synonyms);
            QCOMPARE(text(record->m_realString.text()), row.realFormat);
            QCOMPARE(text(record->m_realString.context()),
                     QStringLiteral("amount in units (real)"));
            QCOMPARE(text(record->m_integerString.text()), row.singularFormat);
            QCOMPARE(text(record->m_integerString.plural()), row.pluralFormat);
            QCOMPARE(text(record->m_integerString.context()),
                     QStringLiteral("amount in units (integer)"));
            QCOMPARE(text(record->m_symbolString.text()), QStringLiteral("%1 %2"));
            QCOMPARE(text(record->m_symbolString.context()), text(symbolStringContext));
            QCOMPARE(text(record->m_symbolString.domainName()), QStringLiteral("quantaro5"));
        }();
        if (QTest::currentTestFailed())
            return false;
        if (row.tier != Listed)
            common.append(units.at(i));
        if (row.tier == Default)
            defaultUnit = units.at(i);
    }
    [&] {
        const QList<Unit> actualCommon = category.mostCommonUnits();
        QCOMPARE(actualCommon.size(), common.size());
        for (int i = 0; i < common.size(); ++i)
            QVERIFY2(UnitPrivate::get(actualCommon.at(i)) == UnitPrivate::get(common.at(i)),
                     qPrintable(QStringLiteral("most common unit %1 is %2, expected %3")
                                    .arg(i)
                                    .arg(actualCommon.at(i).symbol(), common.at(i).symbol())));
        QVERIFY(UnitPrivate::get(category.defaultUnit()) == UnitPrivate::get(defaultUnit));
    }();
    return !QTest::currentTestFailed();
}

// One lookup row: text finds the unit with the expected id, or, for InvalidUnit, the null
// unit; hasUnit() gives the same answer.
inline void checkLookup(const Quantaro::UnitCategory &category, const QString &text, int expected)
{
    using namespace Quantaro;
    const Unit found = category.unit(text);
    QCOMPARE(found.isNull(), expected == InvalidUnit);
    QCOMPARE(int(found.id()), expected);
    QCOMPARE(category.hasUnit(text), expected != InvalidUnit);
}

// One conversion row, through the category's convert() by target id: a valid value in the
// target unit whose number is expected exactly. NaN matches NaN and an infinity an infinity;
// the sign is compared on its own, so -0.0 and +0.0 are told apart (qFloatDistance takes
// them for equal); every other number is compared bit for bit.
inline void checkConversion(Quantaro::UnitCategory category, double amount, int from, int to,
                            double expected)
{
    using namespace Quantaro;
    const Value result = category.convert(Value(amount, category.unit(UnitId(from))), UnitId(to));
    QVERIFY(result.isValid());
    QCOMPARE(int(result.unit().id()), to);
    const double actual = result.number();
    const QByteArray digits = QByteArray::number(actual, 'g', 17);
    if (qIsNaN(expected)) {
        QVERIFY2(qIsNaN(actual), digits.constData());
        return;
    }
    QCOMPARE(std::signbit(actual), std::signbit(expected));
    if (qIsInf(expected)) {
        QVERIFY2(qIsInf(actual), digits.constData());
        return;
    }
    QVERIFY2(qIsFinite(actual), digits.constData());
    QCOMPARE(qFloatDistance(actual, expected), quint64(0));
}

// One rendering row: amount in the unit with that id renders as text in words and as
// symbolText with its symbol.
inline void checkRendering(const Quantaro::UnitCategory &category, double amount, int unit,
                           const QString &text, const QString &symbolText)
{
    using namespace Quantaro;
    const Value value(amount, category.unit(UnitId(unit)));
    QCOMPARE(value.toString(), text);
    QCOMPARE(value.toSymbolString(), symbolText);
}

// One reference row: amount in unit from, converted to unit to, lies within a relative
// tolerance of the value a published source gives for it. NaN, an infinity or a null unit
// fails.
inline void checkReference(Quantaro::UnitCategory category, double amount, int from, int to,
                           double expected, double tolerance)
{
    using namespace Quantaro;
    const Value result = category.convert(Value(amount, category.unit(UnitId(from))), UnitId(to));
    QVERIFY(result.isValid());
    QCOMPARE(int(result.unit().id()), to);
    const double actual = result.number();
    const double error = std::abs(actual - expected) / std::abs(expected);
    QVERIFY2(error <= tolerance,
             QByteArray::number(actual, 'g', 17) + ", relative error "
                 + QByteArray::number(error, 'g', 3));
}

// Two calls of a factory build equal categories that share nothing: neither their data nor
// the records of their units (probe is one of them), each unit belongs to its own call's
// category, and a unit added to one category is not found in the other.
inline void checkIndependentCalls(Quantaro::UnitCategory (*factory)(), Quantaro::UnitId probe)
{
    using namespace Quantaro;
    UnitCategory first = factory();
    const UnitCategory second = factory();
    QVERIFY(first == second);
    QVERIFY(UnitCategoryPrivate::get(first) != UnitCategoryPrivate::get(second));
    const Unit inFirst = first.unit(probe);
    const Unit inSecond = second.unit(probe);
    QVERIFY(!inFirst.isNull());
    QVERIFY(inFirst == inSecond);
    QVERIFY(UnitPrivate::get(inFirst) != UnitPrivate::get(inSecond));
    QVERIFY(UnitCategoryPrivate::get(inFirst.category()) == UnitCategoryPrivate::get(first));
    QVERIFY(UnitCategoryPrivate::get(inSecond.category()) == UnitCategoryPrivate::get(second));
    // One past the category's highest id, so the extra unit replaces none of the catalogue's.
    int highest = 0;
    for (const Unit &unit : first.units())
        highest = qMax(highest, int(unit.id()));
    UnitCategoryPrivate::get(first)->addUnit(UnitPrivate::makeUnit(
        first.id(), UnitId(highest + 1), 2.0, QStringLiteral("x"), QStringLiteral("x"),
        QStringLiteral("extra"), TranslatableText(), TranslatableText(), TranslatableText()));
    QVERIFY(first.hasUnit(QStringLiteral("extra")));
    QVERIFY(!second.hasUnit(QStringLiteral("extra")));
}

// Every id from first to last, the whole block of a category, names one of its units.
inline void checkEveryIdNamesAUnit(const Quantaro::UnitCategory &category, int first, int last)
{
    for (int id = first; id <= last; ++id)
        QVERIFY2(category.unit(Quantaro::UnitId(id)).isValid(), QByteArray::number(id));
}

// The distance from x to the next double away from zero.
inline double ulp(double x)
{
    return std::nextafter(std::fabs(x), std::numeric_limits<double>::infinity()) - std::fabs(x);
}

// pow as the library calls it, at run time. The compiler folds pow of constants with its own
// correctly rounded arithmetic, which may differ from the C library's in the last place.
inline double runtimePow(double base, double exponent)
{
    volatile double b = base;
    return std::pow(b, exponent);
}

// Every synonym of the rows, sorted as allUnits() sorts them. A synonym a row gives twice is
// listed twice here, once in allUnits().
inline QStringList sortedSynonyms(const QVector<Row> &rows)
{
    QStringList result;
    for (const Row &row : rows)
        result += row.synonyms.split(QLatin1Char(';'));
    std::sort(result.begin(), result.end());
    return result;
}

// The symbols of a list of units, for comparing orders readably.
inline QStringList symbols(const QList<Quantaro::Unit> &units)
{
    QStringList result;
    for (const Quantaro::Unit &unit : units)
        result.append(unit.symbol());
    return result;
}

} // namespace UnitTable

#endif // QUANTARO_TESTS_UNITTABLE_H
