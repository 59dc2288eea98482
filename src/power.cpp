/*
 * Builds the category of power units, with the watt as the unit that the others are measured
 * against. Most units are plain multiples of it, an SI prefix or a horsepower figure passed as the
 * multiplier, while the decibel units are logarithmic levels and bring their own conversion class,
 * which uses the multiplier as the reference power instead. makeCategory() first creates the
 * category, then reaches its private part, then adds unit after unit through one shared builder,
 * and returns the filled category. In the decibel class, toDefault() and fromDefault() are inverse
 * to each other and lean on the same multiplier, so a change to one needs the matching change in
 * the other.
 */
#include "power_p.h"

#include "unitbuilder_p.h"

#include <cmath>

namespace Quantaro::Power {

namespace {

// A power level in decibels relative to a reference power, the unit's multiplier in watts.
class DecibelUnitPrivate final : public UnitPrivate
{
public:
    using UnitPrivate::UnitPrivate;

    // P = reference × 10^(L / 10), from the level of a power, L = 10 lg(P / reference) dB.
    // -inf dB is 0 W. Where 10^(L / 10) alone would overflow but P does not (3100 dBµW is
    // 1e304 W), the reference moves into the exponent.
    qreal toDefault(qreal value) const override
    {
        // For 30 dBm the multiplier is 0.001, so this is 0.001 × 10^3 = 1 W. A level of -inf needs
        // no branch of its own, because pow() gives 0 for it and the product stays 0.
        const qreal watts = unitMultiplier() * std::pow(10.0, value / 10);
        // Testing the product catches an overflow of the power as well as one of the
        // multiplication. For 3100 dBµW pow() sees 10^310, which is infinite as a double; the sum
        // 310 + (-6) = 304 is taken before the power instead, and the result is finite. A level
        // whose power really is beyond a double, such as 4000 dBm or 1e397 W, still comes out
        // infinite. The check on value leaves a level that was infinite from the start to the
        // plain result.
        if (std::isinf(watts) && std::isfinite(value))
            return std::pow(10.0, value / 10 + std::log10(unitMultiplier()));
        // Ordinary levels end here, without the extra rounding that log10() of the reference would
        // bring, and so do infinite and NaN ones: +inf dB gives infinite watts and NaN stays NaN.
        return watts;
    }

