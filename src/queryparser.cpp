#include "query.h"
#include "query_p.h"

#include "converter.h"
#include "converter_p.h"
#include "currency_p.h"
#include "nameindex_p.h"
#include "numbertext_p.h"
#include "translatabletext_p.h"
#include "unit_p.h"

#include <QStringView>
#include <QVarLengthArray>

#include <algorithm>
#include <limits>
#include <mutex>
#include <optional>
#include <type_traits>
#include <utility>

namespace Quantaro {

namespace {

using View = QStringView;
using Words = QVarLengthArray<View, 16>;
// Room for the words of a name joined by single spaces, when the text has other spaces.
using Joined = QVarLengthArray<QChar, 64>;

// A sum has at most this many amounts: "1 m 1 m 1 m ..." does not recurse as deep as it is long.
constexpr int mostAmounts = 16;

// QChar::isSpace(), with a shorter way for the ASCII letters and digits of most queries.
bool isSpace(QChar c)
{
    const ushort u = c.unicode();
    if (u > ' ' && u < 0x7f)
        return false;
    return c.isSpace();
}

// A name found for some words of the query, and its units.
struct FoundName
{
    View text;
    NameHit hit;
    // The unit of the query's category, once chosen.
    const Unit *unit;
    // The amount before a source name.
    qreal amount;
};

// The amount a token starts with, if any.
struct Amount
{
    bool isNumber = false;
    qreal number = 0;
    // What follows the digits of "5kJ".
    View rest;
    // The tokens the amount takes: two for a mixed number ("1 1/2").
    int tokens = 1;
    // A fraction or marks that mean no number ("1/0", "5''").
    bool isBad = false;
    // Feet and inches written with marks ("5'10\""), as LengthMark has them.
    int marks = 0;
};

// True where text is a whole number in ASCII digits, as the whole of "1 1/2" must be.
bool isWhole(View text)
{
    qsizetype i = !text.isEmpty() && text.at(0) == QLatin1Char('-') ? 1 : 0;
    if (i == text.size())
        return false;
    for (; i < text.size(); ++i) {
        if (text.at(i).unicode() < '0' || text.at(i).unicode() > '9')
            return false;
    }
    return true;
}

// The separator words of the source texts, which every converter reads.
bool isEnglishSeparator(View token)
{
    const auto is = [token](const char *word, qsizetype length) {
        if (token.size() != length)
            return false;
        for (qsizetype i = 0; i < length; ++i) {
            if (token.at(i).unicode() != ushort(word[i]))
                return false;
        }
        return true;
    };
    return is("in", 2) || is("to", 2) || is("as", 2) || is("into", 4) || is("=", 1);
}

// A word that names a kind of unit before or after a unit's name ("UK mpg", "gallon US").
enum class Qualifier { None, Us, Uk, Metric };

Qualifier qualifierOf(View word)
{
    const auto is = [word](const char *text) {
        return word.compare(QLatin1String(text), Qt::CaseInsensitive) == 0;
    };
    if (is("US"))
        return Qualifier::Us;
    // British units are the imperial ones.
    if (is("UK") || is("imperial"))
        return Qualifier::Uk;
    if (is("metric"))
        return Qualifier::Metric;
    return Qualifier::None;
}

// How the names of the units spell a qualifier ("gal (imperial)", "imp gal", "UK gallon"),
// ending in null.
const char *const *spellingsOf(Qualifier qualifier)
{
    static const char *const us[] = {"US", nullptr};
    static const char *const uk[] = {"imperial", "UK", "imp", nullptr};
    static const char *const metric[] = {"metric", nullptr};
    switch (qualifier) {
    case Qualifier::Us:
        return us;
    case Qualifier::Uk:
        return uk;
    case Qualifier::Metric:
        return metric;
    case Qualifier::None:
        break;
    }
    return nullptr;
}

// Whether a word of the unit's symbol, description or synonyms spells the qualifier, as the
// US gallon's "US gallon" or the tonne's "metric ton" do.
bool carries(const Unit &unit, Qualifier qualifier)
{
    const UnitPrivate *d = UnitPrivate::get(unit);
    for (const QString *names : {&d->m_symbol, &d->m_description, &d->m_matchString}) {
        const View text(*names);
        for (qsizetype begin = 0; begin < text.size();) {
            qsizetype end = begin;
            while (end < text.size() && text.at(end).isLetter())
                ++end;
            const View word = text.mid(begin, end - begin);
            for (const char *const *spelling = spellingsOf(qualifier); *spelling; ++spelling) {
                if (!word.isEmpty() && word == QLatin1String(*spelling))
                    return true;
            }
            begin = end + 1;
        }
    }
    return false;
}

// The symbol and synonyms of the unit, at most a few, as the names a longer name is made of.
QVarLengthArray<QString, 16> namesOf(const Unit &unit)
{
    const UnitPrivate *d = UnitPrivate::get(unit);
    QVarLengthArray<QString, 16> names;
    names.append(d->m_symbol);
    for (const QStringRef &name : d->m_matchString.splitRef(QLatin1Char(';'))) {
        if (names.size() == 16)
            break;
        if (!name.isEmpty() && name != d->m_symbol)
            names.append(name.toString());
    }
    return names;
}

// Whether two hits find the same units.
bool isSameUnits(const NameHit &a, const NameHit &b)
{
    if (a.count != b.count)
        return false;
    for (int i = 0; i < a.count; ++i) {
        if (UnitPrivate::get(a.first[i]) != UnitPrivate::get(b.first[i]))
            return false;
    }
    return true;
}

// The static views a question is rewritten with: its amount where it says "a", and the
// separator before the units it asks for, a word of no name, so that no name is read across
// it ("how many cm² is 5 sq" is no square inch), and a letter first, which no amount has.
constexpr View oneToken = u"1";
constexpr View separatorToken = u"into";

} // namespace

/*!
    The words of a query besides its numbers and names: those of the source texts, which every
    converter reads, and those the catalogue of the converter's language adds. Each is folded
    to lower case; a phrase is its words.
*/
struct QueryWords
{
    using Phrases = QVector<QStringList>;
    // The separators beyond the source texts' ones, as typed (they are compared exactly).
    QStringList separators;
    // "how many": what a question starts with.
    Phrases questionStarts;
    // "in", "are in": what is between the units a question asks for and its amount.
    Phrases questionLinks;
    // "a", "an", "one": an amount of one.
    Phrases ones;
};

namespace {

// The phrases of text, separated by "|", each as its words, folded to lower case.
void addPhrases(const QString &text, QueryWords::Phrases *phrases)
{
    for (const QString &phrase : text.split(QLatin1Char('|'), Qt::SkipEmptyParts)) {
        const QStringList words = phrase.toCaseFolded().split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (!words.isEmpty() && !phrases->contains(words))
            phrases->append(words);
    }
}

void addPhrases(const TranslatableText &text, QueryWords::Phrases *phrases)
{
    addPhrases(QString::fromUtf8(text.text()), phrases);
    addPhrases(text.toString(), phrases);
}

std::shared_ptr<const QueryWords> readQueryWords()
{
    auto words = std::make_shared<QueryWords>();
    const QString separators = translate(domain,
                                         "words between the amounts and the target units of a "
                                         "query (\"5 km in mi\"), in lower case, separated by |",
                                         // TRANSLATORS: add the words of your language; the
                                         // English ones are read in every language.
                                         "in|to|as|into|=")
                                   .toString();
    for (const QString &word : separators.split(QLatin1Char('|'), Qt::SkipEmptyParts)) {
        if (!isEnglishSeparator(word) && !word.contains(QLatin1Char(' '))
            && !words->separators.contains(word))
            words->separators.append(word);
    }
    addPhrases(translate(domain,
                         "words that start a question query (\"how many feet in a mile\"), in "
                         "lower case, separated by |",
                         // TRANSLATORS: a question asks for the units after these words, then
                         // links them to its amount ("how many feet are in a mile"). Add the
                         // words of your language; the English ones are read in every
                         // language, in any case, as are the question's other words.
                         "how many|how much"),
               &words->questionStarts);
    addPhrases(translate(domain,
                         "words between the units asked for and the amount of a question query "
                         "(\"how many feet in a mile\", \"how many km is 26.2 miles\"), in "
                         "lower case, separated by |",
                         // TRANSLATORS: add the words of your language.
                         "in|is|are|is in|are in|is there in|are there in|to|make|makes|equal|"
                         "equals"),
               &words->questionLinks);
    addPhrases(translate(domain,
                         "words for an amount of one before a unit in a question query (\"how "
                         "many feet in a mile\"), in lower case, separated by |",
                         // TRANSLATORS: add the words of your language, in every form an
                         // article for one takes.
                         "a|an|one"),
               &words->ones);
    return words;
}

// True where token is word, which is folded to lower case, ignoring the case of token.
bool isWord(View token, const QString &word)
{
    if (token.size() != word.size())
        return false;
    for (qsizetype i = 0; i < token.size(); ++i) {
        const ushort c = token.at(i).unicode();
        const ushort folded = c < 0x80 ? ushort(c >= 'A' && c <= 'Z' ? c | 0x20 : c)
                                       : token.at(i).toCaseFolded().unicode();
        if (folded != word.at(i).unicode())
            return false;
    }
    return true;
}

} // namespace

const QueryWords &ConverterPrivate::queryWords() const
{
    if (const QueryWords *const words = m_queryWordsRead.load(std::memory_order_acquire))
        return *words;
    std::call_once(m_queryWordsOnce, [this] {
        // A converter of the source texts reads their words, whatever language is current.
        std::optional<TranslatableText::SourceTextScope> sourceTexts;
        if (m_categories->mode() == ConverterCategories::Mode::Generated)
            sourceTexts.emplace();
        m_queryWords = readQueryWords();
        m_queryWordsRead.store(m_queryWords.get(), std::memory_order_release);
    });
    return *m_queryWords;
}

} // namespace Quantaro

