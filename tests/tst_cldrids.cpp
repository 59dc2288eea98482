// CLDR's unit identifiers: every one of a quantity that a category holds is a name the
// converter knows, for a unit whose conversion is the one CLDR's own data gives, or is left
// out below with the reason. The identifiers and the conversions are read at run time from
// CLDR's files (Debian package unicode-cldr-core): validity/unit.xml lists the identifiers,
// supplemental/units.xml defines their conversions, which UTS #35 (part 6, "Unit
// Identifiers" and "Unit Conversion") composes for compound identifiers.
#include "aliases_p.h"
#include "converter.h"
#include "unitcategory.h"
#include "value.h"

#include <QFile>
#include <QHash>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QXmlStreamReader>

#include <algorithm>
#include <cmath>
#include <optional>

using namespace Quantaro;

namespace {

// The build's choice, unless the environment names another.
const QString cldrDirectory
    = qEnvironmentVariable("QUANTARO_CLDR_DIR", QStringLiteral(QUANTARO_CLDR_DIR));

// The CLDR types whose units measure what no category holds.
const char *const notOurs[][2] = {
    {"concentr", "concentrations and proportions: no category"},
    {"proportion", "proportions: no category"},
    {"graphics", "pixels and dots: no category"},
    {"light", "photometric units: no category"},
    {"torque", "a torque is no energy, though of the energy's dimension: no category"},
};

// For each CLDR quantity (units.xml, unitQuantities) that a category holds: the category, and
// the identifier of its reference unit, with the unit that identifier must find, which every
// other unit of the quantity is converted to.
// The type prefix of its ids tells quantities of one dimension apart (an area and a fuel
// consumption are both m²).
struct Quantity
{
    const char *quantity;
    const char *type;
    CategoryId category;
    const char *reference;
    UnitId referenceUnit;
};
const Quantity quantities[] = {
    {"length", "length", LengthCategory, "meter", Meter},
    {"area", "area", AreaCategory, "square-meter", SquareMeter},
    {"volume", "volume", VolumeCategory, "cubic-meter", CubicMeter},
    {"temperature", "temperature", TemperatureCategory, "kelvin", Kelvin},
    {"speed", "speed", VelocityCategory, "meter-per-second", MeterPerSecond},
    {"mass", "mass", MassCategory, "kilogram", Kilogram},
    {"pressure", "pressure", PressureCategory, "pascal", Pascal},
    {"energy", "energy", EnergyCategory, "joule", Joule},
    {"power", "power", PowerCategory, "watt", Watt},
    {"duration", "duration", TimeCategory, "second", Second},
    // CLDR ties its years, months, decades and centuries to the year only, not to the second.
    {"year-duration", "duration", TimeCategory, "year", Year},
    {"consumption", "consumption", FuelEfficiencyCategory, "liter-per-100-kilometer",
     LitersPer100Kilometers},
    {"acceleration", "acceleration", AccelerationCategory, "meter-per-square-second",
     MetresPerSecondSquared},
    {"angle", "angle", AngleCategory, "degree", Degree},
    {"frequency", "frequency", FrequencyCategory, "hertz", Hertz},
    {"force", "force", ForceCategory, "newton", Newton},
    {"voltage", "electric", VoltageCategory, "volt", Volts},
    {"electric-current", "electric", ElectricalCurrentCategory, "ampere", Ampere},
    {"electric-resistance", "electric", ElectricalResistanceCategory, "ohm", Ohms},
    {"digital", "digital", BinaryDataCategory, "bit", Bit},
};

// The CLDR units of our quantities that have no alias, each with the reason. A unit that
// quantaro gains makes its row fail here: then it is mapped (src/aliases.cpp) and the row goes.
const char *const leftOut[][2] = {
    {"dunam", "its size differs between the countries that use it"},
    {"liter-per-kilometer", "not a unit of the fuel efficiency category"},
    {"century", "not a unit of the time category"},
    {"decade", "not a unit of the time category"},
    {"month", "not a unit of the time category: a month has no one length"},
    {"month-person", "not a unit of the time category: a month has no one length"},
    {"calorie", "not a unit of the energy category"},
    {"foodcalorie",
     "CLDR's is the thermochemical kilocalorie, 4184 J; quantaro's is the International Table "
     "one, 4186.8 J"},
    {"kilocalorie",
     "CLDR's is the thermochemical kilocalorie, 4184 J; quantaro's, which has the name, is the "
     "International Table one, 4186.8 J"},
    {"kilowatt-hour", "not a unit of the energy category"},
    {"therm-us", "not a unit of the energy category"},
    {"british-thermal-unit",
     "CLDR's is the thermochemical Btu, 4.184 J × 2267.96185 / 9; quantaro's is the "
     "International Table one, 1055.05585 J"},
    {"kilowatt-hour-per-100-kilometer",
     "an electric vehicle's energy per distance, a force by dimension only: no quantaro unit"},
    {"100-kilometer", "a part of liter-per-100-kilometer, no length people measure in"},
    {"earth-radius", "a nominal astronomical constant, not a length people convert"},
    {"solar-radius", "a nominal astronomical constant, not a length people convert"},
    {"ton",
     "CLDR's ton is the US short ton, 2000 lb, but a bare \"ton\" is the long or the metric ton to "
     "others, and the id is also read as a typed name: left out rather than guessed"},
    {"dalton", "a measured mass, not an exact one"},
    {"earth-mass", "a measured mass, not an exact one"},
    {"solar-mass", "a measured mass, not an exact one"},
    {"ofhg", "of mercury alone, a pressure per length of the column: a part of inch-ofhg"},
    {"generic", "a degree of no stated scale"},
    {"dessert-spoon", "CLDR 41's factor, 1/2048 gallon (about 1.85 ml), is no dessert spoon"},
    {"dessert-spoon-imperial",
     "CLDR 41's factor, 1/2048 gallon (about 1.85 ml), is no dessert spoon"},
    {"drop", "a kitchen convention, not a measure"},
    {"dram", "rare, and the name of a mass as well"},
    {"pinch", "a kitchen convention, not a measure"},
};

// Units whose quantaro factor and CLDR's differ by more than rounding in the last bits: the
// largest relative difference allowed, and why they differ.
struct Rounded
{
    const char *id;
    double tolerance;
    const char *reason;
};
const Rounded rounded[] = {
    {"kilometer-per-hour", 1e-6, "quantaro's factor is 0.277778 m/s"},
    {"knot", 1e-6, "quantaro's factor is 0.514444 m/s"},
    {"mile-per-gallon", 1e-5, "quantaro's factor is 235.215 l/100 km"},
    {"mile-per-gallon-imperial", 1e-6, "quantaro's factor is 282.481 l/100 km"},
    {"pound-force-per-square-inch", 1e-6, "quantaro's factor is 6894.76 Pa"},
    {"inch-ofhg", 1e-6,
     "quantaro's factor is 3386.39 Pa; CLDR's comes from mercury of 13595.1 kg/m³"},
    {"millimeter-ofhg", 1e-5,
     "quantaro's factor is 133.322 Pa; CLDR's comes from mercury of 13595.1 kg/m³"},
    {"electronvolt", 1e-5, "CLDR's factor is 1.602177e-19 J, quantaro's 1.60218e-19 J"},
    {"astronomical-unit", 1e-6, "CLDR's factor is 1.495979e11 m, quantaro's 149597870700 m"},
    {"light-year", 1e-7, "CLDR's factor is 9.46073e15 m, quantaro's 9460730472580800 m"},
    {"parsec", 1e-6, "CLDR's factor is 3.085678e16 m, quantaro's 648000/π au"},
    {"ounce-troy", 1e-6, "CLDR's factor is 0.03110348 kg, quantaro's 0.0311034768 kg"},
};

// What an exact factor may differ by: the last bits of two sums of products of doubles.
const double exact = 1e-12;

const char *reasonLeftOut(const QString &id)
{
    for (const auto &row : leftOut) {
        if (id == QLatin1String(row[0]))
            return row[1];
    }
    return nullptr;
}

const Rounded *roundedRow(const QString &id)
{
    for (const Rounded &row : rounded) {
        if (id == QLatin1String(row.id))
            return &row;
    }
    return nullptr;
}

bool isAlias(const QString &name)
{
    for (int i = 0; i < Aliases::count; ++i) {
        if (QStringView(Aliases::table[i].name) == name)
            return true;
    }
    return false;
}

// A unit's conversion to the base unit of its quantity: base = number × factor + offset, or
// base = 1 / (number × factor) for a reciprocal (miles per gallon, to cubic metres per metre).
struct Conversion
{
    double factor = 1;
    double offset = 0;
    bool isReciprocal = false;
    QString quantity;

