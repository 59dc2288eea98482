/*
 * Checks the volume category from Volume::makeCategory() against several independent descriptions
 * of the same units. Expected rows for cubic metres and litres are generated from the factor
 * arrays and the shared prefix table, then patched and joined with handwritten customary units.
 * Separate tables hold the defining decimals, conversions and whole-number ratios between units,
 * so a wrong multiplier has to escape more than one of them. The tests share no state beyond those
 * constant arrays, and the prefix-ordered arrays must stay in step with the order of the unit ids.
 */
#include "volume_p.h"
#include "unittable.h"

#include <QTest>

#include <cstdlib>

using namespace Quantaro;

namespace {

// The cubes of the prefixes, yotta to yocto, and the prefixed litres in cubic metres, written
// out here rather than computed from the prefix table: products of its doubles miss the
// nearest double for several prefixes (0.1 x 0.1 x 0.1 is not 0.001).
constexpr double cubedFactors[21] = {
    1e72, 1e63, 1e54, 1e45,  1e36,  1e27,  1e18,  1e9,   1e6,   1e3,   1.0,
    1e-3, 1e-6, 1e-9, 1e-18, 1e-27, 1e-36, 1e-45, 1e-54, 1e-63, 1e-72,
};
// Indexed by prefix like the array above, with the bare litre at index 10 as 1e-3 m³. The
// kilolitre at index 7 is therefore 1.0. Steps of 1000 become steps of ten from index 7 to 13,
// around the hecto, deca, deci and centi prefixes.
constexpr double litreFactors[21] = {
    1e21, 1e18, 1e15, 1e12, 1e9,   1e6,   1e3,   1.0,   1e-1,  1e-2,  1e-3,
    1e-4, 1e-5, 1e-6, 1e-9, 1e-12, 1e-15, 1e-18, 1e-21, 1e-24, 1e-27,
};

// Builds the cubic metre rows from the first array, starting at the cubic yottametre. The
// superscript three and the plain digit are both passed because a cube is accepted as m³ and as m3
// or m^3.
QVector<UnitTable::Row> cubedRun()
{
    return UnitTable::poweredMetreRun(CubicYottameter, cubedFactors, "cubic", QChar(0x00b3),
                                      QLatin1Char('3'));
}

// The litre run by the rule, with the capital-L symbol and the "-re" spelling after it.
QVector<UnitTable::Row> litreRun()
{
    QVector<UnitTable::Row> rows;
    // One index selects the prefix, the factor and the unit id, so the litre ids must be
    // consecutive from Yottaliter in the same order as the prefixes. At p = 13 the factor is 1e-6,
    // the millilitre. A new id in the middle of that run would shift the later rows onto wrong
    // units.
    for (int p = 0; p < 21; ++p) {
        // Decoded as UTF-8 because a prefix symbol need not be ASCII: read as Latin-1, a UTF-8
        // micro sign would turn into two characters.
        const QString word = QString::fromUtf8(UnitTable::prefixes[p].word);
        const QString prefix = QString::fromUtf8(UnitTable::prefixes[p].symbol);
        const QString singular = word + QLatin1String("liter");
        const QString plural = singular + QLatin1Char('s');
        // The symbol and the names shown use the small l and the "-er" spelling. The capital L and
        // the "-re" forms are accepted as input only, which gives six spellings per litre unit:
        // milliliter, milliliters, ml, mL, millilitre and millilitres.
        rows.append(
            {UnitId(Yottaliter + p), litreFactors[p], UnitTable::Listed, prefix + QLatin1Char('l'),
             plural,
             QStringList({singular, plural, prefix + QLatin1Char('l'), prefix + QLatin1Char('L'),
                          word + QLatin1String("litre"), word + QLatin1String("litres")})
                 .join(QLatin1Char(';')),
             QLatin1String("%1 ") + plural, QLatin1String("%1 ") + singular,
             QLatin1String("%1 ") + plural});
    }
    return rows;
}

} // namespace

class tst_Volume : public QObject
{
    Q_OBJECT

private slots:
    void table();
    void rendering_data();
    void rendering();
    void lookup_data();
    void lookup();
    void definitions_data();
    void definitions();
    void convert_data();
    void convert();
    void relations_data();
    void relations();
    void independentCalls();
};

