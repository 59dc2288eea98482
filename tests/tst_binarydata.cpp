/*
 * Checks the table of byte and bit units that BinaryData::makeCategory() builds against rows
 * computed here from the prefix tables. row() derives a unit's id, multiplier, names and formats
 * from a prefix index, and table() puts such rows in registration order for one comparison. The
 * other slots test the same category from outside, through lookups, conversions and rendered texts
 * whose expected values are written out, which would show a mistake shared by row() and the table.
 * A slot ending in _data fills the rows that the slot of the same name fetches one at a time.
 */
#include "binarydata_p.h"
#include "unittable.h"

#include <QTest>

#include <cmath>

using namespace Quantaro;

namespace {

// The prefixes of IEC 80000-13, none, then kilo (kibi) to yotta (yobi).
struct Prefix
{
    const char *word;
    const char *symbol;
};
// The index is the power of the prefix, and decimal, binary and decimalBytes must stay in step:
// index 3 is giga, gibi and 1e+09. Kilo has a lower-case k and kibi a capital K, a difference the
// case-sensitive lookups below depend on.
constexpr Prefix decimal[9] = {
    {"", ""},      {"kilo", "k"}, {"mega", "M"},  {"giga", "G"},  {"tera", "T"},
    {"peta", "P"}, {"exa", "E"},  {"zetta", "Z"}, {"yotta", "Y"},
};
constexpr Prefix binary[9] = {
    {"", ""},       {"kibi", "Ki"}, {"mebi", "Mi"}, {"gibi", "Gi"}, {"tebi", "Ti"},
    {"pebi", "Pi"}, {"exbi", "Ei"}, {"zebi", "Zi"}, {"yobi", "Yi"},
};
// The decimal factors written out; the binary ones are 2^10k, which doubles hold exactly.
constexpr double decimalBytes[9] = {1.0, 1e+03, 1e+06, 1e+09, 1e+12, 1e+15, 1e+18, 1e+21, 1e+24};

enum Kind { Decimal, Binary };
// The values serve as offsets in row(): Bytes is 0 and Bits is 1, because the bit follows the byte
// of the same prefix among the ids. Swapping them would exchange the two ids of each pair.
enum Size { Bytes, Bits };

// The unit of prefix k (1 = kilo or kibi) of one kind, in bytes or bits. In the block the
// yobi pair comes first; each prefix takes four ids, binary byte, binary bit, decimal byte,
// decimal bit; Byte and Bit end it.
UnitTable::Row row(int k, Kind kind, Size size, UnitTable::Tier tier = UnitTable::Listed)
{
    // k must lie in 0 to 8, the range of the three arrays. For k = 0 both kinds give the plain
    // byte and bit.
    const Prefix &prefix = kind == Decimal ? decimal[k] : binary[k];
    const double bytes = kind == Decimal ? decimalBytes[k] : std::ldexp(1.0, 10 * k);
    const QString word = QString::fromUtf8(prefix.word);
    const QString singular = word + (size == Bytes ? QLatin1String("byte") : QLatin1String("bit"));
    const QString plural = singular + QLatin1Char('s');
    const QString symbol = QString::fromUtf8(prefix.symbol)
        + (size == Bytes ? QLatin1String("B") : QLatin1String("bit"));
    // Kilobit is k = 1, decimal, bits, hence Yobibyte + 4 * 7 + 2 + 1 = Yobibyte + 31, the last id
    // before Byte. Yobibyte itself is k = 8, binary, bytes, with offset 0. The unprefixed pair has
    // no decimal and binary variants, so the kind plays no part in its id.
    const int id
        = k == 0 ? Byte + int(size) : Yobibyte + 4 * (8 - k) + 2 * int(kind == Decimal) + int(size);
    // Dividing by 8 is exact.
    const double multiplier = size == Bytes ? bytes : bytes / 8;
    // For k = 1, decimal, the result is kilobyte;kilobytes;kB for the byte and
    // kilobit;kilobits;kbit;kb for the bit.
    QString synonyms = singular + QLatin1Char(';') + plural;
    // Only the plain bit has a symbol equal to its singular; adding it again would list the same
    // synonym twice.
    if (symbol != singular)
        synonyms += QLatin1Char(';') + symbol;
    // Bits also take the short form "b" after the prefix: "b", "kb", "Kib".
    if (size == Bits)
        synonyms += QLatin1Char(';') + QString::fromUtf8(prefix.symbol) + QLatin1Char('b');
    // The braces fill Row by position, so the order here must follow its fields. Of the three
    // formats at the end, the first serves fractional amounts and takes the plural, as in 1.5
    // megabytes; the other two are the singular and the plural for whole amounts.
    return {UnitId(id),
            multiplier,
            tier,
            symbol,
            plural,
            synonyms,
            QLatin1String("%1 ") + plural,
            QLatin1String("%1 ") + singular,
            QLatin1String("%1 ") + plural};
}

} // namespace