    double toBase(double number) const
    {
        return isReciprocal ? 1 / (number * factor) : number * factor + offset;
    }
};

using Dimensions = QMap<QString, int>;

class Cldr
{
public:
    // An empty string when both files were read, else what went wrong.
    QString read(const QString &directory)
    {
        const QString validity = readValidity(directory + QStringLiteral("/validity/unit.xml"));
        if (!validity.isEmpty())
            return validity;
        return readUnits(directory + QStringLiteral("/supplemental/units.xml"));
    }

    // Every identifier of validity/unit.xml with its type prefix, regular then deprecated.
    QStringList ids;
    QSet<QString> deprecated;
    // The replacement of each deprecated identifier (without prefix).
    QHash<QString, QString> replacements;

    // The conversion of an identifier without its type prefix, to the base unit of the
    // quantity of that type with its dimensions, or what stops it.
    std::optional<Conversion> conversion(const QString &id, const QString &type,
                                         QString *error) const
    {
        const QString replaced = replacements.value(id, id);
        const int per = replaced.indexOf(QLatin1String("-per-"));
        Conversion result;
        Dimensions dimensions;
        if (!multiply(per < 0 ? replaced : replaced.left(per), 1, &result, &dimensions, error))
            return std::nullopt;
        if (per >= 0 && !multiply(replaced.mid(per + 5), -1, &result, &dimensions, error))
            return std::nullopt;
        Dimensions inverse = dimensions;
        for (int &power : inverse)
            power = -power;
        for (const Quantity &quantity : quantities) {
            if (type != QLatin1String(quantity.type))
                continue;
            const Dimensions base = m_quantities.value(QLatin1String(quantity.quantity));
            if (base == dimensions || base == inverse) {
                result.quantity = QLatin1String(quantity.quantity);
                result.isReciprocal = base == inverse;
                return result;
            }
        }
        *error = QStringLiteral("no quantity of type %1 has the dimensions of %2").arg(type, id);
        return std::nullopt;
    }

private:
    struct Source
    {
        QString baseUnit;
        QString factor;
        QString offset;
    };