void tst_Volume::table()
{
    using namespace UnitTable;
    // The generated runs have to be in place before the patches, since rowOf() edits rows that
    // already exist.
    QVector<Row> rows = cubedRun() + litreRun();
    // The full list is written out because the typed "u" doubles each symbol form: three with the
    // micro sign and three with "u", besides the four names.
    rowOf(rows, CubicMicrometer).synonyms = QStringLiteral(
        "cubic micrometer;cubic micrometers;\u00b5m\u00b3;\u00b5m3;\u00b5m^3;um\u00b3;um3;um^3;"
        "cubic micrometre;cubic micrometres");
    // Extends the generated list instead of replacing it. The leading semicolon is the separator;
    // without it "cc" would fuse with the last generated spelling and neither would be found.
    rowOf(rows, CubicCentimeter).synonyms += QStringLiteral(";cc");
    rowOf(rows, CubicCentimeter).tier = Common;
    // Both spellings of micro combine with both cases of the litre symbol, so four symbols stand
    // between the names.
    rowOf(rows, Microliter).synonyms
        = QStringLiteral("microliter;microliters;\u00b5l;ul;\u00b5L;uL;microlitre;microlitres");
    rowOf(rows, Liter).tier = Common;
    rowOf(rows, Milliliter).tier = Common;
    // Created in the order of use, not of their ids.
    rows += {
        {CubicFoot, 0.028316846592, Common, QStringLiteral("ft\u00b3"),
         QStringLiteral("cubic feet"),
         QStringLiteral("cubic foot;cubic feet;ft\u00b3;ft3;ft^3;cu ft"),
         QStringLiteral("%1 cubic feet"), QStringLiteral("%1 cubic foot"),
         QStringLiteral("%1 cubic feet")},
        {CubicInch, 1.6387064e-05, Common, QStringLiteral("in\u00b3"),
         QStringLiteral("cubic inches"),
         QStringLiteral("cubic inch;cubic inches;in\u00b3;in3;in^3;cu in"),
         QStringLiteral("%1 cubic inches"), QStringLiteral("%1 cubic inch"),
         QStringLiteral("%1 cubic inches")},
        {CubicYard, 0.764554857984, Common, QStringLiteral("yd\u00b3"),
         QStringLiteral("cubic yards"),
         QStringLiteral("cubic yard;cubic yards;yd\u00b3;yd3;yd^3;cu yd"),
         QStringLiteral("%1 cubic yards"), QStringLiteral("%1 cubic yard"),
         QStringLiteral("%1 cubic yards")},
        {CubicMile, 4168181825.4405794, Listed, QStringLiteral("mi\u00b3"),
         QStringLiteral("cubic miles"),
         QStringLiteral("cubic mile;cubic miles;mi\u00b3;mi3;mi^3;cu mi"),
         QStringLiteral("%1 cubic miles"), QStringLiteral("%1 cubic mile"),
         QStringLiteral("%1 cubic miles")},
        {GallonUS, 0.003785411784, Common, QStringLiteral("gal (US)"), QStringLiteral("US gallons"),
         QStringLiteral("US gallon;US gallons;gallon;gallons;gal;gal (US);US gal"),
         QStringLiteral("%1 US gallons"), QStringLiteral("%1 US gallon"),
         QStringLiteral("%1 US gallons")},
        {GallonImperial, 0.00454609, Common, QStringLiteral("gal (imperial)"),
         QStringLiteral("imperial gallons"),
         QStringLiteral("imperial gallon;imperial gallons;gal (imperial);imp gal;UK gallon;"
                        "UK gallons"),
         QStringLiteral("%1 imperial gallons"), QStringLiteral("%1 imperial gallon"),
         QStringLiteral("%1 imperial gallons")},
        {QuartUS, 0.000946352946, Common, QStringLiteral("qt (US)"), QStringLiteral("US quarts"),
         QStringLiteral("US quart;US quarts;quart;quarts;qt;qt (US);US qt"),
         QStringLiteral("%1 US quarts"), QStringLiteral("%1 US quart"),
         QStringLiteral("%1 US quarts")},
        {QuartImperial, 0.0011365225, Common, QStringLiteral("qt (imperial)"),
         QStringLiteral("imperial quarts"),
         QStringLiteral("imperial quart;imperial quarts;qt (imperial);imp qt;UK quart;UK quarts"),
         QStringLiteral("%1 imperial quarts"), QStringLiteral("%1 imperial quart"),
         QStringLiteral("%1 imperial quarts")},
        {PintUS, 0.000473176473, Common, QStringLiteral("pt (US)"), QStringLiteral("US pints"),
         QStringLiteral("US pint;US pints;pint;pints;pt;pt (US);US pt"),
         QStringLiteral("%1 US pints"), QStringLiteral("%1 US pint"),
         QStringLiteral("%1 US pints")},
        {PintImperial, 0.00056826125, Common, QStringLiteral("pt (imperial)"),
         QStringLiteral("imperial pints"),
         QStringLiteral("imperial pint;imperial pints;pt (imperial);imp pt;UK pint;UK pints"),
         QStringLiteral("%1 imperial pints"), QStringLiteral("%1 imperial pint"),
         QStringLiteral("%1 imperial pints")},
        {PintMetric, 0.0005, Listed, QStringLiteral("pt (metric)"), QStringLiteral("metric pints"),
         QStringLiteral("metric pint;metric pints;pt (metric)"), QStringLiteral("%1 metric pints"),
         QStringLiteral("%1 metric pint"), QStringLiteral("%1 metric pints")},
        {GillUS, 0.00011829411825, Listed, QStringLiteral("gi (US)"), QStringLiteral("US gills"),
         QStringLiteral("US gill;US gills;gill;gills;gi;gi (US);US gi"),
         QStringLiteral("%1 US gills"), QStringLiteral("%1 US gill"),
         QStringLiteral("%1 US gills")},
        {GillImperial, 0.0001420653125, Listed, QStringLiteral("gi (imperial)"),
         QStringLiteral("imperial gills"),
         QStringLiteral("imperial gill;imperial gills;gi (imperial);imp gi;UK gill;UK gills"),
         QStringLiteral("%1 imperial gills"), QStringLiteral("%1 imperial gill"),
         QStringLiteral("%1 imperial gills")},
        {FluidOunce, 2.95735295625e-05, Common, QStringLiteral("fl oz"),
         QStringLiteral("fluid ounces"),
         QStringLiteral("fluid ounce;fluid ounces;fl oz;fl. oz.;floz;US fluid ounce;"
                        "US fluid ounces;US fl oz;fl oz (US)"),
         QStringLiteral("%1 fluid ounces"), QStringLiteral("%1 fluid ounce"),
         QStringLiteral("%1 fluid ounces")},
        {FluidOunceImperial, 2.84130625e-05, Common, QStringLiteral("fl oz (imperial)"),
         QStringLiteral("imperial fluid ounces"),
         QStringLiteral("imperial fluid ounce;imperial fluid ounces;fl oz (imperial);imp fl oz;UK "
                        "fl oz;UK fluid ounce;UK fluid ounces"),
         QStringLiteral("%1 imperial fluid ounces"), QStringLiteral("%1 imperial fluid ounce"),
         QStringLiteral("%1 imperial fluid ounces")},
        {Cup, 0.0002365882365, Common, QStringLiteral("cup"), QStringLiteral("cups"),
         QStringLiteral("cup;cups;US cup;US cups"), QStringLiteral("%1 cups"),
         QStringLiteral("%1 cup"), QStringLiteral("%1 cups")},
        {CupMetric, 0.00025, Listed, QStringLiteral("cup (metric)"), QStringLiteral("metric cups"),
         QStringLiteral("metric cup;metric cups;cup (metric)"), QStringLiteral("%1 metric cups"),
         QStringLiteral("%1 metric cup"), QStringLiteral("%1 metric cups")},
        {Tablespoon, 1.478676478125e-05, Common, QStringLiteral("tbsp"),
         QStringLiteral("tablespoons"), QStringLiteral("tablespoon;tablespoons;tbsp;Tbsp"),
         QStringLiteral("%1 tablespoons"), QStringLiteral("%1 tablespoon"),
         QStringLiteral("%1 tablespoons")},
        {Teaspoon, 4.92892159375e-06, Common, QStringLiteral("tsp"), QStringLiteral("teaspoons"),
         QStringLiteral("teaspoon;teaspoons;tsp"), QStringLiteral("%1 teaspoons"),
         QStringLiteral("%1 teaspoon"), QStringLiteral("%1 teaspoons")},
        {Jigger, 4.436029434375e-05, Listed, QStringLiteral("jigger"), QStringLiteral("jiggers"),
         QStringLiteral("jigger;jiggers"), QStringLiteral("%1 jiggers"),
         QStringLiteral("%1 jigger"), QStringLiteral("%1 jiggers")},
        {OilBarrel, 0.158987294928, Common, QStringLiteral("bbl"), QStringLiteral("oil barrels"),
         QStringLiteral("oil barrel;oil barrels;barrel;barrels;bbl"),
         QStringLiteral("%1 oil barrels"), QStringLiteral("%1 oil barrel"),
         QStringLiteral("%1 oil barrels")},
        {BushelUS, 0.03523907016688, Listed, QStringLiteral("bu (US)"),
         QStringLiteral("US bushels"),
         QStringLiteral("US bushel;US bushels;bushel;bushels;bu;bu (US);US bu"),
         QStringLiteral("%1 US bushels"), QStringLiteral("%1 US bushel"),
         QStringLiteral("%1 US bushels")},
        {BushelImperial, 0.03636872, Listed, QStringLiteral("bu (imperial)"),
         QStringLiteral("imperial bushels"),
         QStringLiteral(
             "imperial bushel;imperial bushels;bu (imperial);imp bu;UK bushel;UK bushels"),
         QStringLiteral("%1 imperial bushels"), QStringLiteral("%1 imperial bushel"),
         QStringLiteral("%1 imperial bushels")},
        {AcreFoot, 1233.48183754752, Listed, QStringLiteral("ac ft"), QStringLiteral("acre-feet"),
         QStringLiteral("acre-foot;acre-feet;acre foot;acre feet;ac ft;ac-ft"),
         QStringLiteral("%1 acre-feet"), QStringLiteral("%1 acre-foot"),
         QStringLiteral("%1 acre-feet")},
    };
    // The handwritten rows give the bare customary names, such as "gallon", "pint" and "fl oz", to
    // the US units, while the imperial ones always carry a qualifier. A spelling must belong to a
    // single row, or a lookup would have two answers.
    QVERIFY(compare(Volume::makeCategory(), rows, "%1 value, %2 unit symbol (volume)"));
}

