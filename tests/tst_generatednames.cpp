// The names the converter finds without building its categories: the generated tables must
// hold what the factories build today, and a converter that builds its categories on use
// must answer every lookup as one that built them all at once.
#include "catalogue_p.h"
#include "converter.h"
#include "converter_p.h"
#include "generatednames_p.h"
#include "nameindex_p.h"
#include "query.h"
#include "unit_p.h"
#include "unitcategory_p.h"
#include "value.h"

#include "language.h"

#include <QTest>

#include <atomic>
#include <thread>
#include <vector>

using namespace Quantaro;

namespace {

// Shown by the checks whose failure means the generated file no longer matches the categories.
// compareTables takes a parameter of the same name that hides this one, so a caller can give other
// advice.
const char *const stale = "the generated name tables are stale: run "
                          "`cmake --build <build directory> --target quantaro_regenerate_names` "
                          "and commit src/generatednames.cpp";

// Writes each reference as category/index/unit id, in list order, so two lists give the same text
// only if they hold the same units in the same order. References 0, 1, 12 and 3, 0, 40 become
// "0/1/12 3/0/40"; an empty list gives an empty string. The text serves both as the value compared
// and as the failure message.
QString describe(const std::vector<GeneratedNames::UnitRef> &refs)
{
    QStringList parts;
    for (const GeneratedNames::UnitRef &ref : refs)
        parts.append(QStringLiteral("%1/%2/%3").arg(ref.categoryId).arg(ref.index).arg(ref.unitId));
    return parts.join(QLatin1Char(' '));
}

// The units of one list of a runtime entry, and of the same list of a compiled one.
std::vector<GeneratedNames::UnitRef> listOf(const NameIndex::ExactTables &tables,
                                            const NameEntry &entry, int list)
{
    // An entry stores no units itself: first[list] is an offset into the shared units array and
    // count[list] the length of the run there. With first 10 and count 3 the copy holds elements
    // 10, 11 and 12; a count of 0 gives an empty vector.
    return {tables.units.begin() + entry.first[list],
            tables.units.begin() + entry.first[list] + entry.count[list]};
}
std::vector<GeneratedNames::UnitRef> compiledListOf(const GeneratedNames::Tables &tables,
                                                    const NameEntry &entry, int list)
{
    // The compiled tables are plain arrays without bounds, so the entry must come from these same
    // tables. An entry of the built tables has offsets into another array and would read the wrong
    // units.
    const GeneratedNames::UnitRef *const first = tables.units + entry.first[list];
    return {first, first + entry.count[list]};
}

// Counts by visiting the entries. The callers look up each built key in the compiled table and
// then compare the two sizes: the lookups show that no key is lacking, the size that there is none
// too many.
template<typename Value>
int compiledSize(const ConstantNameTable<Value> &table)
{
    int size = 0;
    table.forEach([&size](QStringView, const Value &) { ++size; });
    return size;
}

// The same for keys that carry no index: category/unit id, in array order. The count has to be the
// number of elements that can be read from the pointer; at 0 nothing is read.
QString describe(const GeneratedNames::UnitKey *units, int count)
{
    QStringList parts;
    for (const GeneratedNames::UnitKey *unit = units; unit != units + count; ++unit)
        parts.append(QStringLiteral("%1/%2").arg(unit->categoryId).arg(unit->unitId));
    return parts.join(QLatin1Char(' '));
}

// Entry by entry: the sorted names of the categories built now against the generated ones,
// and the names of each prefix.
void compareSorted(const NameIndex::ExactTables &built, const GeneratedNames::SortedNames &compiled)
{
    // The sorted entries hold offsets only. Their text lies in the key string of the exact table,
    // which is why the whole of the built tables is passed in, while the folded forms lie in a
    // buffer of the sorted tables.
    const NameIndex::SortedTables &sorted = built.sorted;
    const QString &keys = built.byText.keys();
    // A floor well above zero, so that two empty or nearly empty tables cannot pass as equal.
    QVERIFY2(int(sorted.names.size()) > 1500, qPrintable(QString::number(sorted.names.size())));
    QVERIFY2(compiled.count == int(sorted.names.size()), stale);
    // Position i is compared with position i, so the order of the names is checked as well. The
    // count was compared before, which keeps both indexes in range.
    for (int i = 0; i < compiled.count; ++i) {
        const GeneratedNames::SortedName &name = sorted.names[size_t(i)];
        const GeneratedNames::SortedName &generated = compiled.names[i];
        const QStringView text = QStringView(keys).mid(name.textOffset, name.textLength);
        const QStringView folded(sorted.folded.data() + name.foldedOffset, name.foldedLength);
        const QString units = describe(sorted.units.data() + name.firstUnit, name.unitCount);
        // Offsets are resolved to text before the comparison. The two sides may lay out their
        // buffers differently and still agree; only the names, folded forms, character counts and
        // units have to match.
        const QStringView generatedText(compiled.texts + generated.textOffset,
                                        generated.textLength);
        const QStringView generatedFolded(compiled.folded + generated.foldedOffset,
                                          generated.foldedLength);
        const QString generatedUnits
            = describe(compiled.units + generated.firstUnit, generated.unitCount);
        QVERIFY2(text == generatedText && folded == generatedFolded
                     && name.characters == generated.characters && units == generatedUnits,
                 qPrintable(QStringLiteral("name %1 is \"%2\" (\"%3\", units %4), generated "
                                           "\"%5\" (\"%6\", units %7): %8")
                                .arg(i)
                                .arg(text, folded, units, generatedText, generatedFolded,
                                     generatedUnits, QLatin1String(stale))));
    }

    // Counted before any early return below, so the total covers every prefix even when a
    // comparison has failed.
    int prefixes = 0;
    // A failed QVERIFY2 returns from the lambda only, and forEach goes on to the next prefix.
    // Asking currentTestFailed first keeps one stale table from printing a message for each of the
    // remaining prefixes.
    sorted.byPrefix.forEach([&](QStringView prefix, const GeneratedNames::NameRun &run) {
        ++prefixes;
        if (QTest::currentTestFailed())
            return;
        const auto *const slot = compiled.byPrefix.findSlot(prefix);
        const std::vector<int> names(sorted.prefixNames.begin() + run.first,
                                     sorted.prefixNames.begin() + run.first + run.count);
        // A prefix the compiled table lacks becomes an empty list. As the built list must not be
        // empty, that case fails in the check below with the same message as a differing list, and
        // the missing slot is not read.
        const std::vector<int> generated = slot
            ? std::vector<int>(compiled.prefixNames + slot->value.first,
                               compiled.prefixNames + slot->value.first + slot->value.count)
            : std::vector<int>();
        QVERIFY2(!names.empty() && names == generated,
                 qPrintable(QStringLiteral("the names that start with \"%1\": %2")
                                .arg(prefix)
                                .arg(QLatin1String(stale))));
    });
    QVERIFY2(prefixes > 100 && prefixes == compiledSize(compiled.byPrefix), stale);
}

// Every name of every category with the unit an eager converter resolves it to.
QVector<QPair<QString, Unit>> resolvedNames(const ConverterPrivate &eager)
{
    // Copied into a list so that the caller can loop over the names with QtTest macros: inside
    // forEach a failed check would leave only the lambda, in a plain loop it ends the test.
    QVector<QPair<QString, Unit>> names;
    eager.m_unitsByName.forEach([&names](const QString &name, const Unit &unit) {
        names.append({name, unit});
    });
    return names;
}

QString unitText(const Unit &unit)
{
    // Null is tested first because the other branch reads the id through the unit's private data.
    // This lets a failure message describe a lookup that found nothing.
    return unit.isNull() ? QStringLiteral("null")
                         : QStringLiteral("%1 (id %2, category %3)")
                               .arg(unit.description())
                               .arg(int(UnitPrivate::get(unit)->m_id))
                               .arg(int(unit.categoryId()));
}

// Entry by entry: the tables of the categories built now against those the converter reads.
void compareTables(const NameIndex::ExactTables &built, const GeneratedNames::Tables &compiled,
                   const char *stale)
{

    // Entry by entry: every key with the same units in both lists, and no key more.
    int names = 0;
    // Goes from the built keys to the compiled ones; the size check after the loop covers the
    // other direction. As in compareSorted, a failure leaves only the lambda, hence the early
    // return once one is recorded.
    built.byText.forEach([&](QStringView key, const NameEntry &entry) {
        ++names;
        if (QTest::currentTestFailed())
            return;
        const auto *const slot = compiled.byText.findSlot(key);
        if (!slot) {
            QFAIL(qPrintable(
                QStringLiteral("no name \"%1\": %2").arg(key).arg(QLatin1String(stale))));
            return;
        }
        // List 0 holds the units found by the name as typed, list 1 those found by its normal
        // form. Both are compared in order, since the order decides which unit comes first.
        for (int list = 0; list < 2; ++list) {
            const QString builtUnits = describe(listOf(built, entry, list));
            const QString compiledUnits = describe(compiledListOf(compiled, slot->value, list));
            QVERIFY2(builtUnits == compiledUnits
                         && entry.categories[list] == slot->value.categories[list],
                     qPrintable(QStringLiteral("\"%1\" finds %2, generated %3: %4")
                                    .arg(key, builtUnits, compiledUnits, QLatin1String(stale))));
            // categoryIds is read with the same offsets as the units. The built entry's count
            // bounds both sides, which holds because the unit lists were found equal just above;
            // this loop must stay after that check.
            for (int i = 0; i < entry.count[list]; ++i)
                QVERIFY2(compiled.categoryIds[slot->value.first[list] + i]
                             == built.categoryIds[size_t(entry.first[list] + i)],
                         stale);
        }
    });
    QVERIFY2(names == compiledSize(compiled.byText), stale);

    int firstWords = 0;
    // For a first word only the presence of an exact entry is compared, count[0] above zero on
    // both sides, not the count itself nor the units. A word with a count of 2 on one side and 5
    // on the other passes.
    built.firstWords.forEach([&](QStringView word, const NameEntry &entry) {
        ++firstWords;
        const auto *const slot = compiled.firstWords.findSlot(word);
        QVERIFY2(slot && (slot->value.count[0] > 0) == (entry.count[0] > 0),
                 qPrintable(
                     QStringLiteral("first word \"%1\": %2").arg(word).arg(QLatin1String(stale))));
    });
    QVERIFY2(firstWords == compiledSize(compiled.firstWords), stale);
    for (int i = 0; i < 64; ++i)
        QVERIFY2(compiled.firstWordBits[i] == built.firstWordBits[i], stale);
    QVERIFY2(compiled.asciiStarts[0] == built.asciiStarts[0]
                 && compiled.asciiStarts[1] == built.asciiStarts[1],
             stale);
    // The compiled characters come as a pointer and a length, so the view is built from both and
    // needs no terminator. Length and content are compared in one step.
    QVERIFY2(QStringView(compiled.otherStarts, compiled.otherStartCount) == built.otherStarts,
             stale);
    QVERIFY2(compiled.mostWords == built.mostWords, stale);

    // The braces build a vector from the pointer range, so that both sides go through the same
    // describe overload. The order of the units is part of the comparison.
    QVERIFY2(describe({compiled.unitsById, compiled.unitsById + compiled.unitByIdCount})
                 == describe(built.unitsById),
             stale);
}

} // namespace

