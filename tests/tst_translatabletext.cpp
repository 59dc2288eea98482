/*
 * Renders texts through gettext catalogues and compares the results in several languages, then
 * counts how many lookups that took. The test functions mostly follow one path: build a
 * TranslatableText, select a language with useLanguage(), and read it through toString(),
 * cachedString() or toUtf8(). The language is state of the whole process, so initTestCase() has to
 * set up the catalogues and locale first, and cleanup() takes the language back after every test.
 * The UTF-8 decoder is tested by itself against Qt's, and the binding of the library's own domain
 * is tested in a child process, where nothing has been bound beforehand.
 */
#include "language.h"
#include "translatabletext_p.h"
#include "unit_p.h"

#include <QProcess>
#include <QTest>

#include <clocale>
#include <limits>
#include <libintl.h>
#include <locale.h>
#include <thread>
#include <vector>

// gettext's catalogue counter (glibc), which a program bumps after changing LANGUAGE.
extern "C" int _nl_msg_cat_cntr;

// Lets a QVariant hold the type, which the data columns of empty() and render() need. It has to
// stand at global scope and before the first addColumn or QFETCH that uses the type.
Q_DECLARE_METATYPE(Quantaro::TranslatableText)

using namespace Quantaro;

namespace {

// With its text, longer than the 256 bytes that the lookup key holds inline.
constexpr char longContext[]
    = "test context longer than the inline buffer of the lookup key: "
      "abcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijab"
      "cdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcd"
      "efghijabcdefghijabcdefghijabcdefghij";

} // namespace

// Runs under LC_ALL=C.UTF-8: gettext ignores LANGUAGE in the plain "C" locale.
class tst_TranslatableText : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test finds these slots by name: initTestCase() runs once before the others, cleanup()
    // after each test function and each data row, and a slot ending in _data supplies the rows of
    // the slot without that ending.
    void initTestCase();
    void cleanup();
    void empty_data();
    void empty();
    void render_data();
    void render();
    void decodeUtf8_data();
    void decodeUtf8();
    void plural_data();
    void plural();
    void pluralEdges();
    void languageAtRendering();
    void counterBumpAfterLanguageChange();
    void threadLocale();
    void cacheKeepsLookups_data();
    void cacheKeepsLookups();
    void manyAmounts();
    void languageWithoutCatalogue();
    void literalsAreKept();
    void bindsItsOwnDomain_data();
    void bindsItsOwnDomain();
};

void tst_TranslatableText::initTestCase()
{
    // Points the lookups at the test catalogues before anything is rendered, so the expected
    // French texts can be found.
    bindCatalogues(QUANTARO_TEST_LOCALE_DIR);
    // A program starts in the "C" locale whatever its environment says; the empty string makes
    // setlocale take the locale from the environment.
    setlocale(LC_ALL, "");
    // Stops the run early if the messages locale is still plain "C". Every French expectation
    // would otherwise fail with nothing pointing to the environment as the cause.
    QVERIFY(QByteArray(setlocale(LC_MESSAGES, nullptr)) != "C");
}

void tst_TranslatableText::cleanup()
{
    // Runs after a failed comparison too. render(), pluralEdges() and languageAtRendering()
    // compare untranslated texts before they select any language, so a language left over from an
    // earlier row would break them.
    useLanguage("");
}

void tst_TranslatableText::empty_data()
{
    QTest::addColumn<TranslatableText>("text");
    QTest::newRow("default") << TranslatableText();
    QTest::newRow("empty text") << TranslatableText(domain, "");
    QTest::newRow("empty with context") << TranslatableText(domain, "test context", "");
    QTest::newRow("empty plural pair") << TranslatableText(domain, "test amount", "", "");
}

// gettext answers the empty key with the catalogue's header: an empty text must never
// reach it.
void tst_TranslatableText::empty()
{
    QFETCH(TranslatableText, text);
    // French has a catalogue, and so a header that could be returned by mistake. Without a
    // catalogue gettext hands the empty key back unchanged and the test would pass for the wrong
    // reason.
    useLanguage("fr");
    QVERIFY(text.isEmpty());
    QCOMPARE(text.toString(), QString());
    // An amount could lead to the plural lookup instead, so the empty texts, the empty plural pair
    // among them, are checked on that route as well.
    QCOMPARE(text.toString(2), QString());
    QCOMPARE(QByteArray(text.toUtf8()), QByteArray(""));
}

