// internal to quantaro, not installed, may change at any time
#ifndef QUANTARO_NAMEINDEX_P_H
#define QUANTARO_NAMEINDEX_P_H

#include "converter.h"
#include "query.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>

#include <vector>

namespace Quantaro {

/*!
    Every name of every category of one converter, for the lookups that forgive what people
    type, and for suggestions and completion. Built once, then only read.
*/
class NameIndex
{
public:
    explicit NameIndex(const Converter &converter);

    struct Hit
    {
        MatchKind kind = MatchKind::NoMatch;
        // In the order of resolution, one per category.
        QVector<Unit> units;
    };
    // The units of the first step that finds any; exact names resolve as Converter::unit().
    // Steps after last are not tried.
    [[nodiscard]] Hit find(const QString &text, MatchKind last = MatchKind::SpacesRemoved) const;
    [[nodiscard]] QStringList suggestions(const QString &text, int count) const;
    [[nodiscard]] QStringList completions(const QString &prefix, int count) const;
    // Whether a name may start with c: a number glued to anything else is a bad number.
    [[nodiscard]] bool canStartName(QChar c) const;
    // No name has more words than this.
    [[nodiscard]] int mostWords() const { return m_mostWords; }

    // NFKC-normalised and case-folded; ASCII takes a short way.
    [[nodiscard]] static QString folded(const QString &text);

private:
    struct Name
    {
        QString text;
        // Offset and length of the folded form in m_foldedChars.
        int offset;
        int length;
        // A hash of the characters of the folded form, one bit each: a cheap bound on the
        // edit distance.
        quint64 characters;
    };

    void add(QHash<QString, QVector<Unit>> &map, const QString &key, const Unit &unit);

    QHash<QString, QVector<Unit>> m_exact;
    QHash<QString, QVector<Unit>> m_normalised;
    QHash<QString, QVector<Unit>> m_folded;
    QHash<QString, QVector<Unit>> m_spaceless;
    // Every name once, most common units first, then shorter names, then by category and
    // alphabetically: the order of suggestions of one distance, and of completions.
    std::vector<Name> m_names;
    std::vector<char16_t> m_foldedChars;
    // The names whose folded form starts with a folded prefix of one or two characters, in
    // the order of m_names.
    QHash<QString, std::vector<int>> m_namesByPrefix;
    QString m_starts;
    int m_mostWords = 1;
};

} // namespace Quantaro

#endif // QUANTARO_NAMEINDEX_P_H