// QtTest finds the tests through the private slots and calls them by name: initTestCase before the
// others, cleanupTestCase after them, and a function ending in _data ahead of its namesake, which
// then runs once for each row. Renaming one of such a pair without the other breaks the link.
class tst_GeneratedNames : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void tablesMatchTheFactories();
    void translatedTablesMatchTheCategories();
    void sortedNamesMatchTheFactories();
    void suggestionsAsBuiltAtOnce_data();
    void suggestionsAsBuiltAtOnce();
    void everyNameSuggestedAsBuiltAtOnce();
    void translatedTablesResolveAsCategories_data();
    void translatedTablesResolveAsCategories();
    void lookupsAsBuiltAtOnce_data();
    void lookupsAsBuiltAtOnce();
    void languageChangedAfterConstruction();
    void firstLookupsUnderRace();
};

void tst_GeneratedNames::initTestCase()
{
    // Takes the locale from the environment. setlocale returns null if that locale is not
    // installed, and exactly "C" is turned down as well, while "C.UTF-8" passes. A failure here
    // keeps QtTest from running the test functions at all.
    const char *locale = setlocale(LC_ALL, "");
    QVERIFY2(locale && qstrcmp(locale, "C") != 0, "needs LC_ALL=C.UTF-8 (or another UTF-8 locale)");
    QVERIFY(bindCatalogues(QUANTARO_BUILD_LOCALE_DIR));
    useLanguage(nullptr);
    // Catches an empty generated table at once, with the advice to regenerate, before the tests
    // that depend on it report failures that are harder to read.
    QVERIFY2(!GeneratedNames::tables.byText.isEmpty(), stale);
}