// Each row gives a text, its French rendering and its rendering without a translation. Where the
// last two are equal, the French catalogue is expected to have no entry for that context and text
// together.
void tst_TranslatableText::render_data()
{
    QTest::addColumn<TranslatableText>("text");
    QTest::addColumn<QString>("french");
    QTest::addColumn<QString>("untranslated");
    QTest::newRow("plain") << translate(domain, "plain text") << QStringLiteral("texte simple")
                           << QStringLiteral("plain text");
    QTest::newRow("context") << translate(domain, "test context", "context text")
                             << QStringLiteral("texte avec contexte")
                             << QStringLiteral("context text");
    // The same text as in the row above under a different context, with a different translation:
    // the context has to be part of the lookup key.
    QTest::newRow("other context")
        << translate(domain, "other test context", "context text") << QStringLiteral("autre texte")
        << QStringLiteral("context text");
    // A context the catalogue does not have: the bare text, never "context\004text".
    QTest::newRow("unknown context")
        << translate(domain, "no such context", "context text") << QStringLiteral("context text")
        << QStringLiteral("context text");
    QTest::newRow("context text without context")
        << translate(domain, "context text") << QStringLiteral("context text")
        << QStringLiteral("context text");
    QTest::newRow("unknown text") << translate(domain, "test context", "nowhere")
                                  << QStringLiteral("nowhere") << QStringLiteral("nowhere");
    // The source text itself holds characters outside ASCII, so the fallback to the untranslated
    // text must decode UTF-8 just as a translation does.
    QTest::newRow("UTF-8") << translate(domain, "test context", "\u00b5m\u00b2")
                           << QStringLiteral("\u00b5m\u00b2") << QStringLiteral("\u00b5m\u00b2");
    QTest::newRow("key on the heap")
        << translate(domain, longContext, "a text that, with its context, needs a key on the heap")
        << QStringLiteral("un texte dont la cl\u00e9 vit sur le tas")
        << QStringLiteral("a text that, with its context, needs a key on the heap");
    // This text equals the plural used with "test amount" but is an entry of its own under another
    // context. The %1 comes back untouched, since rendering fills in no number.
    QTest::newRow("real format") << translate(domain, "test real amount", "%1 widgets")
                                 << QStringLiteral("%1 bidules (r\u00e9el)")
                                 << QStringLiteral("%1 widgets");
}

// Takes one object through no selected language, French and then German, and reads it in three
// ways each time. The last step expects the source text again, so it fails if a French result kept
// by cachedString() outlives the change of language.
void tst_TranslatableText::render()
{
    QFETCH(TranslatableText, text);
    QFETCH(QString, french);
    QFETCH(QString, untranslated);
    QVERIFY(!text.isEmpty());
    QCOMPARE(text.toString(), untranslated);
    QCOMPARE(text.cachedString(), untranslated);
    QCOMPARE(QString::fromUtf8(text.toUtf8()), untranslated);
    useLanguage("fr");
    QCOMPARE(text.toString(), french);
    QCOMPARE(text.cachedString(), french);
    QCOMPARE(QString::fromUtf8(text.toUtf8()), french);
    useLanguage("de");
    QCOMPARE(text.toString(), untranslated);
    QCOMPARE(text.cachedString(), untranslated);
    QCOMPARE(QString::fromUtf8(text.toUtf8()), untranslated);
}