void tst_Volume::rendering_data()
{
    // The amount is rendered twice, once through a name template and once with the symbol.
    QTest::addColumn<double>("amount");
    QTest::addColumn<int>("unit");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("symbolText");
    // The plural template "%1 liters" is filled with 2. The whole amount appears without a decimal
    // part, although it is stored as a double.
    QTest::newRow("2 l") << 2.0 << int(Liter) << QStringLiteral("2 liters")
                         << QStringLiteral("2 l");
    // 1.5 takes the plural as well, and its fraction has to survive into both texts.
    QTest::newRow("1.5 fl oz") << 1.5 << int(FluidOunce) << QStringLiteral("1.5 fluid ounces")
                               << QStringLiteral("1.5 fl oz");
}

void tst_Volume::rendering()
{
    QFETCH(double, amount);
    QFETCH(int, unit);
    QFETCH(QString, text);
    QFETCH(QString, symbolText);
    UnitTable::checkRendering(Volume::makeCategory(), amount, unit, text, symbolText);
}

void tst_Volume::lookup_data()
{
    // Expected ids are stored as int for the table, and lookup() must fetch them with that type.
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("expected"); // a UnitId, or InvalidUnit for "no match"
    QTest::newRow("m\u00b3") << QStringLiteral("m\u00b3") << int(CubicMeter);
    QTest::newRow("m3") << QStringLiteral("m3") << int(CubicMeter);
    // The superscript, the plain digit and the caret are three ways to write one cube, and they
    // must lead to the same id.
    QTest::newRow("m^3") << QStringLiteral("m^3") << int(CubicMeter);
    QTest::newRow("cubic metre") << QStringLiteral("cubic metre") << int(CubicMeter);
    QTest::newRow("km3") << QStringLiteral("km3") << int(CubicKilometer);
    QTest::newRow("cm\u00b3") << QStringLiteral("cm\u00b3") << int(CubicCentimeter);
    // An extra spelling that the cubic metre rule does not produce; it exists because table()
    // expects it for this one unit.
    QTest::newRow("cc") << QStringLiteral("cc") << int(CubicCentimeter);
    QTest::newRow("um3") << QStringLiteral("um3") << int(CubicMicrometer);
    QTest::newRow("l") << QStringLiteral("l") << int(Liter);
    // Both cases of the litre symbol are accepted, but only as separate entries in the list.
    // Lookup itself still distinguishes case, as the prefix rows show.
    QTest::newRow("L") << QStringLiteral("L") << int(Liter);
    QTest::newRow("liter") << QStringLiteral("liter") << int(Liter);
    QTest::newRow("litre") << QStringLiteral("litre") << int(Liter);
    QTest::newRow("litres") << QStringLiteral("litres") << int(Liter);
    QTest::newRow("ml") << QStringLiteral("ml") << int(Milliliter);
    QTest::newRow("mL") << QStringLiteral("mL") << int(Milliliter);
    QTest::newRow("millilitre") << QStringLiteral("millilitre") << int(Milliliter);
    // A capital M is mega whatever the case of the l: Ml is 1000 m³, while ml is 0.000001 m³.
    // Ignoring case would mix up units that are 1e9 apart.
    QTest::newRow("Ml") << QStringLiteral("Ml") << int(Megaliter);
    QTest::newRow("ML") << QStringLiteral("ML") << int(Megaliter);
    QTest::newRow("dl") << QStringLiteral("dl") << int(Deciliter);
    // "da" is a two-letter prefix, so daL must not be taken for the decilitre, which is a hundred
    // times smaller.
    QTest::newRow("daL") << QStringLiteral("daL") << int(Decaliter);
    QTest::newRow("hl") << QStringLiteral("hl") << int(Hectoliter);
    QTest::newRow("\u00b5l") << QStringLiteral("\u00b5l") << int(Microliter);
    QTest::newRow("ul") << QStringLiteral("ul") << int(Microliter);
    QTest::newRow("uL") << QStringLiteral("uL") << int(Microliter);
    // An unqualified gallon is the US one of about 3.785 l. The imperial gallon of about 4.546 l
    // needs "imp", "UK" or "imperial" in its spelling.
    QTest::newRow("gal") << QStringLiteral("gal") << int(GallonUS);
    QTest::newRow("gallons") << QStringLiteral("gallons") << int(GallonUS);
    QTest::newRow("gal (imperial)") << QStringLiteral("gal (imperial)") << int(GallonImperial);
    QTest::newRow("imp gal") << QStringLiteral("imp gal") << int(GallonImperial);
    QTest::newRow("UK gallon") << QStringLiteral("UK gallon") << int(GallonImperial);
    QTest::newRow("pt") << QStringLiteral("pt") << int(PintUS);
    QTest::newRow("pint") << QStringLiteral("pint") << int(PintUS);
    QTest::newRow("imperial pint") << QStringLiteral("imperial pint") << int(PintImperial);
    // The fluid ounce follows the same rule, and the difference is easy to miss in results: about
    // 29.57 ml for the US unit against 28.41 ml for the imperial one.
    QTest::newRow("fl oz") << QStringLiteral("fl oz") << int(FluidOunce);
    QTest::newRow("floz") << QStringLiteral("floz") << int(FluidOunce);
    QTest::newRow("fluid ounces") << QStringLiteral("fluid ounces") << int(FluidOunce);
    QTest::newRow("US fl oz") << QStringLiteral("US fl oz") << int(FluidOunce);
    QTest::newRow("UK fl oz") << QStringLiteral("UK fl oz") << int(FluidOunceImperial);
    QTest::newRow("fl oz (imperial)")
        << QStringLiteral("fl oz (imperial)") << int(FluidOunceImperial);
    QTest::newRow("imperial fluid ounces")
        << QStringLiteral("imperial fluid ounces") << int(FluidOunceImperial);
    // The bare names of the quart, the gill and the bushel are the US units, as the gallon's.
    QTest::newRow("qt") << QStringLiteral("qt") << int(QuartUS);
    QTest::newRow("quarts") << QStringLiteral("quarts") << int(QuartUS);
    QTest::newRow("US quart") << QStringLiteral("US quart") << int(QuartUS);
    QTest::newRow("UK quart") << QStringLiteral("UK quart") << int(QuartImperial);
    QTest::newRow("qt (imperial)") << QStringLiteral("qt (imperial)") << int(QuartImperial);
    QTest::newRow("gill") << QStringLiteral("gill") << int(GillUS);
    QTest::newRow("imperial gill") << QStringLiteral("imperial gill") << int(GillImperial);
    QTest::newRow("bu") << QStringLiteral("bu") << int(BushelUS);
    QTest::newRow("UK bushels") << QStringLiteral("UK bushels") << int(BushelImperial);
    // The metric cup is 250 ml and the plain cup about 236.6 ml, so the qualifier decides the
    // result here too.
    QTest::newRow("metric cup") << QStringLiteral("metric cup") << int(CupMetric);
    QTest::newRow("US cup") << QStringLiteral("US cup") << int(Cup);
    QTest::newRow("metric pint") << QStringLiteral("metric pint") << int(PintMetric);
    QTest::newRow("jigger") << QStringLiteral("jigger") << int(Jigger);
    QTest::newRow("acre-feet") << QStringLiteral("acre-feet") << int(AcreFoot);
    QTest::newRow("ac ft") << QStringLiteral("ac ft") << int(AcreFoot);
    // Exact lookups: no case folding, and no imperial unit answers a bare name.
    QTest::newRow("QT") << QStringLiteral("QT") << int(InvalidUnit);
    // Words are not rearranged or combined: "qt (imperial)" and "imperial quart" are listed, this
    // mixture of the two is not.
    QTest::newRow("quart (imperial)") << QStringLiteral("quart (imperial)") << int(InvalidUnit);
    // The ounce is a mass.
    QTest::newRow("oz") << QStringLiteral("oz") << int(InvalidUnit);
    QTest::newRow("cup") << QStringLiteral("cup") << int(Cup);
    QTest::newRow("tbsp") << QStringLiteral("tbsp") << int(Tablespoon);
    // The capital T is an entry of its own for the tablespoon. The teaspoon has no such variant.
    QTest::newRow("Tbsp") << QStringLiteral("Tbsp") << int(Tablespoon);
    QTest::newRow("tsp") << QStringLiteral("tsp") << int(Teaspoon);
    QTest::newRow("bbl") << QStringLiteral("bbl") << int(OilBarrel);
    QTest::newRow("barrel") << QStringLiteral("barrel") << int(OilBarrel);
    QTest::newRow("cu ft") << QStringLiteral("cu ft") << int(CubicFoot);
    QTest::newRow("ft3") << QStringLiteral("ft3") << int(CubicFoot);
    QTest::newRow("cu in") << QStringLiteral("cu in") << int(CubicInch);
    QTest::newRow("in^3") << QStringLiteral("in^3") << int(CubicInch);
    QTest::newRow("mi\u00b3") << QStringLiteral("mi\u00b3") << int(CubicMile);
    QTest::newRow("yd\u00b3") << QStringLiteral("yd\u00b3") << int(CubicYard);
    QTest::newRow("yd3") << QStringLiteral("yd3") << int(CubicYard);
    QTest::newRow("yd^3") << QStringLiteral("yd^3") << int(CubicYard);
    QTest::newRow("cu yd") << QStringLiteral("cu yd") << int(CubicYard);
    QTest::newRow("cubic yards") << QStringLiteral("cubic yards") << int(CubicYard);
    // A square metre is an area. Matching on the leading "m" or ignoring the exponent would
    // wrongly make it a volume.
    QTest::newRow("m\u00b2") << QStringLiteral("m\u00b2") << int(InvalidUnit);
    // Null and empty text are separate rows because QString tells them apart, even though neither
    // may match.
    QTest::newRow("null") << QString() << int(InvalidUnit);
    QTest::newRow("empty") << QStringLiteral("") << int(InvalidUnit);
}

