/*
 * Builds the energy category, in which each unit is tied to the joule by a multiplier or, for the
 * photon wavelength, by a pair of conversion functions. makeCategory() creates the category, takes
 * the private object behind it and a builder holding what all energy units share, then registers
 * one built unit after another and returns the result. Conversions meet in joules: toDefault leads
 * from a unit to joules and fromDefault leads from joules to a unit. The wavelength has a class of
 * its own because it is reciprocal to the energy, which no single factor can express.
 */
#include "energy_p.h"

#include "unitbuilder_p.h"

namespace Quantaro::Energy {

namespace {

// The Planck constant 6.62606896e-34 J s (CODATA 2006) times the speed of light,
// 299792458 m/s: the double their product rounds to.
constexpr qreal hc = 1.9864455003959036e-25;

// A photon's wavelength in nanometres, converted to and from the photon's energy in joules.
class PhotoUnitPrivate final : public UnitPrivate
{
public:
    using UnitPrivate::UnitPrivate;

    // E = hc / lambda, with lambda in metres.
    qreal toDefault(qreal value) const override
    {
        // The argument is in nanometres while hc is in joule metres, so the length has to become
        // metres before the division: 500 nm becomes 5e-07 m. Without this step the energy would
        // come out 1e9 times too small.
        const qreal metres = value * 1e-09;
        // For 500 nm this is 1.98644550e-25 / 5e-07 = 3.97289e-19 J, about 2.48 eV. Doubling the
        // wavelength halves the energy. A wavelength of 0 is not rejected: the floating-point
        // division gives infinity, which fromDefault turns back into 0.
        return hc / metres;
    }