void tst_TranslatableText::decodeUtf8_data()
{
    QTest::addColumn<QByteArray>("utf8");
    // The UTF-16 of well-formed text (RFC 3629); null where QString::fromUtf8() alone says.
    QTest::addColumn<QString>("utf16");
    QTest::newRow("empty") << QByteArray("") << QString();
    QTest::newRow("ASCII") << QByteArray("kJ;kilojoule") << QStringLiteral("kJ;kilojoule");
    // Two bytes make one UTF-16 unit: C2 B5 gives (0x02 << 6) | 0x35 = 0xB5. The five bytes of
    // this row become three units.
    QTest::newRow("two bytes") << QByteArray("\xc2\xb5m\xc2\xb2")
                               << QString::fromUtf16(u"\u00b5m\u00b2");
    QTest::newRow("three bytes") << QByteArray("k\xe2\x84\xa6") << QString::fromUtf16(u"k\u2126");
    // F0 9D 90 80 is U+1D400, which UTF-16 writes as the pair D835 DC00. Four bytes thus give two
    // units, and the whole row gives three.
    QTest::newRow("four bytes") << QByteArray("\xf0\x9d\x90\x80x")
                                << QString::fromUtf16(u"\U0001d400x");
    QTest::newRow("highest code point")
        << QByteArray("\xf4\x8f\xbf\xbd") << QString::fromUtf16(u"\U0010fffd");
    QTest::newRow("mark inside") << QByteArray("m\xef\xbb\xbf") << QString::fromUtf16(u"m\ufeff");
    // At the start of a text these three bytes can be read as a byte-order mark, while in the row
    // above they follow a letter and are an ordinary U+FEFF.
    QTest::newRow("mark first") << QByteArray("\xef\xbb\xbfm") << QString();
    // C0 AF spells 0x2F, which fits in one byte, with two. The literal is split because a hex
    // escape takes every hex digit that follows, and would swallow the b.
    QTest::newRow("overlong two") << QByteArray("a\xc0\xaf"
                                                "b")
                                  << QString();
    QTest::newRow("overlong three") << QByteArray("\xe0\x80\xaf") << QString();
    // Spells U+FFFF, which fits in three bytes, with four.
    QTest::newRow("overlong four") << QByteArray("\xf0\x8f\xbf\xbf") << QString();
    // ED A0 80 works out to 0xD800, a surrogate, which is not a character by itself. The z shows
    // where decoding resumes after the malformed bytes.
    QTest::newRow("surrogate") << QByteArray("\xed\xa0\x80z") << QString();
    // F4 90 80 80 works out to 0x110000, one past the last code point.
    QTest::newRow("beyond U+10FFFF") << QByteArray("\xf4\x90\x80\x80") << QString();
    QTest::newRow("noncharacter U+FFFE") << QByteArray("\xef\xbf\xbe") << QString();
    QTest::newRow("noncharacter U+FDD0") << QByteArray("x\xef\xb7\x90") << QString();
    QTest::newRow("noncharacter U+1FFFF") << QByteArray("\xf0\x9f\xbf\xbf") << QString();
    QTest::newRow("cut short") << QByteArray("a\xe2\x84") << QString();
    // The sequence announces three bytes but an ASCII letter comes third, so the row shows what
    // becomes of that letter.
    QTest::newRow("cut before ASCII") << QByteArray("\xe2\x84m") << QString();
    QTest::newRow("lone continuation") << QByteArray("\x80m") << QString();
    QTest::newRow("no lead byte") << QByteArray("\xf8\x88\x80\x80\x80") << QString();
}

// Compares the decoder with QString::fromUtf8() on every row, malformed ones included, and with
// the hand-written UTF-16 where the row has one. The second comparison does not depend on how Qt
// decodes.
void tst_TranslatableText::decodeUtf8()
{
    QFETCH(QByteArray, utf8);
    QFETCH(QString, utf16);
    // Room for as many characters as there are bytes, and a mark after it that must stay.
    std::vector<char16_t> out(size_t(utf8.size()) + 1, u'#');
    // No length is passed, so the input ends at the zero byte that QByteArray keeps after its
    // data. The result points just past the last unit written.
    const char16_t *const end = Quantaro::decodeUtf8(utf8.constData(), out.data());
    // One unit per byte is enough room: sequences of one to three bytes give one unit and four
    // bytes give two. An empty input must return the start of the buffer.
    QVERIFY(end >= out.data() && end - out.data() <= utf8.size());
    // Catches a write beyond the allowed room even when the returned pointer lies within it.
    QCOMPARE(int(out.back()), int(u'#'));
    // Not QString::fromUtf16(), which reads a first U+FEFF or U+FFFE as a byte-order mark.
    const QString decoded = QStringView(out.data(), end - out.data()).toString();
    QCOMPARE(decoded, QString::fromUtf8(utf8));
    if (!utf16.isNull())
        QCOMPARE(decoded, utf16);
}