class tst_BinaryData : public QObject
{
    Q_OBJECT

private slots:
    void table();
    void everyIdNamesAUnit();
    void allUnits();
    void lookup_data();
    void lookup();
    void convert_data();
    void convert();
    void rendering_data();
    void rendering();
    void independentCalls();
};

void tst_BinaryData::table()
{
    using namespace UnitTable;
    // The common units first, in the order people reach for them, then the rest by size.
    QVector<Row> rows = {
        row(0, Decimal, Bytes, Default),
        row(0, Decimal, Bits, Common),
    };
    for (int k = 1; k <= 4; ++k)
        rows += {row(k, Decimal, Bytes, Common), row(k, Binary, Bytes, Common)};
    for (int k = 1; k <= 3; ++k)
        rows += row(k, Decimal, Bits, Common);
    // Without a tier argument row() marks the unit as Listed, so the rows from here on are outside
    // the common tier.
    for (int k = 1; k <= 3; ++k)
        rows += row(k, Binary, Bits);
    // The tera bits stand apart from the loop below since their byte partners are already in the
    // list.
    rows += {row(4, Decimal, Bits), row(4, Binary, Bits)};
    // From peta up the four units of a prefix stand together. The rows add up to 2 + 8 + 3 + 3 + 2
    // + 16 = 34.
    for (int k = 5; k <= 8; ++k) {
        rows += {row(k, Decimal, Bytes), row(k, Binary, Bytes), row(k, Decimal, Bits),
                 row(k, Binary, Bits)};
    }
    QVERIFY(compare(BinaryData::makeCategory(), rows, "%1 value, %2 unit symbol (binary data)"));
}

void tst_BinaryData::everyIdNamesAUnit()
{
    UnitTable::checkEveryIdNamesAUnit(BinaryData::makeCategory(), Yobibyte, Bit);
}

void tst_BinaryData::allUnits()
{
    // Three names for each of the 33 units but the bit, whose symbol is its singular, and
    // the short form of each of the 17 bit units.
    QCOMPARE(BinaryData::makeCategory().allUnits().size(), 33 * 3 + 2 + 17);
}

