#ifndef QUANTARO_TOOL_ANSWER_H
#define QUANTARO_TOOL_ANSWER_H

#include "converter.h"
#include "query.h"

#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <QVarLengthArray>

#include <vector>

namespace Quantaro::Tool {

// Every text the tool echoes back to the user goes through these, as the library's messages
// quote what was typed (Query::printable()): a pasted paragraph or a hostile argument does not
// come back whole, nor reach the terminal raw, nor reorder the rest of the line.
[[nodiscard]] QString printable(const QString &text);
// The same, between the language's quotation marks.
[[nodiscard]] QString quoted(const QString &text);

// One query answered: an error, or the amount asked about and what it converts to.
struct Answer
{
    [[nodiscard]] bool isError() const { return !error.isEmpty(); }

    QString error;
    QString source;
    // One result per target of "1 mi in km, m"; one per most common unit of the category for
    // "5 kJ". Most queries have one target: no list to allocate.
    QVarLengthArray<QString, 4> results;
    bool hasTarget = false;
};

// How amounts are rendered: the long formats or the symbols, and the result's digits.
struct AnswerFormat
{
    bool isLong = false;
    int precision = -1;
};

// Answers queries such as "5 kJ in kcal", "100 km/h to mph", "5 ft 3 in in cm" or "5 kJ"
// against one converter. The library parses each, converts it and says what is wrong with
// it; the tool renders what the query holds, and lists the common units of a query without
// a target. Built once and reused: every query only reads it.
class Answerer
{
public:
    Answerer(const Converter &converter, const AnswerFormat &format);

    [[nodiscard]] Answer answer(const QString &text) const;

private:
    [[nodiscard]] Answer listCommonUnits(const Query &query) const;
    [[nodiscard]] QString source(const Query &query) const;
    [[nodiscard]] QString render(const Value &value, int precision, char format = 'g') const;
    [[nodiscard]] bool isSurprising(const Query &query, bool isTarget, int index,
                                    const Unit &unit) const;
    [[nodiscard]] bool findCapitalsOfAnother(const Unit &unit, int id) const;
    [[nodiscard]] QString named(const QString &rendered, const Unit &unit) const;

    Converter m_converter;
    AnswerFormat m_format;
    QLocale m_userLocale;
    // Whether each unit, by id, has a name that findCapitalsOfAnother() looks for.
    enum Capitals : signed char { Unknown, Has, HasNot };
    mutable std::vector<Capitals> m_capitalsOfAnother;
};

// The names that complete prefix, for the shell: unit names, or, with a number in front
// ("5kc"), the same number glued to each unit name that completes the rest ("5kcal").
[[nodiscard]] QStringList unitCompletions(const Converter &converter, const QString &prefix,
                                          const QLocale &locale);
// The category names that start with prefix, ignoring case, in the converter's order.
[[nodiscard]] QStringList categoryCompletions(const Converter &converter, const QString &prefix);

} // namespace Quantaro::Tool

#endif // QUANTARO_TOOL_ANSWER_H