void tst_GeneratedNames::cleanupTestCase()
{
    // A failed check leaves a test function before its own closing reset, so the language is set
    // back here as well. For the same reason the tests that depend on a language choose it at
    // their start.
    useLanguage(nullptr);
}

void tst_GeneratedNames::tablesMatchTheFactories()
{
    compareTables(ConverterPrivate::sourceTextTables(), GeneratedNames::tables, stale);
    // Every unit of every category has the texts of its names there.
    QCOMPARE(GeneratedNames::texts.categories, (quint32(1) << Catalogue::idCount) - 1);
    const NameIndex::ExactTables built = ConverterPrivate::sourceTextTables();
    QVERIFY2(int(built.texts.size()) == GeneratedNames::texts.count, stale);
    for (int i = 0; i < GeneratedNames::texts.count; ++i) {
        const GeneratedNames::UnitTexts &compiled = GeneratedNames::texts.units[i];
        const NameIndex::ExactTables::Texts &row = built.texts[size_t(i)];
        // The strings are compared by content, not by address. qstrcmp accepts null: two null
        // contexts are equal, but a null and an empty one are not, so a change between the two
        // counts as stale.
        QVERIFY2(compiled.categoryId == row.unit.categoryId && compiled.index == row.unit.index
                     && compiled.unitId == row.unit.unitId
                     && qstrcmp(compiled.symbolContext, row.symbol.context()) == 0
                     && qstrcmp(compiled.symbol, row.symbol.text()) == 0
                     && qstrcmp(compiled.synonymsContext, row.synonyms.context()) == 0
                     && qstrcmp(compiled.synonyms, row.synonyms.text()) == 0,
                 qPrintable(QStringLiteral("texts of unit %1: %2")
                                .arg(row.unit.unitId)
                                .arg(QLatin1String(stale))));
    }
}