void tst_BinaryData::lookup_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("expected"); // a UnitId, or InvalidUnit for "no match"
    QTest::newRow("B") << QStringLiteral("B") << int(Byte);
    QTest::newRow("byte") << QStringLiteral("byte") << int(Byte);
    QTest::newRow("bytes") << QStringLiteral("bytes") << int(Byte);
    QTest::newRow("bit") << QStringLiteral("bit") << int(Bit);
    QTest::newRow("bits") << QStringLiteral("bits") << int(Bit);
    QTest::newRow("kB") << QStringLiteral("kB") << int(Kilobyte);
    QTest::newRow("KiB") << QStringLiteral("KiB") << int(Kibibyte);
    QTest::newRow("MB") << QStringLiteral("MB") << int(Megabyte);
    QTest::newRow("MiB") << QStringLiteral("MiB") << int(Mebibyte);
    QTest::newRow("GB") << QStringLiteral("GB") << int(Gigabyte);
    QTest::newRow("GiB") << QStringLiteral("GiB") << int(Gibibyte);
    QTest::newRow("TB") << QStringLiteral("TB") << int(Terabyte);
    QTest::newRow("TiB") << QStringLiteral("TiB") << int(Tebibyte);
    QTest::newRow("kbit") << QStringLiteral("kbit") << int(Kilobit);
    QTest::newRow("Kibit") << QStringLiteral("Kibit") << int(Kibibit);
    QTest::newRow("Mbit") << QStringLiteral("Mbit") << int(Megabit);
    QTest::newRow("Gbit") << QStringLiteral("Gbit") << int(Gigabit);
    QTest::newRow("YiB") << QStringLiteral("YiB") << int(Yobibyte);
    QTest::newRow("Yibit") << QStringLiteral("Yibit") << int(Yobibit);
    QTest::newRow("gibibytes") << QStringLiteral("gibibytes") << int(Gibibyte);
    QTest::newRow("megabit") << QStringLiteral("megabit") << int(Megabit);
    QTest::newRow("exbibyte") << QStringLiteral("exbibyte") << int(Exbibyte);
    // Read as 1000 bytes by some and 1024 by others: no unit takes it.
    QTest::newRow("KB") << QStringLiteral("KB") << int(InvalidUnit);
    // A lower-case b is the bit (IEEE 1541), whatever the prefix.
    QTest::newRow("b") << QStringLiteral("b") << int(Bit);
    QTest::newRow("kb") << QStringLiteral("kb") << int(Kilobit);
    QTest::newRow("Mb") << QStringLiteral("Mb") << int(Megabit);
    QTest::newRow("Gb") << QStringLiteral("Gb") << int(Gigabit);
    QTest::newRow("Tb") << QStringLiteral("Tb") << int(Terabit);
    QTest::newRow("Pb") << QStringLiteral("Pb") << int(Petabit);
    QTest::newRow("Yb") << QStringLiteral("Yb") << int(Yottabit);
    QTest::newRow("Kib") << QStringLiteral("Kib") << int(Kibibit);
    QTest::newRow("Mib") << QStringLiteral("Mib") << int(Mebibit);
    QTest::newRow("Gib") << QStringLiteral("Gib") << int(Gibibit);
    QTest::newRow("Yib") << QStringLiteral("Yib") << int(Yobibit);
    // Exact lookups: no other case is either unit.
    QTest::newRow("Kb") << QStringLiteral("Kb") << int(InvalidUnit);
    QTest::newRow("gb") << QStringLiteral("gb") << int(InvalidUnit);
    QTest::newRow("kib") << QStringLiteral("kib") << int(InvalidUnit);
    // QString() is null while the literal below is empty but not null. Qt tells the two apart, and
    // neither may match a unit.
    QTest::newRow("null") << QString() << int(InvalidUnit);
    QTest::newRow("empty") << QStringLiteral("") << int(InvalidUnit);
}

void tst_BinaryData::lookup()
{
    QFETCH(QString, text);
    QFETCH(int, expected);
    UnitTable::checkLookup(BinaryData::makeCategory(), text, expected);
}