void tst_TranslatableText::plural_data()
{
    QTest::addColumn<QByteArray>("language");
    QTest::addColumn<qint64>("amount");
    QTest::addColumn<QString>("expected");
    // Without a catalogue gettext applies the English rule: singular for 1 only.
    QTest::newRow("untranslated 0")
        << QByteArray("de") << qint64(0) << QStringLiteral("%1 widgets");
    QTest::newRow("untranslated 1") << QByteArray("de") << qint64(1) << QStringLiteral("%1 widget");
    QTest::newRow("untranslated 2")
        << QByteArray("de") << qint64(2) << QStringLiteral("%1 widgets");
    // gettext takes its count as an unsigned number, in which a plain -1 would become huge and
    // select the plural. The singular expected here means that the magnitude counts, not the sign.
    QTest::newRow("untranslated -1")
        << QByteArray("de") << qint64(-1) << QStringLiteral("%1 widget");
    // Nor in a language without any catalogue of the domain.
    QTest::newRow("no catalogue 0")
        << QByteArray("it") << qint64(0) << QStringLiteral("%1 widgets");
    QTest::newRow("no catalogue 1") << QByteArray("it") << qint64(1) << QStringLiteral("%1 widget");
    QTest::newRow("no catalogue -1")
        << QByteArray("it") << qint64(-1) << QStringLiteral("%1 widget");
    // The magnitude of this amount is 2^63, one more than qint64 can hold, so negating it as a
    // signed number would overflow.
    QTest::newRow("no catalogue min")
        << QByteArray("it") << std::numeric_limits<qint64>::min() << QStringLiteral("%1 widgets");
    // The first language of the list without a catalogue, the second with one.
    QTest::newRow("it:fr 0") << QByteArray("it:fr") << qint64(0) << QStringLiteral("%1 bidule");
    // With the row above this shows that French supplies the rule as well as the words: 0 takes
    // the singular under it:fr but the plural under it alone.
    QTest::newRow("it:fr 2") << QByteArray("it:fr") << qint64(2) << QStringLiteral("%1 bidules");
    // French takes the singular for 0 and 1.
    QTest::newRow("fr 0") << QByteArray("fr") << qint64(0) << QStringLiteral("%1 bidule");
    QTest::newRow("fr 1") << QByteArray("fr") << qint64(1) << QStringLiteral("%1 bidule");
    QTest::newRow("fr 2") << QByteArray("fr") << qint64(2) << QStringLiteral("%1 bidules");
    QTest::newRow("fr -5") << QByteArray("fr") << qint64(-5) << QStringLiteral("%1 bidules");
    QTest::newRow("fr max") << QByteArray("fr") << std::numeric_limits<qint64>::max()
                            << QStringLiteral("%1 bidules");
    QTest::newRow("fr min") << QByteArray("fr") << std::numeric_limits<qint64>::min()
                            << QStringLiteral("%1 bidules");
}

// toString() and cachedString() must choose the same form for an amount. The last comparison
// passes no amount, and its endsWith("fr") covers both "fr" and "it:fr", which find the French
// singular.
void tst_TranslatableText::plural()
{
    QFETCH(QByteArray, language);
    QFETCH(qint64, amount);
    QFETCH(QString, expected);
    const TranslatableText text = translate(domain, "test amount", "%1 widget", "%1 widgets");
    QVERIFY(text.hasPlural());
    useLanguage(language.constData());
    QCOMPARE(text.toString(amount), expected);
    QCOMPARE(text.cachedString(amount), expected);
    // Without an amount, the singular.
    QCOMPARE(text.toString(),
             language.endsWith("fr") ? QStringLiteral("%1 bidule") : QStringLiteral("%1 widget"));
}

