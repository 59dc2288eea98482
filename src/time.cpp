/*
 * Builds the category of time units that the rest of the library works with. The name and
 * description are rendered to strings at once, in the language current during the call, and the
 * empty category made from them is then filled one unit at a time through its private object. Each
 * unit gets its size relative to the second, given as an SI prefix or a plain number, and five
 * texts handed over as TranslatableText. Those texts hold only pointers to string literals and go
 * through gettext when something renders them.
 */
#include "time_p.h"

#include "unitbuilder_p.h"

namespace Quantaro::Time {

// Takes no input and stores nothing between calls: each call looks up the name again and adds the
// units anew. The category therefore carries the name of the language current at that moment, or
// the English source text while a TranslatableText::SourceTextScope lives on the calling thread.
UnitCategory makeCategory()
{
    // The two-argument translate() gives a text without context, so gettext is asked for the bare
    // key "Time". A catalogue entry filed under a context would not be found here. toString()
    // bypasses the per-thread cache, so the string is not refreshed when the language changes
    // later.
    const QString name = translate(domain, "Time").toString();
    // Uses the same context-free key as the name, so one catalogue entry serves both, and
    // translators cannot word the two differently unless one of them gains a context or another
    // text.
    const QString description = translate(domain, "Time").toString();
    UnitCategory category = UnitCategoryPrivate::makeCategory(TimeCategory, name, description);
    // Every unit below is added through this pointer, while the function returns the category
    // itself. The pointer is only for use during this call, as long as the local category is
    // there.
    UnitCategoryPrivate *d = UnitCategoryPrivate::get(category);
    // One builder serves all the units, so they share this format. With three arguments to
    // translate() the middle one is the context: it tells translators that %1 is the value and %2
    // the symbol, and is not shown to users. The text proper is "%1 %2", which a translation may
    // reorder or space differently, provided both placeholders stay.
    const UnitBuilder unit(TimeCategory,
                           translate(domain, "%1 value, %2 unit symbol (time)", "%1 %2"));

    // clang-format off
    d->addUnit(unit(Yottasecond, SiPrefix::Yotta,
        translate(domain, "time unit symbol",                      "Ys"),
        translate(domain, "unit description in lists",             "yottaseconds"),
        translate(domain, "unit synonyms for matching user input", "yottasecond;yottaseconds;Ys"),
        translate(domain, "amount in units (real)",                "%1 yottaseconds"),
        translate(domain, "amount in units (integer)",             "%1 yottasecond", "%1 yottaseconds")));
    // The symbols Zs and zs differ only in case but lie 42 powers of ten apart (10^21 and 10^-21
    // seconds). Ys and ys, Ps and ps, and Ms and ms are such pairs too, so the case of symbols and
    // synonyms has to be kept when editing them.
    d->addUnit(unit(Zettasecond, SiPrefix::Zetta,
        translate(domain, "time unit symbol",                      "Zs"),
        translate(domain, "unit description in lists",             "zettaseconds"),
        translate(domain, "unit synonyms for matching user input", "zettasecond;zettaseconds;Zs"),
        translate(domain, "amount in units (real)",                "%1 zettaseconds"),
        translate(domain, "amount in units (integer)",             "%1 zettasecond", "%1 zettaseconds")));
    // The context is part of the gettext key: the symbol is looked up as "time unit symbol", an
    // EOT byte, then "Es". Changing either string, even by one letter, makes a new key, and
    // existing translations are no longer found; the text then renders in English.
    d->addUnit(unit(Exasecond, SiPrefix::Exa,
        translate(domain, "time unit symbol",                      "Es"),
        translate(domain, "unit description in lists",             "exaseconds"),
        translate(domain, "unit synonyms for matching user input", "exasecond;exaseconds;Es"),
        translate(domain, "amount in units (real)",                "%1 exaseconds"),
        translate(domain, "amount in units (integer)",             "%1 exasecond", "%1 exaseconds")));
    d->addUnit(unit(Petasecond, SiPrefix::Peta,
        translate(domain, "time unit symbol",                      "Ps"),
        translate(domain, "unit description in lists",             "petaseconds"),
        translate(domain, "unit synonyms for matching user input", "petasecond;petaseconds;Ps"),
        translate(domain, "amount in units (real)",                "%1 petaseconds"),
        translate(domain, "amount in units (integer)",             "%1 petasecond", "%1 petaseconds")));
    // The real format is a single text, whatever the amount, while the integer format has two
    // forms and leaves the choice to the language's plural rule. Without a catalogue the English
    // rule holds: 1 gives "%1 terasecond", and 0 or 2 gives "%1 teraseconds".
    d->addUnit(unit(Terasecond, SiPrefix::Tera,
        translate(domain, "time unit symbol",                      "Ts"),
        translate(domain, "unit description in lists",             "teraseconds"),
        translate(domain, "unit synonyms for matching user input", "terasecond;teraseconds;Ts"),
        translate(domain, "amount in units (real)",                "%1 teraseconds"),
        translate(domain, "amount in units (integer)",             "%1 terasecond", "%1 teraseconds")));
    // For scale, one gigasecond is 10^9 s, or about 31.7 of the Julian years of 31557600 s added
    // below.
    d->addUnit(unit(Gigasecond, SiPrefix::Giga,
        translate(domain, "time unit symbol",                      "Gs"),
        translate(domain, "unit description in lists",             "gigaseconds"),
        translate(domain, "unit synonyms for matching user input", "gigasecond;gigaseconds;Gs"),
        translate(domain, "amount in units (real)",                "%1 gigaseconds"),
        translate(domain, "amount in units (integer)",             "%1 gigasecond", "%1 gigaseconds")));
    d->addUnit(unit(Megasecond, SiPrefix::Mega,
        translate(domain, "time unit symbol",                      "Ms"),
        translate(domain, "unit description in lists",             "megaseconds"),
        translate(domain, "unit synonyms for matching user input", "megasecond;megaseconds;Ms"),
        translate(domain, "amount in units (real)",                "%1 megaseconds"),
        translate(domain, "amount in units (integer)",             "%1 megasecond", "%1 megaseconds")));
    // From here down the prefix symbols are lower case: SI writes kilo, hecto and deca small,
    // although they are greater than one, and a capital K would be the kelvin.
    d->addUnit(unit(Kilosecond, SiPrefix::Kilo,
        translate(domain, "time unit symbol",                      "ks"),
        translate(domain, "unit description in lists",             "kiloseconds"),
        translate(domain, "unit synonyms for matching user input", "kilosecond;kiloseconds;ks"),
        translate(domain, "amount in units (real)",                "%1 kiloseconds"),
        translate(domain, "amount in units (integer)",             "%1 kilosecond", "%1 kiloseconds")));
    d->addUnit(unit(Hectosecond, SiPrefix::Hecto,
        translate(domain, "time unit symbol",                      "hs"),
        translate(domain, "unit description in lists",             "hectoseconds"),
        translate(domain, "unit synonyms for matching user input", "hectosecond;hectoseconds;hs"),
        translate(domain, "amount in units (real)",                "%1 hectoseconds"),
        translate(domain, "amount in units (integer)",             "%1 hectosecond", "%1 hectoseconds")));
    // Deca is the one SI prefix with a two-letter symbol. Shortening "das" to "ds" would clash
    // with the decisecond, which is 100 times smaller.
    d->addUnit(unit(Decasecond, SiPrefix::Deca,
        translate(domain, "time unit symbol",                      "das"),
        translate(domain, "unit description in lists",             "decaseconds"),
        translate(domain, "unit synonyms for matching user input", "decasecond;decaseconds;das"),
        translate(domain, "amount in units (real)",                "%1 decaseconds"),
        translate(domain, "amount in units (integer)",             "%1 decasecond", "%1 decaseconds")));
    // The reference unit: its factor is 1.0, and the sizes of the others are counted in seconds.
    // It is the one unit registered as the default, and it stands between deca and deci, so the
    // list runs on from large to small.
    d->addDefaultUnit(unit(Second, 1.0,
        translate(domain, "time unit symbol",                      "s"),
        translate(domain, "unit description in lists",             "seconds"),
        translate(domain, "unit synonyms for matching user input", "second;seconds;s"),
        translate(domain, "amount in units (real)",                "%1 seconds"),
        translate(domain, "amount in units (integer)",             "%1 second", "%1 seconds")));
    d->addUnit(unit(Decisecond, SiPrefix::Deci,
        translate(domain, "time unit symbol",                      "ds"),
        translate(domain, "unit description in lists",             "deciseconds"),
        translate(domain, "unit synonyms for matching user input", "decisecond;deciseconds;ds"),
        translate(domain, "amount in units (real)",                "%1 deciseconds"),
        translate(domain, "amount in units (integer)",             "%1 decisecond", "%1 deciseconds")));
    d->addUnit(unit(Centisecond, SiPrefix::Centi,
        translate(domain, "time unit symbol",                      "cs"),
        translate(domain, "unit description in lists",             "centiseconds"),
        translate(domain, "unit synonyms for matching user input", "centisecond;centiseconds;cs"),
        translate(domain, "amount in units (real)",                "%1 centiseconds"),
        translate(domain, "amount in units (integer)",             "%1 centisecond", "%1 centiseconds")));
    // Ms is the megasecond, so the lower-case m matters: 1 ms is 10^-3 s and 1 Ms is 10^6 s, a
    // ratio of 10^9.
    d->addUnit(unit(Millisecond, SiPrefix::Milli,
        translate(domain, "time unit symbol",                      "ms"),
        translate(domain, "unit description in lists",             "milliseconds"),
        translate(domain, "unit synonyms for matching user input", "millisecond;milliseconds;ms"),
        translate(domain, "amount in units (real)",                "%1 milliseconds"),
        translate(domain, "amount in units (integer)",             "%1 millisecond", "%1 milliseconds")));
    // "us" for keyboards without a micro sign.
    d->addUnit(unit(Microsecond, SiPrefix::Micro,
        translate(domain, "time unit symbol",                      "\u00b5s"),
        translate(domain, "unit description in lists",             "microseconds"),
        translate(domain, "unit synonyms for matching user input", "microsecond;microseconds;\u00b5s;us"),
        translate(domain, "amount in units (real)",                "%1 microseconds"),
        translate(domain, "amount in units (integer)",             "%1 microsecond", "%1 microseconds")));
    // Back to the usual three synonyms: singular, plural and symbol, separated by semicolons. The
    // list is one translatable text, so a translation replaces it as a whole and has to keep the
    // semicolons between its entries.
    d->addUnit(unit(Nanosecond, SiPrefix::Nano,
        translate(domain, "time unit symbol",                      "ns"),
        translate(domain, "unit description in lists",             "nanoseconds"),
        translate(domain, "unit synonyms for matching user input", "nanosecond;nanoseconds;ns"),
        translate(domain, "amount in units (real)",                "%1 nanoseconds"),
        translate(domain, "amount in units (integer)",             "%1 nanosecond", "%1 nanoseconds")));
    d->addUnit(unit(Picosecond, SiPrefix::Pico,
        translate(domain, "time unit symbol",                      "ps"),
        translate(domain, "unit description in lists",             "picoseconds"),
        translate(domain, "unit synonyms for matching user input", "picosecond;picoseconds;ps"),
        translate(domain, "amount in units (real)",                "%1 picoseconds"),
        translate(domain, "amount in units (integer)",             "%1 picosecond", "%1 picoseconds")));
    d->addUnit(unit(Femtosecond, SiPrefix::Femto,
        translate(domain, "time unit symbol",                      "fs"),
        translate(domain, "unit description in lists",             "femtoseconds"),
        translate(domain, "unit synonyms for matching user input", "femtosecond;femtoseconds;fs"),
        translate(domain, "amount in units (real)",                "%1 femtoseconds"),
        translate(domain, "amount in units (integer)",             "%1 femtosecond", "%1 femtoseconds")));
    d->addUnit(unit(Attosecond, SiPrefix::Atto,
        translate(domain, "time unit symbol",                      "as"),
        translate(domain, "unit description in lists",             "attoseconds"),
        translate(domain, "unit synonyms for matching user input", "attosecond;attoseconds;as"),
        translate(domain, "amount in units (real)",                "%1 attoseconds"),
        translate(domain, "amount in units (integer)",             "%1 attosecond", "%1 attoseconds")));
    d->addUnit(unit(Zeptosecond, SiPrefix::Zepto,
        translate(domain, "time unit symbol",                      "zs"),
        translate(domain, "unit description in lists",             "zeptoseconds"),
        translate(domain, "unit synonyms for matching user input", "zeptosecond;zeptoseconds;zs"),
        translate(domain, "amount in units (real)",                "%1 zeptoseconds"),
        translate(domain, "amount in units (integer)",             "%1 zeptosecond", "%1 zeptoseconds")));
    d->addUnit(unit(Yoctosecond, SiPrefix::Yocto,
        translate(domain, "time unit symbol",                      "ys"),
        translate(domain, "unit description in lists",             "yoctoseconds"),
        translate(domain, "unit synonyms for matching user input", "yoctosecond;yoctoseconds;ys"),
        translate(domain, "amount in units (real)",                "%1 yoctoseconds"),
        translate(domain, "amount in units (integer)",             "%1 yoctosecond", "%1 yoctoseconds")));
    // From here on the factors are plain numbers of seconds, since no SI prefix fits. Units added
    // as common are set apart from the prefixed ones, which go through addUnit. The symbol is
    // "min", as a bare "m" is the SI symbol for the metre.
    d->addCommonUnit(unit(Minute, 60.0,
        translate(domain, "time unit symbol",                      "min"),
        translate(domain, "unit description in lists",             "minutes"),
        translate(domain, "unit synonyms for matching user input", "minute;minutes;min"),
        translate(domain, "amount in units (real)",                "%1 minutes"),
        translate(domain, "amount in units (integer)",             "%1 minute", "%1 minutes")));
    // 60 minutes of 60 s. By these factors 90 minutes are 90 * 60 = 5400 s, and 5400 / 3600 = 1.5
    // hours.
    d->addCommonUnit(unit(Hour, 3600.0,
        translate(domain, "time unit symbol",                      "h"),
        translate(domain, "unit description in lists",             "hours"),
        translate(domain, "unit synonyms for matching user input", "hour;hours;h"),
        translate(domain, "amount in units (real)",                "%1 hours"),
        translate(domain, "amount in units (integer)",             "%1 hour", "%1 hours")));
    // 24 hours of 3600 s, a fixed length: days made longer or shorter by a clock change or a leap
    // second are not modelled. The week and the years below are whole or quarter multiples of this
    // number, such as 7 * 86400 = 604800, so they must change together with it.
    d->addCommonUnit(unit(Day, 86400.0,
        translate(domain, "time unit symbol",                      "d"),
        translate(domain, "unit description in lists",             "days"),
        translate(domain, "unit synonyms for matching user input", "day;days;d"),
        translate(domain, "amount in units (real)",                "%1 days"),
        translate(domain, "amount in units (integer)",             "%1 day", "%1 days")));
    // Found by name only: the symbol "w" is not among the synonyms.
    d->addCommonUnit(unit(Week, 604800.0,
        translate(domain, "time unit symbol",                      "w"),
        translate(domain, "unit description in lists",             "weeks"),
        translate(domain, "unit synonyms for matching user input", "week;weeks"),
        translate(domain, "amount in units (real)",                "%1 weeks"),
        translate(domain, "amount in units (integer)",             "%1 week", "%1 weeks")));
    // 365.25 days of 86400 s exactly, the astronomers' year (IAU); "a" for annus.
    d->addUnit(unit(JulianYear, 31557600.0,
        translate(domain, "time unit symbol",                      "a"),
        translate(domain, "unit description in lists",             "Julian years"),
        translate(domain, "unit synonyms for matching user input", "Julian year;Julian years;a"),
        translate(domain, "amount in units (real)",                "%1 Julian years"),
        translate(domain, "amount in units (integer)",             "%1 Julian year", "%1 Julian years")));
    // 366 days. Found by name only: the symbol "lpy" is not among the synonyms.
    d->addUnit(unit(LeapYear, 31622400.0,
        translate(domain, "time unit symbol",                      "lpy"),
        translate(domain, "unit description in lists",             "leap years"),
        translate(domain, "unit synonyms for matching user input", "leap year;leap years"),
        translate(domain, "amount in units (real)",                "%1 leap years"),
        translate(domain, "amount in units (integer)",             "%1 leap year", "%1 leap years")));
    // The common year of 365 days. Its description and real format read in the singular;
    // the texts are kept as translations know them.
    d->addCommonUnit(unit(Year, 31536000.0,
        translate(domain, "time unit symbol",                      "y"),
        translate(domain, "unit description in lists",             "year"),
        translate(domain, "unit synonyms for matching user input", "year;years;y"),
        translate(domain, "amount in units (real)",                "%1 year"),
        translate(domain, "amount in units (integer)",             "%1 year", "%1 years")));
    // clang-format on
    return category;
}

} // namespace Quantaro::Time
