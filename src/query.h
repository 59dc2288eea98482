#ifndef QUANTARO_QUERY_H
#define QUANTARO_QUERY_H

#include "converter.h"
#include "quantaro_export.h"
#include "unit.h"
#include "unitmatch.h"
#include "value.h"

#include <QExplicitlySharedDataPointer>
#include <QList>
#include <QString>
#include <QStringList>

namespace Quantaro {

class QueryPrivate;

/*!
    \brief A query such as "5 kJ in kcal", parsed by Converter::parse().

    A query is one amount or a sum of amounts of one quantity, each followed by its unit
    ("5 kJ", "5kJ", "5 ft 3 in", "1 h 30 min"), then optionally a separator word ("in", "to",
    "as", "into" or "=") and one target unit or several, separated by commas ("in km, m, ft").
    Without a separator, the name after the amounts is the target ("5 kJ kcal"). A sum has at
    most 16 amounts.

    An amount is a number as people write it:
    - digits in the locale given to Converter::parse(), and in C only where that locale
      cannot read them: in German "1.000 m" is a thousand metres and "1,5 m" one and a half,
      in English "1,000 m" is a thousand; "1.5 m" reads as 1.5 in both;
    - a fraction or a mixed number: "1/2 cup", "3/8 in", "1 1/2 cups", "-1 1/2 in" (the sign
      is the whole amount's); a fraction is always an amount, never a division of units, so
      "5 kg/m³" stays five kilograms per cubic metre;
    - a vulgar fraction (U+00BC to U+00BE, U+2150 to U+215E), alone or after a whole
      number: "½ cup", "1½ cups", "1 ½ cups";
    - feet and inches marks directly after digits, read as a sum of feet and inches:
      "5'10\"", "5′10″" (U+2032, U+2033), "6'", "10\"". The primes also name arc minutes
      and seconds: they are read as those first, and as feet and inches only where a name
      after them makes the query a length ("30′" and "30′ in °" are arc minutes, "30′ in cm"
      thirty feet; "5′10″" alone is refused).
    A fraction or marks that mean no number ("1/0", "1//2", "1/2/3", "5''", "5'10") are a
    BadNumber, never an infinity.

    Each name is read as Converter::match() reads it alone, exactly where it is listed so.
    Where the exact names do not fit one another, a name may also be read ignoring its case
    (under the rule of MatchKind::CaseFolded) and spaces, and the query is read so where that
    makes every name fit one category in exactly one way: "180c in f" is 180 degrees Celsius
    in degrees Fahrenheit, though "c" is exactly the speed of light, and "1 km in DM" is in
    decimetres, though "DM" is exactly the mark. An exact reading that fits is never replaced
    ("1 c in m/s" is the speed of light, "1 ml in l" the millilitre); where several readings
    fit ("1 c in C"), the query is an AmbiguousUnit whose message lists what the name may be.

    A query may also be a question, as people type them: "how many" or "how much", the target
    units, a link word ("in", "is", "are", "is in", "are in", "is there in", "are there in",
    "to", "make", "makes", "equal" or "equals"), then an amount and its unit, where "a", "an"
    or "one" is an amount of one. It is read as the amount in the target units:
    - "how many tablespoons in a cup" is "1 cup in tablespoons", 16 tbsp;
    - "How many km is 26.2 miles?", "how many feet are in 2 miles", "how many ml in 1 1/2 cups";
    - the target and the amount's unit may be several words, or a link word themselves:
      "how many fluid ounces in a pint", "how many in in a foot" (the inch);
    - the question words are read in any case ("How many", "HOW MANY"); the unit names as
      every name is read.
    A question without an amount is a MissingNumber ("how many feet", "how many feet in
    mile"), one whose amount has no unit a MissingUnit ("how many feet in 2"); an unknown
    name is an UnknownUnit naming it, as in any query. A question mark at the end of any
    query, glued or alone, is ignored ("5 km in mi?", "5 km in mi ?").

    The separator and question words are read in English in every language, and also in the
    language the converter's categories are in, where its catalogue translates them: under
    German "5 km nach mi", "5 km in mi", "wie viele Meter sind 3 Fuß", "wie viel Gramm hat
    ein Pfund".

    A currency sign directly before or after the amount is its unit ("€10", "10 €", "10€",
    "£3"), and a sign may be a target ("50000 pesetas in €"). A sign that CLDR's root data
    gives to one currency names it everywhere ("€" the euro, "£" the pound sterling). "$" and
    "¥" are the signs of several currencies: each is the currency of the locale given where
    that locale writes its own currency with it ("$5" is five US dollars in en_US, Australian
    dollars in en_AU; "¥500" yen in ja_JP, yuan in zh_CN), and an AmbiguousUnit elsewhere,
    under C among them, whose errorString() lists the currencies. Currencies are also named by
    their bare words ("pesetas", "yen", "marks") where no other currency has the word:
    "francs" or "dollars" name none.

    Two readings help with names that are no unit's own, where no plain reading of the query
    fits:
    - "per" between two names reads as "/" where that names a unit: "kilometre per hour" is
      km/h, "miles per gallon" mpg, "kilograms per cubic metre" kg/m³;
    - "US", "UK" or "imperial" (which are one), or "metric", before or after a name selects
      the unit that carries that qualifier among those the name and its units' names spell
      ("40 mpg UK", "UK mpg", "gallon imperial", "1 pint US", "metric tonne"); a qualifier
      never names a unit whose names do not carry it ("UK metre" is unknown), and "US" with a
      name that only a US unit has is that unit ("US fl oz").

    A valid query has at least one amount, one source unit per amount, all of one category,
    and no target or target units of that category. An invalid one has an error, the text
    that caused it, no value and no results, and empty lists (but see IncompatibleUnits).
    A valid query may still have an error where its conversion fails (NoRate, OutOfRange,
    BelowAbsoluteZero): error() is NoError only for a query that has its answer. For every
    error, errorString() says what is wrong in words to show the user.

    The sum of the amounts, each result and the error are worked out once, when the query is
    parsed (the message on its first call), so reading a query again costs no conversion.

    Queries are implicitly shared and never change once parsed, so copies are cheap and the
    const operations may be called from many threads at once. A query holds copies of the
    names it read, not references into the parsed text, and keeps its units and their
    category alive: it may outlive the text and the converter that parsed it.

    \code
    const Quantaro::Converter converter;
    const Quantaro::Query query = converter.parse(QStringLiteral("5 ft 3 in in cm, m"));
    if (query.isValid()) {
        query.value().toSymbolString();                 // "5.25 ft"
        query.results().first().toSymbolString();      // "160.02 cm"
        query.sourceNames();                            // ("ft", "in")
    } else if (query.error() == Quantaro::Query::UnknownUnit) {
        // What the user may have meant:
        const QStringList meant = converter.suggestions(query.errorText(), 3);
    }
    \endcode
*/
class QUANTARO_EXPORT Query
{
public:
    /*! Why a query could not be parsed. */
    enum Error {
        /*! The query is valid. */
        NoError,
        /*! The query does not start with a number (an empty query, or "kJ 5"). */
        MissingNumber,
        /*! The number cannot be read, in the locale given nor in C, or is a fraction or feet
            and inches marks that mean none ("1/0", "5''"); errorText() holds it. */
        BadNumber,
        /*!
            An amount has no unit (errorText() is empty), or a separator word ends the query
            (errorText() is that word), or a list of targets has an empty entry (",").
        */
        MissingUnit,
        /*! No step of Converter::match() finds the name in errorText(). */
        UnknownUnit,
        /*!
            The name in errorText() matches several units that the rest of the query does
            not tell apart (it is not exact, or several categories fit every name and the
            names do not resolve to one of them); Converter::candidates() lists them. Also
            where names that do not fit exactly fit several categories read ignoring case
            ("1 c in C"): errorString() lists what the name may be in each. A
            currency sign of several currencies ("$" under C) is one too, whose currencies
            errorString() lists.
        */
        AmbiguousUnit,
        /*!
            Every name is known, but no category knows them all, as the names are nor read
            ignoring case (errorText() is the first name that does not fit the first; amounts(), the
           names, sourceUnits() and targetUnits() hold what was read, each name with a unit it
           finds).
        */
        IncompatibleUnits,
        /*!
            The query is read (isValid()), but its units are currencies that the stored
            rates do not convert: no table is stored, or the stored one lacks a currency
            the bank has stopped quoting. errorString() names the two currencies: the first
            source and the first target without a rate (its entry in results() is invalid),
            or the first amount the first cannot be added to (value() is invalid, results()
            empty). errorText() is empty, as for every query that was read.
        */
        NoRate,
        /*!
            The query is read (isValid()) and its amounts are finite, but their sum or a
            result overflows ("1e308 km in mm"): errorString() names the first such target,
            whose entry in results() is infinite or NaN; errorText() is empty. A result that the
           unit makes infinite by its own rule is none: 0 l/100 km is infinitely many mpg. Without a
           target, an overflowing sum is left to the program (a list of units may drop some).
        */
        OutOfRange,
        /*!
            The query is read (isValid()), but its amounts, temperatures, add up to a point
            below absolute zero ("-500 C in K"), where no scale goes; errorText() is empty.
            value() is that point where the sum can be made, results() what the scales give
            (invalid values).
        */
        BelowAbsoluteZero,
    };

