/*
 * Builds the area category with the square meter as its default unit. The metric units are added
 * from the largest to the smallest, then the acre and the squares of the foot, inch, yard and
 * mile. Each factor is the unit's size in m², so an amount can go from one unit to another by way
 * of square meters: 2 ha are 2 * 10000 = 20000 m², and divided by 4046.8564224 that is about 4.94
 * acres. makeCategory() creates the category, fills it through its private object and returns it.
 */
#include "area_p.h"

#include "unitbuilder_p.h"

namespace Quantaro::Area {

// The category has to exist before its private object can be fetched, and both come before the
// first unit. The five texts of a unit go to the builder by position: symbol, description,
// synonyms, amount for real numbers, amount for whole numbers. Keep that order when adding a unit.
// Only the last one has a singular form besides the plural.
UnitCategory makeCategory()
{
    // The category's own texts become plain strings here through toString(), while the units'
    // texts are passed on just as translate() returns them.
    const QString name = translate(domain, "Area").toString();
    const QString description = translate(domain, "Area").toString();
    // The id given here goes to the builder below as well. The two have to agree, or the units
    // would name another category than the one that holds them.
    UnitCategory category = UnitCategoryPrivate::makeCategory(AreaCategory, name, description);
    // Filling the category goes through this private object; units added to it are part of the
    // category returned at the end.
    UnitCategoryPrivate *d = UnitCategoryPrivate::get(category);
    // The pattern puts the value before the symbol, so five hectares in short form read "5 ha".
    // Its context names areas, which tells translators where the pattern is used.
    const UnitBuilder unit(AreaCategory,
                           translate(domain, "%1 value, %2 unit symbol (area)", "%1 %2"));

    // clang-format off
    // A square prefixed metre squares its prefix: 1 km² = (1e3 m)² = 1e6 m². Each
    // factor is the double nearest that power of ten.
    d->addUnit(unit(SquareYottameter, 1e+48,
        translate(domain, "area unit symbol",                      "Ym\u00b2"),
        translate(domain, "unit description in lists",             "square yottameters"),
        translate(domain, "unit synonyms for matching user input", "square yottameter;square yottameters;Ym\u00b2;Ym2;Ym^2;square yottametre;square yottametres"),
        translate(domain, "amount in units (real)",                "%1 square yottameters"),
        translate(domain, "amount in units (integer)",             "%1 square yottameter", "%1 square yottameters")));
    // 1 Zm is 1e21 m, squared 1e42 m². The capital Z matters: "zm2" further down is the square
    // zeptometer, and the two factors lie 84 powers of ten apart.
    d->addUnit(unit(SquareZettameter, 1e+42,
        translate(domain, "area unit symbol",                      "Zm\u00b2"),
        translate(domain, "unit description in lists",             "square zettameters"),
        translate(domain, "unit synonyms for matching user input", "square zettameter;square zettameters;Zm\u00b2;Zm2;Zm^2;square zettametre;square zettametres"),
        translate(domain, "amount in units (real)",                "%1 square zettameters"),
        translate(domain, "amount in units (integer)",             "%1 square zettameter", "%1 square zettameters")));
    // 1 Em is 1e18 m, and squaring doubles the exponent to 36. A step of 1000 in length is a step
    // of a million in area, so 1 Zm² holds 1e6 Em².
    d->addUnit(unit(SquareExameter, 1e+36,
        translate(domain, "area unit symbol",                      "Em\u00b2"),
        translate(domain, "unit description in lists",             "square exameters"),
        translate(domain, "unit synonyms for matching user input", "square exameter;square exameters;Em\u00b2;Em2;Em^2;square exametre;square exametres"),
        translate(domain, "amount in units (real)",                "%1 square exameters"),
        translate(domain, "amount in units (integer)",             "%1 square exameter", "%1 square exameters")));
    // (1e15 m)² = 1e30 m². "Pm2" and the picometer's "pm2" differ only in the case of the first
    // letter, so keep the case of these synonyms when editing the list.
    d->addUnit(unit(SquarePetameter, 1e+30,
        translate(domain, "area unit symbol",                      "Pm\u00b2"),
        translate(domain, "unit description in lists",             "square petameters"),
        translate(domain, "unit synonyms for matching user input", "square petameter;square petameters;Pm\u00b2;Pm2;Pm^2;square petametre;square petametres"),
        translate(domain, "amount in units (real)",                "%1 square petameters"),
        translate(domain, "amount in units (integer)",             "%1 square petameter", "%1 square petameters")));
    // (1e12 m)² = 1e24 m². Doubles hold powers of ten exactly only up to 1e22, so the factors of
    // this unit and the larger metric ones are rounded.
    d->addUnit(unit(SquareTerameter, 1e+24,
        translate(domain, "area unit symbol",                      "Tm\u00b2"),
        translate(domain, "unit description in lists",             "square terameters"),
        translate(domain, "unit synonyms for matching user input", "square terameter;square terameters;Tm\u00b2;Tm2;Tm^2;square terametre;square terametres"),
        translate(domain, "amount in units (real)",                "%1 square terameters"),
        translate(domain, "amount in units (integer)",             "%1 square terameter", "%1 square terameters")));
    // 1 Gm is 1e9 m, so its square is 1e18 m². That is still below 1e22, so the double holds this
    // factor exactly.
    d->addUnit(unit(SquareGigameter, 1e+18,
        translate(domain, "area unit symbol",                      "Gm\u00b2"),
        translate(domain, "unit description in lists",             "square gigameters"),
        translate(domain, "unit synonyms for matching user input", "square gigameter;square gigameters;Gm\u00b2;Gm2;Gm^2;square gigametre;square gigametres"),
        translate(domain, "amount in units (real)",                "%1 square gigameters"),
        translate(domain, "amount in units (integer)",             "%1 square gigameter", "%1 square gigameters")));
    // (1e6 m)² = 1e12 m², here written out in full. The capital M stands for mega: "mm2" in small
    // letters is the square millimeter, 1e18 times smaller.
    d->addUnit(unit(SquareMegameter, 1000000000000.0,
        translate(domain, "area unit symbol",                      "Mm\u00b2"),
        translate(domain, "unit description in lists",             "square megameters"),
        translate(domain, "unit synonyms for matching user input", "square megameter;square megameters;Mm\u00b2;Mm2;Mm^2;square megametre;square megametres"),
        translate(domain, "amount in units (real)",                "%1 square megameters"),
        translate(domain, "amount in units (integer)",             "%1 square megameter", "%1 square megameters")));
    // The first unit here that is added as a common one. 1000 m * 1000 m = 1e6 m², which makes 100
    // hectares at the factor of the next unit.
    d->addCommonUnit(unit(SquareKilometer, 1000000.0,
        translate(domain, "area unit symbol",                      "km\u00b2"),
        translate(domain, "unit description in lists",             "square kilometers"),
        translate(domain, "unit synonyms for matching user input", "square kilometer;square kilometers;km\u00b2;km2;km^2;square kilometre;square kilometres"),
        translate(domain, "amount in units (real)",                "%1 square kilometers"),
        translate(domain, "amount in units (integer)",             "%1 square kilometer", "%1 square kilometers")));
    // The hectare, 1 hm²: land is measured in it, so it shows under its own name
    // and symbol (SI brochure, table 8).
    d->addCommonUnit(unit(SquareHectometer, 10000.0,
        translate(domain, "area unit symbol",                      "ha"),
        translate(domain, "unit description in lists",             "hectares"),
        translate(domain, "unit synonyms for matching user input", "square hectometer;square hectometers;hm\u00b2;hm2;hm^2;square hectometre;square hectometres;hectare;hectares;ha"),
        translate(domain, "amount in units (real)",                "%1 hectares"),
        translate(domain, "amount in units (integer)",             "%1 hectare", "%1 hectares")));
    // 10 m * 10 m = 100 m², so 100 of these make a hectare. The symbol "dam²" is one letter away
    // from the decimeter's "dm²", which is 10000 times smaller.
    d->addUnit(unit(SquareDecameter, 100.0,
        translate(domain, "area unit symbol",                      "dam\u00b2"),
        translate(domain, "unit description in lists",             "square decameters"),
        translate(domain, "unit synonyms for matching user input", "square decameter;square decameters;dam\u00b2;dam2;dam^2;square decametre;square decametres"),
        translate(domain, "amount in units (real)",                "%1 square decameters"),
        translate(domain, "amount in units (integer)",             "%1 square decameter", "%1 square decameters")));
    // The reference for all factors in this category, hence 1.0. It is added at its place in the
    // order of size, not first. Making another unit the default would mean working out every
    // factor anew.
    d->addDefaultUnit(unit(SquareMeter, 1.0,
        translate(domain, "area unit symbol",                      "m\u00b2"),
        translate(domain, "unit description in lists",             "square meters"),
        translate(domain, "unit synonyms for matching user input", "square meter;square meters;m\u00b2;m2;m^2;square metre;square metres"),
        translate(domain, "amount in units (real)",                "%1 square meters"),
        translate(domain, "amount in units (integer)",             "%1 square meter", "%1 square meters")));
    // A tenth of a meter squared is a hundredth of a square meter: 0.1 * 0.1 = 0.01. The metric
    // factors from here down are negative powers of ten, which a double can only approximate.
    d->addUnit(unit(SquareDecimeter, 0.01,
        translate(domain, "area unit symbol",                      "dm\u00b2"),
        translate(domain, "unit description in lists",             "square decimeters"),
        translate(domain, "unit synonyms for matching user input", "square decimeter;square decimeters;dm\u00b2;dm2;dm^2;square decimetre;square decimetres"),
        translate(domain, "amount in units (real)",                "%1 square decimeters"),
        translate(domain, "amount in units (integer)",             "%1 square decimeter", "%1 square decimeters")));
    // Common, unlike its neighbors dm² and mm². 1 cm is 0.01 m, so 10000 cm² make 1 m² and the
    // factor is 1 / 10000.
    d->addCommonUnit(unit(SquareCentimeter, 0.0001,
        translate(domain, "area unit symbol",                      "cm\u00b2"),
        translate(domain, "unit description in lists",             "square centimeters"),
        translate(domain, "unit synonyms for matching user input", "square centimeter;square centimeters;cm\u00b2;cm2;cm^2;square centimetre;square centimetres"),
        translate(domain, "amount in units (real)",                "%1 square centimeters"),
        translate(domain, "amount in units (integer)",             "%1 square centimeter", "%1 square centimeters")));
    // 1 mm is 1e-3 m, squared 1e-6 m², so 250000 mm² are 0.25 m². As with the other metric
    // squares, the synonyms take both spellings, "meter" and "metre"; the texts for display use
    // only "meter".
    d->addUnit(unit(SquareMillimeter, 1e-06,
        translate(domain, "area unit symbol",                      "mm\u00b2"),
        translate(domain, "unit description in lists",             "square millimeters"),
        translate(domain, "unit synonyms for matching user input", "square millimeter;square millimeters;mm\u00b2;mm2;mm^2;square millimetre;square millimetres"),
        translate(domain, "amount in units (real)",                "%1 square millimeters"),
        translate(domain, "amount in units (integer)",             "%1 square millimeter", "%1 square millimeters")));
    // "um" for keyboards without the micro sign.
    d->addUnit(unit(SquareMicrometer, 1e-12,
        translate(domain, "area unit symbol",                      "\u00b5m\u00b2"),
        translate(domain, "unit description in lists",             "square micrometers"),
        translate(domain, "unit synonyms for matching user input", "square micrometer;square micrometers;\u00b5m\u00b2;\u00b5m2;\u00b5m^2;um\u00b2;um2;um^2;square micrometre;square micrometres"),
        translate(domain, "amount in units (real)",                "%1 square micrometers"),
        translate(domain, "amount in units (integer)",             "%1 square micrometer", "%1 square micrometers")));
    // 1 nm is 1e-9 m, squared 1e-18 m². The prefix n is a plain letter, so three short forms are
    // enough: with the superscript, with a plain 2 and with ^2.
    d->addUnit(unit(SquareNanometer, 1e-18,
        translate(domain, "area unit symbol",                      "nm\u00b2"),
        translate(domain, "unit description in lists",             "square nanometers"),
        translate(domain, "unit synonyms for matching user input", "square nanometer;square nanometers;nm\u00b2;nm2;nm^2;square nanometre;square nanometres"),
        translate(domain, "amount in units (real)",                "%1 square nanometers"),
        translate(domain, "amount in units (integer)",             "%1 square nanometer", "%1 square nanometers")));
    // (1e-12 m)² = 1e-24 m². The small p sets it apart from the square petameter, which is 1e54
    // times larger.
    d->addUnit(unit(SquarePicometer, 1e-24,
        translate(domain, "area unit symbol",                      "pm\u00b2"),
        translate(domain, "unit description in lists",             "square picometers"),
        translate(domain, "unit synonyms for matching user input", "square picometer;square picometers;pm\u00b2;pm2;pm^2;square picometre;square picometres"),
        translate(domain, "amount in units (real)",                "%1 square picometers"),
        translate(domain, "amount in units (integer)",             "%1 square picometer", "%1 square picometers")));
    // 1 fm is 1e-15 m, squared 1e-30 m², so a million fm² make 1 pm².
    d->addUnit(unit(SquareFemtometer, 1e-30,
        translate(domain, "area unit symbol",                      "fm\u00b2"),
        translate(domain, "unit description in lists",             "square femtometers"),
        translate(domain, "unit synonyms for matching user input", "square femtometer;square femtometers;fm\u00b2;fm2;fm^2;square femtometre;square femtometres"),
        translate(domain, "amount in units (real)",                "%1 square femtometers"),
        translate(domain, "amount in units (integer)",             "%1 square femtometer", "%1 square femtometers")));
    // (1e-18 m)² = 1e-36 m². The synonyms are separated by semicolons with no blanks around them;
    // a blank could not separate them, since names such as "square attometer" contain one.
    d->addUnit(unit(SquareAttometer, 1e-36,
        translate(domain, "area unit symbol",                      "am\u00b2"),
        translate(domain, "unit description in lists",             "square attometers"),
        translate(domain, "unit synonyms for matching user input", "square attometer;square attometers;am\u00b2;am2;am^2;square attometre;square attometres"),
        translate(domain, "amount in units (real)",                "%1 square attometers"),
        translate(domain, "amount in units (integer)",             "%1 square attometer", "%1 square attometers")));
    // 1 zm is 1e-21 m, squared 1e-42 m². Such a factor is still far above the smallest normal
    // double, near 2.2e-308, so it keeps full precision.
    d->addUnit(unit(SquareZeptometer, 1e-42,
        translate(domain, "area unit symbol",                      "zm\u00b2"),
        translate(domain, "unit description in lists",             "square zeptometers"),
        translate(domain, "unit synonyms for matching user input", "square zeptometer;square zeptometers;zm\u00b2;zm2;zm^2;square zeptometre;square zeptometres"),
        translate(domain, "amount in units (real)",                "%1 square zeptometers"),
        translate(domain, "amount in units (integer)",             "%1 square zeptometer", "%1 square zeptometers")));
    // (1e-24 m)² = 1e-48 m², the smallest factor in this category. Against the largest, 1e+48, the
    // ratio is 1e96: 1 Ym² is 1e96 ym², well inside the range of a double, which ends near
    // 1.8e308.
    d->addUnit(unit(SquareYoctometer, 1e-48,
        translate(domain, "area unit symbol",                      "ym\u00b2"),
        translate(domain, "unit description in lists",             "square yoctometers"),
        translate(domain, "unit synonyms for matching user input", "square yoctometer;square yoctometers;ym\u00b2;ym2;ym^2;square yoctometre;square yoctometres"),
        translate(domain, "amount in units (real)",                "%1 square yoctometers"),
        translate(domain, "amount in units (integer)",             "%1 square yoctometer", "%1 square yoctometers")));
    // The international acre, 43560 ft² (NIST SP 811, B.6).
    d->addCommonUnit(unit(Acre, 4046.8564224,
        translate(domain, "area unit symbol",                      "ac"),
        translate(domain, "unit description in lists",             "acres"),
        translate(domain, "unit synonyms for matching user input", "acre;acres;ac"),
        translate(domain, "amount in units (real)",                "%1 acres"),
        translate(domain, "amount in units (integer)",             "%1 acre", "%1 acres")));
    // The squares of the international foot, inch, yard and mile, exact in decimals.
    d->addCommonUnit(unit(SquareFoot, 0.09290304,
        translate(domain, "area unit symbol",                      "ft\u00b2"),
        translate(domain, "unit description in lists",             "square feet"),
        translate(domain, "unit synonyms for matching user input", "square foot;square feet;ft\u00b2;ft2;ft^2;sq ft"),
        translate(domain, "amount in units (real)",                "%1 square feet"),
        translate(domain, "amount in units (integer)",             "%1 square foot", "%1 square feet")));
    // 0.0254 m * 0.0254 m = 0.00064516 m², and 144 of these give the 0.09290304 of the square
    // foot. The synonym "sq in" contains "in", which is also a separator word in queries.
    d->addCommonUnit(unit(SquareInch, 0.00064516,
        translate(domain, "area unit symbol",                      "in\u00b2"),
        translate(domain, "unit description in lists",             "square inches"),
        translate(domain, "unit synonyms for matching user input", "square inch;square inches;in\u00b2;in2;in^2;sq in"),
        translate(domain, "amount in units (real)",                "%1 square inches"),
        translate(domain, "amount in units (integer)",             "%1 square inch", "%1 square inches")));
    // 0.9144 m * 0.9144 m = 0.83612736 m², the same as 9 square feet: 9 * 0.09290304. The short
    // form "sq yd" is listed as for the foot, inch and mile; the metric squares have no "sq" form.
    d->addCommonUnit(unit(SquareYard, 0.83612736,
        translate(domain, "area unit symbol",                      "yd\u00b2"),
        translate(domain, "unit description in lists",             "square yards"),
        translate(domain, "unit synonyms for matching user input", "square yard;square yards;yd\u00b2;yd2;yd^2;sq yd"),
        translate(domain, "amount in units (real)",                "%1 square yards"),
        translate(domain, "amount in units (integer)",             "%1 square yard", "%1 square yards")));
    // 1609.344 m * 1609.344 m = 2589988.110336 m². This agrees with the acre above, as a square
    // mile is 640 acres: 640 * 4046.8564224 gives the same number. If one of the two factors
    // changes, this relation no longer holds.
    d->addCommonUnit(unit(SquareMile, 2589988.110336,
        translate(domain, "area unit symbol",                      "mi\u00b2"),
        translate(domain, "unit description in lists",             "square miles"),
        translate(domain, "unit synonyms for matching user input", "square mile;square miles;mi\u00b2;mi2;mi^2;sq mi"),
        translate(domain, "amount in units (real)",                "%1 square miles"),
        translate(domain, "amount in units (integer)",             "%1 square mile", "%1 square miles")));
    // clang-format on
    return category;
}

} // namespace Quantaro::Area
