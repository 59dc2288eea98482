#include "permeability_p.h"

#include "unitbuilder_p.h"

namespace Quantaro::Permeability {

UnitCategory makeCategory()
{
    const QString name = translate(domain, "Permeability").toString();
    const QString description = translate(domain, "Permeability").toString();
    UnitCategory category
        = UnitCategoryPrivate::makeCategory(PermeabilityCategory, name, description);
    UnitCategoryPrivate *d = UnitCategoryPrivate::get(category);
    const UnitBuilder unit(PermeabilityCategory,
                           translate(domain, "%1 value, %2 unit symbol (permeability)", "%1 %2"));

    // The symbols have always been translated under the volume category's context, and the
    // catalogues carry them there: a context of their own would lose those translations.
    // clang-format off
    d->addDefaultUnit(unit(Darcy, 1.0,
        translate(domain, "volume unit symbol",                    "Darcy"),
        translate(domain, "unit description in lists",             "Darcy"),
        translate(domain, "unit synonyms for matching user input", "Darcy;Darcys;Dar;Darc"),
        translate(domain, "amount in units (real)",                "%1 Darcy"),
        translate(domain, "amount in units (integer)",             "%1 Darcy", "%1 Darcys")));
    d->addCommonUnit(unit(MiliDarcy, SiPrefix::Milli,
        translate(domain, "volume unit symbol",                    "mDarcy"),
        translate(domain, "unit description in lists",             "Milli-Darcy"),
        translate(domain, "unit synonyms for matching user input", "Milli-Darcy;MilliDarcy;MilliDar;mDarcy;mDar;mDarc"),
        translate(domain, "amount in units (real)",                "%1 Milli-Darcy"),
        translate(domain, "amount in units (integer)",             "%1 Milli-Darcy", "%1 Milli-Darcys")));
    // 1 D = 9.869233e-13 m² (NIST SP 811, B.8), so 1 µm² = 1 / 0.9869233 D.
    // Its synonyms carry a leading "P" instead of the bare symbol, so that "µm²" typed
    // anywhere stays the area category's square micrometre.
    d->addCommonUnit(unit(PermeabilitySquareMicrometer, 1.0132499658281449,
        translate(domain, "volume unit symbol",                    "\u00b5m\u00b2"),
        translate(domain, "unit description in lists",             "squaremicrometers"),
        translate(domain, "unit synonyms for matching user input", "Permeability;P\u00b5m\u00b2;PSquare \u00b5m;squaremicrometers;P\u00b5m^2"),
        translate(domain, "amount in units (real)",                "%1 micrometers\u00b2"),
        translate(domain, "amount in units (integer)",             "%1 micrometer\u00b2", "%1 micrometers\u00b2")));
    // clang-format on
    return category;
}

} // namespace Quantaro::Permeability