    // L = 10 log10(P / reference): 0 W is -inf dB, and a negative power, which has no level,
    // is NaN, as log10 gives it. Where the quotient alone overflows or underflows to zero
    // (1e308 W in dBµW, 5e-324 W in dBk), the logarithms are taken apart.
    qreal fromDefault(qreal value) const override
    {
        // The quotient has no unit: 1 W in dBm is 1 / 0.001 = 1000, whose logarithm 3 makes 30
        // dBm. The reference has to be positive, or neither this division nor the logarithms below
        // would describe a level.
        const qreal ratio = value / unitMultiplier();
        // Comparing value itself with 0 tells a true 0 W from a tiny power whose quotient was
        // rounded away. 5e-324 W in dBk gives a quotient of 0, but about -323.3 - 3 = -326.3 from
        // the logarithms, hence about -3263 dBk instead of -inf. At the other end 1e308 W in dBµW
        // becomes 10 × (308 + 6) = 3140. A tiny negative power comes this way too: its quotient of
        // -0 would read as -inf dB, while log10() of the value itself gives NaN.
        if ((std::isinf(ratio) && std::isfinite(value)) || (ratio == 0 && value != 0))
            return 10 * (std::log10(value) - std::log10(unitMultiplier()));
        // A quotient of 1, the reference power itself, is 0 dB. True 0 W has its -inf from here,
        // and infinite watts give +inf dB, since the branch above takes finite values only.
        return 10 * std::log10(ratio);
    }
};

} // namespace

/*
    Decibel units convert to and from watts as levels: 30 dBm is 1 W, 0 W is -inf dB, and a
    negative power converts to NaN, not to the invalid value, so the result still carries its
    unit like every other conversion of a number that has no answer.
*/
UnitCategory makeCategory()
{
    // The category's name and description are turned into strings at once, whereas the texts of
    // the units further down are handed on just as translate() returns them.
    const QString name = translate(domain, "Power").toString();
    // The same context and source text as for the name, so both read alike in a translation too.
    const QString description = translate(domain, "Power").toString();
    UnitCategory category = UnitCategoryPrivate::makeCategory(PowerCategory, name, description);
    // All units are added through this pointer into the category made above, so the category has
    // to stay alive until the last of them is in.
    UnitCategoryPrivate *d = UnitCategoryPrivate::get(category);
    // The builder holds what the units have in common, the category and the pattern that joins a
    // value and a symbol, as in "5 kW". Each call below then supplies just the unit's id, its
    // multiplier and its texts.
    const UnitBuilder unit(PowerCategory,
                           translate(domain, "%1 value, %2 unit symbol (power)", "%1 %2"));

    // clang-format off
    d->addUnit(unit(Yottawatt, SiPrefix::Yotta,
        translate(domain, "power unit symbol",                     "YW"),
        translate(domain, "unit description in lists",             "yottawatts"),
        translate(domain, "unit synonyms for matching user input", "yottawatt;yottawatts;YW"),
        translate(domain, "amount in units (real)",                "%1 yottawatts"),
        translate(domain, "amount in units (integer)",             "%1 yottawatt", "%1 yottawatts")));
    // The texts come in the same order for each unit: symbol, description, synonyms separated by
    // semicolons, then the amount patterns for real and for whole numbers, the last with a
    // singular and a plural form. The string after the domain is the context under which a
    // translation is filed, so rewording it would lose the existing translations.
    d->addUnit(unit(Zettawatt, SiPrefix::Zetta,
        translate(domain, "power unit symbol",                     "ZW"),
        translate(domain, "unit description in lists",             "zettawatts"),
        translate(domain, "unit synonyms for matching user input", "zettawatt;zettawatts;ZW"),
        translate(domain, "amount in units (real)",                "%1 zettawatts"),
        translate(domain, "amount in units (integer)",             "%1 zettawatt", "%1 zettawatts")));
    d->addUnit(unit(Exawatt, SiPrefix::Exa,
        translate(domain, "power unit symbol",                     "EW"),
        translate(domain, "unit description in lists",             "exawatts"),
        translate(domain, "unit synonyms for matching user input", "exawatt;exawatts;EW"),
        translate(domain, "amount in units (real)",                "%1 exawatts"),
        translate(domain, "amount in units (integer)",             "%1 exawatt", "%1 exawatts")));
    d->addUnit(unit(Petawatt, SiPrefix::Peta,
        translate(domain, "power unit symbol",                     "PW"),
        translate(domain, "unit description in lists",             "petawatts"),
        translate(domain, "unit synonyms for matching user input", "petawatt;petawatts;PW"),
        translate(domain, "amount in units (real)",                "%1 petawatts"),
        translate(domain, "amount in units (integer)",             "%1 petawatt", "%1 petawatts")));
    d->addUnit(unit(Terawatt, SiPrefix::Tera,
        translate(domain, "power unit symbol",                     "TW"),
        translate(domain, "unit description in lists",             "terawatts"),
        translate(domain, "unit synonyms for matching user input", "terawatt;terawatts;TW"),
        translate(domain, "amount in units (real)",                "%1 terawatts"),
        translate(domain, "amount in units (integer)",             "%1 terawatt", "%1 terawatts")));
    // The prefixed units from giga to kilo are filed as common ones, unlike the larger ones above
    // and the hectowatt and decawatt below.
    d->addCommonUnit(unit(Gigawatt, SiPrefix::Giga,
        translate(domain, "power unit symbol",                     "GW"),
        translate(domain, "unit description in lists",             "gigawatts"),
        translate(domain, "unit synonyms for matching user input", "gigawatt;gigawatts;GW"),
        translate(domain, "amount in units (real)",                "%1 gigawatts"),
        translate(domain, "amount in units (integer)",             "%1 gigawatt", "%1 gigawatts")));
    // Case carries the meaning in these symbols: MW is 1e6 W and mW is 1e-3 W, a factor of 1e9
    // apart. YW and yW, ZW and zW, PW and pW are such pairs too, so the case of a synonym must not
    // be changed.
    d->addCommonUnit(unit(Megawatt, SiPrefix::Mega,
        translate(domain, "power unit symbol",                     "MW"),
        translate(domain, "unit description in lists",             "megawatts"),
        translate(domain, "unit synonyms for matching user input", "megawatt;megawatts;MW"),
        translate(domain, "amount in units (real)",                "%1 megawatts"),
        translate(domain, "amount in units (integer)",             "%1 megawatt", "%1 megawatts")));
    d->addCommonUnit(unit(Kilowatt, SiPrefix::Kilo,
        translate(domain, "power unit symbol",                     "kW"),
        translate(domain, "unit description in lists",             "kilowatts"),
        translate(domain, "unit synonyms for matching user input", "kilowatt;kilowatts;kW"),
        translate(domain, "amount in units (real)",                "%1 kilowatts"),
        translate(domain, "amount in units (integer)",             "%1 kilowatt", "%1 kilowatts")));
    d->addUnit(unit(Hectowatt, SiPrefix::Hecto,
        translate(domain, "power unit symbol",                     "hW"),
        translate(domain, "unit description in lists",             "hectowatts"),
        translate(domain, "unit synonyms for matching user input", "hectowatt;hectowatts;hW"),
        translate(domain, "amount in units (real)",                "%1 hectowatts"),
        translate(domain, "amount in units (integer)",             "%1 hectowatt", "%1 hectowatts")));
    // The prefix has two letters, and dropping one changes the unit: daW is 10 W, dW is 0.1 W.
    d->addUnit(unit(Decawatt, SiPrefix::Deca,
        translate(domain, "power unit symbol",                     "daW"),
        translate(domain, "unit description in lists",             "decawatts"),
        translate(domain, "unit synonyms for matching user input", "decawatt;decawatts;daW"),
        translate(domain, "amount in units (real)",                "%1 decawatts"),
        translate(domain, "amount in units (integer)",             "%1 decawatt", "%1 decawatts")));
    // The default unit is what toDefault() converts to and fromDefault() converts from. The
    // horsepower figures and the decibel references below are written in watts, so making another
    // unit the default would mean rescaling all of them.
    d->addDefaultUnit(unit(Watt, SiPrefix::None,
        translate(domain, "power unit symbol",                     "W"),
        translate(domain, "unit description in lists",             "watts"),
        translate(domain, "unit synonyms for matching user input", "watt;watts;W"),
        translate(domain, "amount in units (real)",                "%1 watts"),
        translate(domain, "amount in units (integer)",             "%1 watt", "%1 watts")));
    d->addUnit(unit(Deciwatt, SiPrefix::Deci,
        translate(domain, "power unit symbol",                     "dW"),
        translate(domain, "unit description in lists",             "deciwatts"),
        translate(domain, "unit synonyms for matching user input", "deciwatt;deciwatts;dW"),
        translate(domain, "amount in units (real)",                "%1 deciwatts"),
        translate(domain, "amount in units (integer)",             "%1 deciwatt", "%1 deciwatts")));
    d->addUnit(unit(Centiwatt, SiPrefix::Centi,
        translate(domain, "power unit symbol",                     "cW"),
        translate(domain, "unit description in lists",             "centiwatts"),
        translate(domain, "unit synonyms for matching user input", "centiwatt;centiwatts;cW"),
        translate(domain, "amount in units (real)",                "%1 centiwatts"),
        translate(domain, "amount in units (integer)",             "%1 centiwatt", "%1 centiwatts")));
    // The one prefixed unit below the watt that is filed as common. It is a plain multiple, 1 mW
    // being 0.001 W, and not to be confused with dBm, which takes the same 0.001 as its reference.
    d->addCommonUnit(unit(Milliwatt, SiPrefix::Milli,
        translate(domain, "power unit symbol",                     "mW"),
        translate(domain, "unit description in lists",             "milliwatts"),
        translate(domain, "unit synonyms for matching user input", "milliwatt;milliwatts;mW"),
        translate(domain, "amount in units (real)",                "%1 milliwatts"),
        translate(domain, "amount in units (integer)",             "%1 milliwatt", "%1 milliwatts")));
    // The symbol is written with the micro sign U+00B5, a different character from the Greek
    // letter mu, U+03BC. The synonym "uW" serves keyboards that have neither.
    d->addUnit(unit(Microwatt, SiPrefix::Micro,
        translate(domain, "power unit symbol",                     "\u00b5W"),
        translate(domain, "unit description in lists",             "microwatts"),
        translate(domain, "unit synonyms for matching user input", "microwatt;microwatts;\u00b5W;uW"),
        translate(domain, "amount in units (real)",                "%1 microwatts"),
        translate(domain, "amount in units (integer)",             "%1 microwatt", "%1 microwatts")));
    d->addUnit(unit(Nanowatt, SiPrefix::Nano,
        translate(domain, "power unit symbol",                     "nW"),
        translate(domain, "unit description in lists",             "nanowatts"),
        translate(domain, "unit synonyms for matching user input", "nanowatt;nanowatts;nW"),
        translate(domain, "amount in units (real)",                "%1 nanowatts"),
        translate(domain, "amount in units (integer)",             "%1 nanowatt", "%1 nanowatts")));
    d->addUnit(unit(Picowatt, SiPrefix::Pico,
        translate(domain, "power unit symbol",                     "pW"),
        translate(domain, "unit description in lists",             "picowatts"),
        translate(domain, "unit synonyms for matching user input", "picowatt;picowatts;pW"),
        translate(domain, "amount in units (real)",                "%1 picowatts"),
        translate(domain, "amount in units (integer)",             "%1 picowatt", "%1 picowatts")));
    d->addUnit(unit(Femtowatt, SiPrefix::Femto,
        translate(domain, "power unit symbol",                     "fW"),
        translate(domain, "unit description in lists",             "femtowatts"),
        translate(domain, "unit synonyms for matching user input", "femtowatt;femtowatts;fW"),
        translate(domain, "amount in units (real)",                "%1 femtowatts"),
        translate(domain, "amount in units (integer)",             "%1 femtowatt", "%1 femtowatts")));
    d->addUnit(unit(Attowatt, SiPrefix::Atto,
        translate(domain, "power unit symbol",                     "aW"),
        translate(domain, "unit description in lists",             "attowatts"),
        translate(domain, "unit synonyms for matching user input", "attowatt;attowatts;aW"),
        translate(domain, "amount in units (real)",                "%1 attowatts"),
        translate(domain, "amount in units (integer)",             "%1 attowatt", "%1 attowatts")));
    d->addUnit(unit(Zeptowatt, SiPrefix::Zepto,
        translate(domain, "power unit symbol",                     "zW"),
        translate(domain, "unit description in lists",             "zeptowatts"),
        translate(domain, "unit synonyms for matching user input", "zeptowatt;zeptowatts;zW"),
        translate(domain, "amount in units (real)",                "%1 zeptowatts"),
        translate(domain, "amount in units (integer)",             "%1 zeptowatt", "%1 zeptowatts")));
    // The last of the SI multiples, which run in falling order from 1e24 W to 1e-24 W.
    d->addUnit(unit(Yoctowatt, SiPrefix::Yocto,
        translate(domain, "power unit symbol",                     "yW"),
        translate(domain, "unit description in lists",             "yoctowatts"),
        translate(domain, "unit synonyms for matching user input", "yoctowatt;yoctowatts;yW"),
        translate(domain, "amount in units (real)",                "%1 yoctowatts"),
        translate(domain, "amount in units (integer)",             "%1 yoctowatt", "%1 yoctowatts")));
    // Mechanical horsepower, 550 ft lbf/s: 550 × 0.3048 m × 0.45359237 kg × 9.80665 m/s²
    // per second is 745.69987158227022 W exactly (NIST SP 811).
    d->addCommonUnit(unit(Horsepower, 745.6998715822702,
        translate(domain, "power unit symbol",                     "hp"),
        translate(domain, "unit description in lists",             "horsepower"),
        translate(domain, "unit synonyms for matching user input", "horsepower;hp"),
        translate(domain, "amount in units (real)",                "%1 horsepower"),
        translate(domain, "amount in units (integer)",             "%1 horsepower", "%1 horsepower")));
    // Metric horsepower, 75 kgf m/s: 75 × 9.80665 N × 1 m/s is 735.49875 W exactly (NIST
    // SP 811, B.8), the PS of German, the CV and cv of Italian, Spanish and Portuguese, the ch
    // of French. No other unit has those names ("cV" is the centivolt as written); "hp" stays
    // the mechanical horsepower.
    d->addCommonUnit(unit(MetricHorsepower, 735.49875,
        translate(domain, "power unit symbol",                     "PS"),
        translate(domain, "unit description in lists",             "metric horsepower"),
        translate(domain, "unit synonyms for matching user input", "metric horsepower;PS;CV;cv;ch;hp (metric)"),
        translate(domain, "amount in units (real)",                "%1 metric horsepower"),
        translate(domain, "amount in units (integer)",             "%1 metric horsepower", "%1 metric horsepower")));
    // Levels, not multiples of the watt: each multiplier is the reference power, 0 dB.
    d->addUnit(unit.make<DecibelUnitPrivate>(DecibelKilowatt, 1000.0,
        translate(domain, "power unit symbol",                     "dBk"),
        translate(domain, "unit description in lists",             "decibel kilowatts"),
        translate(domain, "unit synonyms for matching user input", "decibel kilowatt;decibel kilowatts;dBk;dBkW"),
        translate(domain, "amount in units (real)",                "%1 decibel kilowatts"),
        translate(domain, "amount in units (integer)",             "%1 decibel kilowatt", "%1 decibel kilowatts")));
    // make<DecibelUnitPrivate>() gives the unit the logarithmic conversions in place of the plain
    // multiplication. With a reference of 1 W, 0 dBW is 1 W and 20 dBW is 100 W; passed through
    // the plain builder call, 20 dBW would count as 20 W.
    d->addCommonUnit(unit.make<DecibelUnitPrivate>(DecibelWatt, 1.0,
        translate(domain, "power unit symbol",                     "dBW"),
        translate(domain, "unit description in lists",             "decibel watts"),
        translate(domain, "unit synonyms for matching user input", "decibel watt;decibel watts;dBW"),
        translate(domain, "amount in units (real)",                "%1 decibel watts"),
        translate(domain, "amount in units (integer)",             "%1 decibel watt", "%1 decibel watts")));
    // The reference is a thousandth of the one for dBW, so the same power reads 30 higher here:
    // 100 W is 20 dBW and 50 dBm.
    d->addCommonUnit(unit.make<DecibelUnitPrivate>(DecibelMilliwatt, 0.001,
        translate(domain, "power unit symbol",                     "dBm"),
        translate(domain, "unit description in lists",             "decibel milliwatts"),
        translate(domain, "unit synonyms for matching user input", "decibel milliwatt;decibel milliwatts;dBm;dBmW"),
        translate(domain, "amount in units (real)",                "%1 decibel milliwatts"),
        translate(domain, "amount in units (integer)",             "%1 decibel milliwatt", "%1 decibel milliwatts")));
    // The smallest reference of the four, so here the quotient in fromDefault() overflows soonest,
    // from about 1.8e302 W upwards, and the separate logarithms take over. For everyday powers the
    // scale lies 30 above dBm: 1 mW is 0 dBm and 30 dBµW.
    d->addUnit(unit.make<DecibelUnitPrivate>(DecibelMicrowatt, 1e-06,
        translate(domain, "power unit symbol",                     "dB\u00b5W"),
        translate(domain, "unit description in lists",             "decibel microwatts"),
        translate(domain, "unit synonyms for matching user input", "decibel microwatt;decibel microwatts;dB\u00b5W;dBuW"),
        translate(domain, "amount in units (real)",                "%1 decibel microwatts"),
        translate(domain, "amount in units (integer)",             "%1 decibel microwatt", "%1 decibel microwatts")));
    // clang-format on
    return category;
}

} // namespace Quantaro::Power
