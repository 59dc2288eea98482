/*
 * Builds the density category, a table of units that each carry a factor to the kilogram per cubic
 * meter and the texts that show the unit or recognize it in input. The one function here makes an
 * empty category, fills it through its private data and returns it. One builder, set up with the
 * category id and the value format, turns each row into a unit. A factor says how many kilograms
 * per cubic meter one of the unit is, so any two units relate through the default one and no pair
 * needs a factor of its own.
 */
#include "density_p.h"

#include "unitbuilder_p.h"

namespace Quantaro::Density {

// The factors hold only as long as the kilogram per cubic meter stays the default unit with factor
// 1.0. The density row in dimension.cpp, mass over length cubed with SI factor 1.0, rests on the
// same choice, so a new default unit would mean changing that row and every factor here together.
// For example, 2 kg/l is 2 × 1000 = 2000 kg/m³, and 2000 / 16.0184634 gives about 124.86 lb/ft³.
UnitCategory makeCategory()
{
    // The name and the description become plain strings here, while the texts of the units below
    // go to the builder just as translate() returns them.
    const QString name = translate(domain, "Density").toString();
    const QString description = translate(domain, "Density").toString();
    UnitCategory category = UnitCategoryPrivate::makeCategory(DensityCategory, name, description);
    // The units are added through this pointer but reach the caller in category, whose private
    // data it gives access to. It is not owned here and must not be deleted.
    UnitCategoryPrivate *d = UnitCategoryPrivate::get(category);
    // The id has to be the one the category was made with, since each unit built below takes it
    // from here. In the format %1 is the value and %2 the symbol, so 5 with "kg/l" reads "5 kg/l";
    // a translation may reorder the two but needs both.
    const UnitBuilder unit(DensityCategory,
                           translate(domain, "%1 value, %2 unit symbol (density)", "%1 %2"));

    // clang-format off
    // Only these nine units: the prefixed ids around this one and OuncePerCubicYard are
    // declared but name no unit, so asking for them gives the null unit.
    d->addDefaultUnit(unit(KilogramsPerCubicMeter, 1.0,
        translate(domain, "density unit symbol",                   "kg/m\u00b3"),
        translate(domain, "unit description in lists",             "kilograms per cubic meter"),
        translate(domain, "unit synonyms for matching user input", "kilogram per cubic meter;kilograms per cubic meter;kg/m\u00b3"),
        translate(domain, "amount in units (real)",                "%1 kilograms per cubic meter"),
        translate(domain, "amount in units (integer)",             "%1 kilogram per cubic meter", "%1 kilograms per cubic meter")));
    // A liter is 10⁻³ m³, so 1 kg/l is 1 / 0.001 = 1000 kg/m³. The synonyms are one string split
    // at semicolons, so a translation must keep the separators, and the symbol is repeated among
    // them to be matched as typed input. The integer text has a singular and a plural form, the
    // real one a single form.
    d->addCommonUnit(unit(KilogramPerLiter, 1000.0,
        translate(domain, "density unit symbol",                   "kg/l"),
        translate(domain, "unit description in lists",             "kilograms per liter"),
        translate(domain, "unit synonyms for matching user input", "kilogram per liter;kilograms per liter;kg/l"),
        translate(domain, "amount in units (real)",                "%1 kilograms per liter"),
        translate(domain, "amount in units (integer)",             "%1 kilogram per liter", "%1 kilograms per liter")));
    // The same amount as the default unit, kept as a unit of its own.
    d->addUnit(unit(GramPerLiter, 1.0,
        translate(domain, "density unit symbol",                   "g/l"),
        translate(domain, "unit description in lists",             "grams per liter"),
        translate(domain, "unit synonyms for matching user input", "gram per liter;grams per liter;g/l"),
        translate(domain, "amount in units (real)",                "%1 grams per liter"),
        translate(domain, "amount in units (integer)",             "%1 gram per liter", "%1 grams per liter")));
    // The same amount as the kilogram per liter, kept as a unit of its own.
    d->addUnit(unit(GramPerMilliliter, 1000.0,
        translate(domain, "density unit symbol",                   "g/ml"),
        translate(domain, "unit description in lists",             "grams per milliliter"),
        translate(domain, "unit synonyms for matching user input", "gram per milliliter;grams per milliliter;g/ml"),
        translate(domain, "amount in units (real)",                "%1 grams per milliliter"),
        translate(domain, "amount in units (integer)",             "%1 gram per milliliter", "%1 grams per milliliter")));
    // Ounce and pound rows: avoirdupois pound 0.45359237 kg (the ounce 1/16 of it), inch
    // 0.0254 m, each quotient rounded on its own, so 16 oz/in³ is not exactly 1 lb/in³.
    // 0.028349523125 kg / (0.0254 m)³ = 1729.9940444...
    d->addUnit(unit(OuncePerCubicInch, 1729.99404,
        translate(domain, "density unit symbol",                   "oz/in\u00b3"),
        translate(domain, "unit description in lists",             "ounces per cubic inch"),
        translate(domain, "unit synonyms for matching user input", "ounce per cubic inch;ounces per cubic inch;oz/in\u00b3"),
        translate(domain, "amount in units (real)",                "%1 ounces per cubic inch"),
        translate(domain, "amount in units (integer)",             "%1 ounce per cubic inch", "%1 ounces per cubic inch")));
    // 0.028349523125 kg / (0.3048 m)³ = 1.0011539609...
    d->addCommonUnit(unit(OuncePerCubicFoot, 1.00115396,
        translate(domain, "density unit symbol",                   "oz/ft\u00b3"),
        translate(domain, "unit description in lists",             "ounces per cubic foot"),
        translate(domain, "unit synonyms for matching user input", "ounce per cubic foot;ounces per cubic foot;oz/ft\u00b3"),
        translate(domain, "amount in units (real)",                "%1 ounces per cubic foot"),
        translate(domain, "amount in units (integer)",             "%1 ounce per cubic foot", "%1 ounces per cubic foot")));
    // 0.45359237 kg / (0.0254 m)³ = 27679.904710...
    d->addUnit(unit(PoundPerCubicInch, 27679.9047,
        translate(domain, "density unit symbol",                   "lb/in\u00b3"),
        translate(domain, "unit description in lists",             "pounds per cubic inch"),
        translate(domain, "unit synonyms for matching user input", "pound per cubic inch;pounds per cubic inch;lb/in\u00b3"),
        translate(domain, "amount in units (real)",                "%1 pounds per cubic inch"),
        translate(domain, "amount in units (integer)",             "%1 pound per cubic inch", "%1 pounds per cubic inch")));
    // 0.45359237 kg / (0.3048 m)³ = 16.018463374...
    d->addUnit(unit(PoundPerCubicFoot, 16.0184634,
        translate(domain, "density unit symbol",                   "lb/ft\u00b3"),
        translate(domain, "unit description in lists",             "pounds per cubic foot"),
        translate(domain, "unit synonyms for matching user input", "pound per cubic foot;pounds per cubic foot;lb/ft\u00b3"),
        translate(domain, "amount in units (real)",                "%1 pounds per cubic foot"),
        translate(domain, "amount in units (integer)",             "%1 pound per cubic foot", "%1 pounds per cubic foot")));
    // 0.45359237 kg / (0.9144 m)³ = 0.59327642126...
    d->addUnit(unit(PoundPerCubicYard, 0.593276421,
        translate(domain, "density unit symbol",                   "lb/yd\u00b3"),
        translate(domain, "unit description in lists",             "pounds per cubic yard"),
        translate(domain, "unit synonyms for matching user input", "pound per cubic yard;pounds per cubic yard;lb/yd\u00b3"),
        translate(domain, "amount in units (real)",                "%1 pounds per cubic yard"),
        translate(domain, "amount in units (integer)",             "%1 pound per cubic yard", "%1 pounds per cubic yard")));
    // clang-format on
    return category;
}

} // namespace Quantaro::Density