    /*! Constructs the query of an empty text: invalid, with the error MissingNumber. */
    Query();
    /*! Constructs a copy of \a other, sharing its data. */
    Query(const Query &other);
    /*! Constructs a copy of \a other; \a other keeps its data. */
    Query(Query &&other) noexcept;
    /*! Releases this query's share of its data. */
    ~Query();
    /*! Makes this query a copy of \a other, and returns it. */
    Query &operator=(const Query &other);
    /*! Exchanges this query and \a other, and returns this query. */
    Query &operator=(Query &&other) noexcept;
    /*! Exchanges this query and \a other. */
    void swap(Query &other) noexcept { d.swap(other.d); }

    /*!
        True when the query was read: its error is NoError, or one of the errors of its
        conversion (NoRate, OutOfRange, BelowAbsoluteZero).
    */
    [[nodiscard]] bool isValid() const;
    /*! Why the query is invalid or has no answer; NoError for a query that has its answer. */
    [[nodiscard]] Error error() const;
    /*!
        The part of the query that caused the error, as typed; empty for a valid query, also
        for one with an error of its conversion.
    */
    [[nodiscard]] QString errorText() const;
    /*!
        What error() means for this query, in the current language, naming the parts of the
        query that caused it between the language's quotation marks ("unknown unit 'zzq';
        did you mean: ..."): what a program shows its user. Empty without an error. The
        message is made on the first call, in the language then current, and kept.

        \code
        converter.parse(QStringLiteral("5 kJ to")).errorString(); // "missing unit after 'to'"
        \endcode
    */
    [[nodiscard]] QString errorString() const;

