#ifndef QUANTARO_QUERY_H
#define QUANTARO_QUERY_H

#include "converter.h"
#include "unitcategory.h"

#include <QHash>
#include <QList>
#include <QLocale>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QStringRef>
#include <QVarLengthArray>

namespace Quantaro::Tool {

// Every text the tool echoes back to the user goes through these: control characters, an
// escape sequence among them, are replaced and long texts are shortened, so a pasted
// paragraph or a hostile argument does not come back whole, nor reach the terminal raw.
[[nodiscard]] QString printable(const QString &text);
// The same, between single quotes.
[[nodiscard]] QString quoted(const QString &text);

// One query answered: an error, or the amount asked about and what it converts to.
struct Answer
{
    [[nodiscard]] bool isError() const { return !error.isEmpty(); }

    QString error;
    QString source;
    // One result for "5 kJ in kcal"; one per most common unit of the category for "5 kJ".
    QStringList results;
    bool hasTarget = false;
};

// How amounts are rendered: the long formats or the symbols, and the result's digits.
struct AnswerFormat
{
    bool isLong = false;
    int precision = -1;
};

// Answers queries such as "5 kJ in kcal", "100 km/h to mph", "5kJ kcal" or "5 kJ" against
// one converter. Built once and reused: every query only reads it.
class Query
{
public:
    Query(const Converter &converter, const AnswerFormat &format);

    [[nodiscard]] Answer answer(const QString &text) const;

private:
    using Tokens = QVarLengthArray<QStringRef, 16>;

    [[nodiscard]] bool parseNumber(const QStringRef &text, qreal *number) const;
    [[nodiscard]] QString name(const Tokens &tokens, int begin, int end) const;
    [[nodiscard]] bool isSeparator(const QStringRef &token) const;
    [[nodiscard]] quint32 categoriesKnowing(const QString &name) const;
    // The category is taken by value: converting is not const on the handle.
    [[nodiscard]] Answer convert(qreal number, UnitCategory category, const QString &source,
                                 const QString &target) const;
    [[nodiscard]] Answer listCommonUnits(qreal number, const QString &source) const;
    [[nodiscard]] Answer diagnose(const Tokens &tokens) const;
    [[nodiscard]] QString unknownUnit(const QString &name) const;
    [[nodiscard]] QString render(const Value &value, int precision) const;

    Converter m_converter;
    AnswerFormat m_format;
    // In CategoryId order, taken once: the first category that knows both names wins.
    QList<UnitCategory> m_categories;
    // Every synonym to the categories that know it, bit i standing for m_categories[i]: two
    // hash lookups find the first category that knows both names of a split.
    QHash<QString, quint32> m_categoriesBySynonym;
    // The first character of every synonym: a number glued to anything else is a bad number
    // ("0x1p3", "1e308*10"), not a number and a unit.
    QSet<QChar> m_synonymStarts;
    // Every synonym once, in alphabetical order, and case-folded: built on the first unknown
    // unit, since most queries never need them. The tool is single-threaded.
    mutable QStringList m_synonyms;
    mutable QStringList m_foldedSynonyms;
    // No unit name has more words than this, so longer runs of tokens are not looked up.
    int m_maxWords = 1;
    QLocale m_cLocale;
    QLocale m_userLocale;
    QRegularExpression m_numberPrefix;
};

} // namespace Quantaro::Tool

#endif // QUANTARO_QUERY_H