void tst_TranslatableText::pluralEdges()
{
    // A plural without a context is looked up by its bare singular.
    const TranslatableText gadgets(domain, nullptr, "%1 gadget", "%1 gadgets");
    QCOMPARE(gadgets.toString(1), QStringLiteral("%1 gadget"));
    QCOMPARE(gadgets.toString(2), QStringLiteral("%1 gadgets"));
    // A text without a plural ignores the amount.
    const TranslatableText single = translate(domain, "test context", "context text");
    QCOMPARE(single.toString(7), QStringLiteral("context text"));
    useLanguage("fr");
    QCOMPARE(gadgets.toString(1), QStringLiteral("%1 machin"));
    QCOMPARE(gadgets.toString(2), QStringLiteral("%1 machins"));
    // 0 and 7 would select different forms if this text had a plural; both must give the one
    // translation.
    QCOMPARE(single.toString(0), QStringLiteral("texte avec contexte"));
    QCOMPARE(single.toString(7), QStringLiteral("texte avec contexte"));
    QCOMPARE(translate(domain, "plain text").toString(3), QStringLiteral("texte simple"));
}

// The language is read when a text is rendered, not when it is built. Both the text and its copy
// are made before French is selected, yet both follow each later change.
void tst_TranslatableText::languageAtRendering()
{
    const TranslatableText text = translate(domain, "test context", "context text");
    const TranslatableText copy = text;
    QCOMPARE(text.toString(), QStringLiteral("context text"));
    useLanguage("fr");
    QCOMPARE(text.toString(), QStringLiteral("texte avec contexte"));
    QCOMPARE(copy.toString(), QStringLiteral("texte avec contexte"));
    useLanguage("");
    QCOMPARE(copy.toString(), QStringLiteral("context text"));
}

// Rendered texts are kept for reuse: gettext's documented way to announce a change of
// LANGUAGE without a setlocale call must reach them too.
void tst_TranslatableText::counterBumpAfterLanguageChange()
{
    const TranslatableText text = translate(domain, "test context", "context text");
    useLanguage("fr");
    // Fills the cache with the French text first. Without this the checks below could pass without
    // showing that a kept text is dropped.
    QCOMPARE(text.cachedString(), QStringLiteral("texte avec contexte"));
    // Changes only the environment, with no setlocale call; the counter bump on the next line is
    // what announces it.
    qputenv("LANGUAGE", "de");
    ++_nl_msg_cat_cntr;
    QCOMPARE(text.cachedString(), QStringLiteral("context text"));
    qputenv("LANGUAGE", "fr");
    ++_nl_msg_cat_cntr;
    QCOMPARE(text.cachedString(), QStringLiteral("texte avec contexte"));
    // textdomain moves the counter as well; the library's texts name their domain anyway.
    const QByteArray previous = textdomain(nullptr);
    textdomain("another domain");
    QCOMPARE(text.cachedString(), QStringLiteral("texte avec contexte"));
    // The name was copied into a QByteArray because the string textdomain returns belongs to
    // gettext and may not survive the call that sets another domain. It is put back since the
    // setting applies to the whole process.
    textdomain(previous.constData());
}

// A thread that switches to a locale of its own with uselocale sees that locale's texts (the
// "C" locale ignores LANGUAGE), and the global language again once it switches back.
void tst_TranslatableText::threadLocale()
{
    const TranslatableText text = translate(domain, "test context", "context text");
    const TranslatableText plural = translate(domain, "test amount", "%1 widget", "%1 widgets");
    useLanguage("fr");
    QStringList seen;
    // The worker only collects strings, and they are compared after join(), so the list is never
    // used by two threads at once and no test macro runs outside the main thread.
    std::thread worker([&] {
        seen << text.cachedString() << plural.cachedString(0);
        // LANGUAGE stays "fr" throughout; only this thread's locale changes. For the amount 0 the
        // result moves from the French singular "%1 bidule" to the English plural "%1 widgets", so
        // the kept plural forms must notice the switch too.
        const locale_t plain = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
        uselocale(plain);
        seen << text.cachedString() << plural.cachedString(0);
        // The thread has to leave the locale before it is freed, since freeing one that is still
        // in use is undefined.
        uselocale(LC_GLOBAL_LOCALE);
        freelocale(plain);
        seen << text.cachedString() << plural.cachedString(0);
    });
    worker.join();
    QCOMPARE(seen,
             QStringList({QStringLiteral("texte avec contexte"), QStringLiteral("%1 bidule"),
                          QStringLiteral("context text"), QStringLiteral("%1 widgets"),
                          QStringLiteral("texte avec contexte"), QStringLiteral("%1 bidule")}));
    // The worker's excursion into another locale must leave the main thread's texts as they were.
    QCOMPARE(text.cachedString(), QStringLiteral("texte avec contexte"));
}

