#ifndef QUANTARO_UNITMATCH_H
#define QUANTARO_UNITMATCH_H

#include "unit.h"

namespace Quantaro {

/*!
    \brief How Converter::match() found a unit for a typed name.

    The steps are tried in this order, and the first that finds a unit decides.
*/
enum class MatchKind {
    /*! No step found a unit. */
    NoMatch,
    /*! The name is a synonym or symbol as the categories list it. */
    Exact,
    /*!
        The name equals a synonym after Unicode compatibility normalisation (NFKC): "μJ" with
        U+03BC finds the µJ listed with U+00B5, "m2" finds a unit listed as "m²".
    */
    Normalised,
    /*! The name equals the synonym of exactly one unit ignoring case, as "kj" finds kJ. */
    CaseFolded,
    /*!
        The name equals the synonym of exactly one unit ignoring case and the spaces of the
        synonym, as "l/100km" finds liters per 100 kilometers.
    */
    SpacesRemoved,
};

/*!
    \brief A unit found for a typed name, and how it was found.

    \code
    const Quantaro::Converter converter;
    const Quantaro::UnitMatch match = converter.match(QStringLiteral("kj"));
    match.unit.symbol();                                // "kJ"
    match.kind == Quantaro::MatchKind::CaseFolded;      // true
    \endcode
*/
struct UnitMatch
{
    /*! True when a unit was found. */
    [[nodiscard]] bool isValid() const { return kind != MatchKind::NoMatch; }

    /*! The unit; the null unit when none was found. */
    Unit unit;
    /*! The step that found the unit. */
    MatchKind kind = MatchKind::NoMatch;
};

} // namespace Quantaro

#endif // QUANTARO_UNITMATCH_H
