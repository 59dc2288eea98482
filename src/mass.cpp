/*
 * Builds the mass category in the same way as a length table would be built: create the category,
 * take its private object, add one row per unit, return the category. The factors are kilograms
 * per unit, so the metric rows are three powers of ten below what their prefix says of the gram.
 * After the tonne and the metric run come avoirdupois, troy and trade units, then masses named
 * after the force they weigh. Two units convert by the ratio of their factors: 0.45359237 /
 * 0.028349523125 gives 16 ounces to the pound. Several names carry a qualifier so that they can't
 * be taken for another unit.
 */
#include "mass_p.h"

#include "unitbuilder_p.h"

namespace Quantaro::Mass {

// Keeps nothing between calls; each one builds a new category and fills it from the first row to
// the last. Row order has a meaning here, since the tonne is put ahead of the metric run on
// purpose. A row added later needs its factor in kilograms, not grams.
UnitCategory makeCategory()
{
    // A finished QString, fixed in the language in use at the time of the call. It carries no
    // placeholder, so nothing is left to fill in later.
    const QString name = translate(domain, "Mass").toString();
    // The same source text as for the name, without a context to part them, so both strings have
    // the same translation.
    const QString description = translate(domain, "Mass").toString();
    // Qualified with the class, because the unqualified name would be this very function.
    // MassCategory must match the id given to the builder below, so that the units and the
    // category that holds them agree.
    UnitCategory category = UnitCategoryPrivate::makeCategory(MassCategory, name, description);
    // Obtained from category and not released here. All rows go in through it before category is
    // returned, so the caller receives the filled table.
    UnitCategoryPrivate *d = UnitCategoryPrivate::get(category);
    // Supplies the category id and the number-and-symbol pattern to each row that follows; 12 and
    // "kg" give "12 kg". The context says mass, so a translator can set the spacing or order here
    // without touching the pattern of another category.
    const UnitBuilder unit(MassCategory,
                           translate(domain, "%1 value, %2 unit symbol (mass)", "%1 %2"));

    // clang-format off
    // The metric tonne, 1000 kg (SI brochure, units accepted for use with the SI). Plain "ton"
    // is left out: in the US it is the short ton of 2000 lb. First, so that the most common
    // units start with it.
    d->addCommonUnit(unit(Ton, 1000.0,
        translate(domain, "mass unit symbol",                      "t"),
        translate(domain, "unit description in lists",             "tonnes"),
        translate(domain, "unit synonyms for matching user input", "tonne;tonnes;metric ton;metric tons;t"),
        translate(domain, "amount in units (real)",                "%1 tonnes"),
        translate(domain, "amount in units (integer)",             "%1 tonne", "%1 tonnes")));
    // 10^24 g, and so 10^21 kg. The factor is written out in kilograms where a prefix constant
    // would count grams and make the unit a thousand times too heavy. The same step of three
    // powers applies to all the prefixed rows below.
    d->addUnit(unit(Yottagram, 1e+21,
        translate(domain, "mass unit symbol",                      "Yg"),
        translate(domain, "unit description in lists",             "yottagrams"),
        translate(domain, "unit synonyms for matching user input", "yottagram;yottagrams;Yg"),
        translate(domain, "amount in units (real)",                "%1 yottagrams"),
        translate(domain, "amount in units (integer)",             "%1 yottagram", "%1 yottagrams")));
    // 10^21 g is 10^18 kg. Powers of ten up to 10^22 fit a double exactly, so this factor and the
    // larger one above it carry no rounding.
    d->addUnit(unit(Zettagram, 1e+18,
        translate(domain, "mass unit symbol",                      "Zg"),
        translate(domain, "unit description in lists",             "zettagrams"),
        translate(domain, "unit synonyms for matching user input", "zettagram;zettagrams;Zg"),
        translate(domain, "amount in units (real)",                "%1 zettagrams"),
        translate(domain, "amount in units (integer)",             "%1 zettagram", "%1 zettagrams")));
    // 10^18 g is 10^15 kg, a one with fifteen zeros. From here to the megagram the factors are
    // written in full digits, and each row has three zeros fewer than the one before, which makes
    // a slip easy to spot.
    d->addUnit(unit(Exagram, 1000000000000000.0,
        translate(domain, "mass unit symbol",                      "Eg"),
        translate(domain, "unit description in lists",             "exagrams"),
        translate(domain, "unit synonyms for matching user input", "exagram;exagrams;Eg"),
        translate(domain, "amount in units (real)",                "%1 exagrams"),
        translate(domain, "amount in units (integer)",             "%1 exagram", "%1 exagrams")));
    // 10^15 g is 10^12 kg, which is 10^9 tonnes, the gigatonne by another name. The capital sets
    // "Pg" apart from the picogram's "pg".
    d->addUnit(unit(Petagram, 1000000000000.0,
        translate(domain, "mass unit symbol",                      "Pg"),
        translate(domain, "unit description in lists",             "petagrams"),
        translate(domain, "unit synonyms for matching user input", "petagram;petagrams;Pg"),
        translate(domain, "amount in units (real)",                "%1 petagrams"),
        translate(domain, "amount in units (integer)",             "%1 petagram", "%1 petagrams")));
    // 10^12 g is 10^9 kg: divided by the tonne's 1000 this is a million tonnes.
    d->addUnit(unit(Teragram, 1000000000.0,
        translate(domain, "mass unit symbol",                      "Tg"),
        translate(domain, "unit description in lists",             "teragrams"),
        translate(domain, "unit synonyms for matching user input", "teragram;teragrams;Tg"),
        translate(domain, "amount in units (real)",                "%1 teragrams"),
        translate(domain, "amount in units (integer)",             "%1 teragram", "%1 teragrams")));
    // 10^9 g is 10^6 kg, or 1000 tonnes. The prefix says giga while the factor shows a million,
    // because the factor counts kilograms.
    d->addUnit(unit(Gigagram, 1000000.0,
        translate(domain, "mass unit symbol",                      "Gg"),
        translate(domain, "unit description in lists",             "gigagrams"),
        translate(domain, "unit synonyms for matching user input", "gigagram;gigagrams;Gg"),
        translate(domain, "amount in units (real)",                "%1 gigagrams"),
        translate(domain, "amount in units (integer)",             "%1 gigagram", "%1 gigagrams")));
    // 10^6 g is 1000 kg, the same factor as the tonne, so 1 Mg converts to exactly 1 t. The two
    // stay separate units with their own ids and names, and a factor alone can't tell which one is
    // meant. Just the tonne is a common unit. "Mg" and the milligram's "mg" differ by case, and by
    // 10^9 in mass.
    d->addUnit(unit(Megagram, 1000.0,
        translate(domain, "mass unit symbol",                      "Mg"),
        translate(domain, "unit description in lists",             "megagrams"),
        translate(domain, "unit synonyms for matching user input", "megagram;megagrams;Mg"),
        translate(domain, "amount in units (real)",                "%1 megagrams"),
        translate(domain, "amount in units (integer)",             "%1 megagram", "%1 megagrams")));
    // The SI base unit. Every multiplier of the run is the double nearest its power of ten
    // in kilograms; a prefix factor times 0.001 is not always that double (1e-09 * 0.001
    // gives 1.0000000000000002e-12).
    d->addDefaultUnit(unit(Kilogram, 1.0,
        translate(domain, "mass unit symbol",                      "kg"),
        translate(domain, "unit description in lists",             "kilograms"),
        translate(domain, "unit synonyms for matching user input", "kilogram;kilograms;kg"),
        translate(domain, "amount in units (real)",                "%1 kilograms"),
        translate(domain, "amount in units (integer)",             "%1 kilogram", "%1 kilograms")));
    // 100 g. This is the first factor below one, and 0.1 has no exact binary form; the literal
    // gives the nearest double, as do the smaller powers of ten that follow.
    d->addUnit(unit(Hectogram, 0.1,
        translate(domain, "mass unit symbol",                      "hg"),
        translate(domain, "unit description in lists",             "hectograms"),
        translate(domain, "unit synonyms for matching user input", "hectogram;hectograms;hg"),
        translate(domain, "amount in units (real)",                "%1 hectograms"),
        translate(domain, "amount in units (integer)",             "%1 hectogram", "%1 hectograms")));
    // 10 g, a hundredth of a kilogram. The symbol needs the full "da" of the prefix, because "dg"
    // is the decigram, a hundred times lighter.
    d->addUnit(unit(Decagram, 0.01,
        translate(domain, "mass unit symbol",                      "dag"),
        translate(domain, "unit description in lists",             "decagrams"),
        translate(domain, "unit synonyms for matching user input", "decagram;decagrams;dag"),
        translate(domain, "amount in units (real)",                "%1 decagrams"),
        translate(domain, "amount in units (integer)",             "%1 decagram", "%1 decagrams")));
    // The gram has no prefix, yet its factor is 0.001, since the SI base unit of mass is the
    // kilogram. It is a common unit but not the default. An ounce of 0.028349523125 kg is
    // 28.349523125 g.
    d->addCommonUnit(unit(Gram, 0.001,
        translate(domain, "mass unit symbol",                      "g"),
        translate(domain, "unit description in lists",             "grams"),
        translate(domain, "unit synonyms for matching user input", "gram;grams;g"),
        translate(domain, "amount in units (real)",                "%1 grams"),
        translate(domain, "amount in units (integer)",             "%1 gram", "%1 grams")));
    // A tenth of a gram is 10^-4 kg. That is 100 mg, so a carat of 0.0002 kg is 2 dg.
    d->addUnit(unit(Decigram, 0.0001,
        translate(domain, "mass unit symbol",                      "dg"),
        translate(domain, "unit description in lists",             "decigrams"),
        translate(domain, "unit synonyms for matching user input", "decigram;decigrams;dg"),
        translate(domain, "amount in units (real)",                "%1 decigrams"),
        translate(domain, "amount in units (integer)",             "%1 decigram", "%1 decigrams")));
    // A hundredth of a gram is 10^-5 kg, or 10 mg. A grain, 6.479891e-05 kg, comes to 6.479891 cg.
    d->addUnit(unit(Centigram, 1e-05,
        translate(domain, "mass unit symbol",                      "cg"),
        translate(domain, "unit description in lists",             "centigrams"),
        translate(domain, "unit synonyms for matching user input", "centigram;centigrams;cg"),
        translate(domain, "amount in units (real)",                "%1 centigrams"),
        translate(domain, "amount in units (integer)",             "%1 centigram", "%1 centigrams")));
    // A thousandth of a gram is 10^-6 kg, so the carat is 200 mg. It is the last of the metric
    // rows added as a common unit; the smaller ones below are ordinary. The case of the first
    // letter keeps it apart from the megagram.
    d->addCommonUnit(unit(Milligram, 1e-06,
        translate(domain, "mass unit symbol",                      "mg"),
        translate(domain, "unit description in lists",             "milligrams"),
        translate(domain, "unit synonyms for matching user input", "milligram;milligrams;mg"),
        translate(domain, "amount in units (real)",                "%1 milligrams"),
        translate(domain, "amount in units (integer)",             "%1 milligram", "%1 milligrams")));
    // "ug" for keyboards without the micro sign.
    d->addUnit(unit(Microgram, 1e-09,
        translate(domain, "mass unit symbol",                      "\u00b5g"),
        translate(domain, "unit description in lists",             "micrograms"),
        translate(domain, "unit synonyms for matching user input", "microgram;micrograms;\u00b5g;ug"),
        translate(domain, "amount in units (real)",                "%1 micrograms"),
        translate(domain, "amount in units (integer)",             "%1 microgram", "%1 micrograms")));
    // 10^-9 g is 10^-12 kg. This is the row where multiplying a prefix by 0.001 would miss the
    // nearest double, so the literal should stay a literal.
    d->addUnit(unit(Nanogram, 1e-12,
        translate(domain, "mass unit symbol",                      "ng"),
        translate(domain, "unit description in lists",             "nanograms"),
        translate(domain, "unit synonyms for matching user input", "nanogram;nanograms;ng"),
        translate(domain, "amount in units (real)",                "%1 nanograms"),
        translate(domain, "amount in units (integer)",             "%1 nanogram", "%1 nanograms")));
    // 10^-12 g is 10^-15 kg. Matching without regard to case would confuse "pg" with the
    // petagram's "Pg", which is 10^27 times heavier.
    d->addUnit(unit(Picogram, 1e-15,
        translate(domain, "mass unit symbol",                      "pg"),
        translate(domain, "unit description in lists",             "picograms"),
        translate(domain, "unit synonyms for matching user input", "picogram;picograms;pg"),
        translate(domain, "amount in units (real)",                "%1 picograms"),
        translate(domain, "amount in units (integer)",             "%1 picogram", "%1 picograms")));
    // 10^-15 g is 10^-18 kg, so the exponent in the code is again three lower than the prefix
    // suggests.
    d->addUnit(unit(Femtogram, 1e-18,
        translate(domain, "mass unit symbol",                      "fg"),
        translate(domain, "unit description in lists",             "femtograms"),
        translate(domain, "unit synonyms for matching user input", "femtogram;femtograms;fg"),
        translate(domain, "amount in units (real)",                "%1 femtograms"),
        translate(domain, "amount in units (integer)",             "%1 femtogram", "%1 femtograms")));
    // 10^-18 g is 10^-21 kg, a thousandth of a femtogram.
    d->addUnit(unit(Attogram, 1e-21,
        translate(domain, "mass unit symbol",                      "ag"),
        translate(domain, "unit description in lists",             "attograms"),
        translate(domain, "unit synonyms for matching user input", "attogram;attograms;ag"),
        translate(domain, "amount in units (real)",                "%1 attograms"),
        translate(domain, "amount in units (integer)",             "%1 attogram", "%1 attograms")));
    // 10^-21 g is 10^-24 kg. The zettagram's "Zg" has the same letters, and the ratio between the
    // two is 10^42.
    d->addUnit(unit(Zeptogram, 1e-24,
        translate(domain, "mass unit symbol",                      "zg"),
        translate(domain, "unit description in lists",             "zeptograms"),
        translate(domain, "unit synonyms for matching user input", "zeptogram;zeptograms;zg"),
        translate(domain, "amount in units (real)",                "%1 zeptograms"),
        translate(domain, "amount in units (integer)",             "%1 zeptogram", "%1 zeptograms")));
    // 10^-24 g is 10^-27 kg, the smallest factor in the category; a proton, at about 1.67e-27 kg,
    // is about 1.67 yg. "yg" and the yottagram's "Yg" again differ by case alone.
    d->addUnit(unit(Yoctogram, 1e-27,
        translate(domain, "mass unit symbol",                      "yg"),
        translate(domain, "unit description in lists",             "yoctograms"),
        translate(domain, "unit synonyms for matching user input", "yoctogram;yoctograms;yg"),
        translate(domain, "amount in units (real)",                "%1 yoctograms"),
        translate(domain, "amount in units (integer)",             "%1 yoctogram", "%1 yoctograms")));
    // The international avoirdupois pound of 1959, 0.45359237 kg exactly (NIST SP 811, B.8).
    d->addCommonUnit(unit(Pound, 0.45359237,
        translate(domain, "mass unit symbol",                      "lb"),
        translate(domain, "unit description in lists",             "pounds"),
        translate(domain, "unit synonyms for matching user input", "pound;pounds;lb;lbs"),
        translate(domain, "amount in units (real)",                "%1 pounds"),
        translate(domain, "amount in units (integer)",             "%1 pound", "%1 pounds")));
    // The avoirdupois ounce, 1/16 lb = 0.028349523125 kg exactly.
    d->addCommonUnit(unit(Ounce, 0.028349523125,
        translate(domain, "mass unit symbol",                      "oz"),
        translate(domain, "unit description in lists",             "ounces"),
        translate(domain, "unit synonyms for matching user input", "ounce;ounces;oz"),
        translate(domain, "amount in units (real)",                "%1 ounces"),
        translate(domain, "amount in units (integer)",             "%1 ounce", "%1 ounces")));
    // 14 lb = 6.35029318 kg exactly. British usage keeps the plural "stone" ("12 stone").
    d->addCommonUnit(unit(Stone, 6.35029318,
        translate(domain, "mass unit symbol",                      "st"),
        translate(domain, "unit description in lists",             "stone"),
        translate(domain, "unit synonyms for matching user input", "stone;stones;st"),
        translate(domain, "amount in units (real)",                "%1 stone"),
        translate(domain, "amount in units (integer)",             "%1 stone", "%1 stone")));
    // The metric carat, 200 mg exactly (NIST SP 811, B.8).
    d->addCommonUnit(unit(Carat, 0.0002,
        translate(domain, "mass unit symbol",                      "ct"),
        translate(domain, "unit description in lists",             "carats"),
        translate(domain, "unit synonyms for matching user input", "carat;carats;ct"),
        translate(domain, "amount in units (real)",                "%1 carats"),
        translate(domain, "amount in units (integer)",             "%1 carat", "%1 carats")));
    // 480 grains of 64.79891 mg: 31.1034768 g exactly (NIST SP 811, B.8).
    d->addCommonUnit(unit(TroyOunce, 0.0311034768,
        translate(domain, "mass unit symbol",                      "ozt"),
        translate(domain, "unit description in lists",             "troy ounces"),
        translate(domain, "unit synonyms for matching user input", "troy ounce;troy ounces;ozt"),
        translate(domain, "amount in units (real)",                "%1 troy ounces"),
        translate(domain, "amount in units (integer)",             "%1 troy ounce", "%1 troy ounces")));
    // The grain, 64.79891 mg exactly (NIST SP 811, B.8), 1/7000 lb; bullets and powders are
    // weighed in it.
    d->addUnit(unit(Grain, 6.479891e-05,
        translate(domain, "mass unit symbol",                      "gr"),
        translate(domain, "unit description in lists",             "grains"),
        translate(domain, "unit synonyms for matching user input", "grain;grains;gr"),
        translate(domain, "amount in units (real)",                "%1 grains"),
        translate(domain, "amount in units (integer)",             "%1 grain", "%1 grains")));
    // 2000 lb and 2240 lb, the US and the British ton (NIST SP 811, B.8). Neither takes the
    // bare "ton", which is either of them or the tonne, depending on who writes it.
    d->addUnit(unit(ShortTon, 907.18474,
        translate(domain, "mass unit symbol",                      "ton (US)"),
        translate(domain, "unit description in lists",             "short tons"),
        translate(domain, "unit synonyms for matching user input", "short ton;short tons;US ton;US tons;ton (US)"),
        translate(domain, "amount in units (real)",                "%1 short tons"),
        translate(domain, "amount in units (integer)",             "%1 short ton", "%1 short tons")));
    // 2240 x 0.45359237 kg is 1016.0469088 kg, which is also 160 stone of 14 lb. It is 1.12 short
    // tons and about 1.6 % more than a tonne, close enough that a mix-up of the three would be
    // hard to notice in a result. That is why each synonym here says long, imperial or UK, and why
    // the symbol carries its qualifier too.
    d->addUnit(unit(LongTon, 1016.0469088,
        translate(domain, "mass unit symbol",                      "ton (imperial)"),
        translate(domain, "unit description in lists",             "long tons"),
        translate(domain, "unit synonyms for matching user input", "long ton;long tons;imperial ton;imperial tons;ton (imperial);UK ton;UK tons"),
        translate(domain, "amount in units (real)",                "%1 long tons"),
        translate(domain, "amount in units (integer)",             "%1 long ton", "%1 long tons")));
    // The mass that weighs one newton under standard gravity, 9.80665 m/s^2 (CGPM 1901):
    // 1/9.80665 kg, the nearest double. Its names are qualified: "N" and "newton" are the force
    // unit's, and mass comes first in the converter.
    d->addUnit(unit(MassNewton, 0.10197162129779283,
        translate(domain, "mass unit symbol",                      "N (mass)"),
        translate(domain, "unit description in lists",             "newtons (mass)"),
        translate(domain, "unit synonyms for matching user input", "newton (mass);newtons (mass);N (mass)"),
        translate(domain, "amount in units (real)",                "%1 newtons (mass)"),
        translate(domain, "amount in units (integer)",             "%1 newton (mass)", "%1 newtons (mass)")));
    // 1000/9.80665 kg, the nearest double; 1000.0 / 9.80665 evaluated in doubles is one place
    // above it.
    d->addUnit(unit(Kilonewton, 101.97162129779282,
        translate(domain, "mass unit symbol",                      "kN (mass)"),
        translate(domain, "unit description in lists",             "kilonewtons (mass)"),
        translate(domain, "unit synonyms for matching user input", "kilonewton (mass);kilonewtons (mass);kN (mass)"),
        translate(domain, "amount in units (real)",                "%1 kilonewtons (mass)"),
        translate(domain, "amount in units (integer)",             "%1 kilonewton (mass)", "%1 kilonewtons (mass)")));
    // clang-format on
    return category;
}

} // namespace Quantaro::Mass