    QString readValidity(const QString &path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return QStringLiteral("cannot read ") + path;
        QXmlStreamReader xml(&file);
        while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement() || xml.name() != QLatin1String("id")
                || xml.attributes().value(QLatin1String("type")) != QLatin1String("unit"))
                continue;
            const bool isDeprecated
                = xml.attributes().value(QLatin1String("idStatus")) == QLatin1String("deprecated");
            const QStringList listed = xml.readElementText().split(
                QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
            for (const QString &id : listed) {
                ids.append(id);
                if (isDeprecated)
                    deprecated.insert(id);
            }
        }
        if (xml.hasError())
            return path + QStringLiteral(": ") + xml.errorString();
        return ids.size() > 100 ? QString() : path + QStringLiteral(": too few unit ids");
    }

    QString readUnits(const QString &path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return QStringLiteral("cannot read ") + path;
        QXmlStreamReader xml(&file);
        QHash<QString, QString> baseUnitsOfQuantities;
        while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement())
                continue;
            const QXmlStreamAttributes attributes = xml.attributes();
            const auto value = [&attributes](const char *name) {
                return attributes.value(QLatin1String(name)).toString();
            };
            if (xml.name() == QLatin1String("unitConstant"))
                m_constants.insert(value("constant"), value("value"));
            else if (xml.name() == QLatin1String("unitQuantity"))
                baseUnitsOfQuantities.insert(value("quantity"), value("baseUnit"));
            else if (xml.name() == QLatin1String("convertUnit"))
                m_sources.insert(value("source"),
                                 {value("baseUnit"), value("factor"), value("offset")});
            else if (xml.name() == QLatin1String("unitAlias"))
                replacements.insert(value("type"), value("replacement"));
        }
        if (xml.hasError())
            return path + QStringLiteral(": ") + xml.errorString();
        for (auto it = baseUnitsOfQuantities.cbegin(); it != baseUnitsOfQuantities.cend(); ++it)
            m_quantities.insert(it.key(), dimensionsOf(it.value()));
        return m_sources.size() > 50 && m_quantities.size() > 20
            ? QString()
            : path + QStringLiteral(": too few units or quantities");
    }

    // The dimensions of a base unit: a product of base units, each after an optional power,
    // "per" dividing by the rest.
    static Dimensions dimensionsOf(const QString &baseUnit)
    {
        Dimensions dimensions;
        int sign = 1;
        int power = 1;
        for (const QString &part : baseUnit.split(QLatin1Char('-'))) {
            if (part == QLatin1String("per")) {
                sign = -1;
            } else if (const int p = powerOf(part)) {
                power = p;
            } else {
                dimensions[part] += sign * power;
                power = 1;
            }
        }
        for (auto it = dimensions.begin(); it != dimensions.end();)
            it = it.value() == 0 ? dimensions.erase(it) : std::next(it);
        return dimensions;
    }

    static int powerOf(const QString &part)
    {
        if (part == QLatin1String("square"))
            return 2;
        if (part == QLatin1String("cubic"))
            return 3;
        if (part.startsWith(QLatin1String("pow")))
            return part.mid(3).toInt();
        return 0;
    }

    // The value of a factor or offset: a product of numbers and constants, divided by the
    // product after a slash ("1/360*60" is 1/21600).
    double evaluate(const QString &expression, QString *error) const
    {
        if (expression.trimmed().isEmpty())
            return 1;
        const QStringList parts = expression.split(QLatin1Char('/'));
        if (parts.size() > 2) {
            *error = QStringLiteral("two slashes in ") + expression;
            return qQNaN();
        }
        const auto product = [this, error](const QString &terms) {
            double result = 1;
            for (const QString &term : terms.split(QLatin1Char('*'))) {
                const QString name = term.trimmed();
                bool isNumber = false;
                const double number = name.toDouble(&isNumber);
                if (isNumber) {
                    result *= number;
                } else if (m_constants.contains(name)) {
                    result *= evaluate(m_constants.value(name), error);
                } else {
                    *error = QStringLiteral("unknown constant ") + name;
                    return qQNaN();
                }
            }
            return result;
        };
        const double numerator = product(parts.at(0));
        return parts.size() == 1 ? numerator : numerator / product(parts.at(1));
    }

    // The factor of a simple unit, one of units.xml or one with an SI prefix before it, with
    // its base unit; false where it is neither.
    bool simpleUnit(const QString &name, double *factor, QString *baseUnit, double *offset,
                    QString *error) const
    {
        static const QPair<const char *, int> prefixes[] = {
            {"yotta", 24}, {"zetta", 21},  {"exa", 18},   {"peta", 15},   {"tera", 12},
            {"giga", 9},   {"mega", 6},    {"kilo", 3},   {"hecto", 2},   {"deka", 1},
            {"deci", -1},  {"centi", -2},  {"milli", -3}, {"micro", -6},  {"nano", -9},
            {"pico", -12}, {"femto", -15}, {"atto", -18}, {"zepto", -21}, {"yocto", -24},
        };
        const auto found = m_sources.constFind(name);
        if (found != m_sources.cend()) {
            *factor = evaluate(found->factor, error);
            *offset = found->offset.isEmpty() ? 0 : evaluate(found->offset, error);
            *baseUnit = found->baseUnit;
            return true;
        }
        for (const auto &prefix : prefixes) {
            const QLatin1String word(prefix.first);
            if (!name.startsWith(word))
                continue;
            const auto unprefixed = m_sources.constFind(name.mid(word.size()));
            if (unprefixed == m_sources.cend())
                continue;
            *factor = std::pow(10.0, prefix.second) * evaluate(unprefixed->factor, error);
            *offset = 0;
            *baseUnit = unprefixed->baseUnit;
            return true;
        }
        return false;
    }

    // Multiplies the conversion by each simple unit of the product, raised to sign times its
    // power; the longest simple unit wins ("pound-force", "gallon-imperial").
    bool multiply(const QString &product, int sign, Conversion *conversion, Dimensions *dimensions,
                  QString *error) const
    {
        const QStringList parts = product.split(QLatin1Char('-'));
        int units = 0;
        for (int i = 0; i < parts.size();) {
            int power = powerOf(parts.at(i));
            if (power != 0)
                ++i;
            else
                power = 1;
            bool found = false;
            for (int end = int(parts.size()); end > i && !found; --end) {
                const QString name = parts.mid(i, end - i).join(QLatin1Char('-'));
                double factor = 1;
                double offset = 0;
                QString baseUnit;
                if (!simpleUnit(name, &factor, &baseUnit, &offset, error))
                    continue;
                found = true;
                conversion->factor *= std::pow(factor, sign * power);
                conversion->offset = offset;
                const Dimensions base = dimensionsOf(baseUnit);
                for (auto it = base.cbegin(); it != base.cend(); ++it)
                    (*dimensions)[it.key()] += sign * power * it.value();
                i = end;
                ++units;
            }
            if (!found) {
                *error = QStringLiteral("no simple unit at \"%1\" in %2")
                             .arg(parts.mid(i).join(QLatin1Char('-')), product);
                return false;
            }
        }
        // An offset applies to a unit on its own (a temperature), never inside a product.
        if (units > 1 || sign < 0)
            conversion->offset = 0;
        for (auto it = dimensions->begin(); it != dimensions->end();)
            it = it.value() == 0 ? dimensions->erase(it) : std::next(it);
        return error->isEmpty();
    }

    QHash<QString, QString> m_constants;
    QHash<QString, Source> m_sources;
    QHash<QString, Dimensions> m_quantities;
};