void tst_GeneratedNames::translatedTablesMatchTheCategories()
{
    // In German, the names the converter translates without building a category are laid
    // out as an index of every category built in German has them.
    useLanguage("de");
    const ConverterPrivate eager(ConverterPrivate::Names::Eager);
    // Proves that the German catalogue was really loaded. Without it both sides would be built
    // from the source texts and would agree while testing no translation.
    QCOMPARE(eager.categoryFor(EnergyCategory)->name(), QStringLiteral("Energie"));
    const NameIndex::ExactTables built = NameIndex(eager).exactTables();
    int categoriesAsked = 0;
    // The callback is the way to ask for a category whose texts are not in the generated rows. It
    // counts its calls, and the zero expected below shows that the names were translated from
    // those rows alone.
    const std::unique_ptr<NameIndex::TranslatedTables> translated
        = NameIndex::translatedTables([&categoriesAsked, &eager](int id) {
              ++categoriesAsked;
              return eager.categoryFor(id);
          });
    QCOMPARE(categoriesAsked, 0);
    // The view is used while translated still owns the tables. The message differs from the usual
    // one because both sides are made at run time here.
    compareTables(built, translated->view, "the translated tables differ from the categories");
    useLanguage(nullptr);
}

void tst_GeneratedNames::sortedNamesMatchTheFactories()
{
    compareSorted(ConverterPrivate::sourceTextTables(), GeneratedNames::sortedNames);
}

namespace {

// Goes through the data table as an int, which QtTest can store without registering the enum as a
// metatype, and is cast back where it is used.
enum class Call { Suggest, Complete };

} // namespace

