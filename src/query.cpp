#include "query.h"
#include "query_p.h"

#include "converter_p.h"
#include "currency.h"
#include "currency_p.h"
#include "message_p.h"
#include "numbertext_p.h"
#include "translatabletext_p.h"
#include "unit_p.h"
#include "unitcategory.h"
#include "unitcategory_p.h"

#include <QLocale>

#include <cmath>
#include <optional>
#include <typeinfo>

namespace Quantaro {

namespace {

/*!
    The scales' offsets are decimals that binary arithmetic rounds: absolute zero typed in
    degrees Delisle, Newton or Réaumur comes out some 6e-14 K below zero. A nanokelvin is far
    above that rounding and far below anything a thermometer tells.
*/
constexpr qreal kelvinRounding = 1e-9;

/*!
    A result that the arithmetic could not hold: finite amounts whose sum or conversion
    overflows ("1e308 km in mm", or through the default unit, "1e300 Ym in Ym"). A sum of
    zero is left alone: the reciprocal units and the levels have a pole there, and infinity
    is their answer by rule (0 l/100 km is infinitely many mpg, 0 W is -inf dBm). So is a
    NaN from a finite, nonzero sum: a negative power has no level, a negative wind speed no
    Beaufort number.
*/
bool isOutOfRange(const QueryPrivate::Parts &sources, qreal sum, qreal result)
{
    // Finite in and out, as nearly every answer is: no need to look at the amounts.
    if (std::isfinite(sum) && !std::isinf(result))
        return false;
    for (const QueryPart &part : sources) {
        if (!std::isfinite(part.amount))
            return false;
    }
    return !std::isfinite(sum) || sum != 0;
}

/*!
    An amount echoed in a message with every digit it needs to read back as the same number
    ("1234567 m", not "1.23457e+06 m"), in the notation people type: plain digits from 1e-5
    up to 1e16, an exponent beyond. A whole amount below a million has at most six digits,
    which the default precision writes as they are.
*/
QString echoed(const Value &value)
{
    const qreal amount = value.number();
    const qreal magnitude = std::abs(amount);
    if (magnitude < 1e6 && amount == std::trunc(amount))
        return value.toSymbolString();
    const char format = magnitude >= 1e-5 && magnitude < 1e16 ? 'f' : 'g';
    return value.toSymbolString(0, format, QLocale::FloatingPointShortest);
}

bool isAsciiDigitAt(const QString &text, qsizetype i)
{
    return i >= 0 && i < text.size() && text.at(i).unicode() >= '0' && text.at(i).unicode() <= '9';
}

/*!
    The message of a BadNumber: what is wrong with a fraction or with feet and inches marks,
    which read as numbers where they are right; any other text is just a bad number.
*/
QString badNumber(const QString &text)
{
    const auto message = [&text](const TranslatableText &pattern) {
        return pattern.toString().arg(quotedText(text));
    };
    qreal number = 0;
    qsizetype length = 0;
    if (readFraction(text, &number, &length) != Fraction::None) {
        // The denominator as typed: the digits after the first slash.
        const qsizetype slash = text.indexOf(QLatin1Char('/'));
        qsizetype below = 0;
        while (slash > 0 && isAsciiDigitAt(text, slash + 1 + below))
            ++below;
        // More digits than a double holds exactly (a longer numerator is no fraction at all).
        if (below > 16)
            return message(translate(domain, "message about a query",
                                     "bad fraction %1: the denominator has too many digits"));
        bool isZero = below > 0;
        for (qsizetype i = slash + 1; isZero && i <= slash + below; ++i)
            isZero = text.at(i) == QLatin1Char('0');
        if (isZero)
            return message(translate(domain, "message about a query",
                                     "bad fraction %1: the denominator is zero"));
        return message(translate(domain, "message about a query",
                                 "bad fraction %1: a fraction is a whole number over a whole "
                                 "number, as in 3/8 or 1 1/2"));
    }
    qreal feet = 0;
    qreal inches = 0;
    qsizetype feetMark = 0;
    qsizetype inchMark = 0;
    if (readFeetAndInches(text, &feet, &inches, &feetMark, &inchMark) & BadMarks) {
        const auto isFootMark
            = [](QChar c) { return c == QLatin1Char('\'') || c.unicode() == 0x2032; };
        const auto isInchMark
            = [](QChar c) { return c == QLatin1Char('"') || c.unicode() == 0x2033; };
        // The first mark, and what follows it: the inches and their mark.
        qsizetype mark = 0;
        while (mark < text.size() && !isFootMark(text.at(mark)) && !isInchMark(text.at(mark)))
            ++mark;
        qsizetype end = mark + 1;
        while (isAsciiDigitAt(text, end) || (end < text.size() && text.at(end) == QLatin1Char('.')))
            ++end;
        if (mark < text.size() && isFootMark(text.at(mark))) {
            if (end == mark + 1 && end < text.size()
                && (isFootMark(text.at(end)) || isInchMark(text.at(end))))
                return message(translate(domain, "message about a query",
                                         "bad feet and inches %1: feet take one ' and inches "
                                         "one \", as in 5'10\""));
            if (end > mark + 1 && (end == text.size() || !isInchMark(text.at(end))))
                return message(translate(domain, "message about a query",
                                         "bad feet and inches %1: the inches lack their mark, "
                                         "as in 5'10\""));
            if (end > mark + 1
                && (text.at(mark).unicode() == 0x2032) != (text.at(end).unicode() == 0x2033))
                return message(translate(domain, "message about a query",
                                         "bad feet and inches %1: the two marks are of "
                                         "different kinds"));
        }
        return message(translate(domain, "message about a query", "bad feet and inches %1"));
    }
    return message(translate(domain, "message about a query", "bad number %1"));
}

} // namespace

QString Query::printable(const QString &text)
{
    return printableText(text);
}

void QueryPrivate::evaluate()
{
    UnitCategoryPrivate *const converting = UnitCategoryPrivate::get(*category);
    const Unit &first = *sources.first().unit;
    const UnitPrivate *const firstRecord = UnitPrivate::get(first);
    const bool isTemperature = firstRecord->m_categoryId == TemperatureCategory;

    qreal total = sources.first().amount;
    for (int i = 1; i < sources.size(); ++i) {
        const QueryPart &part = sources.at(i);
        const Value converted = converting->convert(Value(part.amount, *part.unit), first);
        if (converted.isValid()) {
            total += converted.number();
            continue;
        }
        // A scale refuses a point below absolute zero; the rates, a currency they lack. Of a
        // sum of currencies, the first that is not the first one names the other side.
        if (isTemperature) {
            error = Query::BelowAbsoluteZero;
            return;
        }
        int other = 1;
        while (other < sources.size() - 1 && sources.at(other).unit == sources.first().unit)
            ++other;
        error = Query::NoRate;
        failedAt = other;
        return;
    }
    sum = total;
    hasSum = true;

    // A category with no conversion of its own converts through the records' multipliers,
    // as UnitCategoryPrivate::convert() does, without making the sum a value first; the
    // scales and the rates convert the sum as a value.
    const bool isPlain = typeid(*converting) == typeid(UnitCategoryPrivate);
    std::optional<Value> amount;
    if (!isPlain)
        amount.emplace(total, first);

    // A temperature is a point on a scale, and no scale goes below absolute zero. Judged from
    // the amount in kelvins; a conversion that refuses such an amount outright says the same.
    if (isTemperature && !std::isnan(total)) {
        const Value kelvins = mutableCategory(*category).convert(*amount, Kelvin);
        if (!kelvins.isValid() || kelvins.number() < -kelvinRounding)
            error = Query::BelowAbsoluteZero;
    }

    const qreal inDefault = isPlain ? firstRecord->toDefaultUnit(total) : 0;
    for (int i = 0; i < targets.size(); ++i) {
        const Unit &to = *targets.at(i).unit;
        if (isPlain)
            results.append(Value(UnitPrivate::get(to)->fromDefaultUnit(inDefault), to));
        else
            results.append(converting->convert(*amount, to));
        if (error != Query::NoError)
            continue;
        // The first target that fails tells why.
        const Value &result = results.last();
        if (!result.isValid() && converting->hasOnlineConversionTable())
            error = Query::NoRate;
        else if (isOutOfRange(sources, total, result.number()))
            error = Query::OutOfRange;
        else
            continue;
        failedAt = i;
        isTargetFailed = true;
    }
}

/*!
    The words every program shows for the query's error, the tool among them; the typed parts
    come quoted and printable.
*/
QueryPrivate::~QueryPrivate()
{
    delete message.loadRelaxed();
    delete sourceList.loadRelaxed();
}

QString QueryPrivate::describe() const
{
    const auto source = [this] {
        QString text;
        const QList<Value> values = sourceValues();
        for (const Value &value : values) {
            if (!text.isEmpty())
                text += QLatin1Char(' ');
            text += echoed(value);
        }
        return text;
    };
    switch (error) {
    case Query::NoError:
        return QString();
    case Query::MissingNumber:
        break;
    case Query::BadNumber:
        return badNumber(errorText);
    case Query::MissingUnit:
        if (errorText.isEmpty())
            return translate(domain, "message about a query", "missing unit").toString();
        return translate(domain, "message about a query", "missing unit after %1")
            .toString()
            .arg(quotedText(errorText));
    case Query::UnknownUnit: {
        QString text = translate(domain, "message about a query", "unknown unit %1")
                           .toString()
                           .arg(quotedText(errorText));
        const QStringList suggestions
            = forgiving ? forgiving->suggestions(errorText, 3) : QStringList();
        if (!suggestions.isEmpty())
            text += translate(domain, "message about a query", "; did you mean: %1")
                        .toString()
                        .arg(suggestions.join(QLatin1String(", ")));
        return text;
    }
    case Query::AmbiguousUnit: {
        QString text = translate(domain, "message about a query", "ambiguous unit %1")
                           .toString()
                           .arg(quotedText(errorText));
        const auto append = [&text](const Unit &unit, bool isFirst) {
            text += isFirst ? QLatin1String(": ") : QLatin1String(", ");
            text += unit.symbol() + QLatin1String(" (") + unit.description() + QLatin1String(", ")
                + unit.category().name() + QLatin1Char(')');
        };
        // Where the name was read ignoring case, the units that make the query one quantity.
        if (candidateCount > 0) {
            for (int i = 0; i < candidateCount && i < 5; ++i)
                append(*candidates[i], i == 0);
            if (candidateCount > 5)
                text += QLatin1String(", ...");
            return text;
        }
        if (!forgiving)
            return text;
        // A sign that several currencies write ("$") names each of them.
        if (const char *const *codes = Currency::sharedSignCodes(errorText)) {
            for (bool isFirst = true; *codes; ++codes) {
                const NameIndex::Hit hit = forgiving->find(QString::fromLatin1(*codes));
                for (const Unit &unit : hit) {
                    if (unit.categoryId() == CurrencyCategory) {
                        append(unit, isFirst);
                        isFirst = false;
                    }
                }
            }
            return text;
        }
        // The first few units the name finds, each as a list shows it.
        const NameIndex::Hit hit = forgiving->find(errorText);
        for (int i = 0; i < hit.count && i < 5; ++i)
            append(hit.first[i], i == 0);
        if (hit.count > 5)
            text += QLatin1String(", ...");
        return text;
    }
    case Query::IncompatibleUnits: {
        // The first name, and the first that does not fit it.
        const QueryPart *misfit = nullptr;
        for (const Parts *parts : {&sources, &targets}) {
            for (const QueryPart &part : *parts) {
                if (!misfit && nameOf(part) == errorText)
                    misfit = &part;
            }
        }
        const QueryPart *firstPart = !sources.isEmpty() ? &sources.first() : nullptr;
        if (!firstPart)
            return QString();
        if (!misfit)
            misfit = firstPart;
        return translate(domain, "message about a query",
                         "%1 (%2) and %3 (%4) measure different quantities")
            .toString()
            .arg(quotedText(nameOf(*firstPart)), firstPart->unit->category().name(),
                 quotedText(nameOf(*misfit)), misfit->unit->category().name());
    }
    case Query::NoRate: {
        const QueryPart &from = sources.first();
        const QueryPart &to = isTargetFailed ? targets.at(failedAt) : sources.at(failedAt);
        return Currency::missingRateReason(nameOf(from).toString(), nameOf(to).toString());
    }
    case Query::OutOfRange:
        return translate(domain, "message about a query", "%1 in %2 is out of range")
            .toString()
            .arg(source(), quotedText(nameOf(targets.at(failedAt))));
    case Query::BelowAbsoluteZero:
        return translate(domain, "message about a query", "%1 is below absolute zero")
            .toString()
            .arg(source());
    }
    return translate(domain, "message about a query", "missing number").toString();
}

Query::Query()
    : d(QueryPrivate::empty())
{ }

Query::Query(QueryPrivate *data)
    : d(data)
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
    return d->error == NoError || d->error >= NoRate;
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

QList<MatchKind> Query::sourceMatchKinds() const
{
    return QueryPrivate::kindsOf(d->sources);
}

QList<MatchKind> Query::targetMatchKinds() const
{
    return QueryPrivate::kindsOf(d->targets);
}

MatchKind Query::sourceMatchKind(int index) const
{
    return index >= 0 && index < d->sources.size() ? d->sources.at(index).kind : MatchKind::NoMatch;
}

MatchKind Query::targetMatchKind(int index) const
{
    return index >= 0 && index < d->targets.size() ? d->targets.at(index).kind : MatchKind::NoMatch;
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

QList<Value> QueryPrivate::sourceValues() const
{
    if (const QList<Value> *made = sourceList.loadAcquire())
        return *made;
    auto *made = new QList<Value>;
    made->reserve(sources.size());
    for (const QueryPart &part : sources)
        made->append(Value(part.amount, *part.unit));
    // Of threads that make it at once, the first to store its list wins.
    if (!sourceList.testAndSetOrdered(nullptr, made)) {
        delete made;
        return *sourceList.loadAcquire();
    }
    return *made;
}

QList<Value> Query::sourceValues() const
{
    return d->sourceValues();
}

QString Query::errorString() const
{
    if (d->error == NoError)
        return QString();
    // The data of every empty query is shared by the whole process: its message follows the
    // language rather than keeping the first.
    if (d.constData() == QueryPrivate::empty())
        return d->describe();
    if (const QString *made = d->message.loadAcquire())
        return *made;
    auto *made = new QString(d->describe());
    // Of threads that make it at once, the first to store its message wins.
    if (!d->message.testAndSetOrdered(nullptr, made)) {
        delete made;
        return *d->message.loadAcquire();
    }
    return *made;
}

Value Query::value() const
{
    // A query that was read has a sum unless its amounts could not be added up.
    return d->hasSum ? Value(d->sum, *d->sources.first().unit) : Value();
}

Value Query::result(int index) const
{
    return index >= 0 && index < d->results.size() ? d->results.at(index) : Value();
}

QList<Value> Query::results() const
{
    return QList<Value>(d->results.cbegin(), d->results.cend());
}

} // namespace Quantaro
