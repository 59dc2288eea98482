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
    /*!
        The name equals a synonym ignoring case, where the case it has may be the person's
        omission rather than information:

        - a name in one case, all lower ("kj", "km/h") or all upper ("KJ", "KM", "MBAR"),
          folds to each unit with those letters; where several have them ("MM": mm and Mm)
          the name is ambiguous and candidates() lists them;
        - a name in mixed case folds to a word name, a synonym of at least four lower-case
          letters that is not the unit's symbol ("Miles" finds miles, "KiloJoule" kilojoule);
        - and to a symbol only where each letter it changes means nothing else in the case it
          was typed. The letters that do are the SI prefix symbols (Y Z E P T G M R Q,
          y z a f p n m c d h k r q) and the letters of unit symbols (g s t l L b B A N J W
          C V F S H). "Kg", "Km/h" and "Kcal" mean kilo, for no prefix is written K; "Mbar"
          is never the millibar, "Nm" never the nanometre, "mS" never the millisecond, "Gb"
          never the gigabyte;
        - and never where the name reads as a prefix symbol before a name as listed: "Mbar"
          is mega and bar.
    */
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