void tst_Volume::lookup()
{
    QFETCH(QString, text);
    QFETCH(int, expected);
    UnitTable::checkLookup(Volume::makeCategory(), text, expected);
}

// One unit of each in cubic metres, the double nearest the exact value as strtod reads the
// decimal from the definition's source.
void tst_Volume::definitions_data()
{
    // The values are kept as text, so the decimal can be written in full, with more digits than a
    // double holds, and is rounded once, in definitions().
    QTest::addColumn<int>("unit");
    QTest::addColumn<QByteArray>("cubicMetres");
    // The cubes of the 1959 foot, inch and mile; NIST SP 811, B.6.
    QTest::newRow("cubic foot") << int(CubicFoot) << QByteArray("0.028316846592");
    QTest::newRow("cubic inch") << int(CubicInch) << QByteArray("0.000016387064");
    // table() writes 4168181825.4405794 for this unit. The two decimals differ by about 1.8e-7,
    // less than half the spacing of doubles at this size, which is about 4.8e-7, and both read as
    // the same double.
    QTest::newRow("cubic mile") << int(CubicMile) << QByteArray("4168181825.440579584");
    // NIST SP 811, B.6: the US gallon is 231 in³; pint, cup, ounce and spoons divide it.
    QTest::newRow("US gallon") << int(GallonUS) << QByteArray("0.003785411784");
    QTest::newRow("US pint") << int(PintUS) << QByteArray("0.000473176473");
    // A 128th of the gallon: 0.003785411784 / 128 = 0.0000295735295625. The decimal ends there, so
    // nothing is rounded until it is read.
    QTest::newRow("US fluid ounce") << int(FluidOunce) << QByteArray("0.0000295735295625");
    QTest::newRow("US cup") << int(Cup) << QByteArray("0.0002365882365");
    QTest::newRow("US tablespoon") << int(Tablespoon) << QByteArray("0.00001478676478125");
    // The smallest US unit here is a 768th of the gallon, from 16 cups of 16 tablespoons of 3
    // teaspoons.
    QTest::newRow("US teaspoon") << int(Teaspoon) << QByteArray("0.00000492892159375");
    // 42 US gallons.
    QTest::newRow("oil barrel") << int(OilBarrel) << QByteArray("0.158987294928");
    // NIST SP 811, B.8: the US liquid quart, the US gill, the US (Winchester) bushel of
    // 2150.42 in³ and the acre-foot of 43560 ft³.
    QTest::newRow("US quart") << int(QuartUS) << QByteArray("0.000946352946");
    QTest::newRow("US gill") << int(GillUS) << QByteArray("0.00011829411825");
    // 2150.42 x 0.000016387064 = 0.03523907016688. This is a dry measure and not a whole number of
    // US gallons, so it cannot be derived from the gallon as the liquid units are.
    QTest::newRow("US bushel") << int(BushelUS) << QByteArray("0.03523907016688");
    QTest::newRow("acre-foot") << int(AcreFoot) << QByteArray("1233.48183754752");
    // NIST SP 811, B.8: the cubic yard, 0.9144³ m³.
    QTest::newRow("cubic yard") << int(CubicYard) << QByteArray("0.764554857984");
    // CLDR units.xml: the jigger is 3/256 US gallon, the metric cup 250 ml, the metric pint
    // 500 ml.
    QTest::newRow("jigger") << int(Jigger) << QByteArray("0.00004436029434375");
    // A quarter of a litre exactly, unlike the US cup, which comes from the gallon.
    QTest::newRow("metric cup") << int(CupMetric) << QByteArray("0.00025");
    QTest::newRow("metric pint") << int(PintMetric) << QByteArray("0.0005");
    // The UK's Weights and Measures Act 1985.
    QTest::newRow("imperial gallon") << int(GallonImperial) << QByteArray("0.00454609");
    // The imperial gallon divides by 8 here: 0.00454609 / 8 = 0.00056826125.
    QTest::newRow("imperial pint") << int(PintImperial) << QByteArray("0.00056826125");
    QTest::newRow("imperial quart") << int(QuartImperial) << QByteArray("0.0011365225");
    QTest::newRow("imperial gill") << int(GillImperial) << QByteArray("0.0001420653125");
    // A 160th of the imperial gallon, since an imperial pint has 20 fluid ounces and not 16 as in
    // the US system.
    QTest::newRow("imperial fluid ounce")
        << int(FluidOunceImperial) << QByteArray("0.0000284130625");
    QTest::newRow("imperial bushel") << int(BushelImperial) << QByteArray("0.03636872");
    // SI brochure (9th edition), table 8: 1 l = 1 dm³.
    QTest::newRow("litre") << int(Liter) << QByteArray("0.001");
    // 1000 litres fill one cubic metre, so this unit shares the multiplier 1 with the cubic metre
    // while keeping its own id.
    QTest::newRow("kilolitre") << int(Kiloliter) << QByteArray("1");
    QTest::newRow("microlitre") << int(Microliter) << QByteArray("0.000000001");
    QTest::newRow("yottalitre") << int(Yottaliter) << QByteArray("1e21");
    QTest::newRow("cubic kilometre") << int(CubicKilometer) << QByteArray("1e9");
    QTest::newRow("cubic decimetre") << int(CubicDecimeter) << QByteArray("0.001");
    // Both ends of the prefix range are covered: 1e21 for the yottalitre above and 1e-72 here.
    // Each is well inside the range of a double, so no value becomes infinite or zero.
    QTest::newRow("cubic yoctometre") << int(CubicYoctometer) << QByteArray("1e-72");
}