void tst_BinaryData::convert_data()
{
    QTest::addColumn<double>("amount");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<double>("expected");

    // IEC 80000-13: kibi is 2^10, kilo 10^3; a byte is eight bits.
    QTest::newRow("bit in B") << 1.0 << int(Bit) << int(Byte) << 0.125;
    QTest::newRow("KiB in B") << 1.0 << int(Kibibyte) << int(Byte) << 1024.0;
    QTest::newRow("kB in B") << 1.0 << int(Kilobyte) << int(Byte) << 1000.0;
    QTest::newRow("kbit in B") << 1.0 << int(Kilobit) << int(Byte) << 125.0;
    QTest::newRow("YiB in B") << 1.0 << int(Yobibyte) << int(Byte) << 1208925819614629174706176.0;
    QTest::newRow("YB in B") << 1.0 << int(Yottabyte) << int(Byte) << 1e+24;

    QTest::newRow("1 GiB in MB") << 1.0 << int(Gibibyte) << int(Megabyte)
                                 << 1073741824.0 / 1000000.0;
    QTest::newRow("B in bit") << 1.0 << int(Byte) << int(Bit) << 8.0;
    QTest::newRow("MiB in KiB") << 1.0 << int(Mebibyte) << int(Kibibyte) << 1024.0;
    QTest::newRow("TB in TiB") << 1.0 << int(Terabyte) << int(Tebibyte) << 1e12 / 1099511627776.0;
    QTest::newRow("100 Mbit in MB") << 100.0 << int(Megabit) << int(Megabyte) << 12.5;
    QTest::newRow("1 Gbit in MB") << 1.0 << int(Gigabit) << int(Megabyte) << 125.0;
    // Both multipliers are in bytes: a gigabit is 10^9 / 8 = 125000000 and a mebibit 2^20 / 8 =
    // 131072, which makes about 953.67 mebibits.
    QTest::newRow("Gbit in Mibit") << 1.0 << int(Gigabit) << int(Mebibit) << 125000000.0 / 131072.0;
    QTest::newRow("EiB in EB") << 1.0 << int(Exbibyte) << int(Exabyte)
                               << 1152921504606846976.0 / 1e18;
    // -1 KiB is -1024 bytes, and -1024 / 0.125 = -8192 bits.
    QTest::newRow("negative") << -1.0 << int(Kibibyte) << int(Bit) << -8192.0;
    QTest::newRow("inf") << qInf() << int(Bit) << int(Yobibyte) << qInf();
    // NaN differs from itself under ==, so this row needs a comparison that allows for it.
    QTest::newRow("NaN") << qQNaN() << int(Bit) << int(Byte) << qQNaN();
}

void tst_BinaryData::convert()
{
    QFETCH(double, amount);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(double, expected);
    UnitTable::checkConversion(BinaryData::makeCategory(), amount, from, to, expected);
}

void tst_BinaryData::rendering_data()
{
    QTest::addColumn<double>("amount");
    QTest::addColumn<int>("unit");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("symbolText");
    // Whole amounts take the integer formats, by number.
    QTest::newRow("1 byte") << 1.0 << int(Byte) << QStringLiteral("1 byte")
                            << QStringLiteral("1 B");
    QTest::newRow("2 bytes") << 2.0 << int(Byte) << QStringLiteral("2 bytes")
                             << QStringLiteral("2 B");
    QTest::newRow("0 bytes") << 0.0 << int(Byte) << QStringLiteral("0 bytes")
                             << QStringLiteral("0 B");
    QTest::newRow("1 bit") << 1.0 << int(Bit) << QStringLiteral("1 bit") << QStringLiteral("1 bit");
    QTest::newRow("8 GiB") << 8.0 << int(Gibibyte) << QStringLiteral("8 gibibytes")
                           << QStringLiteral("8 GiB");
    // A fractional amount goes through the real format, which row() builds from the plural.
    QTest::newRow("1.5 MB") << 1.5 << int(Megabyte) << QStringLiteral("1.5 megabytes")
                            << QStringLiteral("1.5 MB");
}

void tst_BinaryData::rendering()
{
    QFETCH(double, amount);
    QFETCH(int, unit);
    QFETCH(QString, text);
    QFETCH(QString, symbolText);
    UnitTable::checkRendering(BinaryData::makeCategory(), amount, unit, text, symbolText);
}

void tst_BinaryData::independentCalls()
{
    // The factory is passed as a function and not called here, which lets the helper build the
    // category itself.
    UnitTable::checkIndependentCalls(BinaryData::makeCategory, Yobibit);
}

// Generates a main() that runs the slots without a QCoreApplication. The moc file is included
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_APPLESS_MAIN(tst_BinaryData)
#include "tst_binarydata.moc"
