// internal to quantaro, not installed, may change at any time
#ifndef QUANTARO_QUERY_P_H
#define QUANTARO_QUERY_P_H

#include "query.h"

#include "blockcache_p.h"
#include "nameindex_p.h"

#include <QAtomicPointer>
#include <QSharedData>
#include <QStringList>
#include <QStringView>
#include <QVarLengthArray>

#include <algorithm>
#include <memory>

namespace Quantaro {

// One amount and its unit, or one target unit, of a parsed query; the name is in the query's
// names, the unit in the name index that the query keeps, and kind is how the name was read.
struct QueryPart
{
    qreal amount;
    const Unit *unit;
    int nameOffset;
    int nameLength;
    MatchKind kind;
};

} // namespace Quantaro

Q_DECLARE_TYPEINFO(Quantaro::QueryPart, Q_PRIMITIVE_TYPE);

namespace Quantaro {

class QueryPrivate final : public QSharedData
{
public:
    // A query is parsed, read and dropped: its block comes from the thread's cache.
    static void *operator new(std::size_t size) { return allocateBlock(BlockKind::Query, size); }
    static void operator delete(void *block) noexcept { releaseBlock(BlockKind::Query, block); }

    using Parts = QVarLengthArray<QueryPart, 2>;

    // The data of every query of an empty text; never destroyed, as queries may outlive
    // static destructors.
    static QueryPrivate *empty()
    {
        static QueryPrivate *const data = [] {
            auto *empty = new QueryPrivate;
            empty->ref.ref();
            return empty;
        }();
        return data;
    }

    // The query of data, which nothing shares yet.
    static Query toQuery(QueryPrivate *data) { return Query(data); }
    static Query toQuery(QExplicitlySharedDataPointer<QueryPrivate> data)
    {
        Query query;
        query.d.swap(data);
        return query;
    }

    // unit is one of the index's.
    Q_ALWAYS_INLINE void append(Parts &parts, qreal amount, const Unit *unit, QStringView name,
                                MatchKind kind)
    {
        const int length = int(name.size());
        parts.append(QueryPart {amount, unit, namesSize, length, kind});
        // The names of most queries fit the buffer, which is copied into without a call.
        if (Q_LIKELY(longNames.isNull() && namesSize + length <= nameBufferSize)) {
            std::copy_n(reinterpret_cast<const char16_t *>(name.utf16()), length,
                        nameBuffer + namesSize);
        } else {
            if (longNames.isNull())
                longNames = QString(reinterpret_cast<const QChar *>(nameBuffer), namesSize);
            longNames.append(name);
        }
        namesSize += length;
    }

    // The names as typed, one after another.
    [[nodiscard]] const char16_t *names() const
    {
        return longNames.isNull() ? nameBuffer
                                  : reinterpret_cast<const char16_t *>(longNames.utf16());
    }

    QStringList namesOf(const Parts &parts) const
    {
        QStringList result;
        result.reserve(parts.size());
        for (const QueryPart &part : parts) {
            result.append(QString(reinterpret_cast<const QChar *>(names()) + part.nameOffset,
                                  part.nameLength));
        }
        return result;
    }

    static QList<MatchKind> kindsOf(const Parts &parts)
    {
        QList<MatchKind> result;
        result.reserve(parts.size());
        for (const QueryPart &part : parts)
            result.append(part.kind);
        return result;
    }

    static QList<Unit> unitsOf(const Parts &parts)
    {
        QList<Unit> result;
        result.reserve(parts.size());
        for (const QueryPart &part : parts)
            result.append(*part.unit);
        return result;
    }

    Q_ALWAYS_INLINE QueryPrivate() { }
    // A query read through index, which keeps its units alive.
    Q_ALWAYS_INLINE explicit QueryPrivate(const std::shared_ptr<const void> &index)
        : index(index)
    { }
    QueryPrivate(const QueryPrivate &) = delete;
    QueryPrivate &operator=(const QueryPrivate &) = delete;
    // Out of line, so that handing a query's data on inlines no destruction.
    ~QueryPrivate();

    // The name of the part as typed, a view of names.
    [[nodiscard]] QStringView nameOf(const QueryPart &part) const
    {
        return QStringView(names() + part.nameOffset, part.nameLength);
    }

    // Adds the amounts up and converts them into each target, once: the values, the sum and
    // the results, and the error found on the way (a missing rate, an overflow, a point below
    // absolute zero), which leaves the query valid. Needs the parts and the category.
    void evaluate();
    // The message of errorString().
    [[nodiscard]] QString describe() const;
    // Each amount in its unit, made on the first call and kept.
    [[nodiscard]] QList<Value> sourceValues() const;

    Query::Error error = Query::MissingNumber;
    QString errorText;
    Parts sources;
    Parts targets;
    // The names of the parts: in the buffer while they fit, else in longNames.
    static constexpr int nameBufferSize = 32;
    char16_t nameBuffer[nameBufferSize];
    int namesSize = 0;
    QString longNames;
    // Holds the units and the category that the parts point to.
    std::shared_ptr<const void> index;
    // The converter's name index where the query was read through it (every name that no
    // exact step finds is), for the suggestions and candidates of its message; index keeps
    // it alive. Null for a query read from the exact names alone.
    const NameIndex *forgiving = nullptr;
    // The category of a valid query's units, as the converter that parsed it has it: its
    // rate table converts them. Null for an invalid query.
    const UnitCategory *category = nullptr;
    // What evaluate() found: the sum of the amounts in the first source unit, and its
    // conversions. The sum is kept as a number, and value() makes it a value: a query read
    // for its results allocates none for the sum. Most queries have one target: no
    // allocation for the results.
    qreal sum = 0;
    bool hasSum = false;
    QVarLengthArray<Value, 2> results;
    // The part that a valid query's error names: the target that has no rate or overflows,
    // or the amount whose currency the first one cannot be added to.
    int failedAt = -1;
    bool isTargetFailed = false;
    // The units an AmbiguousUnit's name reads as where each makes the query one quantity,
    // the first few of them, with their count; where there are none, its message asks the
    // index.
    static constexpr int mostCandidates = 6;
    const Unit *candidates[mostCandidates];
    int candidateCount = 0;
    // errorString() and sourceValues(), each made on its first call by whichever thread gets
    // there first; a program that only reads the results makes neither.
    mutable QAtomicPointer<QString> message;
    mutable QAtomicPointer<QList<Value>> sourceList;
};

} // namespace Quantaro

#endif // QUANTARO_QUERY_P_H