void tst_GeneratedNames::suggestionsAsBuiltAtOnce_data()
{
    QTest::addColumn<int>("call");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("count");
    // Whether there must be an answer, so that two empty lists cannot pass for one.
    QTest::addColumn<bool>("answers");

    // The call is put in front of the name because several names occur under both calls:
    // "capitals" becomes "suggestions, capitals" and "completions, capitals", which keeps the row
    // tags distinct. A count of -1 asks for all answers and 0 for none.
    const auto row = [](const char *name, Call call, const char *text, int count, bool answers) {
        QTest::addRow("%s %s", call == Call::Suggest ? "suggestions," : "completions,", name)
            << int(call) << QString::fromUtf8(text) << count << answers;
    };
    row("one letter short", Call::Suggest, "kilometr", 1, true);
    row("of several units", Call::Suggest, "kilometr", 10, true);
    row("capitals", Call::Suggest, "KILOMETR", 3, true);
    row("the case as typed", Call::Suggest, "mLL", 3, true);
    row("lower case as typed", Call::Suggest, "mll", 3, true);
    row("non-ASCII", Call::Suggest, "°Fx", 3, true);
    // The digit is the full-width form of 2, not the ASCII one, so the row tests that the text is
    // normalised before names are compared. Retyping it on a keyboard would lose the case.
    row("in normal form", Call::Suggest, "m２x", 3, true);
    row("words", Call::Suggest, "meter per secnd", 3, true);
    row("an exact name", Call::Suggest, "kcal", 5, true);
    row("one letter", Call::Suggest, "q", 5, false);
    row("no count", Call::Suggest, "kilometr", 0, false);
    row("nothing near", Call::Suggest, "qqqqqqqqq", 5, false);
    row("every name", Call::Complete, "", -1, true);
    row("the first names", Call::Complete, "", 10, true);
    row("one letter", Call::Complete, "k", -1, true);
    row("two letters", Call::Complete, "kc", -1, true);
    row("capitals", Call::Complete, "ME", 5, true);
    row("non-ASCII", Call::Complete, "°", -1, true);
    // The micro sign here and the Greek letter in the next row look the same but are different
    // characters. Both have to be kept as they are for the two rows to test different input.
    row("micro", Call::Complete, "µ", -1, true);
    row("Greek mu for micro", Call::Complete, "μ", -1, true);
    row("words", Call::Complete, "meter p", -1, true);
    row("no count", Call::Complete, "k", 0, false);
    row("no such start", Call::Complete, "qqq", -1, false);
}

void tst_GeneratedNames::suggestionsAsBuiltAtOnce()
{
    QFETCH(int, call);
    QFETCH(QString, text);
    QFETCH(int, count);
    QFETCH(bool, answers);

    useLanguage(nullptr);
    const ConverterPrivate eager(ConverterPrivate::Names::Eager);
    const NameIndex index(eager);
    const Converter converter;
    // Makes sure that the two sides have different sources: the index built from the eager
    // converter, and the generated names. Otherwise the comparison could be of one table with
    // itself.
    QVERIFY(ConverterPrivate::get(converter)->hasGeneratedNames());
    const QStringList expected = Call(call) == Call::Suggest ? index.suggestions(text, count)
                                                             : index.completions(text, count);
    // Valid only after the call above, since the index builds its sorted names on demand. A count
    // of 0, or an empty text for suggestions, is answered without them: "kilometr" with 0 leaves
    // them unbuilt, while completing "" with -1 builds them.
    QVERIFY2(index.hasSortedNames()
                 == (count != 0 && (call == int(Call::Complete) || !text.isEmpty())),
             "the names built at once are the reference");
    QCOMPARE(!expected.isEmpty(), answers);
    QCOMPARE(Call(call) == Call::Suggest ? converter.suggestions(text, count)
                                         : converter.completions(text, count),
             expected);
    // An index read through a query answers from the generated names alike.
    QCOMPARE(Call(call) == Call::Suggest
                 ? ConverterPrivate::get(converter)->nameIndex().suggestions(text, count)
                 : ConverterPrivate::get(converter)->nameIndex().completions(text, count),
             expected);
    // Getting the right answers is not enough: the converter's index must have given them without
    // sorting names of its own.
    QVERIFY(!ConverterPrivate::get(converter)->nameIndex().hasSortedNames());
}

void tst_GeneratedNames::everyNameSuggestedAsBuiltAtOnce()
{
    // Each name a letter short, and the names that start as it does.
    useLanguage(nullptr);
    const ConverterPrivate eager(ConverterPrivate::Names::Eager);
    const NameIndex index(eager);
    const Converter converter;
    // An empty start with a count of -1 lists all names, so the index supplies the input for its
    // own comparison. The floor below keeps the loop from passing with hardly any names.
    const QStringList names = index.completions(QString(), -1);
    QVERIFY2(names.size() > 1500, qPrintable(QString::number(names.size())));
    for (const QString &name : names) {
        // "kcal" is asked for as "kca". A name of one character leaves an empty text, which also
        // runs the empty case of both calls.
        const QString shorter = name.left(name.size() - 1);
        QCOMPARE(converter.suggestions(shorter, 3), index.suggestions(shorter, 3));
        QCOMPARE(converter.completions(shorter, 5), index.completions(shorter, 5));
    }
    // Checked after the whole loop: none of these calls made the converter create a name index.
    QVERIFY(!ConverterPrivate::get(converter)->hasNameIndex());
}