const Quantity *quantityOf(const QString &name)
{
    for (const Quantity &quantity : quantities) {
        if (name == QLatin1String(quantity.quantity))
            return &quantity;
    }
    return nullptr;
}

// The id's type prefix, and whether its units are of no category.
QString typeOf(const QString &id)
{
    return id.left(id.indexOf(QLatin1Char('-')));
}

bool isOurs(const QString &type)
{
    for (const auto &row : notOurs) {
        if (type == QLatin1String(row[0]))
            return false;
    }
    return true;
}

} // namespace

class tst_CldrIds : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyTypeIsOursOrNamed();
    void identifiers_data();
    void identifiers();
    void tablesNameCldrIds();

private:
    // The largest relative difference of quantaro's conversion of the unit from CLDR's, or an
    // error.
    std::optional<double> difference(const Unit &unit, const QString &id, const QString &type,
                                     QString *error) const;

    Cldr m_cldr;
    Converter m_converter;
};

void tst_CldrIds::initTestCase()
{
    if (!QFile::exists(cldrDirectory + QStringLiteral("/validity/unit.xml"))) {
        // CI installs it (scripts/setup.sh --tests): there the test must not pass unseen.
        if (qEnvironmentVariable("CI") == QLatin1String("true"))
            QFAIL(qPrintable(QStringLiteral("no CLDR data in %1: install unicode-cldr-core")
                                 .arg(cldrDirectory)));
        QSKIP("no CLDR data: install the Debian package unicode-cldr-core");
    }
    const QString error = m_cldr.read(cldrDirectory);
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

void tst_CldrIds::everyTypeIsOursOrNamed()
{
    // A type that CLDR adds is either a quantity's of the table above or named as no category's.
    int ours = 0;
    for (const QString &id : qAsConst(m_cldr.ids)) {
        const QString type = typeOf(id);
        const bool isQuantityType = std::any_of(
            std::begin(quantities), std::end(quantities),
            [&type](const Quantity &quantity) { return type == QLatin1String(quantity.type); });
        QVERIFY2(isQuantityType != !isOurs(type), qPrintable(id));
        ours += isQuantityType;
    }
    QVERIFY2(ours > 150, qPrintable(QString::number(ours)));
}

void tst_CldrIds::identifiers_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("type");
    for (const QString &prefixed : qAsConst(m_cldr.ids)) {
        const QString type = typeOf(prefixed);
        if (isOurs(type))
            QTest::newRow(qPrintable(prefixed)) << prefixed.mid(type.size() + 1) << type;
    }
}