Q_DECLARE_TYPEINFO(Quantaro::FoundName, Q_PRIMITIVE_TYPE);

namespace Quantaro {
namespace {

// The one set of units that every hit taken finds; empty where they differ or none was taken.
class OneHit
{
public:
    void take(const NameHit &hit)
    {
        if (hit.isEmpty())
            return;
        if (m_hit.isEmpty())
            m_hit = hit;
        else if (!isSameUnits(m_hit, hit))
            m_isAmbiguous = true;
    }
    [[nodiscard]] bool isAmbiguous() const { return m_isAmbiguous; }
    [[nodiscard]] NameHit hit() const { return m_isAmbiguous ? NameHit() : m_hit; }

private:
    NameHit m_hit;
    bool m_isAmbiguous = false;
};

/*!
    The words first and more joined by single spaces. Where the text has one space between
    them, that is the text itself, and nothing is copied; else the words are copied into
    buffer, and the view lasts as long as it does.
*/
View joined(View first, const View *more, int moreCount, Joined &buffer)
{
    bool isOneSpaced = true;
    for (int i = 0; i < moreCount && isOneSpaced; ++i) {
        const View before = i == 0 ? first : more[i - 1];
        const QChar *after = before.data() + before.size();
        isOneSpaced = after + 1 == more[i].data() && *after == QLatin1Char(' ');
    }
    if (isOneSpaced) {
        if (moreCount == 0)
            return first;
        const View last = more[moreCount - 1];
        return View(first.data(), last.data() + last.size());
    }
    buffer.clear();
    buffer.append(first.data(), int(first.size()));
    for (int i = 0; i < moreCount; ++i) {
        buffer.append(QLatin1Char(' '));
        buffer.append(more[i].data(), int(more[i].size()));
    }
    return View(buffer.constData(), buffer.size());
}

View joined(const View *begin, const View *end, Joined &buffer)
{
    return begin == end ? View() : joined(*begin, begin + 1, int(end - begin) - 1, buffer);
}

/*!
    The query's amounts and names are found by trying every reading, left to right: each
    amount's name as short as can be, then a sum's next amount, or the target. A reading is
    tried first with exact and normalised names only, then ignoring case, then spaces too, so
    "5 m in" is five meters in inches before "m in" could pass for the minute.

    Nothing is allocated until a reading is chosen: words and names are views of the text
    (or of a buffer in the frame that joined them), and the units are the index's own.
*/
template<typename Lookup>
class Parser
{
public:
    // Reads through the converter's name index, every step of it, or through the generated
    // names (ConverterCategories), which answer the exact and normalised steps only: a text
    // that the parser would read more loosely there sets *needsIndex instead, and the query
    // it returns is not used. The lookup's type is known here, so no call to it is virtual.
    Parser(const Lookup &index, const std::shared_ptr<const void> &keeper, const QLocale &locale,
           const ConverterPrivate &converter)
        : m_sharedIndex(keeper)
        , m_index(index)
        , m_locale(locale)
        , m_converter(converter)
    { }

    // Inline: a call to it costs the common path more than its few tests.
    Q_ALWAYS_INLINE ~Parser() { delete m_result; }

    Query parse(const QString &text, bool *needsIndex = nullptr);

private:
    using Name = FoundName;