void tst_TranslatableText::cacheKeepsLookups_data()
{
    QTest::addColumn<QByteArray>("language");
    QTest::newRow("with a catalogue") << QByteArray("fr");
    QTest::newRow("without a catalogue") << QByteArray("de");
}

// Each thread looks a format up once and then finds it in a cache of its own while the
// language stays; rendering a unit goes through that cache. Only toString() always looks up.
void tst_TranslatableText::cacheKeepsLookups()
{
    QFETCH(QByteArray, language);
    // Other tests may have rendered some of these texts on this thread already. The count of six
    // below relies on the change of language making earlier lookups stale.
    useLanguage(language.constData());
    const TranslatableText text = translate(domain, "test context", "context text");
    const TranslatableText plural = translate(domain, "test amount", "%1 widget", "%1 widgets");
    const Unit unit = UnitPrivate::makeUnit(
        AccelerationCategory, StandardGravity, 9.80665, QStringLiteral("g"), QString(), QString(),
        translate(domain, "test symbol", "%1 %2"), translate(domain, "test real", "%1 gees"),
        translate(domain, "test amount", "%1 widget", "%1 widgets"));
    // The amount 3 costs a lookup of its own although 2 has already used the same plural form,
    // which is why six calls make six lookups.
    const auto render = [&] {
        return QStringList({text.cachedString(), plural.cachedString(2), plural.cachedString(1),
                            unit.toString(2.5), unit.toString(3), unit.toSymbolString(2)});
    };
    // Six texts: the context text, two plural forms, and the unit's real, integer (for 3) and
    // symbol formats.
    const auto renderIn = [&](QStringList *rendered, quint64 *first, quint64 *again) {
        // The counter is read as differences because it keeps its value from earlier work. If it
        // stands at 10 here, at 16 after the first pass and at 16 after the second, first is 6 and
        // again is 0. It must be read on the thread that renders, as each thread counts for
        // itself.
        const quint64 start = TranslatableText::lookupCount();
        rendered[0] = render();
        *first = TranslatableText::lookupCount() - start;
        rendered[1] = render();
        *again = TranslatableText::lookupCount() - start - *first;
    };

    QStringList here[2];
    quint64 first = 0;
    quint64 again = 0;
    renderIn(here, &first, &again);
    QCOMPARE(first, quint64(6));
    QCOMPARE(again, quint64(0));
    QCOMPARE(here[1], here[0]);

    // Taken on the main thread before the worker starts. The worker's six lookups must not show up
    // in it, which the comparison after join() checks.
    const quint64 beforeWorker = TranslatableText::lookupCount();
    QStringList there[2];
    quint64 workerFirst = 0;
    quint64 workerAgain = 0;
    std::thread worker([&] { renderIn(there, &workerFirst, &workerAgain); });
    worker.join();
    QCOMPARE(workerFirst, quint64(6));
    QCOMPARE(workerAgain, quint64(0));
    QCOMPARE(there[0], here[0]);
    QCOMPARE(TranslatableText::lookupCount(), beforeWorker);

    // Both calls look the text up although it is in the cache by now, so the counter rises by
    // exactly two.
    QCOMPARE(text.toString(), here[0].at(0));
    QCOMPARE(text.toString(), here[0].at(0));
    QCOMPARE(TranslatableText::lookupCount(), beforeWorker + 2);
}

// Plural forms are kept per amount, more amounts than are kept at once included.
void tst_TranslatableText::manyAmounts()
{
    const TranslatableText text = translate(domain, "test amount", "%1 widget", "%1 widgets");
    useLanguage("fr");
    // Mismatches are counted and compared once at the end, so a broken cache gives one failure
    // rather than stopping at the first amount.
    int wrong = 0;
    for (int round = 0; round < 2; ++round) {
        // Covers 12001 different amounts. The second round asks for all of them again, so an entry
        // that was replaced or mixed up with another amount's would show as a wrong form. French
        // takes the singular for magnitudes 0 and 1, hence for -1, 0 and 1.
        for (qint64 amount = -6000; amount <= 6000; ++amount) {
            const QString expected = amount >= -1 && amount <= 1 ? QStringLiteral("%1 bidule")
                                                                 : QStringLiteral("%1 bidules");
            if (text.cachedString(amount) != expected)
                ++wrong;
        }
    }
    QCOMPARE(wrong, 0);
}