std::optional<double> tst_CldrIds::difference(const Unit &unit, const QString &id,
                                              const QString &type, QString *error) const
{
    const std::optional<Conversion> conversion = m_cldr.conversion(id, type, error);
    if (!conversion)
        return std::nullopt;
    const Quantity *const quantity = quantityOf(conversion->quantity);
    if (!quantity) {
        *error = QStringLiteral("CLDR's quantity %1 is of no category").arg(conversion->quantity);
        return std::nullopt;
    }
    if (unit.categoryId() != quantity->category) {
        *error = QStringLiteral("%1 is of category %2, CLDR's quantity %3")
                     .arg(unit.symbol())
                     .arg(int(unit.categoryId()))
                     .arg(conversion->quantity);
        return std::nullopt;
    }
    const std::optional<Conversion> reference
        = m_cldr.conversion(QLatin1String(quantity->reference), type, error);
    if (!reference)
        return std::nullopt;
    const Unit referenceUnit = m_converter.unit(quantity->referenceUnit);
    // Two points, so that an offset counts as well as the factor.
    double largest = 0;
    for (const double number : {1.0, 100.0}) {
        const double expected = reference->isReciprocal
            ? 1 / (conversion->toBase(number) * reference->factor)
            : (conversion->toBase(number) - reference->offset) / reference->factor;
        const Value converted = m_converter.convert(Value(number, unit), referenceUnit);
        if (!converted.isValid()) {
            *error = QStringLiteral("%1 does not convert to %2")
                         .arg(unit.symbol(), referenceUnit.symbol());
            return std::nullopt;
        }
        largest = std::max(largest, std::abs(converted.number() - expected) / std::abs(expected));
    }
    return largest;
}