void tst_GeneratedNames::translatedTablesResolveAsCategories_data()
{
    // Units as "category:unit id:symbol:synonyms", separated by '|'; the units a name finds
    // by its exact and by its normalised step, by unit id, as the categories' lookups and the
    // converter's resolution give them (the real texts do not show every case).
    QTest::addColumn<QString>("units");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("exact");
    QTest::addColumn<QString>("normalised");
    // Both units of category 0 list x, and the later one replaces the earlier, so only 2 is left.
    // In the next row the same synonym is in two categories, where neither replaces the other, and
    // both are found in category order.
    QTest::newRow("a later unit takes a synonym over") << "0:1:p:p;x|0:2:q:q;x"
                                                       << "x"
                                                       << "2"
                                                       << "";
    QTest::newRow("categories in order") << "0:1:p:p;x|1:2:q:q;x"
                                         << "x"
                                         << "1 2"
                                         << "";
    QTest::newRow("the unit whose symbol it is first") << "0:1:p:p;x|1:2:x:x;q"
                                                       << "x"
                                                       << "2 1"
                                                       << "";
    // None of the three units lists its symbol x as a synonym. Within category 0 the last such
    // unit wins, 2 over 1; category 1 adds its own unit 3 after it.
    QTest::newRow("a symbol listed as no synonym, of its last unit") << "0:1:x:a|0:2:x:b|1:3:x:c"
                                                                     << "x"
                                                                     << "2 3"
                                                                     << "";
    // A listed synonym goes ahead of a symbol that is not listed, even across categories: unit 2
    // of category 1 comes before unit 1 of category 0. The next row swaps the roles, and the order
    // follows the synonym again.
    QTest::newRow("a synonym before a lower category's symbol") << "0:1:x:a|1:2:p:p;x"
                                                                << "x"
                                                                << "2 1"
                                                                << "";
    QTest::newRow("a symbol listed as none after a synonym") << "0:1:p:p;x|1:2:x:q"
                                                             << "x"
                                                             << "1 2"
                                                             << "";
    // The superscript two normalises to a plain 2. Typed as "m2", the exact step finds unit 1
    // alone; the normalised step also finds unit 2, whose synonym turns into the same text, and
    // puts it after the unit with the name as typed.
    QTest::newRow("the name as typed before its normal form's")
        << QString::fromUtf8("0:1:m2:m2|0:2:b:b;m\u00b2") << "m2"
        << "1"
        << "1 2";
    // Both synonyms become "m2" only when normalised, one from a full-width m and one from a
    // superscript two, so the exact list is empty. The result is not in unit order: 2 comes before
    // 1.
    QTest::newRow("normal forms in the category's order")
        << QString::fromUtf8("0:1:a:a;\uff4d2|0:2:b:b;m\u00b2") << "m2"
        << ""
        << "2 1";
    QTest::newRow("synonyms before symbols listed as none")
        << QString::fromUtf8("0:1:m\u00b2:a|0:2:b:b;\uff4d2") << "m2"
        << ""
        << "2 1";
    QTest::newRow("a normal form across categories")
        << QString::fromUtf8("0:1:a:a;m\u00b2|1:2:m2:m2") << "m2"
        << "2"
        << "2 1";
}

void tst_GeneratedNames::translatedTablesResolveAsCategories()
{
    QFETCH(QString, units);
    QFETCH(QString, name);
    QFETCH(QString, exact);
    QFETCH(QString, normalised);

    useLanguage(nullptr);
    // Owns the bytes that the rows point into. The rows keep bare pointers, so this vector has to
    // outlive every use of them.
    std::vector<QByteArray> literals;
    std::vector<GeneratedNames::UnitTexts> rows;
    const QStringList unitTexts = units.split(QLatin1Char('|'));
    literals.reserve(size_t(unitTexts.size()) * 2);
    quint32 categories = 0;
    // The next free index in each category. Rows for categories 0, 0 and 1 get the indexes 0, 1
    // and 0. The category id of a row has to be below Catalogue::idCount, as it is used as a
    // subscript.
    QVector<int> indexOf(Catalogue::idCount, 0);
    for (const QString &unitText : unitTexts) {
        const QStringList parts = unitText.split(QLatin1Char(':'));
        QCOMPARE(parts.size(), 4);
        const int id = parts.at(0).toInt();
        literals.push_back(parts.at(2).toUtf8());
        const char *const symbol = literals.back().constData();
        literals.push_back(parts.at(3).toUtf8());
        rows.push_back({qint16(id), qint16(indexOf[id]++), parts.at(1).toInt(), nullptr, symbol,
                        nullptr, literals.back().constData()});
        // One bit for each category that has rows: categories 0 and 1 together give 3. The real
        // table is expected to have all bits up to Catalogue::idCount set, while here most stay
        // clear.
        categories |= quint32(1) << id;
    }
    const GeneratedNames::Texts texts {rows.data(), int(rows.size()), categories};
    // The other categories are not there.
    const std::unique_ptr<NameIndex::TranslatedTables> translated
        = NameIndex::translatedTables([](int) { return nullptr; }, texts);
    const GeneratedNames::Tables &tables = translated->view;
    const auto *const slot = tables.byText.findSlot(name);
    QVERIFY(slot);
    for (int list = 0; list < 2; ++list) {
        QStringList ids;
        for (const GeneratedNames::UnitRef &ref : compiledListOf(tables, slot->value, list))
            ids.append(QString::number(ref.unitId));
        // A list without units joins to an empty string, which equals the empty text used in the
        // rows for "finds nothing".
        QCOMPARE(ids.join(QLatin1Char(' ')), list == 0 ? exact : normalised);
    }
}