void tst_Volume::definitions()
{
    QFETCH(int, unit);
    QFETCH(QByteArray, cubicMetres);
    // Converting 1.0 to the cubic metre, whose multiplier is 1, exposes the stored multiplier
    // itself. strtod takes its decimal point from the C locale, so these strings need a locale
    // with a dot, such as the "C" locale a program starts in.
    UnitTable::checkConversion(Volume::makeCategory(), 1.0, unit, CubicMeter,
                               std::strtod(cubicMetres.constData(), nullptr));
}

void tst_Volume::convert_data()
{
    // Expected values repeat the stored multipliers, amount x source / target, so these rows are
    // about the arithmetic. That the multipliers are right is left to the definitions and
    // relations.
    QTest::addColumn<double>("amount");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<double>("expected");
    // 2 x 0.001 / 2.95735295625e-05 is about 67.63.
    QTest::newRow("2 l in fl oz") << 2.0 << int(Liter) << int(FluidOunce)
                                  << 2 * 0.001 / 2.95735295625e-05;
    QTest::newRow("1 gal in l") << 1.0 << int(GallonUS) << int(Liter) << 0.003785411784 / 0.001;
    // With the US fluid ounce the result would be about 3.38 and not 3.52, so this row also shows
    // that the imperial unit is the one used.
    QTest::newRow("100 ml in UK fl oz")
        << 100.0 << int(Milliliter) << int(FluidOunceImperial) << 100 * 1e-06 / 2.84130625e-05;
    QTest::newRow("2 qt in l") << 2.0 << int(QuartUS) << int(Liter) << 2 * 0.000946352946 / 0.001;
    // Two units from different runs with the same multiplier. The amount is still multiplied and
    // divided, and the expected value does the same so that any rounding is shared.
    QTest::newRow("5 cc in ml") << 5.0 << int(CubicCentimeter) << int(Milliliter)
                                << 5 * 1e-06 / 1e-06;
    QTest::newRow("1 m\u00b3 in l") << 1.0 << int(CubicMeter) << int(Liter) << 1.0 / 0.001;
    // Negative zero times a positive multiplier and divided by another remains negative zero under
    // IEEE arithmetic.
    QTest::newRow("-0") << -0.0 << int(Cup) << int(Liter) << -0.0;
    // 1e300 x 1e72 would be 1e372, past the double limit of about 1.8e308. The result is expected
    // to be infinity, not an error.
    QTest::newRow("overflow") << 1e300 << int(CubicYottameter) << int(CubicMeter) << qInf();
    // Infinity passes through both steps unchanged, and in the next row so does NaN. Neither is
    // rejected as input.
    QTest::newRow("inf") << qInf() << int(OilBarrel) << int(Teaspoon) << qInf();
    QTest::newRow("NaN") << qQNaN() << int(PintImperial) << int(PintUS) << qQNaN();
}