    /*!
        \a text as the messages of errorString() quote what was typed: control characters
        (an escape sequence among them) and format characters (the bidirectional controls
        among them) replaced by U+FFFD, and a text of more than 80 characters cut to 77 and
        "...", so that it neither reaches a terminal raw nor reorders the rest of a line.
    */
    [[nodiscard]] static QString printable(const QString &text);

    /*! Each amount, in the order typed. */
    [[nodiscard]] QList<qreal> amounts() const;
    /*!
        The name typed after each amount, its words joined by single spaces ("l/100 km" for
        "l/100   km").
    */
    [[nodiscard]] QStringList sourceNames() const;
    /*! The unit of each amount. */
    [[nodiscard]] QList<Unit> sourceUnits() const;
    /*! Each amount in its unit, in the order typed: "5 ft 3 in" is 5 ft and 3 in. */
    [[nodiscard]] QList<Value> sourceValues() const;
    /*!
        How each name of sourceNames() was read, in their order: Exact or Normalised for a
        name as the categories list it, CaseFolded or SpacesRemoved for one read more loosely,
        as Converter::match() tells the steps apart. A name read ignoring case because its
        exact reading does not fit the query is CaseFolded: in "180 c in f", "c" is exactly
        the speed of light, but fits only as degrees Celsius. A program may name the unit in
        full where the reading is not exact, so its user sees how a name was read.

        \code
        const Quantaro::Query query = converter.parse(QStringLiteral("180 c in F"));
        query.result().toSymbolString();                                        // "356 °F"
        query.sourceMatchKinds().first() == Quantaro::MatchKind::CaseFolded;     // true
        query.targetMatchKinds().first() == Quantaro::MatchKind::Exact;          // true
        \endcode
    */
    [[nodiscard]] QList<MatchKind> sourceMatchKinds() const;
    /*!
        How the source name at \a index was read, as sourceMatchKinds() has it at that index,
        without building the list; MatchKind::NoMatch where there is no such name.
    */
    [[nodiscard]] MatchKind sourceMatchKind(int index) const;
    /*! How each name of targetNames() was read, as sourceMatchKinds() tells. */
    [[nodiscard]] QList<MatchKind> targetMatchKinds() const;
    /*! How the target name at \a index was read, as sourceMatchKind() tells. */
    [[nodiscard]] MatchKind targetMatchKind(int index) const;
    /*! The target names, as typed and joined like sourceNames(); empty without a target. */
    [[nodiscard]] QStringList targetNames() const;
    /*! The target units, one per target name. */
    [[nodiscard]] QList<Unit> targetUnits() const;

    /*!
        The sum of the amounts, in the first source unit: "1 h 30 min" is 1.5 h. The invalid
        value for an invalid query.
    */
    [[nodiscard]] Value value() const;
    /*!
        value() converted into the target unit at \a index, as results() has it at that
        index, without building the list; the invalid value where there is no such target.

        \code
        converter.parse(QStringLiteral("5 kJ in kcal")).result().number();   // 1.19423
        \endcode
    */
    [[nodiscard]] Value result(int index = 0) const;
    /*!
        value() converted into each target unit, in their order; empty without targets or
        for an invalid query. Units convert within the categories of the converter that
        parsed the query, with the rate table stored when it was parsed.
    */
    [[nodiscard]] QList<Value> results() const;

private:
    friend class QueryPrivate;
    // Takes the first share of data, as a parse hands it on.
    explicit Query(QueryPrivate *data);
    QExplicitlySharedDataPointer<QueryPrivate> d;
};

} // namespace Quantaro

#endif // QUANTARO_QUERY_H
