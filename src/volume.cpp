/*
 * Builds the volume category on the cubic metre. A builder bound to the category id makes the
 * units, and three add calls file them as default, common or plain. The metric units come in two
 * runs from large to small, the cubed metres and then the litres, and the customary kitchen, trade
 * and water measures follow. A multiplier is the unit's size in cubic metres, so units of
 * different runs meet there: 2 l is 2 × 0.001 = 0.002 m³, which is also 2 dm³. Nothing is kept
 * here between calls.
 */
#include "volume_p.h"

#include "unitbuilder_p.h"

namespace Quantaro::Volume {

// Returns the category by value once it is filled. To add a unit, give its id, its size in cubic
// metres, then the symbol, the name in lists, the synonyms, the format for real amounts and the
// singular and plural formats for integers. Semicolons part the synonyms and so cannot occur
// inside one. Before adding a synonym, look through the whole list: many short ones differ from
// each other by one letter or by its case alone.
UnitCategory makeCategory()
{
    // The category's own name becomes a plain QString now, during this call. The texts of the
    // units are not rendered here; the builder receives them as translate() returns them.
    const QString name = translate(domain, "Volume").toString();
    // Has the same source text as the name, "Volume", in the same translation domain. A
    // description that says more than the name needs a source text of its own here.
    const QString description = translate(domain, "Volume").toString();
    // Made before the builder and the units because they are added to it. VolumeCategory appears
    // here and again in the builder, and both must name the same category, or the units would
    // carry the id of another one.
    UnitCategory category = UnitCategoryPrivate::makeCategory(VolumeCategory, name, description);
    // The add calls go through this pointer, and the function returns the handle it was taken
    // from. That works because both refer to one category: what is added through the pointer is in
    // the category that the caller receives.
    UnitCategoryPrivate *d = UnitCategoryPrivate::get(category);
    // Carries what the units have in common, so that the calls below need to give just what
    // differs. The layout puts the number at %1 and the symbol at %2, so 2 and "l" give "2 l"; a
    // translation can place them differently.
    const UnitBuilder unit(VolumeCategory,
                           translate(domain, "%1 value, %2 unit symbol (volume)", "%1 %2"));

    // clang-format off
    // A cubic prefixed metre cubes its prefix: 1 km³ = (1e3 m)³ = 1e9 m³. Each
    // factor is the double nearest that power of ten.
    d->addUnit(unit(CubicYottameter, 1e+72,
        translate(domain, "volume unit symbol",                    "Ym\u00b3"),
        translate(domain, "unit description in lists",             "cubic yottameters"),
        translate(domain, "unit synonyms for matching user input", "cubic yottameter;cubic yottameters;Ym\u00b3;Ym3;Ym^3;cubic yottametre;cubic yottametres"),
        translate(domain, "amount in units (real)",                "%1 cubic yottameters"),
        translate(domain, "amount in units (integer)",             "%1 cubic yottameter", "%1 cubic yottameters")));
    // (1e21 m)³ = 1e63 m³. The cubed power is written out because a plain SI prefix covers one
    // dimension: using zetta itself, 1e21, would make the unit 1e42 times too small. "Zm3" and the
    // zeptometre's "zm3" differ only in case.
    d->addUnit(unit(CubicZettameter, 1e+63,
        translate(domain, "volume unit symbol",                    "Zm\u00b3"),
        translate(domain, "unit description in lists",             "cubic zettameters"),
        translate(domain, "unit synonyms for matching user input", "cubic zettameter;cubic zettameters;Zm\u00b3;Zm3;Zm^3;cubic zettametre;cubic zettametres"),
        translate(domain, "amount in units (real)",                "%1 cubic zettameters"),
        translate(domain, "amount in units (integer)",             "%1 cubic zettameter", "%1 cubic zettameters")));
    // (1e18 m)³ = 1e54 m³. The synonyms show the pattern of the cubed metres: the symbol with a
    // superscript three, the same with a plain 3 and with ^3 for typing, and the words in both the
    // -meter and the -metre spelling.
    d->addUnit(unit(CubicExameter, 1e+54,
        translate(domain, "volume unit symbol",                    "Em\u00b3"),
        translate(domain, "unit description in lists",             "cubic exameters"),
        translate(domain, "unit synonyms for matching user input", "cubic exameter;cubic exameters;Em\u00b3;Em3;Em^3;cubic exametre;cubic exametres"),
        translate(domain, "amount in units (real)",                "%1 cubic exameters"),
        translate(domain, "amount in units (integer)",             "%1 cubic exameter", "%1 cubic exameters")));
    // (1e15 m)³ = 1e45 m³. That is beyond single precision, which ends near 3.4e38, so these
    // multipliers need a double. The capital P matters: "pm3" is the cubic picometer, 81 powers of
    // ten smaller.
    d->addUnit(unit(CubicPetameter, 1e+45,
        translate(domain, "volume unit symbol",                    "Pm\u00b3"),
        translate(domain, "unit description in lists",             "cubic petameters"),
        translate(domain, "unit synonyms for matching user input", "cubic petameter;cubic petameters;Pm\u00b3;Pm3;Pm^3;cubic petametre;cubic petametres"),
        translate(domain, "amount in units (real)",                "%1 cubic petameters"),
        translate(domain, "amount in units (integer)",             "%1 cubic petameter", "%1 cubic petameters")));
    // (1e12 m)³ = 1e36 m³. Prefixes a factor of 1000 apart give cubes 1e9 apart, so 1 Pm³ is 1e9
    // Tm³ and not 1000 Tm³.
    d->addUnit(unit(CubicTerameter, 1e+36,
        translate(domain, "volume unit symbol",                    "Tm\u00b3"),
        translate(domain, "unit description in lists",             "cubic terameters"),
        translate(domain, "unit synonyms for matching user input", "cubic terameter;cubic terameters;Tm\u00b3;Tm3;Tm^3;cubic terametre;cubic terametres"),
        translate(domain, "amount in units (real)",                "%1 cubic terameters"),
        translate(domain, "amount in units (integer)",             "%1 cubic terameter", "%1 cubic terameters")));
    // (1e9 m)³ = 1e27 m³. The largest power of ten a double holds exactly is 1e22, so this
    // multiplier and the larger ones above are rounded, while those from the cubic megameter down
    // to the cubic meter are exact.
    d->addUnit(unit(CubicGigameter, 1e+27,
        translate(domain, "volume unit symbol",                    "Gm\u00b3"),
        translate(domain, "unit description in lists",             "cubic gigameters"),
        translate(domain, "unit synonyms for matching user input", "cubic gigameter;cubic gigameters;Gm\u00b3;Gm3;Gm^3;cubic gigametre;cubic gigametres"),
        translate(domain, "amount in units (real)",                "%1 cubic gigameters"),
        translate(domain, "amount in units (integer)",             "%1 cubic gigameter", "%1 cubic gigameters")));
    // (1e6 m)³ = 1e18 m³, the same size as the zettaliter below. The capital M sets it apart from
    // "mm3", the cubic millimeter, which is 27 powers of ten smaller.
    d->addUnit(unit(CubicMegameter, 1e+18,
        translate(domain, "volume unit symbol",                    "Mm\u00b3"),
        translate(domain, "unit description in lists",             "cubic megameters"),
        translate(domain, "unit synonyms for matching user input", "cubic megameter;cubic megameters;Mm\u00b3;Mm3;Mm^3;cubic megametre;cubic megametres"),
        translate(domain, "amount in units (real)",                "%1 cubic megameters"),
        translate(domain, "amount in units (integer)",             "%1 cubic megameter", "%1 cubic megameters")));
    // 1 km³ has the same multiplier as the teraliter, 1e9, so a number converted between the two
    // should not change. If one of the two is ever edited, the other has to follow.
    d->addUnit(unit(CubicKilometer, 1000000000.0,
        translate(domain, "volume unit symbol",                    "km\u00b3"),
        translate(domain, "unit description in lists",             "cubic kilometers"),
        translate(domain, "unit synonyms for matching user input", "cubic kilometer;cubic kilometers;km\u00b3;km3;km^3;cubic kilometre;cubic kilometres"),
        translate(domain, "amount in units (real)",                "%1 cubic kilometers"),
        translate(domain, "amount in units (integer)",             "%1 cubic kilometer", "%1 cubic kilometers")));
    // (100 m)³ = 1e6 m³, equal to the gigaliter. Neighbouring prefixes are a factor of ten apart
    // from kilo to milli, so the cubes go in steps of 1000 here: 1 km³ is 1000 hm³.
    d->addUnit(unit(CubicHectometer, 1000000.0,
        translate(domain, "volume unit symbol",                    "hm\u00b3"),
        translate(domain, "unit description in lists",             "cubic hectometers"),
        translate(domain, "unit synonyms for matching user input", "cubic hectometer;cubic hectometers;hm\u00b3;hm3;hm^3;cubic hectometre;cubic hectometres"),
        translate(domain, "amount in units (real)",                "%1 cubic hectometers"),
        translate(domain, "amount in units (integer)",             "%1 cubic hectometer", "%1 cubic hectometers")));
    // (10 m)³ = 1000 m³, equal to the megaliter. The symbol needs the whole prefix "da": "dm3" is
    // the cubic decimeter, a millionth of this unit.
    d->addUnit(unit(CubicDecameter, 1000.0,
        translate(domain, "volume unit symbol",                    "dam\u00b3"),
        translate(domain, "unit description in lists",             "cubic decameters"),
        translate(domain, "unit synonyms for matching user input", "cubic decameter;cubic decameters;dam\u00b3;dam3;dam^3;cubic decametre;cubic decametres"),
        translate(domain, "amount in units (real)",                "%1 cubic decameters"),
        translate(domain, "amount in units (integer)",             "%1 cubic decameter", "%1 cubic decameters")));
    // The base of the category: its multiplier is 1.0 and the others say how many cubic meters
    // they hold. It is the one unit added with addDefaultUnit(). The kiloliter has the same
    // multiplier but is an ordinary unit beside it.
    d->addDefaultUnit(unit(CubicMeter, 1.0,
        translate(domain, "volume unit symbol",                    "m\u00b3"),
        translate(domain, "unit description in lists",             "cubic meters"),
        translate(domain, "unit synonyms for matching user input", "cubic meter;cubic meters;m\u00b3;m3;m^3;cubic metre;cubic metres"),
        translate(domain, "amount in units (real)",                "%1 cubic meters"),
        translate(domain, "amount in units (integer)",             "%1 cubic meter", "%1 cubic meters")));
    // (0.1 m)³ = 0.001 m³, which is one liter. The two are separate units with their own ids,
    // symbols and texts, so a volume can be shown in either name; the liter is the one filed as
    // common.
    d->addUnit(unit(CubicDecimeter, 0.001,
        translate(domain, "volume unit symbol",                    "dm\u00b3"),
        translate(domain, "unit description in lists",             "cubic decimeters"),
        translate(domain, "unit synonyms for matching user input", "cubic decimeter;cubic decimeters;dm\u00b3;dm3;dm^3;cubic decimetre;cubic decimetres"),
        translate(domain, "amount in units (real)",                "%1 cubic decimeters"),
        translate(domain, "amount in units (integer)",             "%1 cubic decimeter", "%1 cubic decimeters")));
    // "cc", as engines and syringes are labelled.
    d->addCommonUnit(unit(CubicCentimeter, 1e-06,
        translate(domain, "volume unit symbol",                    "cm\u00b3"),
        translate(domain, "unit description in lists",             "cubic centimeters"),
        translate(domain, "unit synonyms for matching user input", "cubic centimeter;cubic centimeters;cm\u00b3;cm3;cm^3;cubic centimetre;cubic centimetres;cc"),
        translate(domain, "amount in units (real)",                "%1 cubic centimeters"),
        translate(domain, "amount in units (integer)",             "%1 cubic centimeter", "%1 cubic centimeters")));
    // (0.001 m)³ = 1e-9 m³, equal to the microliter, and 1000 of them make 1 cm³. From here down
    // the prefixes are again 1000 apart and the cubes 1e9 apart.
    d->addUnit(unit(CubicMillimeter, 1e-09,
        translate(domain, "volume unit symbol",                    "mm\u00b3"),
        translate(domain, "unit description in lists",             "cubic millimeters"),
        translate(domain, "unit synonyms for matching user input", "cubic millimeter;cubic millimeters;mm\u00b3;mm3;mm^3;cubic millimetre;cubic millimetres"),
        translate(domain, "amount in units (real)",                "%1 cubic millimeters"),
        translate(domain, "amount in units (integer)",             "%1 cubic millimeter", "%1 cubic millimeters")));
    // "um" for keyboards without the micro sign.
    d->addUnit(unit(CubicMicrometer, 1e-18,
        translate(domain, "volume unit symbol",                    "\u00b5m\u00b3"),
        translate(domain, "unit description in lists",             "cubic micrometers"),
        translate(domain, "unit synonyms for matching user input", "cubic micrometer;cubic micrometers;\u00b5m\u00b3;\u00b5m3;\u00b5m^3;um\u00b3;um3;um^3;cubic micrometre;cubic micrometres"),
        translate(domain, "amount in units (real)",                "%1 cubic micrometers"),
        translate(domain, "amount in units (integer)",             "%1 cubic micrometer", "%1 cubic micrometers")));
    // (1e-9 m)³ = 1e-27 m³, equal to the yoctoliter, the smallest of the liters. The smaller cubes
    // that follow have no liter of the same size.
    d->addUnit(unit(CubicNanometer, 1e-27,
        translate(domain, "volume unit symbol",                    "nm\u00b3"),
        translate(domain, "unit description in lists",             "cubic nanometers"),
        translate(domain, "unit synonyms for matching user input", "cubic nanometer;cubic nanometers;nm\u00b3;nm3;nm^3;cubic nanometre;cubic nanometres"),
        translate(domain, "amount in units (real)",                "%1 cubic nanometers"),
        translate(domain, "amount in units (integer)",             "%1 cubic nanometer", "%1 cubic nanometers")));
    // (1e-12 m)³ = 1e-36 m³. The small p tells it from the cubic petameter, whose synonyms are the
    // same apart from that letter's case and the prefix word.
    d->addUnit(unit(CubicPicometer, 1e-36,
        translate(domain, "volume unit symbol",                    "pm\u00b3"),
        translate(domain, "unit description in lists",             "cubic picometers"),
        translate(domain, "unit synonyms for matching user input", "cubic picometer;cubic picometers;pm\u00b3;pm3;pm^3;cubic picometre;cubic picometres"),
        translate(domain, "amount in units (real)",                "%1 cubic picometers"),
        translate(domain, "amount in units (integer)",             "%1 cubic picometer", "%1 cubic picometers")));
    // (1e-15 m)³ = 1e-45 m³. Single precision has no normal numbers below about 1.2e-38, so
    // storing this multiplier in a float would lose nearly all of its digits.
    d->addUnit(unit(CubicFemtometer, 1e-45,
        translate(domain, "volume unit symbol",                    "fm\u00b3"),
        translate(domain, "unit description in lists",             "cubic femtometers"),
        translate(domain, "unit synonyms for matching user input", "cubic femtometer;cubic femtometers;fm\u00b3;fm3;fm^3;cubic femtometre;cubic femtometres"),
        translate(domain, "amount in units (real)",                "%1 cubic femtometers"),
        translate(domain, "amount in units (integer)",             "%1 cubic femtometer", "%1 cubic femtometers")));
    // (1e-18 m)³ = 1e-54 m³, so a cubic femtometer holds 1e9 of them. Its symbol begins like the
    // attoliter's, and the metre with its exponent is what tells the two apart.
    d->addUnit(unit(CubicAttometer, 1e-54,
        translate(domain, "volume unit symbol",                    "am\u00b3"),
        translate(domain, "unit description in lists",             "cubic attometers"),
        translate(domain, "unit synonyms for matching user input", "cubic attometer;cubic attometers;am\u00b3;am3;am^3;cubic attometre;cubic attometres"),
        translate(domain, "amount in units (real)",                "%1 cubic attometers"),
        translate(domain, "amount in units (integer)",             "%1 cubic attometer", "%1 cubic attometers")));
    // (1e-21 m)³ = 1e-63 m³. Its symbol is that of the cubic zettameter with a small z, and
    // confusing the two would shift a result by 126 powers of ten.
    d->addUnit(unit(CubicZeptometer, 1e-63,
        translate(domain, "volume unit symbol",                    "zm\u00b3"),
        translate(domain, "unit description in lists",             "cubic zeptometers"),
        translate(domain, "unit synonyms for matching user input", "cubic zeptometer;cubic zeptometers;zm\u00b3;zm3;zm^3;cubic zeptometre;cubic zeptometres"),
        translate(domain, "amount in units (real)",                "%1 cubic zeptometers"),
        translate(domain, "amount in units (integer)",             "%1 cubic zeptometer", "%1 cubic zeptometers")));
    // (1e-24 m)³ = 1e-72 m³, the smallest unit of the category. The widest ratio, one cubic
    // yottameter in cubic yoctometers, is 1e144, and a double reaches about 1.8e308, so the ratio
    // itself cannot overflow.
    d->addUnit(unit(CubicYoctometer, 1e-72,
        translate(domain, "volume unit symbol",                    "ym\u00b3"),
        translate(domain, "unit description in lists",             "cubic yoctometers"),
        translate(domain, "unit synonyms for matching user input", "cubic yoctometer;cubic yoctometers;ym\u00b3;ym3;ym^3;cubic yoctometre;cubic yoctometres"),
        translate(domain, "amount in units (real)",                "%1 cubic yoctometers"),
        translate(domain, "amount in units (integer)",             "%1 cubic yoctometer", "%1 cubic yoctometers")));
    // The litre, 1 dm³ = 0.001 m³ (SI brochure, table 8), takes the plain prefix:
    // 1 kl = 1000 l = 1 m³. Each factor is the double nearest the power of ten it
    // stands for in cubic metres. Both symbols the SI allows, "l" and "L", are matched.
    d->addUnit(unit(Yottaliter, 1e+21,
        translate(domain, "volume unit symbol",                    "Yl"),
        translate(domain, "unit description in lists",             "yottaliters"),
        translate(domain, "unit synonyms for matching user input", "yottaliter;yottaliters;Yl;YL;yottalitre;yottalitres"),
        translate(domain, "amount in units (real)",                "%1 yottaliters"),
        translate(domain, "amount in units (integer)",             "%1 yottaliter", "%1 yottaliters")));
    // 1e21 l × 0.001 = 1e18 m³, equal to the cubic megameter. In the liters the exponent is that
    // of the prefix less three, not three times the prefix as in the cubes above.
    d->addUnit(unit(Zettaliter, 1e+18,
        translate(domain, "volume unit symbol",                    "Zl"),
        translate(domain, "unit description in lists",             "zettaliters"),
        translate(domain, "unit synonyms for matching user input", "zettaliter;zettaliters;Zl;ZL;zettalitre;zettalitres"),
        translate(domain, "amount in units (real)",                "%1 zettaliters"),
        translate(domain, "amount in units (integer)",             "%1 zettaliter", "%1 zettaliters")));
    // 1e18 l × 0.001 = 1e15 m³, written out with fifteen zeros. No cubed metre has this size: it
    // falls between the cubic kilometer, 1e9, and the cubic megameter, 1e18.
    d->addUnit(unit(Exaliter, 1000000000000000.0,
        translate(domain, "volume unit symbol",                    "El"),
        translate(domain, "unit description in lists",             "exaliters"),
        translate(domain, "unit synonyms for matching user input", "exaliter;exaliters;El;EL;exalitre;exalitres"),
        translate(domain, "amount in units (real)",                "%1 exaliters"),
        translate(domain, "amount in units (integer)",             "%1 exaliter", "%1 exaliters")));
    // 1e15 l × 0.001 = 1e12 m³, written out with twelve zeros. "Pl" and "PL" are this unit while
    // "pl" and "pL" are the picoliter: the first letter decides, and the case of the L does not
    // matter.
    d->addUnit(unit(Petaliter, 1000000000000.0,
        translate(domain, "volume unit symbol",                    "Pl"),
        translate(domain, "unit description in lists",             "petaliters"),
        translate(domain, "unit synonyms for matching user input", "petaliter;petaliters;Pl;PL;petalitre;petalitres"),
        translate(domain, "amount in units (real)",                "%1 petaliters"),
        translate(domain, "amount in units (integer)",             "%1 petaliter", "%1 petaliters")));
    // 1e12 l × 0.001 = 1e9 m³, which is 1 km³. The literal is the same as the cubic kilometer's,
    // so both units give the same number for the same volume.
    d->addUnit(unit(Teraliter, 1000000000.0,
        translate(domain, "volume unit symbol",                    "Tl"),
        translate(domain, "unit description in lists",             "teraliters"),
        translate(domain, "unit synonyms for matching user input", "teraliter;teraliters;Tl;TL;teralitre;teralitres"),
        translate(domain, "amount in units (real)",                "%1 teraliters"),
        translate(domain, "amount in units (integer)",             "%1 teraliter", "%1 teraliters")));
    // 1e9 l × 0.001 = 1e6 m³, the volume of a cube 100 m wide and so equal to 1 hm³.
    d->addUnit(unit(Gigaliter, 1000000.0,
        translate(domain, "volume unit symbol",                    "Gl"),
        translate(domain, "unit description in lists",             "gigaliters"),
        translate(domain, "unit synonyms for matching user input", "gigaliter;gigaliters;Gl;GL;gigalitre;gigalitres"),
        translate(domain, "amount in units (real)",                "%1 gigaliters"),
        translate(domain, "amount in units (integer)",             "%1 gigaliter", "%1 gigaliters")));
    // 1e6 l × 0.001 = 1000 m³, equal to 1 dam³. "ML" and "mL" are nine powers of ten apart, 1000
    // m³ against 1e-6 m³, so a synonym has to be compared with its case kept. The milliliter is a
    // common unit and this one is not.
    d->addUnit(unit(Megaliter, 1000.0,
        translate(domain, "volume unit symbol",                    "Ml"),
        translate(domain, "unit description in lists",             "megaliters"),
        translate(domain, "unit synonyms for matching user input", "megaliter;megaliters;Ml;ML;megalitre;megalitres"),
        translate(domain, "amount in units (real)",                "%1 megaliters"),
        translate(domain, "amount in units (integer)",             "%1 megaliter", "%1 megaliters")));
    // 1000 l × 0.001 = 1 m³. The multiplier equals that of the default unit, but the call is
    // addUnit(): the cubic meter holds the place of the default, and this is a second name for the
    // same size.
    d->addUnit(unit(Kiloliter, 1.0,
        translate(domain, "volume unit symbol",                    "kl"),
        translate(domain, "unit description in lists",             "kiloliters"),
        translate(domain, "unit synonyms for matching user input", "kiloliter;kiloliters;kl;kL;kilolitre;kilolitres"),
        translate(domain, "amount in units (real)",                "%1 kiloliters"),
        translate(domain, "amount in units (integer)",             "%1 kiloliter", "%1 kiloliters")));
    // 100 l × 0.001 = 0.1 m³, so 5 hl is 0.5 m³ or 500 l. No cubed metre matches it, since around
    // here their multipliers go by thousands.
    d->addUnit(unit(Hectoliter, 0.1,
        translate(domain, "volume unit symbol",                    "hl"),
        translate(domain, "unit description in lists",             "hectoliters"),
        translate(domain, "unit synonyms for matching user input", "hectoliter;hectoliters;hl;hL;hectolitre;hectolitres"),
        translate(domain, "amount in units (real)",                "%1 hectoliters"),
        translate(domain, "amount in units (integer)",             "%1 hectoliter", "%1 hectoliters")));
    // 10 l × 0.001 = 0.01 m³. As with the metres the prefix is "da" in full: "dl" is the
    // deciliter, and dropping the letter would make a volume 100 times smaller.
    d->addUnit(unit(Decaliter, 0.01,
        translate(domain, "volume unit symbol",                    "dal"),
        translate(domain, "unit description in lists",             "decaliters"),
        translate(domain, "unit synonyms for matching user input", "decaliter;decaliters;dal;daL;decalitre;decalitres"),
        translate(domain, "amount in units (real)",                "%1 decaliters"),
        translate(domain, "amount in units (integer)",             "%1 decaliter", "%1 decaliters")));
    // The unprefixed liter, from which the multipliers of the other liters follow: prefix × 0.001.
    // Its symbol is a single letter, taken in both cases. Together with the milliliter it makes up
    // the liters that are filed as common.
    d->addCommonUnit(unit(Liter, 0.001,
        translate(domain, "volume unit symbol",                    "l"),
        translate(domain, "unit description in lists",             "liters"),
        translate(domain, "unit synonyms for matching user input", "liter;liters;l;L;litre;litres"),
        translate(domain, "amount in units (real)",                "%1 liters"),
        translate(domain, "amount in units (integer)",             "%1 liter", "%1 liters")));
    // 0.1 l × 0.001 = 0.0001 m³, so 10 dl make 1 l, and 1 dl is 100 ml.
    d->addUnit(unit(Deciliter, 0.0001,
        translate(domain, "volume unit symbol",                    "dl"),
        translate(domain, "unit description in lists",             "deciliters"),
        translate(domain, "unit synonyms for matching user input", "deciliter;deciliters;dl;dL;decilitre;decilitres"),
        translate(domain, "amount in units (real)",                "%1 deciliters"),
        translate(domain, "amount in units (integer)",             "%1 deciliter", "%1 deciliters")));
    // 0.01 l × 0.001 = 1e-5 m³. A bottle of 75 cl is 75 × 1e-5 = 0.00075 m³, which is 0.75 l.
    d->addUnit(unit(Centiliter, 1e-05,
        translate(domain, "volume unit symbol",                    "cl"),
        translate(domain, "unit description in lists",             "centiliters"),
        translate(domain, "unit synonyms for matching user input", "centiliter;centiliters;cl;cL;centilitre;centilitres"),
        translate(domain, "amount in units (real)",                "%1 centiliters"),
        translate(domain, "amount in units (integer)",             "%1 centiliter", "%1 centiliters")));
    // 0.001 l × 0.001 = 1e-6 m³, the same as 1 cm³. Both are common units, and "cc" is a synonym
    // of the cubic centimeter alone. A 330 ml can is 0.00033 m³, or 0.33 l.
    d->addCommonUnit(unit(Milliliter, 1e-06,
        translate(domain, "volume unit symbol",                    "ml"),
        translate(domain, "unit description in lists",             "milliliters"),
        translate(domain, "unit synonyms for matching user input", "milliliter;milliliters;ml;mL;millilitre;millilitres"),
        translate(domain, "amount in units (real)",                "%1 milliliters"),
        translate(domain, "amount in units (integer)",             "%1 milliliter", "%1 milliliters")));
    // "ul" and "uL" for keyboards without the micro sign.
    d->addUnit(unit(Microliter, 1e-09,
        translate(domain, "volume unit symbol",                    "\u00b5l"),
        translate(domain, "unit description in lists",             "microliters"),
        translate(domain, "unit synonyms for matching user input", "microliter;microliters;\u00b5l;ul;\u00b5L;uL;microlitre;microlitres"),
        translate(domain, "amount in units (real)",                "%1 microliters"),
        translate(domain, "amount in units (integer)",             "%1 microliter", "%1 microliters")));
    // 1e-9 l × 0.001 = 1e-12 m³, so 1 mm³, which is a microliter, holds 1000 nl. No cubed metre
    // has this size.
    d->addUnit(unit(Nanoliter, 1e-12,
        translate(domain, "volume unit symbol",                    "nl"),
        translate(domain, "unit description in lists",             "nanoliters"),
        translate(domain, "unit synonyms for matching user input", "nanoliter;nanoliters;nl;nL;nanolitre;nanolitres"),
        translate(domain, "amount in units (real)",                "%1 nanoliters"),
        translate(domain, "amount in units (integer)",             "%1 nanoliter", "%1 nanoliters")));
    // 1e-12 l × 0.001 = 1e-15 m³, which is 1000 µm³. The small p is what keeps it from being read
    // as the petaliter.
    d->addUnit(unit(Picoliter, 1e-15,
        translate(domain, "volume unit symbol",                    "pl"),
        translate(domain, "unit description in lists",             "picoliters"),
        translate(domain, "unit synonyms for matching user input", "picoliter;picoliters;pl;pL;picolitre;picolitres"),
        translate(domain, "amount in units (real)",                "%1 picoliters"),
        translate(domain, "amount in units (integer)",             "%1 picoliter", "%1 picoliters")));
    // 1e-15 l × 0.001 = 1e-18 m³, equal to 1 µm³. "fl" alone is this unit, while "fl oz" further
    // down is the fluid ounce, so a name must be matched whole and not by its first word.
    d->addUnit(unit(Femtoliter, 1e-18,
        translate(domain, "volume unit symbol",                    "fl"),
        translate(domain, "unit description in lists",             "femtoliters"),
        translate(domain, "unit synonyms for matching user input", "femtoliter;femtoliters;fl;fL;femtolitre;femtolitres"),
        translate(domain, "amount in units (real)",                "%1 femtoliters"),
        translate(domain, "amount in units (integer)",             "%1 femtoliter", "%1 femtoliters")));
    // 1e-18 l × 0.001 = 1e-21 m³. It lies between two cubed metres: 1 µm³ is 1000 al, and 1 al is
    // 1e6 nm³.
    d->addUnit(unit(Attoliter, 1e-21,
        translate(domain, "volume unit symbol",                    "al"),
        translate(domain, "unit description in lists",             "attoliters"),
        translate(domain, "unit synonyms for matching user input", "attoliter;attoliters;al;aL;attolitre;attolitres"),
        translate(domain, "amount in units (real)",                "%1 attoliters"),
        translate(domain, "amount in units (integer)",             "%1 attoliter", "%1 attoliters")));
    // 1e-21 l × 0.001 = 1e-24 m³, which is 1000 nm³. Its synonyms mirror those of the zettaliter
    // with a small z.
    d->addUnit(unit(Zeptoliter, 1e-24,
        translate(domain, "volume unit symbol",                    "zl"),
        translate(domain, "unit description in lists",             "zeptoliters"),
        translate(domain, "unit synonyms for matching user input", "zeptoliter;zeptoliters;zl;zL;zeptolitre;zeptolitres"),
        translate(domain, "amount in units (real)",                "%1 zeptoliters"),
        translate(domain, "amount in units (integer)",             "%1 zeptoliter", "%1 zeptoliters")));
    // 1e-24 l × 0.001 = 1e-27 m³, equal to 1 nm³. It ends the liters; the units after it are
    // measures whose sizes are not powers of ten, apart from a few metric ones such as the
    // half-liter pint.
    d->addUnit(unit(Yoctoliter, 1e-27,
        translate(domain, "volume unit symbol",                    "yl"),
        translate(domain, "unit description in lists",             "yoctoliters"),
        translate(domain, "unit synonyms for matching user input", "yoctoliter;yoctoliters;yl;yL;yoctolitre;yoctolitres"),
        translate(domain, "amount in units (real)",                "%1 yoctoliters"),
        translate(domain, "amount in units (integer)",             "%1 yoctoliter", "%1 yoctoliters")));
    // The cubes of the international foot, inch and mile, exact in decimals; the cubic
    // mile's 4168181825.440579584 m³ has more digits than a double keeps.
    // The customary units are created in the order of their list of most common units,
    // not of their ids.
    d->addCommonUnit(unit(CubicFoot, 0.028316846592,
        translate(domain, "volume unit symbol",                    "ft\u00b3"),
        translate(domain, "unit description in lists",             "cubic feet"),
        translate(domain, "unit synonyms for matching user input", "cubic foot;cubic feet;ft\u00b3;ft3;ft^3;cu ft"),
        translate(domain, "amount in units (real)",                "%1 cubic feet"),
        translate(domain, "amount in units (integer)",             "%1 cubic foot", "%1 cubic feet")));
    // 0.0254³ = 0.000016387064 m³, and 1728 of them, 12³, give the 0.028316846592 m³ of the cubic
    // foot. The US gallon, quart and bushel below are defined by cubic inches, so their
    // multipliers hang on this number.
    d->addCommonUnit(unit(CubicInch, 1.6387064e-05,
        translate(domain, "volume unit symbol",                    "in\u00b3"),
        translate(domain, "unit description in lists",             "cubic inches"),
        translate(domain, "unit synonyms for matching user input", "cubic inch;cubic inches;in\u00b3;in3;in^3;cu in"),
        translate(domain, "amount in units (real)",                "%1 cubic inches"),
        translate(domain, "amount in units (integer)",             "%1 cubic inch", "%1 cubic inches")));
    // The cube of the yard, 0.9144³ m³.
    d->addCommonUnit(unit(CubicYard, 0.764554857984,
        translate(domain, "volume unit symbol",                    "yd\u00b3"),
        translate(domain, "unit description in lists",             "cubic yards"),
        translate(domain, "unit synonyms for matching user input", "cubic yard;cubic yards;yd\u00b3;yd3;yd^3;cu yd"),
        translate(domain, "amount in units (real)",                "%1 cubic yards"),
        translate(domain, "amount in units (integer)",             "%1 cubic yard", "%1 cubic yards")));
    // A mile is 5280 feet, so this is 5280³ = 147197952000 ft³. The literal stops at 17
    // significant digits, which is enough to pin down a double. Unlike the cubic foot, inch and
    // yard around it, the cubic mile is filed as a plain unit.
    d->addUnit(unit(CubicMile, 4168181825.4405794,
        translate(domain, "volume unit symbol",                    "mi\u00b3"),
        translate(domain, "unit description in lists",             "cubic miles"),
        translate(domain, "unit synonyms for matching user input", "cubic mile;cubic miles;mi\u00b3;mi3;mi^3;cu mi"),
        translate(domain, "amount in units (real)",                "%1 cubic miles"),
        translate(domain, "amount in units (integer)",             "%1 cubic mile", "%1 cubic miles")));
    // 231 in³ = 3.785411784 l (NIST SP 811, B.6). The bare names of the gallon, quart,
    // pint, gill, fluid ounce and bushel belong to the US units; the imperial and metric
    // ones say so.
    d->addCommonUnit(unit(GallonUS, 0.003785411784,
        translate(domain, "volume unit symbol",                    "gal (US)"),
        translate(domain, "unit description in lists",             "US gallons"),
        translate(domain, "unit synonyms for matching user input", "US gallon;US gallons;gallon;gallons;gal;gal (US);US gal"),
        translate(domain, "amount in units (real)",                "%1 US gallons"),
        translate(domain, "amount in units (integer)",             "%1 US gallon", "%1 US gallons")));
    // 4.54609 l by the Weights and Measures Act 1985.
    d->addCommonUnit(unit(GallonImperial, 0.00454609,
        translate(domain, "volume unit symbol",                    "gal (imperial)"),
        translate(domain, "unit description in lists",             "imperial gallons"),
        translate(domain, "unit synonyms for matching user input", "imperial gallon;imperial gallons;gal (imperial);imp gal;UK gallon;UK gallons"),
        translate(domain, "amount in units (real)",                "%1 imperial gallons"),
        translate(domain, "amount in units (integer)",             "%1 imperial gallon", "%1 imperial gallons")));
    // A quarter of each gallon: the US liquid quart, 57.75 in³, and the imperial quart.
    d->addCommonUnit(unit(QuartUS, 0.000946352946,
        translate(domain, "volume unit symbol",                    "qt (US)"),
        translate(domain, "unit description in lists",             "US quarts"),
        translate(domain, "unit synonyms for matching user input", "US quart;US quarts;quart;quarts;qt;qt (US);US qt"),
        translate(domain, "amount in units (real)",                "%1 US quarts"),
        translate(domain, "amount in units (integer)",             "%1 US quart", "%1 US quarts")));
    // 4.54609 l / 4 = 1.1365225 l, about a fifth more than the US quart of 0.946352946 l. That gap
    // is why a plain "quart" or "qt" can belong to one of them only, and the synonyms here all
    // carry "imperial", "imp" or "UK".
    d->addCommonUnit(unit(QuartImperial, 0.0011365225,
        translate(domain, "volume unit symbol",                    "qt (imperial)"),
        translate(domain, "unit description in lists",             "imperial quarts"),
        translate(domain, "unit synonyms for matching user input", "imperial quart;imperial quarts;qt (imperial);imp qt;UK quart;UK quarts"),
        translate(domain, "amount in units (real)",                "%1 imperial quarts"),
        translate(domain, "amount in units (integer)",             "%1 imperial quart", "%1 imperial quarts")));
    // An eighth of the US gallon.
    d->addCommonUnit(unit(PintUS, 0.000473176473,
        translate(domain, "volume unit symbol",                    "pt (US)"),
        translate(domain, "unit description in lists",             "US pints"),
        translate(domain, "unit synonyms for matching user input", "US pint;US pints;pint;pints;pt;pt (US);US pt"),
        translate(domain, "amount in units (real)",                "%1 US pints"),
        translate(domain, "amount in units (integer)",             "%1 US pint", "%1 US pints")));
    // An eighth of the imperial gallon.
    d->addCommonUnit(unit(PintImperial, 0.00056826125,
        translate(domain, "volume unit symbol",                    "pt (imperial)"),
        translate(domain, "unit description in lists",             "imperial pints"),
        translate(domain, "unit synonyms for matching user input", "imperial pint;imperial pints;pt (imperial);imp pt;UK pint;UK pints"),
        translate(domain, "amount in units (real)",                "%1 imperial pints"),
        translate(domain, "amount in units (integer)",             "%1 imperial pint", "%1 imperial pints")));
    // Half a litre, the pint of beer where it is sold by the metric measure.
    d->addUnit(unit(PintMetric, 0.0005,
        translate(domain, "volume unit symbol",                    "pt (metric)"),
        translate(domain, "unit description in lists",             "metric pints"),
        translate(domain, "unit synonyms for matching user input", "metric pint;metric pints;pt (metric)"),
        translate(domain, "amount in units (real)",                "%1 metric pints"),
        translate(domain, "amount in units (integer)",             "%1 metric pint", "%1 metric pints")));
    // A quarter of each pint: the US gill of 4 US fluid ounces, the imperial gill of 5 imperial
    // fluid ounces.
    d->addUnit(unit(GillUS, 0.00011829411825,
        translate(domain, "volume unit symbol",                    "gi (US)"),
        translate(domain, "unit description in lists",             "US gills"),
        translate(domain, "unit synonyms for matching user input", "US gill;US gills;gill;gills;gi;gi (US);US gi"),
        translate(domain, "amount in units (real)",                "%1 US gills"),
        translate(domain, "amount in units (integer)",             "%1 US gill", "%1 US gills")));
    // 5 × 28.4130625 ml = 142.0653125 ml, which is also 1/32 of the imperial gallon. The US gill
    // is about 118.29 ml, so the two must not share a bare name, and "gill" and "gi" stay with the
    // US one.
    d->addUnit(unit(GillImperial, 0.0001420653125,
        translate(domain, "volume unit symbol",                    "gi (imperial)"),
        translate(domain, "unit description in lists",             "imperial gills"),
        translate(domain, "unit synonyms for matching user input", "imperial gill;imperial gills;gi (imperial);imp gi;UK gill;UK gills"),
        translate(domain, "amount in units (real)",                "%1 imperial gills"),
        translate(domain, "amount in units (integer)",             "%1 imperial gill", "%1 imperial gills")));
    // The US fluid ounce, 1/128 US gallon = 29.5735295625 ml. Not "oz": that is the
    // ounce of mass.
    d->addCommonUnit(unit(FluidOunce, 2.95735295625e-05,
        translate(domain, "volume unit symbol",                    "fl oz"),
        translate(domain, "unit description in lists",             "fluid ounces"),
        translate(domain, "unit synonyms for matching user input", "fluid ounce;fluid ounces;fl oz;fl. oz.;floz;US fluid ounce;US fluid ounces;US fl oz;fl oz (US)"),
        translate(domain, "amount in units (real)",                "%1 fluid ounces"),
        translate(domain, "amount in units (integer)",             "%1 fluid ounce", "%1 fluid ounces")));
    // 1/160 imperial gallon, 28.4130625 ml.
    d->addCommonUnit(unit(FluidOunceImperial, 2.84130625e-05,
        translate(domain, "volume unit symbol",                    "fl oz (imperial)"),
        translate(domain, "unit description in lists",             "imperial fluid ounces"),
        translate(domain, "unit synonyms for matching user input", "imperial fluid ounce;imperial fluid ounces;fl oz (imperial);imp fl oz;UK fl oz;UK fluid ounce;UK fluid ounces"),
        translate(domain, "amount in units (real)",                "%1 imperial fluid ounces"),
        translate(domain, "amount in units (integer)",             "%1 imperial fluid ounce", "%1 imperial fluid ounces")));
    // The US customary cup, 8 fluid ounces = 236.5882365 ml.
    d->addCommonUnit(unit(Cup, 0.0002365882365,
        translate(domain, "volume unit symbol",                    "cup"),
        translate(domain, "unit description in lists",             "cups"),
        translate(domain, "unit synonyms for matching user input", "cup;cups;US cup;US cups"),
        translate(domain, "amount in units (real)",                "%1 cups"),
        translate(domain, "amount in units (integer)",             "%1 cup", "%1 cups")));
    // The metric cup of Australian, New Zealand and Canadian recipes, 250 ml.
    d->addUnit(unit(CupMetric, 0.00025,
        translate(domain, "volume unit symbol",                    "cup (metric)"),
        translate(domain, "unit description in lists",             "metric cups"),
        translate(domain, "unit synonyms for matching user input", "metric cup;metric cups;cup (metric)"),
        translate(domain, "amount in units (real)",                "%1 metric cups"),
        translate(domain, "amount in units (integer)",             "%1 metric cup", "%1 metric cups")));
    // The US tablespoon, half a fluid ounce = 14.78676478125 ml.
    d->addCommonUnit(unit(Tablespoon, 1.478676478125e-05,
        translate(domain, "volume unit symbol",                    "tbsp"),
        translate(domain, "unit description in lists",             "tablespoons"),
        translate(domain, "unit synonyms for matching user input", "tablespoon;tablespoons;tbsp;Tbsp"),
        translate(domain, "amount in units (real)",                "%1 tablespoons"),
        translate(domain, "amount in units (integer)",             "%1 tablespoon", "%1 tablespoons")));
    // The US teaspoon, a third of a tablespoon = 4.92892159375 ml.
    d->addCommonUnit(unit(Teaspoon, 4.92892159375e-06,
        translate(domain, "volume unit symbol",                    "tsp"),
        translate(domain, "unit description in lists",             "teaspoons"),
        translate(domain, "unit synonyms for matching user input", "teaspoon;teaspoons;tsp"),
        translate(domain, "amount in units (real)",                "%1 teaspoons"),
        translate(domain, "amount in units (integer)",             "%1 teaspoon", "%1 teaspoons")));
    // The bar measure of 1.5 US fluid ounces, 44.36029434375 ml.
    d->addUnit(unit(Jigger, 4.436029434375e-05,
        translate(domain, "volume unit symbol",                    "jigger"),
        translate(domain, "unit description in lists",             "jiggers"),
        translate(domain, "unit synonyms for matching user input", "jigger;jiggers"),
        translate(domain, "amount in units (real)",                "%1 jiggers"),
        translate(domain, "amount in units (integer)",             "%1 jigger", "%1 jiggers")));
    // The petroleum barrel, 42 US gallons = 158.987294928 l.
    d->addCommonUnit(unit(OilBarrel, 0.158987294928,
        translate(domain, "volume unit symbol",                    "bbl"),
        translate(domain, "unit description in lists",             "oil barrels"),
        translate(domain, "unit synonyms for matching user input", "oil barrel;oil barrels;barrel;barrels;bbl"),
        translate(domain, "amount in units (real)",                "%1 oil barrels"),
        translate(domain, "amount in units (integer)",             "%1 oil barrel", "%1 oil barrels")));
    // The dry measures of grain: the US (Winchester) bushel, 2150.42 in³, and the imperial
    // bushel, 8 imperial gallons (NIST SP 811, B.8).
    d->addUnit(unit(BushelUS, 0.03523907016688,
        translate(domain, "volume unit symbol",                    "bu (US)"),
        translate(domain, "unit description in lists",             "US bushels"),
        translate(domain, "unit synonyms for matching user input", "US bushel;US bushels;bushel;bushels;bu;bu (US);US bu"),
        translate(domain, "amount in units (real)",                "%1 US bushels"),
        translate(domain, "amount in units (integer)",             "%1 US bushel", "%1 US bushels")));
    // 8 × 4.54609 l = 36.36872 l, so the multiplier changes with that of the imperial gallon. It
    // is about 3 percent larger than the US bushel of 35.239 l, close enough for a mix-up to go
    // unnoticed in a result; the qualified synonyms keep them apart.
    d->addUnit(unit(BushelImperial, 0.03636872,
        translate(domain, "volume unit symbol",                    "bu (imperial)"),
        translate(domain, "unit description in lists",             "imperial bushels"),
        translate(domain, "unit synonyms for matching user input", "imperial bushel;imperial bushels;bu (imperial);imp bu;UK bushel;UK bushels"),
        translate(domain, "amount in units (real)",                "%1 imperial bushels"),
        translate(domain, "amount in units (integer)",             "%1 imperial bushel", "%1 imperial bushels")));
    // An acre a foot deep, 43560 ft³, as reservoirs and irrigation count water.
    d->addUnit(unit(AcreFoot, 1233.48183754752,
        translate(domain, "volume unit symbol",                    "ac ft"),
        translate(domain, "unit description in lists",             "acre-feet"),
        translate(domain, "unit synonyms for matching user input", "acre-foot;acre-feet;acre foot;acre feet;ac ft;ac-ft"),
        translate(domain, "amount in units (real)",                "%1 acre-feet"),
        translate(domain, "amount in units (integer)",             "%1 acre-foot", "%1 acre-feet")));
    // clang-format on
    return category;
}

} // namespace Quantaro::Volume