    // lambda = hc / E. Dividing by the same 1e-09 that toDefault multiplies by: 1e-09 is not
    // exact in binary, so multiplying by 1e9 instead would move some results by one place.
    qreal fromDefault(qreal value) const override
    {
        // The same division serves both directions, because energy and wavelength are each hc over
        // the other. One electronvolt, 1.60218e-19 J, gives 1.23984e-06 m. Zero joules gives
        // infinity and no error, so whoever prints or compares the result has to expect that.
        const qreal metres = hc / value;
        // Metres go back to nanometres: 1.23984e-06 m becomes about 1239.84 nm. This scale has to
        // agree with the one in toDefault, or a round trip through joules no longer returns the
        // value it started with.
        return metres / 1e-09;
    }
};

} // namespace

// Each unit passes through two calls: the builder makes it from an identifier, a multiplier and
// five texts, and one of d's add functions files it as default, common or plain. The texts keep
// one order: symbol, list description, synonyms separated by semicolons, format for real amounts,
// format for integer amounts. The first four come from the same kind of translate() call, so
// swapping two of them would still compile and show up only as wrong text or as input that is not
// recognised.
UnitCategory makeCategory()
{
    // toString() resolves the translation at once, so this QString keeps the language in force
    // while the function runs. The unit texts further down are passed on without toString(); their
    // amount formats still lack the number for %1 at this point.
    const QString name = translate(domain, "Energy").toString();
    // The description uses the same message as the name, so one catalogue entry serves both and
    // they read alike in each language. Rewording just one of them adds a message that needs its
    // own translation.
    const QString description = translate(domain, "Energy").toString();
    // EnergyCategory is given here and again to the builder below. The two have to agree, or the
    // units would be built for another category than the one they are stored in.
    UnitCategory category = UnitCategoryPrivate::makeCategory(EnergyCategory, name, description);
    // The units are added through this raw pointer, while the caller receives category. The
    // pointer is borrowed: nothing here deletes it, and category has to stay alive for as long as
    // d is in use.
    UnitCategoryPrivate *d = UnitCategoryPrivate::get(category);
    // Holds what the energy units have in common, the category identifier and the pattern that
    // joins value and symbol, so the calls below pass only what differs. With "%1 %2", the value 5
    // and the symbol kJ read "5 kJ"; a translation may reorder the two or change the space. The
    // string straight after domain is context for translators, and the text to show follows it.
    const UnitBuilder unit(EnergyCategory,
                           translate(domain, "%1 value, %2 unit symbol (energy)", "%1 %2"));

    // clang-format off
    d->addUnit(unit(Yottajoule, SiPrefix::Yotta,
        translate(domain, "energy unit symbol",                    "YJ"),
        translate(domain, "unit description in lists",             "yottajoules"),
        translate(domain, "unit synonyms for matching user input", "yottajoule;yottajoules;YJ"),
        translate(domain, "amount in units (real)",                "%1 yottajoules"),
        translate(domain, "amount in units (integer)",             "%1 yottajoule", "%1 yottajoules")));
    // Synonyms are matched with their case, and here it decides the size: ZJ is 1e21 J, while zJ,
    // the zeptojoule, is 1e-21 J. Lower-casing the synonyms would give two units 42 orders of
    // magnitude apart the same key.
    d->addUnit(unit(Zettajoule, SiPrefix::Zetta,
        translate(domain, "energy unit symbol",                    "ZJ"),
        translate(domain, "unit description in lists",             "zettajoules"),
        translate(domain, "unit synonyms for matching user input", "zettajoule;zettajoules;ZJ"),
        translate(domain, "amount in units (real)",                "%1 zettajoules"),
        translate(domain, "amount in units (integer)",             "%1 zettajoule", "%1 zettajoules")));
    // Integer amounts have a singular and a plural form, picked by the number: 1 gives "1
    // exajoule" and 3 gives "3 exajoules". Real amounts have one form, so a real 1 still reads "1
    // exajoules".
    d->addUnit(unit(Exajoule, SiPrefix::Exa,
        translate(domain, "energy unit symbol",                    "EJ"),
        translate(domain, "unit description in lists",             "exajoules"),
        translate(domain, "unit synonyms for matching user input", "exajoule;exajoules;EJ"),
        translate(domain, "amount in units (real)",                "%1 exajoules"),
        translate(domain, "amount in units (integer)",             "%1 exajoule", "%1 exajoules")));
    // PJ and the picojoule's pJ differ in case alone, yet by a factor of 1e27: 1e15 J against
    // 1e-12 J.
    d->addUnit(unit(Petajoule, SiPrefix::Peta,
        translate(domain, "energy unit symbol",                    "PJ"),
        translate(domain, "unit description in lists",             "petajoules"),
        translate(domain, "unit synonyms for matching user input", "petajoule;petajoules;PJ"),
        translate(domain, "amount in units (real)",                "%1 petajoules"),
        translate(domain, "amount in units (integer)",             "%1 petajoule", "%1 petajoules")));
    d->addUnit(unit(Terajoule, SiPrefix::Tera,
        translate(domain, "energy unit symbol",                    "TJ"),
        translate(domain, "unit description in lists",             "terajoules"),
        translate(domain, "unit synonyms for matching user input", "terajoule;terajoules;TJ"),
        translate(domain, "amount in units (real)",                "%1 terajoules"),
        translate(domain, "amount in units (integer)",             "%1 terajoule", "%1 terajoules")));
    d->addUnit(unit(Gigajoule, SiPrefix::Giga,
        translate(domain, "energy unit symbol",                    "GJ"),
        translate(domain, "unit description in lists",             "gigajoules"),
        translate(domain, "unit synonyms for matching user input", "gigajoule;gigajoules;GJ"),
        translate(domain, "amount in units (real)",                "%1 gigajoules"),
        translate(domain, "amount in units (integer)",             "%1 gigajoule", "%1 gigajoules")));
    // The guideline daily amount further down, 8373600 J, comes to 8.3736 MJ. The capital M has to
    // stay, since mJ is the millijoule, 1e9 times smaller.
    d->addUnit(unit(Megajoule, SiPrefix::Mega,
        translate(domain, "energy unit symbol",                    "MJ"),
        translate(domain, "unit description in lists",             "megajoules"),
        translate(domain, "unit synonyms for matching user input", "megajoule;megajoules;MJ"),
        translate(domain, "amount in units (real)",                "%1 megajoules"),
        translate(domain, "amount in units (integer)",             "%1 megajoule", "%1 megajoules")));
    // The one prefixed unit among the common ones: food labels and chemistry use it.
    d->addCommonUnit(unit(Kilojoule, SiPrefix::Kilo,
        translate(domain, "energy unit symbol",                    "kJ"),
        translate(domain, "unit description in lists",             "kilojoules"),
        translate(domain, "unit synonyms for matching user input", "kilojoule;kilojoules;kJ"),
        translate(domain, "amount in units (real)",                "%1 kilojoules"),
        translate(domain, "amount in units (integer)",             "%1 kilojoule", "%1 kilojoules")));
    d->addUnit(unit(Hectojoule, SiPrefix::Hecto,
        translate(domain, "energy unit symbol",                    "hJ"),
        translate(domain, "unit description in lists",             "hectojoules"),
        translate(domain, "unit synonyms for matching user input", "hectojoule;hectojoules;hJ"),
        translate(domain, "amount in units (real)",                "%1 hectojoules"),
        translate(domain, "amount in units (integer)",             "%1 hectojoule", "%1 hectojoules")));
    // The prefix takes two letters because d alone means deci: 1 daJ is 10 J and 1 dJ is 0.1 J, so
    // mixing up the two symbols is an error by a factor of 100.
    d->addUnit(unit(Decajoule, SiPrefix::Deca,
        translate(domain, "energy unit symbol",                    "daJ"),
        translate(domain, "unit description in lists",             "decajoules"),
        translate(domain, "unit synonyms for matching user input", "decajoule;decajoules;daJ"),
        translate(domain, "amount in units (real)",                "%1 decajoules"),
        translate(domain, "amount in units (integer)",             "%1 decajoule", "%1 decajoules")));
    // The unit the others are measured in: no prefix means a multiplier of 1, and the multipliers
    // of the linear units count joules. PhotoUnitPrivate has joules built into hc as well, so
    // another default unit would mean restating both the multipliers and that constant.
    d->addDefaultUnit(unit(Joule, SiPrefix::None,
        translate(domain, "energy unit symbol",                    "J"),
        translate(domain, "unit description in lists",             "joules"),
        translate(domain, "unit synonyms for matching user input", "joule;joules;J"),
        translate(domain, "amount in units (real)",                "%1 joules"),
        translate(domain, "amount in units (integer)",             "%1 joule", "%1 joules")));
    d->addUnit(unit(Decijoule, SiPrefix::Deci,
        translate(domain, "energy unit symbol",                    "dJ"),
        translate(domain, "unit description in lists",             "decijoules"),
        translate(domain, "unit synonyms for matching user input", "decijoule;decijoules;dJ"),
        translate(domain, "amount in units (real)",                "%1 decijoules"),
        translate(domain, "amount in units (integer)",             "%1 decijoule", "%1 decijoules")));
    d->addUnit(unit(Centijoule, SiPrefix::Centi,
        translate(domain, "energy unit symbol",                    "cJ"),
        translate(domain, "unit description in lists",             "centijoules"),
        translate(domain, "unit synonyms for matching user input", "centijoule;centijoules;cJ"),
        translate(domain, "amount in units (real)",                "%1 centijoules"),
        translate(domain, "amount in units (integer)",             "%1 centijoule", "%1 centijoules")));
    d->addUnit(unit(Millijoule, SiPrefix::Milli,
        translate(domain, "energy unit symbol",                    "mJ"),
        translate(domain, "unit description in lists",             "millijoules"),
        translate(domain, "unit synonyms for matching user input", "millijoule;millijoules;mJ"),
        translate(domain, "amount in units (real)",                "%1 millijoules"),
        translate(domain, "amount in units (integer)",             "%1 millijoule", "%1 millijoules")));
    // "uJ" for keyboards without the micro sign.
    d->addUnit(unit(Microjoule, SiPrefix::Micro,
        translate(domain, "energy unit symbol",                    "\u00b5J"),
        translate(domain, "unit description in lists",             "microjoules"),
        translate(domain, "unit synonyms for matching user input", "microjoule;microjoules;\u00b5J;uJ"),
        translate(domain, "amount in units (real)",                "%1 microjoules"),
        translate(domain, "amount in units (integer)",             "%1 microjoule", "%1 microjoules")));
    d->addUnit(unit(Nanojoule, SiPrefix::Nano,
        translate(domain, "energy unit symbol",                    "nJ"),
        translate(domain, "unit description in lists",             "nanojoules"),
        translate(domain, "unit synonyms for matching user input", "nanojoule;nanojoules;nJ"),
        translate(domain, "amount in units (real)",                "%1 nanojoules"),
        translate(domain, "amount in units (integer)",             "%1 nanojoule", "%1 nanojoules")));
    // 1 pJ is 1e-12 / 1.60218e-19, about 6.24 million electronvolts.
    d->addUnit(unit(Picojoule, SiPrefix::Pico,
        translate(domain, "energy unit symbol",                    "pJ"),
        translate(domain, "unit description in lists",             "picojoules"),
        translate(domain, "unit synonyms for matching user input", "picojoule;picojoules;pJ"),
        translate(domain, "amount in units (real)",                "%1 picojoules"),
        translate(domain, "amount in units (integer)",             "%1 picojoule", "%1 picojoules")));
    d->addUnit(unit(Femtojoule, SiPrefix::Femto,
        translate(domain, "energy unit symbol",                    "fJ"),
        translate(domain, "unit description in lists",             "femtojoules"),
        translate(domain, "unit synonyms for matching user input", "femtojoule;femtojoules;fJ"),
        translate(domain, "amount in units (real)",                "%1 femtojoules"),
        translate(domain, "amount in units (integer)",             "%1 femtojoule", "%1 femtojoules")));
    // The atomic units below are of this size: their multipliers make the rydberg 2.17987 aJ and
    // the electronvolt 0.160218 aJ.
    d->addUnit(unit(Attojoule, SiPrefix::Atto,
        translate(domain, "energy unit symbol",                    "aJ"),
        translate(domain, "unit description in lists",             "attojoules"),
        translate(domain, "unit synonyms for matching user input", "attojoule;attojoules;aJ"),
        translate(domain, "amount in units (real)",                "%1 attojoules"),
        translate(domain, "amount in units (integer)",             "%1 attojoule", "%1 attojoules")));
    // One kilojoule per mole, 1.66054238581e-21 J, is about 1.66 zJ.
    d->addUnit(unit(Zeptojoule, SiPrefix::Zepto,
        translate(domain, "energy unit symbol",                    "zJ"),
        translate(domain, "unit description in lists",             "zeptojoules"),
        translate(domain, "unit synonyms for matching user input", "zeptojoule;zeptojoules;zJ"),
        translate(domain, "amount in units (real)",                "%1 zeptojoules"),
        translate(domain, "amount in units (integer)",             "%1 zeptojoule", "%1 zeptojoules")));
    // The smallest prefix, 1e-24, ends the descending series; one joule per mole is about 1.66 yJ.
    // The units after it bring multipliers of their own, so they follow no order of size.
    d->addUnit(unit(Yoctojoule, SiPrefix::Yocto,
        translate(domain, "energy unit symbol",                    "yJ"),
        translate(domain, "unit description in lists",             "yoctojoules"),
        translate(domain, "unit synonyms for matching user input", "yoctojoule;yoctojoules;yJ"),
        translate(domain, "amount in units (real)",                "%1 yoctojoules"),
        translate(domain, "amount in units (integer)",             "%1 yoctojoule", "%1 yoctojoules")));
    // The guideline daily amount of food energy, 2000 kcal: 2000 x 4186.8 J. The synonym
    // named twice only writes the same map entry again.
    d->addCommonUnit(unit(GuidelineDailyAmount, 8373600.0,
        translate(domain, "energy unit symbol",                    "GDA"),
        translate(domain, "unit description in lists",             "guideline daily amount"),
        translate(domain, "unit synonyms for matching user input", "guideline daily amount;guideline daily amount;GDA"),
        translate(domain, "amount in units (real)",                "%1 guideline daily amount"),
        translate(domain, "amount in units (integer)",             "%1 guideline daily amount", "%1 guideline daily amount")));
    // The elementary charge times one volt, to six digits.
    d->addUnit(unit(Electronvolt, 1.60218e-19,
        translate(domain, "energy unit symbol",                    "eV"),
        translate(domain, "unit description in lists",             "electronvolts"),
        translate(domain, "unit synonyms for matching user input", "electronvolt;electronvolts;eV"),
        translate(domain, "amount in units (real)",                "%1 electronvolts"),
        translate(domain, "amount in units (integer)",             "%1 electronvolt", "%1 electronvolts")));
    // Energy per particle: 1 J/mol is 1/N_A J, with N_A taken near 6.0221e23. Only the lower
    // case "j/mol" is a synonym, so the symbol matches nothing; synonyms are catalogue keys,
    // and rewriting one orphans its translations.
    d->addUnit(unit(JoulePerMole, 1.66054238581e-24,
        translate(domain, "energy unit symbol",                    "J/mol"),
        translate(domain, "unit description in lists",             "joule per mole"),
        translate(domain, "unit synonyms for matching user input", "joule per mole;joulepermole;joulemol;jmol;j/mol"),
        translate(domain, "amount in units (real)",                "%1 joules per mole"),
        translate(domain, "amount in units (integer)",             "%1 joule per mole", "%1 joules per mole")));
    // A decimal of its own, not 1000 times the joule per mole: as doubles their ratio is just
    // under 1000, and conversions between the two keep it. The synonym named twice only
    // writes the same map entry again.
    d->addUnit(unit(KiloJoulePerMole, 1.66054238581e-21,
        translate(domain, "energy unit symbol",                    "kJ/mol"),
        translate(domain, "unit description in lists",             "kilojoule per mole"),
        translate(domain, "unit synonyms for matching user input", "kilojoule per mole;kilojoulepermole;kilojoule per mole;kilojoulemol;kjmol;kj/mol"),
        translate(domain, "amount in units (real)",                "%1 kilojoules per mole"),
        translate(domain, "amount in units (integer)",             "%1 kilojoule per mole", "%1 kilojoules per mole")));
    // The Rydberg energy, hcR, to six digits.
    d->addUnit(unit(Rydberg, 2.17987e-18,
        translate(domain, "energy unit symbol",                    "Ry"),
        translate(domain, "unit description in lists",             "rydbergs"),
        translate(domain, "unit synonyms for matching user input", "rydberg;rydbergs;Ry"),
        translate(domain, "amount in units (real)",                "%1 rydbergs"),
        translate(domain, "amount in units (integer)",             "%1 rydberg", "%1 rydbergs")));
    // The International Table kilocalorie, 4186.8 J by definition.
    d->addCommonUnit(unit(Kilocalorie, 4186.8,
        translate(domain, "energy unit symbol",                    "kcal"),
        translate(domain, "unit description in lists",             "kilocalories"),
        translate(domain, "unit synonyms for matching user input", "kilocalorie;kilocalories;kcal"),
        translate(domain, "amount in units (real)",                "%1 kilocalories"),
        translate(domain, "amount in units (integer)",             "%1 kilocalorie", "%1 kilocalories")));
    // The International Table Btu, 1055.05585262 J, to nine digits. Its amount formats
    // never inflect the symbol.
    d->addCommonUnit(unit(Btu, 1055.05585,
        translate(domain, "energy unit symbol",                    "BTU"),
        translate(domain, "unit description in lists",             "British Thermal Unit"),
        translate(domain, "unit synonyms for matching user input", "Btu;BTU;Btus;BTUs"),
        translate(domain, "amount in units (real)",                "%1 BTU"),
        translate(domain, "amount in units (integer)",             "%1 BTU", "%1 BTU")));
    // The CGS unit, 1 dyn cm = 1e-7 J. The plural integer form reads "%1 erg"; it is the
    // msgid pair translators hold, so it stays.
    d->addCommonUnit(unit(Erg, 1e-07,
        translate(domain, "energy unit symbol",                    "Erg"),
        translate(domain, "unit description in lists",             "ergs"),
        translate(domain, "unit synonyms for matching user input", "Erg;erg;Ergs;ergs"),
        translate(domain, "amount in units (real)",                "%1 ergs"),
        translate(domain, "amount in units (integer)",             "%1 erg", "%1 erg")));
    // The photon's wavelength, not a multiple of the joule: its multiplier plays no part.
    d->addUnit(unit.make<PhotoUnitPrivate>(PhotonWavelength, 1.0,
        translate(domain, "energy unit symbol",                    "nm"),
        translate(domain, "unit description in lists",             "photon wavelength in nanometers"),
        translate(domain, "unit synonyms for matching user input", "nm;photon wavelength"),
        translate(domain, "amount in units (real)",                "%1 nanometers"),
        translate(domain, "amount in units (integer)",             "%1 nanometer", "%1 nanometers")));
    // clang-format on
    return category;
}

} // namespace Quantaro::Energy