void tst_GeneratedNames::lookupsAsBuiltAtOnce_data()
{
    QTest::addColumn<QByteArray>("language");
    QTest::addColumn<int>("mode");

    // Without a catalogue the converter reads the generated tables; with one, it resolves
    // the translated names.
    QTest::newRow("source texts") << QByteArray() << int(ConverterCategories::Mode::Generated);
    QTest::newRow("German") << QByteArray("de") << int(ConverterCategories::Mode::Translated);
}

void tst_GeneratedNames::lookupsAsBuiltAtOnce()
{
    QFETCH(QByteArray, language);
    QFETCH(int, mode);

    useLanguage(language.isEmpty() ? nullptr : language.constData());
    const ConverterPrivate eager(ConverterPrivate::Names::Eager);
    const Converter converter;
    // Pins down which way of finding names this row tests. If both rows ran in the same mode, the
    // lookups could agree and one of the ways would go untested.
    QCOMPARE(int(ConverterPrivate::get(converter)->m_categories->mode()), mode);
    // The English synonym that German keeps, as a check that the language took.
    QCOMPARE(eager.categoryFor(EnergyCategory)->name(),
             QString::fromUtf8(language.isEmpty() ? "Energy" : "Energie"));

    // Every name, symbols the categories list as no synonym included, resolves alike; each
    // lookup on a converter of its own would cost too much, so one converter answers all.
    const QVector<QPair<QString, Unit>> names = resolvedNames(eager);
    QVERIFY2(names.size() > 1500, qPrintable(QString::number(names.size())));
    for (const auto &name : names) {
        const Unit unit = converter.unit(name.first);
        // The private data is tested before its id is read, so a name that finds nothing fails
        // here instead of dereferencing null. Id, category and symbol are compared, as the two
        // units belong to different converters.
        QVERIFY2(UnitPrivate::get(unit)
                     && UnitPrivate::get(unit)->m_id == UnitPrivate::get(name.second)->m_id
                     && unit.categoryId() == name.second.categoryId()
                     && unit.symbol() == name.second.symbol(),
                 qPrintable(QStringLiteral("\"%1\": %2, built at once %3")
                                .arg(name.first, unitText(unit), unitText(name.second))));
        // Asks for the category by name through its own entry point, which has to agree with the
        // category of the unit found.
        QCOMPARE(int(converter.categoryForUnit(name.first).id()), int(name.second.categoryId()));
    }
    QVERIFY(converter.unit(QStringLiteral("no such unit")).isNull());

    // Every unit by id, and by each of its category's symbols.
    for (int id = 0; id < Catalogue::idCount; ++id) {
        // The eager converter supplies the list of units, and the converter under test is asked
        // for each of them by id.
        const UnitCategoryPrivate *const data = UnitCategoryPrivate::get(*eager.categoryFor(id));
        for (const Unit &unit : data->m_units) {
            const UnitId unitId = UnitPrivate::get(unit)->m_id;
            QCOMPARE(converter.unit(unitId).symbol(), unit.symbol());
            QCOMPARE(converter.unit(unitId).description(), unit.description());
            // Without a symbol there is nothing to convert by; the lookups by id above have still
            // been checked.
            if (unit.symbol().isEmpty())
                continue;
            // By the symbol, the value's category finds the unit the id gives (currencies
            // without rates convert to nothing either way).
            const Value one(1, converter.unit(unitId));
            const Value converted = converter.convert(one, unit.symbol());
            const Value byUnit = converter.convert(one, converter.unit(unitId));
            // Validity is compared before the unit is read, because an invalid result has no unit
            // to compare. Two invalid results count as agreement.
            QVERIFY2(converted.isValid() == byUnit.isValid(), qPrintable(unit.symbol()));
            if (converted.isValid())
                QCOMPARE(int(UnitPrivate::get(converted.unit())->m_id), int(unitId));
        }
    }
    QVERIFY(converter.unit(InvalidUnit).isNull());
}