    [[nodiscard]] Amount amountAt(int token) const;
    // The source texts' separators are found inline, on the path of every query.
    [[nodiscard]] bool isSeparator(View token) const
    {
        return isEnglishSeparator(token) || isTranslatedSeparator(token);
    }
    [[gnu::noinline, gnu::cold]] bool isTranslatedSeparator(View token) const;
    [[nodiscard]] bool spells(const QStringList &phrase, int token) const;
    [[gnu::noinline]] Amount readQuestion(const Amount &first);
    [[gnu::noinline, gnu::cold]] bool dropQuestionMark();
    void questionFailure(Query::Error *error, View *text, QString *typed) const;
    bool withRest(View text, qsizetype length, Amount *amount) const;
    bool solveMarks(int token, const Amount &amount);
    bool solveAfter(int next);
    bool solve(int token, const Amount &amount);
    bool solveTargets(int token);
    // The readings below are off the common path: never inlined into it.
    enum class JoinedReading { None, Known, Solved };
    Q_NEVER_INLINE JoinedReading solveJoined(const Amount &amount, int nameStart);
    bool finish();
    // Off the common path: only where the exact names do not fit.
    [[gnu::noinline]] bool finishLoosely();
    [[gnu::noinline]] QExplicitlySharedDataPointer<QueryPrivate> ambiguity(const NameHit *loose,
                                                                           quint64 fitting);
    bool answer(int category);
    Q_NEVER_INLINE bool readSigns();
    Q_NEVER_INLINE void readLeadingSign(View text, Amount *amount) const;
    Q_NEVER_INLINE NameHit findJoined(View text, int depth = 0) const;
    NameHit findSide(View text, int depth) const;
    NameHit findQualified(Qualifier qualifier, View base, int depth) const;
    NameHit findPer(View left, View right, int depth) const;
    NameHit find(const QString &text) const { return m_index.find(text, m_last); }
    void diagnose(const Words &words, int progress);
    void fail(Query::Error error, View text, int progress, int targetsRead = 0);
    static Query failure(Query::Error error, View text = View());

    static constexpr bool isExactOnly = std::is_same<Lookup, ConverterCategories>::value;
    // The index that a query's message asks for suggestions and candidates, where it was
    // read through one.
    const NameIndex *forgiving() const
    {
        if constexpr (isExactOnly)
            return nullptr;
        else
            return &m_index;
    }

