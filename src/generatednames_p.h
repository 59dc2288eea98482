// internal to quantaro, not installed, may change at any time
#ifndef QUANTARO_GENERATEDNAMES_P_H
#define QUANTARO_GENERATEDNAMES_P_H

#include "nametable_p.h"

#include <QtGlobal>

namespace Quantaro {

// The units of one name in two lists (those of the exact and of the normalised step), each a
// run of the table's units; categories has a bit for the category id of each of them.
struct NameEntry
{
    int first[2] = {0, 0};
    int count[2] = {0, 0};
    quint64 categories[2] = {0, 0};
};

namespace GeneratedNames {

// A unit by its category and its place among the category's units in registration order.
struct UnitRef
{
    qint16 categoryId;
    qint16 index;
    int unitId;
};

/*!
    The exact and normalised names of every category in their source texts, as the name index
    lays them out in a language without a catalogue, with the units each name finds (the
    converter's resolution first), and what the query parser asks of names beside them. The
    converter finds a name's unit here and builds only that unit's category.
*/
struct Tables
{
    ConstantNameTable<NameEntry> byText;
    const UnitRef *units;
    const int *categoryIds;
    int unitCount;
    // The first words of names of several words, as listed and in normal form.
    ConstantNameTable<NameEntry> firstWords;
    const quint64 *firstWordBits; // 64 words
    const quint64 *asciiStarts; // 2 words
    const char16_t *otherStarts;
    int otherStartCount;
    int mostWords;
    // Every unit, by unit id.
    const UnitRef *unitsById;
    int unitByIdCount;
};

// The texts of a unit's symbol and synonyms (domain quantaro5), by the unit's place in its
// category; a null context is none.
struct UnitTexts
{
    qint16 categoryId;
    qint16 index;
    int unitId;
    const char *symbolContext;
    const char *symbol;
    const char *synonymsContext;
    const char *synonyms;
};

/*!
    Where the current language has a catalogue, the converter translates these and resolves
    the names as the generator did in the source texts, without building a category. The
    units of a category are here, in registration order, only where every one of them came
    from such texts: a bit in categories says so.
*/
struct Texts
{
    const UnitTexts *units;
    int count;
    quint32 categories;
};

// A unit as a name's exact lookup finds it: two units are one where these are equal.
struct UnitKey
{
    int categoryId;
    int unitId;
};

// A run of SortedNames::prefixNames.
struct NameRun
{
    int first = 0;
    int count = 0;
};

// A name as suggestions and completion read it.
struct SortedName
{
    // The name as listed, in SortedNames::texts.
    int textOffset;
    int textLength;
    // Its NFKC-normalised and case-folded form, in SortedNames::folded.
    int foldedOffset;
    int foldedLength;
    // A bit for each character of the folded form, by its code modulo 64: a cheap bound on
    // the edit distance.
    quint64 characters;
    // The units its exact lookup finds, in SortedNames::units.
    int firstUnit;
    int unitCount;
};

/*!
    Every name once, most common units first, then shorter names, then by category and
    alphabetically: the order of suggestions of one distance, and of completions. byPrefix
    gives, for the first one or two characters of a folded form, the names whose folded form
    starts with them, in that order. In the generated tables, the texts are the exact table's
    keys.
*/
struct SortedNames
{
    const SortedName *names;
    int count;
    const char16_t *texts;
    const char16_t *folded;
    const UnitKey *units;
    ConstantNameTable<NameRun> byPrefix;
    const int *prefixNames;
};

// Written by the generator (the build target quantaro_generate_names); empty tables make the
// converter build every category at once.
extern const Tables tables;
extern const Texts texts;
// The names of tables for suggestions and completion; no names makes the first of those
// build every category.
extern const SortedNames sortedNames;

} // namespace GeneratedNames
} // namespace Quantaro

#endif // QUANTARO_GENERATEDNAMES_P_H
