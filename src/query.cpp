#include "query.h"
#include "query_p.h"

#include "converter_p.h"
#include "unitcategory.h"

namespace Quantaro {

Query::Query()
    : d(QueryPrivate::empty())
{ }

Query::Query(const Query &other) = default;

Query::Query(Query &&other) noexcept
    : d(other.d)
{ }

Query::~Query() = default;

Query &Query::operator=(const Query &other) = default;

Query &Query::operator=(Query &&other) noexcept
{
    d.swap(other.d);
    return *this;
}

bool Query::isValid() const
{
    return d->error == NoError;
}

Query::Error Query::error() const
{
    return d->error;
}

QString Query::errorText() const
{
    return d->errorText;
}

QList<qreal> Query::amounts() const
{
    QList<qreal> result;
    result.reserve(d->sources.size());
    for (const QueryPart &part : d->sources)
        result.append(part.amount);
    return result;
}

QStringList Query::sourceNames() const
{
    return d->namesOf(d->sources);
}

QList<Unit> Query::sourceUnits() const
{
    return QueryPrivate::unitsOf(d->sources);
}

QStringList Query::targetNames() const
{
    return d->namesOf(d->targets);
}

QList<Unit> Query::targetUnits() const
{
    return QueryPrivate::unitsOf(d->targets);
}

Value Query::value() const
{
    if (!isValid() || d->sources.isEmpty() || !d->category)
        return Value();
    const Unit &first = *d->sources.first().unit;
    qreal sum = d->sources.first().amount;
    for (int i = 1; i < d->sources.size(); ++i) {
        const QueryPart &part = d->sources.at(i);
        const Value converted
            = mutableCategory(*d->category).convert(Value(part.amount, *part.unit), first);
        if (!converted.isValid())
            return Value();
        sum += converted.number();
    }
    return Value(sum, first);
}

Value Query::result(int index) const
{
    if (index < 0 || index >= d->targets.size())
        return Value();
    const Value amount = value();
    if (!amount.isValid())
        return Value();
    return mutableCategory(*d->category).convert(amount, *d->targets.at(index).unit);
}

QList<Value> Query::results() const
{
    QList<Value> results;
    if (d->targets.isEmpty())
        return results;
    const Value amount = value();
    if (!amount.isValid())
        return results;
    results.reserve(d->targets.size());
    for (const QueryPart &target : d->targets)
        results.append(mutableCategory(*d->category).convert(amount, *target.unit));
    return results;
}

} // namespace Quantaro