void tst_CldrIds::identifiers()
{
    QFETCH(QString, id);
    QFETCH(QString, type);

    const QString prefixed = type + QLatin1Char('-') + id;
    // A deprecated id is left out or rounded as its replacement is.
    const QString replacement = m_cldr.replacements.value(id, id);
    const char *const reason = reasonLeftOut(replacement);
    QString error;
    if (reason) {
        // No alias, and no unit by that name that converts as CLDR's does.
        QVERIFY2(!isAlias(id) && !isAlias(prefixed), reason);
        QVERIFY2(m_converter.unit(prefixed).isNull(), reason);
        const Unit unit = m_converter.unit(id);
        if (!unit.isNull()) {
            const std::optional<double> differs = difference(unit, id, type, &error);
            QVERIFY2(!differs || *differs > 1e-6,
                     qPrintable(QStringLiteral("%1 now finds %2, which converts as CLDR's unit: "
                                               "give it an alias in src/aliases.cpp and drop its "
                                               "row (%3)")
                                    .arg(id, unit.description(), QLatin1String(reason))));
        }
        return;
    }
    const Unit unit = m_converter.unit(id);
    QVERIFY2(!unit.isNull(),
             qPrintable(QStringLiteral("%1 names no unit and is not left out").arg(id)));
    QVERIFY2(
        m_converter.unit(prefixed) == unit,
        qPrintable(
            QStringLiteral("%1 finds %2").arg(prefixed, m_converter.unit(prefixed).description())));
    const std::optional<double> differs = difference(unit, id, type, &error);
    QVERIFY2(differs, qPrintable(error));
    const Rounded *const row = roundedRow(replacement);
    QVERIFY2(*differs <= (row ? row->tolerance : exact),
             qPrintable(QStringLiteral("%1 (%2) differs from CLDR by %3")
                            .arg(id, unit.description())
                            .arg(*differs)));
    if (row)
        QVERIFY2(*differs > exact,
                 qPrintable(QStringLiteral("%1 converts exactly now: drop its row").arg(id)));
    // The reference units are the ones expected.
    const std::optional<Conversion> conversion = m_cldr.conversion(id, type, &error);
    QVERIFY2(conversion, qPrintable(error));
    const Quantity *const quantity = quantityOf(conversion->quantity);
    QVERIFY(quantity);
    if (id == QLatin1String(quantity->reference))
        QCOMPARE(int(unit.id()), int(quantity->referenceUnit));
}

void tst_CldrIds::tablesNameCldrIds()
{
    // Every row of the tables above, and every alias written as CLDR writes ids, names an id
    // of CLDR's list: a row left behind by a change of CLDR's data fails.
    QSet<QString> ids;
    for (const QString &prefixed : qAsConst(m_cldr.ids)) {
        const QString type = typeOf(prefixed);
        if (!isOurs(type))
            continue;
        ids.insert(prefixed);
        ids.insert(prefixed.mid(type.size() + 1));
    }
    for (const auto &row : leftOut)
        QVERIFY2(ids.contains(QLatin1String(row[0])), row[0]);
    for (const Rounded &row : rounded)
        QVERIFY2(ids.contains(QLatin1String(row.id)), row.id);
    for (int i = 0; i < Aliases::count; ++i) {
        const QString name = QStringView(Aliases::table[i].name).toString();
        if (name.contains(QLatin1Char('-')))
            QVERIFY2(ids.contains(name), qPrintable(name));
    }
}

QTEST_APPLESS_MAIN(tst_CldrIds)

#include "tst_cldrids.moc"
