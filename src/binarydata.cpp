/*
 * Builds the category for amounts of data, with the byte as its default unit. It mixes two scales,
 * powers of 1000 and powers of 1024, and has a byte and a bit unit for each prefix from kilo to
 * yotta. Each factor is a size in bytes, so a bit unit has an eighth of the matching byte unit's
 * factor: 100 Mbit are 100 * 125000 = 12500000 bytes, or 12.5 MB. makeCategory() adds the default
 * and common units first, then the others, and returns the filled category.
 */
#include "binarydata_p.h"

#include "unitbuilder_p.h"

namespace Quantaro::BinaryData {

// Creates the category, then adds its units through the private object. To check or add a factor,
// take the prefix as a power of 1000 or 1024 and divide by 8 for a bit unit: kibi gives 1024 bytes
// for KiB and 1024 / 8 = 128 for Kibit. Synonyms here depend on case, since "Mb" and "MB" are
// different units, so never change the case of a short form.
UnitCategory makeCategory()
{
    // Plain strings are needed for the category itself, hence toString(); the units' texts stay in
    // the form translate() returns.
    const QString name = translate(domain, "Binary Data").toString();
    const QString description = translate(domain, "Binary Data").toString();
    // The same category id goes to the builder below, and the two have to stay equal.
    UnitCategory category
        = UnitCategoryPrivate::makeCategory(BinaryDataCategory, name, description);
    // Units added through d end up in the category that is returned.
    UnitCategoryPrivate *d = UnitCategoryPrivate::get(category);
    // Each unit takes its short form from this one pattern, value first and then the symbol, as in
    // "5 MiB".
    const UnitBuilder unit(BinaryDataCategory,
                           translate(domain, "%1 value, %2 unit symbol (binary data)", "%1 %2"));

    // clang-format off
    // Symbols after IEC 80000-13: a decimal prefix is a power of 1000 ("kB"), a binary one a
    // power of 1024 ("KiB"). "KB" is no synonym: it means 1024 bytes to some and 1000 to
    // others. The most common units come first, in the order people reach for them.
    // Each bit unit also answers to "b" after its prefix ("kb", "Mb", "Kib"), as network
    // speeds are written; it shows as "bit", which no one misreads as the byte's "B".
    d->addDefaultUnit(unit(Byte, 1.0,
        translate(domain, "binary data unit symbol",               "B"),
        translate(domain, "unit description in lists",             "bytes"),
        translate(domain, "unit synonyms for matching user input", "byte;bytes;B"),
        translate(domain, "amount in units (real)",                "%1 bytes"),
        translate(domain, "amount in units (integer)",             "%1 byte", "%1 bytes")));
    // Eight bits to the byte. The symbol is the word itself; "b" is the short form.
    d->addCommonUnit(unit(Bit, 0.125,
        translate(domain, "binary data unit symbol",               "bit"),
        translate(domain, "unit description in lists",             "bits"),
        translate(domain, "unit synonyms for matching user input", "bit;bits;b"),
        translate(domain, "amount in units (real)",                "%1 bits"),
        translate(domain, "amount in units (integer)",             "%1 bit", "%1 bits")));
    // A small k means 1000, while the binary KiB takes a capital K. 1500 bytes are 1.5 kB.
    d->addCommonUnit(unit(Kilobyte, 1000.0,
        translate(domain, "binary data unit symbol",               "kB"),
        translate(domain, "unit description in lists",             "kilobytes"),
        translate(domain, "unit synonyms for matching user input", "kilobyte;kilobytes;kB"),
        translate(domain, "amount in units (real)",                "%1 kilobytes"),
        translate(domain, "amount in units (integer)",             "%1 kilobyte", "%1 kilobytes")));
    // 2^10 = 1024 bytes, 2.4 percent more than a kilobyte: 1 KiB is 1.024 kB.
    d->addCommonUnit(unit(Kibibyte, 1024.0,
        translate(domain, "binary data unit symbol",               "KiB"),
        translate(domain, "unit description in lists",             "kibibytes"),
        translate(domain, "unit synonyms for matching user input", "kibibyte;kibibytes;KiB"),
        translate(domain, "amount in units (real)",                "%1 kibibytes"),
        translate(domain, "amount in units (integer)",             "%1 kibibyte", "%1 kibibytes")));
    // 1000 * 1000 bytes. The capital B is what tells it from "Mb", the megabit, which is 8 times
    // smaller.
    d->addCommonUnit(unit(Megabyte, 1000000.0,
        translate(domain, "binary data unit symbol",               "MB"),
        translate(domain, "unit description in lists",             "megabytes"),
        translate(domain, "unit synonyms for matching user input", "megabyte;megabytes;MB"),
        translate(domain, "amount in units (real)",                "%1 megabytes"),
        translate(domain, "amount in units (integer)",             "%1 megabyte", "%1 megabytes")));
    // 1024 * 1024 = 2^20 = 1048576 bytes. 10 MiB are 10485760 bytes, about 10.49 MB.
    d->addCommonUnit(unit(Mebibyte, 1048576.0,
        translate(domain, "binary data unit symbol",               "MiB"),
        translate(domain, "unit description in lists",             "mebibytes"),
        translate(domain, "unit synonyms for matching user input", "mebibyte;mebibytes;MiB"),
        translate(domain, "amount in units (real)",                "%1 mebibytes"),
        translate(domain, "amount in units (integer)",             "%1 mebibyte", "%1 mebibytes")));
    // 1000^3 bytes. All decimal byte factors step by 1000, so 1 GB is 1000 MB and never 1024.
    d->addCommonUnit(unit(Gigabyte, 1000000000.0,
        translate(domain, "binary data unit symbol",               "GB"),
        translate(domain, "unit description in lists",             "gigabytes"),
        translate(domain, "unit synonyms for matching user input", "gigabyte;gigabytes;GB"),
        translate(domain, "amount in units (real)",                "%1 gigabytes"),
        translate(domain, "amount in units (integer)",             "%1 gigabyte", "%1 gigabytes")));
    // 1024^3 = 2^30 bytes. 8 GiB are 8589934592 bytes, about 8.59 GB.
    d->addCommonUnit(unit(Gibibyte, 1073741824.0,
        translate(domain, "binary data unit symbol",               "GiB"),
        translate(domain, "unit description in lists",             "gibibytes"),
        translate(domain, "unit synonyms for matching user input", "gibibyte;gibibytes;GiB"),
        translate(domain, "amount in units (real)",                "%1 gibibytes"),
        translate(domain, "amount in units (integer)",             "%1 gibibyte", "%1 gibibytes")));
    // 1000^4 bytes. Divided by the gibibyte's factor, 1 TB is about 931.3 GiB, which is why a disk
    // sold by the terabyte looks smaller in binary units.
    d->addCommonUnit(unit(Terabyte, 1000000000000.0,
        translate(domain, "binary data unit symbol",               "TB"),
        translate(domain, "unit description in lists",             "terabytes"),
        translate(domain, "unit synonyms for matching user input", "terabyte;terabytes;TB"),
        translate(domain, "amount in units (real)",                "%1 terabytes"),
        translate(domain, "amount in units (integer)",             "%1 terabyte", "%1 terabytes")));
    // 1024^4 = 2^40 bytes. The gap between the two scales grows with each prefix: 2.4 percent at
    // kilo, almost 10 percent here.
    d->addCommonUnit(unit(Tebibyte, 1099511627776.0,
        translate(domain, "binary data unit symbol",               "TiB"),
        translate(domain, "unit description in lists",             "tebibytes"),
        translate(domain, "unit synonyms for matching user input", "tebibyte;tebibytes;TiB"),
        translate(domain, "amount in units (real)",                "%1 tebibytes"),
        translate(domain, "amount in units (integer)",             "%1 tebibyte", "%1 tebibytes")));
    // 1000 bits / 8 = 125 bytes. The short synonym is "kb" with a small k, in line with the symbol
    // "kbit"; a form with a capital K is not listed.
    d->addCommonUnit(unit(Kilobit, 125.0,
        translate(domain, "binary data unit symbol",               "kbit"),
        translate(domain, "unit description in lists",             "kilobits"),
        translate(domain, "unit synonyms for matching user input", "kilobit;kilobits;kbit;kb"),
        translate(domain, "amount in units (real)",                "%1 kilobits"),
        translate(domain, "amount in units (integer)",             "%1 kilobit", "%1 kilobits")));
    // 1000000 bits / 8 = 125000 bytes, so a line of 50 Mbit per second carries 6.25 MB in a
    // second.
    d->addCommonUnit(unit(Megabit, 125000.0,
        translate(domain, "binary data unit symbol",               "Mbit"),
        translate(domain, "unit description in lists",             "megabits"),
        translate(domain, "unit synonyms for matching user input", "megabit;megabits;Mbit;Mb"),
        translate(domain, "amount in units (real)",                "%1 megabits"),
        translate(domain, "amount in units (integer)",             "%1 megabit", "%1 megabits")));
    // 1e9 bits / 8 = 125000000 bytes, or 125 MB. This is the last of the common units; the ones
    // below are added with addUnit().
    d->addCommonUnit(unit(Gigabit, 125000000.0,
        translate(domain, "binary data unit symbol",               "Gbit"),
        translate(domain, "unit description in lists",             "gigabits"),
        translate(domain, "unit synonyms for matching user input", "gigabit;gigabits;Gbit;Gb"),
        translate(domain, "amount in units (real)",                "%1 gigabits"),
        translate(domain, "amount in units (integer)",             "%1 gigabit", "%1 gigabits")));
    // The rest in increasing size, decimal before binary.
    d->addUnit(unit(Kibibit, 128.0,
        translate(domain, "binary data unit symbol",               "Kibit"),
        translate(domain, "unit description in lists",             "kibibits"),
        translate(domain, "unit synonyms for matching user input", "kibibit;kibibits;Kibit;Kib"),
        translate(domain, "amount in units (real)",                "%1 kibibits"),
        translate(domain, "amount in units (integer)",             "%1 kibibit", "%1 kibibits")));
    // 2^20 bits / 8 = 2^17 = 131072 bytes. Dividing by 8 takes 3 off the exponent, which is a
    // quick check for each binary bit unit.
    d->addUnit(unit(Mebibit, 131072.0,
        translate(domain, "binary data unit symbol",               "Mibit"),
        translate(domain, "unit description in lists",             "mebibits"),
        translate(domain, "unit synonyms for matching user input", "mebibit;mebibits;Mibit;Mib"),
        translate(domain, "amount in units (real)",                "%1 mebibits"),
        translate(domain, "amount in units (integer)",             "%1 mebibit", "%1 mebibits")));
    // 2^30 / 8 = 2^27 = 134217728 bytes, the same as 128 MiB.
    d->addUnit(unit(Gibibit, 134217728.0,
        translate(domain, "binary data unit symbol",               "Gibit"),
        translate(domain, "unit description in lists",             "gibibits"),
        translate(domain, "unit synonyms for matching user input", "gibibit;gibibits;Gibit;Gib"),
        translate(domain, "amount in units (real)",                "%1 gibibits"),
        translate(domain, "amount in units (integer)",             "%1 gibibit", "%1 gibibits")));
    // 1e12 bits / 8 = 1.25e11 bytes, or 125 GB. "Tb" is the bit unit and "TB" the byte unit.
    d->addUnit(unit(Terabit, 125000000000.0,
        translate(domain, "binary data unit symbol",               "Tbit"),
        translate(domain, "unit description in lists",             "terabits"),
        translate(domain, "unit synonyms for matching user input", "terabit;terabits;Tbit;Tb"),
        translate(domain, "amount in units (real)",                "%1 terabits"),
        translate(domain, "amount in units (integer)",             "%1 terabit", "%1 terabits")));
    // 2^40 / 8 = 2^37 bytes, or 128 GiB. "Tib" and the tebibyte's "TiB" differ only in the case of
    // the last letter.
    d->addUnit(unit(Tebibit, 137438953472.0,
        translate(domain, "binary data unit symbol",               "Tibit"),
        translate(domain, "unit description in lists",             "tebibits"),
        translate(domain, "unit synonyms for matching user input", "tebibit;tebibits;Tibit;Tib"),
        translate(domain, "amount in units (real)",                "%1 tebibits"),
        translate(domain, "amount in units (integer)",             "%1 tebibit", "%1 tebibits")));
    // 1000^5 = 1e15 bytes, still below 2^53, up to which a double holds every whole number. From
    // this prefix on the units come in groups of four: decimal byte, binary byte, decimal bit,
    // binary bit.
    d->addUnit(unit(Petabyte, 1000000000000000.0,
        translate(domain, "binary data unit symbol",               "PB"),
        translate(domain, "unit description in lists",             "petabytes"),
        translate(domain, "unit synonyms for matching user input", "petabyte;petabytes;PB"),
        translate(domain, "amount in units (real)",                "%1 petabytes"),
        translate(domain, "amount in units (integer)",             "%1 petabyte", "%1 petabytes")));
    // 1024^5 = 2^50 bytes, about 12.6 percent more than a petabyte.
    d->addUnit(unit(Pebibyte, 1125899906842624.0,
        translate(domain, "binary data unit symbol",               "PiB"),
        translate(domain, "unit description in lists",             "pebibytes"),
        translate(domain, "unit synonyms for matching user input", "pebibyte;pebibytes;PiB"),
        translate(domain, "amount in units (real)",                "%1 pebibytes"),
        translate(domain, "amount in units (integer)",             "%1 pebibyte", "%1 pebibytes")));
    // 1e15 bits / 8 = 1.25e14 bytes, or 125 TB.
    d->addUnit(unit(Petabit, 125000000000000.0,
        translate(domain, "binary data unit symbol",               "Pbit"),
        translate(domain, "unit description in lists",             "petabits"),
        translate(domain, "unit synonyms for matching user input", "petabit;petabits;Pbit;Pb"),
        translate(domain, "amount in units (real)",                "%1 petabits"),
        translate(domain, "amount in units (integer)",             "%1 petabit", "%1 petabits")));
    // 2^50 / 8 = 2^47 bytes, or 128 TiB. Eight of them make exactly one pebibyte.
    d->addUnit(unit(Pebibit, 140737488355328.0,
        translate(domain, "binary data unit symbol",               "Pibit"),
        translate(domain, "unit description in lists",             "pebibits"),
        translate(domain, "unit synonyms for matching user input", "pebibit;pebibits;Pibit;Pib"),
        translate(domain, "amount in units (real)",                "%1 pebibits"),
        translate(domain, "amount in units (integer)",             "%1 pebibit", "%1 pebibits")));
    // 1000^6 bytes. This is beyond 2^53, but still exact in a double: 1e18 is 2^18 * 5^18, and
    // 5^18 fits into the 53 bits of the significand.
    d->addUnit(unit(Exabyte, 1e+18,
        translate(domain, "binary data unit symbol",               "EB"),
        translate(domain, "unit description in lists",             "exabytes"),
        translate(domain, "unit synonyms for matching user input", "exabyte;exabytes;EB"),
        translate(domain, "amount in units (real)",                "%1 exabytes"),
        translate(domain, "amount in units (integer)",             "%1 exabyte", "%1 exabytes")));
    // 2^60 bytes and up: the shortest decimals that read back as the powers of two, which
    // doubles hold exactly.
    d->addUnit(unit(Exbibyte, 1.152921504606847e+18,
        translate(domain, "binary data unit symbol",               "EiB"),
        translate(domain, "unit description in lists",             "exbibytes"),
        translate(domain, "unit synonyms for matching user input", "exbibyte;exbibytes;EiB"),
        translate(domain, "amount in units (real)",                "%1 exbibytes"),
        translate(domain, "amount in units (integer)",             "%1 exbibyte", "%1 exbibytes")));
    // 1e18 bits / 8 = 1.25e17 bytes, or 125 PB, exact in a double like the exabyte's factor.
    d->addUnit(unit(Exabit, 1.25e+17,
        translate(domain, "binary data unit symbol",               "Ebit"),
        translate(domain, "unit description in lists",             "exabits"),
        translate(domain, "unit synonyms for matching user input", "exabit;exabits;Ebit;Eb"),
        translate(domain, "amount in units (real)",                "%1 exabits"),
        translate(domain, "amount in units (integer)",             "%1 exabit", "%1 exabits")));
    // 2^60 / 8 = 2^57 = 144115188075855872 bytes, or 128 PiB. The literal gives 17 digits, which
    // is enough for a double to come out as that power of two.
    d->addUnit(unit(Exbibit, 1.4411518807585587e+17,
        translate(domain, "binary data unit symbol",               "Eibit"),
        translate(domain, "unit description in lists",             "exbibits"),
        translate(domain, "unit synonyms for matching user input", "exbibit;exbibits;Eibit;Eib"),
        translate(domain, "amount in units (real)",                "%1 exbibits"),
        translate(domain, "amount in units (integer)",             "%1 exbibit", "%1 exbibits")));
    // 1000^7 bytes, the last decimal byte factor here that a double holds exactly, as 1e22 is the
    // largest such power of ten.
    d->addUnit(unit(Zettabyte, 1e+21,
        translate(domain, "binary data unit symbol",               "ZB"),
        translate(domain, "unit description in lists",             "zettabytes"),
        translate(domain, "unit synonyms for matching user input", "zettabyte;zettabytes;ZB"),
        translate(domain, "amount in units (real)",                "%1 zettabytes"),
        translate(domain, "amount in units (integer)",             "%1 zettabyte", "%1 zettabytes")));
    // 1024^7 = 2^70 = 1180591620717411303424 bytes, about 18 percent more than a zettabyte.
    // Dropping digits from the literal could yield a neighboring double instead of the power of
    // two.
    d->addUnit(unit(Zebibyte, 1.1805916207174113e+21,
        translate(domain, "binary data unit symbol",               "ZiB"),
        translate(domain, "unit description in lists",             "zebibytes"),
        translate(domain, "unit synonyms for matching user input", "zebibyte;zebibytes;ZiB"),
        translate(domain, "amount in units (real)",                "%1 zebibytes"),
        translate(domain, "amount in units (integer)",             "%1 zebibyte", "%1 zebibytes")));
    // 1e21 bits / 8 = 1.25e20 bytes, or 125 EB.
    d->addUnit(unit(Zettabit, 1.25e+20,
        translate(domain, "binary data unit symbol",               "Zbit"),
        translate(domain, "unit description in lists",             "zettabits"),
        translate(domain, "unit synonyms for matching user input", "zettabit;zettabits;Zbit;Zb"),
        translate(domain, "amount in units (real)",                "%1 zettabits"),
        translate(domain, "amount in units (integer)",             "%1 zettabit", "%1 zettabits")));
    // 2^70 / 8 = 2^67 bytes, or 128 EiB. Both this factor and the zebibyte's are exact powers of
    // two, so their ratio is exactly 8 in doubles too.
    d->addUnit(unit(Zebibit, 1.4757395258967641e+20,
        translate(domain, "binary data unit symbol",               "Zibit"),
        translate(domain, "unit description in lists",             "zebibits"),
        translate(domain, "unit synonyms for matching user input", "zebibit;zebibits;Zibit;Zib"),
        translate(domain, "amount in units (real)",                "%1 zebibits"),
        translate(domain, "amount in units (integer)",             "%1 zebibit", "%1 zebibits")));
    // 1000^8 bytes. 1e24 is past the exact powers of ten, so the factor is the nearest double,
    // about 1.7e7 bytes off. Relative to its size that is under 2e-17, far less than a double can
    // show.
    d->addUnit(unit(Yottabyte, 1e+24,
        translate(domain, "binary data unit symbol",               "YB"),
        translate(domain, "unit description in lists",             "yottabytes"),
        translate(domain, "unit synonyms for matching user input", "yottabyte;yottabytes;YB"),
        translate(domain, "amount in units (real)",                "%1 yottabytes"),
        translate(domain, "amount in units (integer)",             "%1 yottabyte", "%1 yottabytes")));
    // 1024^8 = 2^80 bytes, the largest factor in this category and nearly 21 percent more than a
    // yottabyte. Unlike 1e+24 it is exact, being a power of two.
    d->addUnit(unit(Yobibyte, 1.2089258196146292e+24,
        translate(domain, "binary data unit symbol",               "YiB"),
        translate(domain, "unit description in lists",             "yobibytes"),
        translate(domain, "unit synonyms for matching user input", "yobibyte;yobibytes;YiB"),
        translate(domain, "amount in units (real)",                "%1 yobibytes"),
        translate(domain, "amount in units (integer)",             "%1 yobibyte", "%1 yobibytes")));
    // 1e24 bits / 8 = 1.25e23 bytes, or 125 ZB. The value is rounded like the yottabyte's, but
    // dividing a double by 8 only changes its exponent, so the two factors still differ by exactly
    // 8.
    d->addUnit(unit(Yottabit, 1.25e+23,
        translate(domain, "binary data unit symbol",               "Ybit"),
        translate(domain, "unit description in lists",             "yottabits"),
        translate(domain, "unit synonyms for matching user input", "yottabit;yottabits;Ybit;Yb"),
        translate(domain, "amount in units (real)",                "%1 yottabits"),
        translate(domain, "amount in units (integer)",             "%1 yottabit", "%1 yottabits")));
    // 2^80 / 8 = 2^77 bytes, or 128 ZiB. It closes the group for the highest prefix, and with it
    // the category is complete.
    d->addUnit(unit(Yobibit, 1.5111572745182865e+23,
        translate(domain, "binary data unit symbol",               "Yibit"),
        translate(domain, "unit description in lists",             "yobibits"),
        translate(domain, "unit synonyms for matching user input", "yobibit;yobibits;Yibit;Yib"),
        translate(domain, "amount in units (real)",                "%1 yobibits"),
        translate(domain, "amount in units (integer)",             "%1 yobibit", "%1 yobibits")));
    // clang-format on
    return category;
}

} // namespace Quantaro::BinaryData