void tst_GeneratedNames::languageChangedAfterConstruction()
{
    // A converter decides on its names when it is made: categories it builds later keep the
    // language of that moment, as when every category was built at once.
    useLanguage(nullptr);
    // Made before the switch to German, and no category is asked for until after it. Reading a
    // category name in between would build it in English early and empty the test of its meaning.
    const Converter converter;
    QVERIFY(ConverterPrivate::get(converter)->hasGeneratedNames());
    useLanguage("de");
    const Converter german;
    QCOMPARE(german.category(EnergyCategory).name(), QStringLiteral("Energie"));
    QCOMPARE(converter.category(EnergyCategory).name(), QStringLiteral("Energy"));
    // Checks the kept language along two paths, a unit found by name and one reached through its
    // category.
    QCOMPARE(converter.unit(QStringLiteral("kcal")).description(), QStringLiteral("kilocalories"));
    QCOMPARE(converter.category(LengthCategory).unit(Kilometer).description(),
             QStringLiteral("kilometers"));
    useLanguage(nullptr);
}

void tst_GeneratedNames::firstLookupsUnderRace()
{
    useLanguage(nullptr);
    // A name for each category, from a converter that built them all.
    const Converter reference;
    QVector<QString> names;
    for (const UnitCategory &category : reference.categories())
        names.append(category.defaultUnit().symbol());
    QCOMPARE(names.size(), Catalogue::idCount);

    // Each round needs a new converter: once its categories are built, later lookups no longer
    // race to build them. Repeating gives the threads more chances to meet.
    for (int round = 0; round < 4; ++round) {
        const Converter converter;
        std::atomic<int> failures {0};
        std::vector<std::thread> threads;
        // Sized in advance, with one element for each thread. As no thread touches another's
        // element and the vector does not grow, the writes need no lock.
        std::vector<Unit> found(size_t(names.size()) * 2);
        for (int t = 0; t < int(names.size()) * 2; ++t) {
            // The thread number is captured by value because the loop changes it while the threads
            // run. The rest is captured by reference, so all threads must be joined before these
            // locals go out of scope. Threads 4 and 5 both take name 2, the first by unit lookup,
            // the second by query.
            threads.emplace_back([&, t] {
                // Two threads for each category: one by name, one by query.
                const QString &name = names.at(t / 2);
                if (t % 2 == 0) {
                    found[size_t(t)] = converter.unit(name);
                } else {
                    const Query query = converter.parse(QStringLiteral("1 ") + name);
                    // An invalid query leaves the element null, and value(0) gives a null unit for
                    // an empty list, so both cases are counted as failures below.
                    if (query.isValid())
                        found[size_t(t)] = query.sourceUnits().value(0);
                }
                // Only counted here, since a QtTest check that fails in a worker thread would
                // return from the lambda and not from the test. The counter is atomic because
                // several threads may raise it at once.
                if (found[size_t(t)].isNull())
                    ++failures;
            });
        }
        for (std::thread &thread : threads)
            thread.join();
        // Read after the joins, when the writes of all threads are visible to this one.
        QCOMPARE(failures.load(), 0);
        for (int t = 0; t < int(found.size()); ++t) {
            const Unit &unit = found[size_t(t)];
            QCOMPARE(unit.symbol(), names.at(t / 2));
            // One category per id: every thread's unit is of the category the converter has.
            QCOMPARE(unit.category(), converter.category(unit.categoryId()));
            // Compares the addresses of the private data, which is stricter than equality: if two
            // threads had each built the category, equal contents would not be enough to pass.
            QVERIFY(UnitCategoryPrivate::get(unit.category())
                    == UnitCategoryPrivate::get(converter.category(unit.categoryId())));
        }
    }
}

// Supplies a main with a QCoreApplication, so no display is needed. The moc output is included
// below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(tst_GeneratedNames)

#include "tst_generatednames.moc"