void tst_Volume::convert()
{
    QFETCH(double, amount);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(double, expected);
    UnitTable::checkConversion(Volume::makeCategory(), amount, from, to, expected);
}

// Relations that do not depend on the decimals in cubic metres; compared to about twelve
// digits.
void tst_Volume::relations_data()
{
    // No amount column is needed: relations() converts one unit, so the expected value is the
    // ratio itself.
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<double>("expected");
    // Ties the US liquid units to the inch. The ratios among gallon, pint and cup would still hold
    // if they were all off by the same rate; this row would not.
    QTest::newRow("US gallon: 231 in\u00b3") << int(GallonUS) << int(CubicInch) << 231.0;
    QTest::newRow("US gallon: 128 fl oz") << int(GallonUS) << int(FluidOunce) << 128.0;
    QTest::newRow("US gallon: 8 pints") << int(GallonUS) << int(PintUS) << 8.0;
    QTest::newRow("US gallon: 16 cups") << int(GallonUS) << int(Cup) << 16.0;
    QTest::newRow("cup: 16 tbsp") << int(Cup) << int(Tablespoon) << 16.0;
    QTest::newRow("tbsp: 3 tsp") << int(Tablespoon) << int(Teaspoon) << 3.0;
    // Closes a loop through the US units: 128 fl oz x 2 and 16 cups x 16 both make 256 tablespoons
    // to the gallon. A wrong multiplier for one of these units breaks at least one link.
    QTest::newRow("fl oz: 2 tbsp") << int(FluidOunce) << int(Tablespoon) << 2.0;
    QTest::newRow("imperial gallon: 8 pints") << int(GallonImperial) << int(PintImperial) << 8.0;
    QTest::newRow("US gallon: 4 quarts") << int(GallonUS) << int(QuartUS) << 4.0;
    QTest::newRow("US quart: 2 pints") << int(QuartUS) << int(PintUS) << 2.0;
    QTest::newRow("US quart: 57.75 in\u00b3") << int(QuartUS) << int(CubicInch) << 57.75;
    QTest::newRow("US pint: 4 gills") << int(PintUS) << int(GillUS) << 4.0;
    QTest::newRow("US gill: 4 fl oz") << int(GillUS) << int(FluidOunce) << 4.0;
    QTest::newRow("imperial gallon: 4 quarts") << int(GallonImperial) << int(QuartImperial) << 4.0;
    QTest::newRow("imperial quart: 2 pints") << int(QuartImperial) << int(PintImperial) << 2.0;
    QTest::newRow("imperial pint: 20 fl oz")
        << int(PintImperial) << int(FluidOunceImperial) << 20.0;
    // Five fluid ounces to the gill, four in the US system. With 20 ounces to the imperial pint
    // this gives four gills to the pint in both systems.
    QTest::newRow("imperial gill: 5 fl oz") << int(GillImperial) << int(FluidOunceImperial) << 5.0;
    QTest::newRow("imperial bushel: 8 gallons")
        << int(BushelImperial) << int(GallonImperial) << 8.0;
    // One of the ratios that are not whole numbers, like the 57.75 in³ of the US quart.
    QTest::newRow("US bushel: 2150.42 in\u00b3") << int(BushelUS) << int(CubicInch) << 2150.42;
    QTest::newRow("jigger: 1.5 fl oz") << int(Jigger) << int(FluidOunce) << 1.5;
    QTest::newRow("cubic yard: 27 ft\u00b3") << int(CubicYard) << int(CubicFoot) << 27.0;
    QTest::newRow("acre-foot: 43560 ft\u00b3") << int(AcreFoot) << int(CubicFoot) << 43560.0;
    QTest::newRow("metric pint: 2 metric cups") << int(PintMetric) << int(CupMetric) << 2.0;
    QTest::newRow("barrel: 42 US gallons") << int(OilBarrel) << int(GallonUS) << 42.0;
    QTest::newRow("cubic foot: 1728 in\u00b3") << int(CubicFoot) << int(CubicInch) << 1728.0;
    // 5280³ = 147197952000 is far below 2^53, so the product is exact in a double and the expected
    // side adds no rounding.
    QTest::newRow("cubic mile: 5280\u00b3 ft\u00b3")
        << int(CubicMile) << int(CubicFoot) << 5280.0 * 5280.0 * 5280.0;
    QTest::newRow("litre: 1000 ml") << int(Liter) << int(Milliliter) << 1000.0;
    QTest::newRow("kilolitre: 1 m\u00b3") << int(Kiloliter) << int(CubicMeter) << 1.0;
    QTest::newRow("cubic decimetre: 1 l") << int(CubicDecimeter) << int(Liter) << 1.0;
    // Links the cubic metre run to itself, while the two rows above link it to the litres.
    QTest::newRow("cubic metre: 1e6 cm\u00b3") << int(CubicMeter) << int(CubicCentimeter) << 1e6;
}

void tst_Volume::relations()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(double, expected);
    UnitCategory category = Volume::makeCategory();
    const Value result = category.convert(Value(1.0, category.unit(UnitId(from))), UnitId(to));
    // An invalid result must stop the test here, before its number is compared.
    QVERIFY(result.isValid());
    // QCOMPARE is approximate for doubles, which is needed here: multipliers such as
    // 0.003785411784 and 1.6387064e-05 are rounded in binary, so their quotient may miss 231 by a
    // last digit.
    QCOMPARE(result.number(), expected);
}

void tst_Volume::independentCalls()
{
    // Hands over the factory itself together with a unit that both systems have, here the US pint.
    UnitTable::checkIndependentCalls(Volume::makeCategory, PintUS);
}

// The main() made here needs no application object, and the moc include has to stay below the
// class it describes.
QTEST_APPLESS_MAIN(tst_Volume)
#include "tst_volume.moc"