    const std::shared_ptr<const void> &m_sharedIndex;
    const Lookup &m_index;
    const QLocale &m_locale;
    const ConverterPrivate &m_converter;
    Words m_tokens;
    MatchKind m_last = MatchKind::Exact;
    // Whether names that are known but do not fit may be read ignoring case.
    bool m_isLoose = false;
    QVarLengthArray<Name, mostAmounts> m_sources;
    QVarLengthArray<Name, 4> m_targets;
    // The reading chosen, which parse() hands on at once (a plain pointer: nothing to release
    // on the common path).
    QueryPrivate *m_result = nullptr;
    QExplicitlySharedDataPointer<QueryPrivate> m_failure;
    qint64 m_failureRank = -1;
};

// True where the number that takes length of text ends it, or a name follows ("1/2cup");
// that rest goes into amount.
template<typename Lookup>
bool Parser<Lookup>::withRest(View text, qsizetype length, Amount *amount) const
{
    if (length == text.size())
        return true;
    const View rest = text.mid(length);
    if (startsLikeNumber(rest) || !m_index.canStartName(rest.at(0)))
        return false;
    amount->rest = rest;
    return true;
}

template<typename Lookup>
Amount Parser<Lookup>::amountAt(int token) const
{
    Amount amount;
    const View text = m_tokens.at(token);
    // A name is no number, except for "nan" and "inf": most tokens after the first are names.
    if (text.at(0).isLetter()) {
        const auto lowerAt = [text](int i) { return ushort(text.at(i).unicode() | 0x20); };
        const bool isNanOrInf = text.size() >= 3
            && ((lowerAt(0) == 'n' && lowerAt(1) == 'a' && lowerAt(2) == 'n')
                || (lowerAt(0) == 'i' && lowerAt(1) == 'n' && lowerAt(2) == 'f'));
        if (!isNanOrInf)
            return amount;
    }
    if (readNumber(text, m_locale, &amount.number)) {
        amount.isNumber = true;
        // A mixed number: a whole one, then a fraction without a whole part ("1 1/2", "1 ½").
        if (token + 1 < m_tokens.size()) {
            const View next = m_tokens.at(token + 1);
            const QChar c = next.at(0);
            const bool isFractionNext
                = (c.unicode() >= 0xbc && vulgarFraction(c) != 0) // none is below U+00BC
                || (c.unicode() >= '0' && c.unicode() <= '9' && next.contains(QLatin1Char('/')));
            if (isFractionNext && isWhole(text)) {
                qreal fraction = 0;
                qsizetype length = 0;
                const Fraction read = readFraction(next, &fraction, &length);
                if (read == Fraction::Bad) {
                    amount.isNumber = false;
                    amount.isBad = true;
                    amount.rest = next;
                    return amount;
                }
                if (read == Fraction::Good && withRest(next, length, &amount)) {
                    amount.number += text.at(0) == QLatin1Char('-') ? -fraction : fraction;
                    amount.tokens = 2;
                }
            }
        }
        return amount;
    }
    qreal fraction = 0;
    qsizetype fractionLength = 0;
    switch (readFraction(text, &fraction, &fractionLength)) {
    case Fraction::Good:
        if (withRest(text, fractionLength, &amount)) {
            amount.isNumber = true;
            amount.number = fraction;
            return amount;
        }
        Q_FALLTHROUGH();
    case Fraction::Bad:
        amount.isBad = true;
        amount.rest = text;
        return amount;
    case Fraction::None:
        break;
    }
    {
        qreal feet = 0;
        qreal inches = 0;
        qsizetype feetAt = 0;
        qsizetype inchAt = 0;
        amount.marks = readFeetAndInches(text, &feet, &inches, &feetAt, &inchAt);
    }
    if (amount.marks & BadMarks) {
        amount.marks = 0;
        amount.isBad = true;
        amount.rest = text;
        return amount;
    }
    if (amount.marks && !(amount.marks & Primes)) {
        // No unit is named by ' or ": the marks are feet and inches.
        amount.isNumber = true;
        return amount;
    }
    const qsizetype length = numberPrefixLength(text);
    // Primes are feet and inches where the name they make is no answer ("30\u2032 in cm").
    amount.isNumber = amount.marks != 0;
    if (length == 0) {
        if (!amount.isNumber)
            readLeadingSign(text, &amount);
        return amount;
    }
    const View rest = text.mid(length);
    if (rest.isEmpty() || startsLikeNumber(rest) || !m_index.canStartName(rest.at(0))
        || !readNumber(text.left(length), m_locale, &amount.number))
        return amount;
    amount.isNumber = true;
    amount.rest = rest;
    return amount;
}

// True where token is a separator word that the catalogue of the converter's language adds.
template<typename Lookup>
bool Parser<Lookup>::isTranslatedSeparator(View token) const
{
    const QStringList &translated = m_converter.queryWords().separators;
    return std::any_of(translated.cbegin(), translated.cend(),
                       [token](const QString &word) { return token == word; });
}

// True where the tokens from token on start with the words of phrase, ignoring case.
template<typename Lookup>
bool Parser<Lookup>::spells(const QStringList &phrase, int token) const
{
    if (token + phrase.size() > m_tokens.size())
        return false;
    for (int i = 0; i < phrase.size(); ++i) {
        if (!isWord(m_tokens.at(token + i), phrase.at(i)))
            return false;
    }
    return true;
}

// Drops the question mark that ends the last token, or is it: false where no token is left.
template<typename Lookup>
bool Parser<Lookup>::dropQuestionMark()
{
    View &last = m_tokens.last();
    last.chop(1);
    if (last.isEmpty())
        m_tokens.removeLast();
    return !m_tokens.isEmpty();
}

/*!
    A question ("how many feet in a mile", "how many km is 26.2 miles") is read as the query it
    asks: its amount and unit, then the units asked for as the target ("1 mile in feet"). Where
    the tokens are one, they now hold that query, and its amount is returned; else they stay,
    and first, their first amount, is. An amount without a unit after it is left alone, to be
    refused as one ("how many feet in 2").

    The units asked for end at the first link word that an amount follows, so they may be
    several words, or a link word themselves: "how many fluid ounces in a pint", "how many in
    in a foot".
*/
template<typename Lookup>
Amount Parser<Lookup>::readQuestion(const Amount &first)
{
    const QueryWords &words = m_converter.queryWords();
    const int count = m_tokens.size();
    const auto start
        = std::find_if(words.questionStarts.cbegin(), words.questionStarts.cend(),
                       [this](const QStringList &phrase) { return spells(phrase, 0); });
    if (start == words.questionStarts.cend())
        return first;
    // A typed "into" makes no question: the separator put in is then the only one.
    for (const View word : qAsConst(m_tokens)) {
        if (word == separatorToken)
            return first;
    }
    const int asked = start->size();
    for (int link = asked + 1; link < count; ++link) {
        for (const QStringList &phrase : words.questionLinks) {
            const int at = link + phrase.size();
            if (at >= count || !spells(phrase, link))
                continue;
            const View token = m_tokens.at(at);
            const bool isOne = std::any_of(
                words.ones.cbegin(), words.ones.cend(),
                [token](const QStringList &one) { return isWord(token, one.first()); });
            bool hasUnit = at + 1 < count;
            Amount read;
            if (isOne) {
                read.isNumber = true;
                read.number = 1;
            } else {
                read = amountAt(at);
                if (!read.isNumber && !read.isBad && !startsLikeNumber(token))
                    continue;
                hasUnit = at + read.tokens < count || !read.rest.isNull() || read.marks;
            }
            Words query;
            query.append(isOne ? oneToken : token);
            query.append(m_tokens.constData() + at + 1, count - at - 1);
            if (hasUnit) {
                query.append(separatorToken);
                query.append(m_tokens.constData() + asked, link - asked);
            }
            m_tokens = query;
            // Read from the same tokens, in the same order, the amount stays as it was read.
            return read;
        }
    }
    return first;
}

/*!
    What a failure of a question quotes, where the text holds the separator its reading put in:
    the words typed around it ("how many feet in 1 mile km" fails at "km feet"), or, where it
    begins the text, the separator that ends the amount's part ("how many in in 5 ft in" misses
    a unit after "in"). A typed "into" makes no question, so the one in text is that separator.
*/
template<typename Lookup>
void Parser<Lookup>::questionFailure(Query::Error *error, View *text, QString *typed) const
{
    const auto separator = std::find_if(m_tokens.cbegin(), m_tokens.cend(), [](View token) {
        return token.data() == separatorToken.data();
    });
    if (separator == m_tokens.cend())
        return;
    if (*text == separatorToken || text->startsWith(QLatin1String("into "))) {
        *error = Query::MissingUnit;
        *text = separator == m_tokens.cbegin() ? View() : *(separator - 1);
        return;
    }
    *typed = text->toString().replace(QStringLiteral(" into "), QStringLiteral(" "));
    *text = *typed;
}

/*!
    A currency sign directly before the number ("€10", "$5") is the amount's name, as it is
    directly after it ("10€"). Only a token that starts with no number comes here.
*/
template<typename Lookup>
void Parser<Lookup>::readLeadingSign(View text, Amount *amount) const
{
    if (text.size() < 2 || text.at(0).isLetterOrNumber())
        return;
    const View sign = text.left(1);
    const View number = text.mid(1);
    const ushort digit = number.at(0).unicode();
    if ((digit < '0' || digit > '9') && digit != '.')
        return;
    qreal value = 0;
    if (!readNumber(number, m_locale, &value))
        return;
    const NameHit hit = m_index.find(sign, MatchKind::Normalised);
    if (!(hit.categories & (quint64(1) << CurrencyCategory)))
        return;
    amount->isNumber = true;
    amount->number = value;
    amount->rest = sign;
}

template<typename Lookup>
Query Parser<Lookup>::failure(Query::Error error, View text)
{
    auto *data = new QueryPrivate;
    data->error = error;
    data->errorText = text.toString();
    return QueryPrivate::toQuery(QExplicitlySharedDataPointer<QueryPrivate>(data));
}

template<typename Lookup>
void Parser<Lookup>::fail(Query::Error error, View text, int progress, int targetsRead)
{
    QString typed;
    if (Q_UNLIKELY(text.contains(separatorToken)))
        questionFailure(&error, &text, &typed);
    // The reading that got furthest explains best, counting the targets it read before one
    // failed (a looser reading may know more of them: "in KM, zz9" fails at "zz9", not at
    // "KM"); of equals, the first.
    int priority = 0;
    switch (error) {
    case Query::MissingUnit:
        priority = 1;
        break;
    case Query::AmbiguousUnit:
        priority = 2;
        break;
    case Query::IncompatibleUnits:
        priority = 3;
        break;
    default:
        break;
    }
    const qint64 rank = (qint64(progress) * 4096 + std::min(targetsRead, 4095)) * 4 + priority;
    if (rank <= m_failureRank)
        return;
    m_failureRank = rank;
    m_failure = new QueryPrivate;
    m_failure->error = error;
    m_failure->errorText = text.toString();
    m_failure->index = m_sharedIndex;
    m_failure->forgiving = forgiving();
    if (error == Query::IncompatibleUnits) {
        for (const Name &source : qAsConst(m_sources))
            m_failure->append(m_failure->sources, source.amount, source.hit.first, source.text,
                              source.hit.kind);
        for (const Name &target : qAsConst(m_targets))
            m_failure->append(m_failure->targets, 0, target.hit.first, target.text,
                              target.hit.kind);
    }
}

template<typename Lookup>
Query Parser<Lookup>::parse(const QString &text, bool *needsIndex)
{
    const QChar *const end = text.constData() + text.size();
    for (const QChar *at = text.constData(); at != end;) {
        while (at != end && isSpace(*at))
            ++at;
        const QChar *const begin = at;
        while (at != end && !isSpace(*at))
            ++at;
        if (at != begin)
            m_tokens.append(View(begin, at - begin));
    }
    if (m_tokens.isEmpty())
        return Query();
    // A question mark at the end asks, and means nothing more ("5 km in mi?", "5 km in mi ?").
    if (Q_UNLIKELY(end[-1] == QLatin1Char('?')) && !dropQuestionMark())
        return Query();
    Amount first = amountAt(0);
    if (!first.isNumber && !first.isBad)
        first = readQuestion(first);
    if (!first.isNumber) {
        if (first.isBad)
            return failure(Query::BadNumber, first.rest);
        const View head = m_tokens.at(0);
        return startsLikeNumber(head) ? failure(Query::BadNumber, head) : Query();
    }
    if (m_tokens.size() == first.tokens && first.rest.isNull() && !first.marks)
        return failure(Query::MissingUnit);
    for (const MatchKind last :
         {MatchKind::Normalised, MatchKind::CaseFolded, MatchKind::SpacesRemoved}) {
        m_last = last;
        if (solve(0, first))
            return QueryPrivate::toQuery(std::exchange(m_result, nullptr));
        // Names that are all known but do not fit may fit ignoring case, each in one way:
        // "180c in f" is in degrees Celsius, though "c" is the speed of light. The names stay
        // those found: "1 K W" is a temperature and a power, whatever "kw" would find.
        if (m_failure && m_failure->error == Query::IncompatibleUnits) {
            if constexpr (isExactOnly) {
                *needsIndex = true;
                return Query();
            } else {
                m_isLoose = true;
                if (solve(0, first))
                    return QueryPrivate::toQuery(std::exchange(m_result, nullptr));
            }
            break;
        }
        if constexpr (isExactOnly) {
            *needsIndex = true;
            return Query();
        }
    }
    // Every reading that fails records why.
    Q_ASSERT(m_failure);
    return m_failure ? QueryPrivate::toQuery(std::move(m_failure)) : Query();
}

/*!
    The amount at token, and its name: the whole rest first, then as few words as make a
    name, each followed by the next amount of a sum or by the targets.
*/
template<typename Lookup>
bool Parser<Lookup>::solve(int token, const Amount &amount)
{
    if (amount.marks) {
        // ' and " name no unit: they are feet and inches. Primes also name arc minutes and
        // seconds: their name is read first, and feet and inches only where a name after
        // them decides ("30\u2032" alone stays an angle, "30\u2032 in cm" is a length).
        if (!(amount.marks & Primes))
            return solveMarks(token, amount);
        Amount glued = amount;
        glued.marks = 0;
        if (!glued.rest.isNull() && solve(token, glued))
            return true;
        return token + 1 < m_tokens.size() && solveMarks(token, amount);
    }
    // The name's first word is the rest of a glued amount ("5kJ"), or the next token; the
    // token where the name starts is counted as a glued name's own.
    const bool isGlued = !amount.rest.isNull();
    const int nameStart = token + amount.tokens - (isGlued ? 1 : 0);
    const int available = m_tokens.size() - nameStart;
    if (available == 0) {
        fail(Query::MissingUnit, View(), token + 1);
        return false;
    }
    const View first = isGlued ? amount.rest : m_tokens.at(nameStart);
    const View *more = m_tokens.constData() + nameStart + 1;
    // The whole rest first, where it may be one name, then as few words as make a name.
    const int longest = std::min(available, m_index.mostWords());
    const bool isWholeFirst = available <= longest;
    bool isAnyKnown = false;
    // Asked once, when a name of several words is first tried.
    enum { Unasked, Yes, No } startsLongName = Unasked;
    Joined buffer;
    for (int step = 0; step < longest; ++step) {
        const int k = !isWholeFirst ? step + 1 : step == 0 ? available : step;
        if (k > 1 && startsLongName == Unasked)
            startsLongName = m_index.startsLongName(first, m_last) ? Yes : No;
        if (k > 1 && startsLongName == No)
            continue;
        const View text = joined(first, more, k - 1, buffer);
        const NameHit hit = m_index.find(text, m_last);
        if (hit.isEmpty())
            continue;
        isAnyKnown = true;
        m_sources.append({text, hit, nullptr, amount.number});
        if (solveAfter(nameStart + k))
            return true;
        m_sources.removeLast();
    }
    const auto joinedReading = solveJoined(amount, nameStart);
    if (joinedReading == JoinedReading::Solved)
        return true;
    isAnyKnown = isAnyKnown || joinedReading == JoinedReading::Known;
    if (!isAnyKnown) {
        // No name, nor a name and a target after it, is longer than this window, so a long
        // line costs a few lookups an amount, not one per word.
        const int window = 2 * m_index.mostWords() + 1;
        Words words;
        words.append(first);
        for (int i = nameStart + 1; i < m_tokens.size() && words.size() < window; ++i)
            words.append(m_tokens.at(i));
        diagnose(words, nameStart);
    }
    return false;
}

/*!
    Names of several words that are no name, read with "per" as "/" or with a qualifier
    ("kilometre per hour", "mpg UK"), once every plain reading of the amount has failed.
*/
template<typename Lookup>
typename Parser<Lookup>::JoinedReading Parser<Lookup>::solveJoined(const Amount &amount,
                                                                   int nameStart)
{
    // The words after the amount, as solve() has them.
    const int available = m_tokens.size() - nameStart;
    const View first = !amount.rest.isNull() ? amount.rest : m_tokens.at(nameStart);
    const View *more = m_tokens.constData() + nameStart + 1;
    // A qualifier or "per" adds a word or two to the longest name.
    const int longest = std::min(available, m_index.mostWords() + 2);
    bool isKnown = false;
    Joined buffer;
    for (int k = 2; k <= longest; ++k) {
        const View text = joined(first, more, k - 1, buffer);
        // A name the plain reading knows was read as such.
        if (!m_index.find(text, m_last).isEmpty())
            continue;
        const NameHit hit = findJoined(text);
        if (hit.isEmpty())
            continue;
        isKnown = true;
        m_sources.append({text, hit, nullptr, amount.number});
        if (solveAfter(nameStart + k))
            return JoinedReading::Solved;
        m_sources.removeLast();
    }
    return isKnown ? JoinedReading::Known : JoinedReading::None;
}

/*!
    The units of a text of several words that no lookup finds: with a qualifier first or last
    ("UK mpg", "gallon imperial"), or with one "per" between two names ("miles per gallon").
    Empty where the text is none of these, or where it finds different units.
*/
template<typename Lookup>
NameHit Parser<Lookup>::findJoined(View text, int depth) const
{
    if (depth > 1 || !text.contains(QLatin1Char(' ')))
        return NameHit();
    const qsizetype firstSpace = text.indexOf(QLatin1Char(' '));
    const qsizetype lastSpace = text.lastIndexOf(QLatin1Char(' '));
    const Qualifier before = qualifierOf(text.left(firstSpace));
    if (before != Qualifier::None)
        return findQualified(before, text.mid(firstSpace + 1), depth);
    const Qualifier after = qualifierOf(text.mid(lastSpace + 1));
    if (after != Qualifier::None)
        return findQualified(after, text.left(lastSpace), depth);
    qsizetype per = -1;
    for (qsizetype at = text.indexOf(QLatin1String(" per ")); at >= 0;
         at = text.indexOf(QLatin1String(" per "), at + 1)) {
        // One "per" only: "m per s per s" is no name.
        if (per >= 0)
            return NameHit();
        per = at;
    }
    if (per < 0)
        return NameHit();
    return findPer(text.left(per), text.mid(per + 5), depth);
}

// A side of "per", or the name a qualifier qualifies: a name, or one made of several.
template<typename Lookup>
NameHit Parser<Lookup>::findSide(View text, int depth) const
{
    const NameHit hit = m_index.find(text, m_last);
    return hit.isEmpty() ? findJoined(text, depth + 1) : hit;
}

/*!
    The units that carry the qualifier among those a name finds: those of the names that
    spell the qualifier with that name or with a name of its units ("UK mpg" is "mpg
    (imperial)"), and those of its units whose own names carry it ("US fl oz" is the fluid
    ounce, a US one). Never a unit whose names do not carry it: "UK fl oz" finds no US unit.
*/
template<typename Lookup>
NameHit Parser<Lookup>::findQualified(Qualifier qualifier, View base, int depth) const
{
    OneHit found;
    const auto spell = [this, qualifier, &found](View view) {
        const QString name = view.toString();
        for (const char *const *at = spellingsOf(qualifier); *at; ++at) {
            const QLatin1String spelling(*at);
            found.take(find(spelling + QLatin1Char(' ') + name));
            found.take(find(name + QLatin1Char(' ') + spelling));
            found.take(find(name + QLatin1String(" (") + spelling + QLatin1Char(')')));
        }
    };
    spell(base);
    const NameHit hit = findSide(base, depth);
    for (int i = 0; i < hit.count && i < 4 && !found.isAmbiguous(); ++i) {
        const Unit &unit = hit.first[i];
        if (carries(unit, qualifier)) {
            const int id = hit.categoryIds[i];
            const quint64 bit = id >= 0 && id < 64 ? quint64(1) << id : 0;
            found.take(NameHit {hit.kind, hit.first + i, hit.categoryIds + i, bit, 1});
        }
        for (const QString &name : namesOf(unit))
            spell(name);
    }
    return found.hit();
}

/*!
    "X per Y": the unit named by a name of X's unit and one of Y's, joined by "per" or "/"
    ("kilometre per hour" is "km/h", "miles per gallon" "miles per US gallon").
*/
template<typename Lookup>
NameHit Parser<Lookup>::findPer(View left, View right, int depth) const
{
    const NameHit numerator = findSide(left, depth);
    if (numerator.isEmpty())
        return NameHit();
    const NameHit denominator = findSide(right, depth);
    OneHit found;
    for (int i = 0; i < numerator.count && i < 3; ++i) {
        const QVarLengthArray<QString, 16> above = namesOf(numerator.first[i]);
        for (int j = 0; j < denominator.count && j < 3; ++j) {
            const QVarLengthArray<QString, 16> below = namesOf(denominator.first[j]);
            for (const QString &top : above) {
                for (const QString &bottom : below) {
                    found.take(find(top + QLatin1String(" per ") + bottom));
                    found.take(find(top + QLatin1Char('/') + bottom));
                    if (found.isAmbiguous())
                        return NameHit();
                }
            }
        }
    }
    return found.hit();
}

/*!
    After the names of the amounts up to next: the next amount of a sum, or the targets.
*/
template<typename Lookup>
bool Parser<Lookup>::solveAfter(int next)
{
    if (next == m_tokens.size())
        return finish();
    const Amount following = amountAt(next);
    if (following.isBad) {
        fail(Query::BadNumber, following.rest, next);
        return false;
    }
    if (following.isNumber && m_sources.size() < mostAmounts)
        return solve(next, following);
    return solveTargets(next);
}

/*!
    Feet and inches written with marks at token, as the sum of a number of feet and one of
    inches ("5'10\"" is "5 ft 10 in").
*/
template<typename Lookup>
bool Parser<Lookup>::solveMarks(int token, const Amount &amount)
{
    if (m_sources.size() + 2 > mostAmounts)
        return false;
    const int before = m_sources.size();
    // Read again here, so that an amount stays small on the common path.
    const View text = m_tokens.at(token);
    qreal feet = 0;
    qreal inches = 0;
    qsizetype feetAt = 0;
    qsizetype inchAt = 0;
    readFeetAndInches(text, &feet, &inches, &feetAt, &inchAt);
    if (amount.marks & Feet) {
        const NameHit hit = m_index.find(QStringView(u"ft"), MatchKind::Exact);
        if (hit.isEmpty())
            return false;
        m_sources.append({text.mid(feetAt, 1), hit, nullptr, feet});
    }
    if (amount.marks & Inches) {
        const NameHit hit = m_index.find(QStringView(u"in"), MatchKind::Exact);
        if (!hit.isEmpty())
            m_sources.append({text.mid(inchAt, 1), hit, nullptr, inches});
    }
    const bool isDone = m_sources.size() > before
        && m_sources.size()
            == before + ((amount.marks & Feet) ? 1 : 0) + ((amount.marks & Inches) ? 1 : 0)
        && solveAfter(token + 1);
    if (!isDone)
        m_sources.resize(before);
    return isDone;
}

/*!
    The targets from token on: a separator word is taken as such first, then as the start of
    the target ("5 in in cm"); alone at the end, it is the target ("5 m in").
*/
template<typename Lookup>
bool Parser<Lookup>::solveTargets(int token)
{
    const int count = m_tokens.size();
    const bool separated = isSeparator(m_tokens.at(token));
    const bool isSeparatorSkipped = separated && token + 1 < count;
    Joined buffer;
    for (int begin = isSeparatorSkipped ? token + 1 : token; begin >= token; --begin) {
        const View text = joined(m_tokens.cbegin() + begin, m_tokens.cend(), buffer);
        if (!m_targets.isEmpty())
            m_targets.clear();
        bool isKnown = true;
        for (qsizetype from = 0; from <= text.size() && isKnown;) {
            // The words are joined by spaces alone: no other white space is left to trim.
            qsizetype to = from;
            while (to < text.size() && text.at(to) != QLatin1Char(','))
                ++to;
            qsizetype nameBegin = from;
            qsizetype nameEnd = to;
            while (nameBegin < nameEnd && text.at(nameBegin) == QLatin1Char(' '))
                ++nameBegin;
            while (nameEnd > nameBegin && text.at(nameEnd - 1) == QLatin1Char(' '))
                --nameEnd;
            const View name = text.mid(nameBegin, nameEnd - nameBegin);
            from = to + 1;
            if (name.isEmpty()) {
                fail(Query::MissingUnit, QStringView(u","), begin, m_targets.size());
                isKnown = false;
                break;
            }
            NameHit hit = m_index.find(name, m_last);
            if (hit.isEmpty())
                hit = findJoined(name);
            if (hit.isEmpty()) {
                if (separated && begin == token && count == token + 1)
                    fail(Query::MissingUnit, m_tokens.at(token), begin);
                else
                    fail(Query::UnknownUnit, name, begin, m_targets.size());
                isKnown = false;
                break;
            }
            m_targets.append({name, hit, nullptr, 0});
        }
        if (isKnown && finish())
            return true;
    }
    if (!m_targets.isEmpty())
        m_targets.clear();
    return false;
}

/*!
    Every name is known: they must share a category. Where one category knows them all, it
    decides ("ms" with "km/h" is a speed). Where several do, the query is of the one its names
    resolve to, as Converter::match() reads each on its own ("1 ms ms" is a time); names that
    resolve to none of them, or to different ones, leave it ambiguous. A name found only
    ignoring case must find one unit of that category.
*/
template<typename Lookup>
bool Parser<Lookup>::finish()
{
    quint64 shared = ~quint64(0);
    View misfit;
    bool isFit = true;
    const auto narrow = [&shared, &misfit, &isFit](const Name &name) {
        const quint64 mask = name.hit.categories;
        if ((shared & mask) == 0 && isFit) {
            misfit = name.text;
            isFit = false;
        }
        shared &= mask;
    };
    for (const Name &source : qAsConst(m_sources))
        narrow(source);
    for (const Name &target : qAsConst(m_targets))
        narrow(target);
    if (shared == 0) {
        if constexpr (!isExactOnly) {
            if (m_isLoose)
                return finishLoosely();
        }
        fail(Query::IncompatibleUnits, misfit, m_tokens.size());
        return false;
    }
    int category = qCountTrailingZeroBits(shared);
    if ((shared & (shared - 1)) != 0) {
        // An exact or normalised name resolves to its first unit's category, as match() has
        // it; a name found ignoring case resolves to none.
        int resolved = -1;
        bool isAgreed = true;
        const auto resolve = [shared, &resolved, &isAgreed](const Name &name) {
            if (name.hit.kind != MatchKind::Exact && name.hit.kind != MatchKind::Normalised)
                return;
            const int id = name.hit.categoryIds[0];
            if (id < 0 || id >= 64 || !(shared >> id & 1))
                return;
            if (resolved >= 0 && resolved != id)
                isAgreed = false;
            resolved = id;
        };
        for (const Name &source : qAsConst(m_sources))
            resolve(source);
        for (const Name &target : qAsConst(m_targets))
            resolve(target);
        if (resolved < 0 || !isAgreed) {
            fail(Query::AmbiguousUnit, m_sources.first().text, m_tokens.size());
            return false;
        }
        category = resolved;
    }

    // The unit of each name in that category, or null where it is ambiguous.
    const auto unitOf = [category, shared](const Name &name) -> const Unit * {
        const Unit *unit = nullptr;
        int found = 0;
        const bool isLoose
            = name.hit.kind == MatchKind::CaseFolded || name.hit.kind == MatchKind::SpacesRemoved;
        for (int i = 0; i < name.hit.count; ++i) {
            const int id = name.hit.categoryIds[i];
            if (id == category) {
                if (found++ == 0)
                    unit = name.hit.first + i;
            } else if (isLoose && id >= 0 && id < 64 && (shared >> id & 1)) {
                ++found;
            }
        }
        return found == 1 ? unit : nullptr;
    };
    for (Name &name : m_sources) {
        name.unit = unitOf(name);
        if (!name.unit) {
            fail(Query::AmbiguousUnit, name.text, m_tokens.size());
            return false;
        }
    }
    for (Name &name : m_targets) {
        name.unit = unitOf(name);
        if (!name.unit) {
            fail(Query::AmbiguousUnit, name.text, m_tokens.size());
            return false;
        }
    }
    return answer(category);
}

namespace {

// The number of units of hit in the category of that id, and the first of them.
int unitsIn(const NameHit &hit, int id, const Unit **unit)
{
    int count = 0;
    for (int i = 0; i < hit.count; ++i) {
        if (hit.categoryIds[i] == id && count++ == 0)
            *unit = hit.first + i;
    }
    return count;
}

} // namespace

/*!
    The names are known but share no category: each may also be read ignoring its case and
    spaces, as Converter::match() reads a name it does not know ("c" is also "C"). A category
    fits where every name is in it exactly, or else in one way ignoring case; where one
    category fits, the query is of it ("180c in f" is 180 degrees Celsius); where several do,
    or a name is in one in several ways, the query is ambiguous ("1 c in C").
*/
template<typename Lookup>
bool Parser<Lookup>::finishLoosely()
{
    const int sourceCount = m_sources.size();
    const int count = sourceCount + m_targets.size();
    const auto nameAt = [this, sourceCount](int i) -> Name & {
        return i < sourceCount ? m_sources[i] : m_targets[i - sourceCount];
    };
    QVarLengthArray<NameHit, mostAmounts + 4> loose(count);
    quint64 shared = ~quint64(0);
    for (int i = 0; i < count; ++i) {
        const Name &name = nameAt(i);
        if (name.hit.kind == MatchKind::Exact || name.hit.kind == MatchKind::Normalised)
            loose[i] = m_index.findFrom(name.text, MatchKind::CaseFolded, MatchKind::SpacesRemoved);
        shared &= name.hit.categories | loose[i].categories;
    }
    // How many units name i may be in the category of that id.
    const auto waysIn = [&nameAt, &loose](int i, int id, const Unit **unit) {
        const int own = unitsIn(nameAt(i).hit, id, unit);
        return own > 0 ? own : unitsIn(loose[i], id, unit);
    };
    // The categories that fit, and the readings: in each, the product of each name's ways.
    quint64 fitting = 0;
    int readings = 0;
    for (quint64 left = shared; left != 0; left &= left - 1) {
        const int id = qCountTrailingZeroBits(left);
        int ways = 1;
        const Unit *unit = nullptr;
        for (int i = 0; i < count && ways > 0; ++i)
            ways = std::min(2, ways * waysIn(i, id, &unit));
        if (ways > 0) {
            fitting |= quint64(1) << id;
            readings += ways;
        }
    }
    // None: the exact names' misfit stands.
    if (readings == 0)
        return false;
    if (readings > 1) {
        // The first such reading explains why the query has no answer, whatever fails later.
        if (m_failure->error != Query::AmbiguousUnit) {
            m_failure = ambiguity(loose.constData(), fitting);
            m_failureRank = std::numeric_limits<qint64>::max();
        }
        return false;
    }
    const int category = qCountTrailingZeroBits(fitting);
    for (int i = 0; i < count; ++i) {
        Name &name = nameAt(i);
        if (unitsIn(name.hit, category, &name.unit) == 0) {
            unitsIn(loose[i], category, &name.unit);
            name.hit = loose[i];
        }
    }
    return answer(category);
}

/*!
    Why names that fit several categories ignoring case are ambiguous: the first name read
    ignoring case in one of them, and what it is in each.
*/
template<typename Lookup>
QExplicitlySharedDataPointer<QueryPrivate> Parser<Lookup>::ambiguity(const NameHit *loose,
                                                                     quint64 fitting)
{
    const int sourceCount = m_sources.size();
    const int count = sourceCount + m_targets.size();
    int named = 0;
    const NameHit *hit = nullptr;
    for (; named < count; ++named) {
        const NameHit &own
            = named < sourceCount ? m_sources[named].hit : m_targets[named - sourceCount].hit;
        const bool isOwnLoose
            = own.kind == MatchKind::CaseFolded || own.kind == MatchKind::SpacesRemoved;
        if (isOwnLoose || (loose[named].categories & fitting & ~own.categories) != 0) {
            hit = &own;
            break;
        }
    }
    QExplicitlySharedDataPointer<QueryPrivate> data(new QueryPrivate);
    data->error = Query::AmbiguousUnit;
    data->index = m_sharedIndex;
    data->forgiving = forgiving();
    if (!hit)
        return data;
    data->errorText
        = (named < sourceCount ? m_sources[named].text : m_targets[named - sourceCount].text)
              .toString();
    for (quint64 left = fitting; left != 0; left &= left - 1) {
        const int id = qCountTrailingZeroBits(left);
        const Unit *unit = nullptr;
        const NameHit &in = unitsIn(*hit, id, &unit) > 0 ? *hit : loose[named];
        for (int i = 0; i < in.count; ++i) {
            if (in.categoryIds[i] == id && data->candidateCount < QueryPrivate::mostCandidates)
                data->candidates[data->candidateCount++] = in.first + i;
        }
    }
    return data;
}

// The query of the names read, each with its unit in the category of that id.
template<typename Lookup>
[[gnu::flatten]] Q_ALWAYS_INLINE bool Parser<Lookup>::answer(int category)
{
    if (category == CurrencyCategory && !readSigns())
        return false;

    auto *result = new QueryPrivate(m_sharedIndex);
    result->error = Query::NoError;
    result->forgiving = forgiving();
    result->category = m_index.category(category);
    for (const Name &source : qAsConst(m_sources))
        result->append(result->sources, source.amount, source.unit, source.text, source.hit.kind);
    for (const Name &target : qAsConst(m_targets))
        result->append(result->targets, 0, target.unit, target.text, target.hit.kind);
    // The sum and the results, or why there are none: the reading stands either way.
    result->evaluate();
    m_result = result;
    return true;
}

/*!
    "$" and "¥" are the signs of several currencies: each is the currency of the locale given
    where that locale writes its own currency with it ("$" is the Australian dollar in en_AU,
    "¥" the yuan in zh_CN), and ambiguous elsewhere. Every other sign names one currency.
*/
template<typename Lookup>
bool Parser<Lookup>::readSigns()
{
    const auto read = [this](Name &name) {
        if (!Currency::sharedSignCodes(name.text))
            return true;
        const char *const code = Currency::localSignCode(name.text, m_locale);
        const NameHit hit
            = code ? m_index.find(QString::fromLatin1(code), MatchKind::Exact) : NameHit();
        for (int i = 0; i < hit.count; ++i) {
            if (hit.categoryIds[i] == CurrencyCategory) {
                name.unit = hit.first + i;
                return true;
            }
        }
        fail(Query::AmbiguousUnit, name.text, m_tokens.size());
        return false;
    };
    for (Name &name : m_sources) {
        if (!read(name))
            return false;
    }
    for (Name &name : m_targets) {
        if (!read(name))
            return false;
    }
    return true;
}

/*!
    No name after an amount is known: the unknown one is the words before a known target,
    or before the first separator word, or all of them.
*/
template<typename Lookup>
void Parser<Lookup>::diagnose(const Words &words, int progress)
{
    const int count = words.size();
    Joined buffer;
    Joined unknown;
    for (int i = 1; i < count; ++i) {
        const int begin = isSeparator(words.at(i)) && i + 1 < count ? i + 1 : i;
        if (count - begin > m_index.mostWords())
            continue;
        const View target = joined(words.cbegin() + begin, words.cend(), buffer);
        if (!m_index.find(target, m_last).isEmpty() || !findJoined(target).isEmpty()) {
            fail(Query::UnknownUnit, joined(words.cbegin(), words.cbegin() + i, unknown), progress);
            return;
        }
    }
    for (int i = 1; i < count; ++i) {
        if (isSeparator(words.at(i))) {
            fail(Query::UnknownUnit, joined(words.cbegin(), words.cbegin() + i, unknown), progress);
            return;
        }
    }
    fail(Query::UnknownUnit, joined(words.cbegin(), words.cend(), unknown), progress);
}

} // namespace

Query Converter::parse(const QString &text, const QLocale &locale) const
{
    const ConverterPrivate *const data = d.constData();
    if (data->hasGeneratedNames()) {
        // Exact names need neither the name index nor any category but their units' own.
        bool needsIndex = false;
        Parser<ConverterCategories> exact(*data->m_categories, data->m_categoriesKeeper, locale,
                                          *data);
        Query query = exact.parse(text, &needsIndex);
        if (!needsIndex)
            return query;
    }
    const std::shared_ptr<const void> keeper = data->sharedNameIndex();
    Parser<NameIndex> parser(*data->sharedNameIndex(), keeper, locale, *data);
    return parser.parse(text);
}

} // namespace Quantaro