// Without a catalogue in the current language no text is looked up; one that appears with
// the next change of language is used at once.
void tst_TranslatableText::languageWithoutCatalogue()
{
    const TranslatableText text = translate(domain, "test context", "context text");
    useLanguage("it");
    QCOMPARE(text.toString(), QStringLiteral("context text"));
    QCOMPARE(text.cachedString(), QStringLiteral("context text"));
    // Only the second language of the list has a catalogue. A remembered "nothing to look up" from
    // the step before must not carry over, and going back to "it" afterwards must not leave the
    // French text behind.
    useLanguage("it:fr");
    QCOMPARE(text.toString(), QStringLiteral("texte avec contexte"));
    QCOMPARE(text.cachedString(), QStringLiteral("texte avec contexte"));
    useLanguage("it");
    QCOMPARE(text.toString(), QStringLiteral("context text"));
    QCOMPARE(text.cachedString(), QStringLiteral("context text"));
}

// A TranslatableText keeps the pointers it is given and copies nothing, so the strings must live
// at least as long as the object and its copies. String literals and static arrays do.
void tst_TranslatableText::literalsAreKept()
{
    static const char context[] = "test context";
    static const char singular[] = "%1 widget";
    static const char plural[] = "%1 widgets";
    const TranslatableText text(domain, context, singular, plural);
    QCOMPARE(text.domainName(), domain);
    // The casts make QCOMPARE compare addresses; given two const char pointers it would compare
    // the characters, and a copied string would pass.
    QCOMPARE(static_cast<const void *>(text.context()), static_cast<const void *>(context));
    QCOMPARE(static_cast<const void *>(text.text()), static_cast<const void *>(singular));
    QCOMPARE(static_cast<const void *>(text.plural()), static_cast<const void *>(plural));
    QVERIFY(!translate(domain, "plain text").hasPlural());
    // Without a context the accessor returns null, not an empty string.
    QCOMPARE(translate(domain, "plain text").context(), nullptr);
}

void tst_TranslatableText::bindsItsOwnDomain_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("expected");
    // The expected text has characters outside ASCII, which would be lost or replaced if gettext
    // converted its output to the ASCII character type set for the child.
    QTest::newRow("text") << QStringLiteral("text") << QStringLiteral("Fu\u00df/s\u00b2");
    QTest::newRow("plural") << QStringLiteral("plural")
                            << QStringLiteral("%1-fache Normfallbeschleunigung");
}

// A fresh process whose first render is the library's: the domain must be bound to the
// catalogue directory, and to UTF-8 even where the character type is plain ASCII.
void tst_TranslatableText::bindsItsOwnDomain()
{
    QFETCH(QString, mode);
    QFETCH(QString, expected);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // LC_ALL overrides LANG and every other LC_ variable. The tests themselves run with it set, so
    // unless it is removed the child would never see the LC_CTYPE given below.
    environment.remove(QStringLiteral("LC_ALL"));
    // Gives the child a messages locale other than plain "C", so that LANGUAGE is honoured, while
    // LC_CTYPE alone is set to "C".
    environment.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    environment.insert(QStringLiteral("LC_CTYPE"), QStringLiteral("C"));
    environment.insert(QStringLiteral("LANGUAGE"), QStringLiteral("de"));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(QUANTARO_SELF_BINDING_PATH), {mode});
    // Also false if the program could not be started, so a wrong path fails here and not at the
    // output.
    QVERIFY(process.waitForFinished(30000));
    QCOMPARE(process.exitCode(), 0);
    // The whole output is compared, so the child must print the text alone, without a line end.
    QCOMPARE(QString::fromUtf8(process.readAllStandardOutput()), expected);
}

// Runs the tests without creating an application object. waitForFinished() does not need an event
// loop, so the child process works all the same. The moc output is included below because the
// Q_OBJECT class is defined in a source file.
QTEST_APPLESS_MAIN(tst_TranslatableText)
#include "tst_translatabletext.moc"
