#include "value.h"
#include "value_p.h"

#include "converter.h"
#include "converter_p.h"

#include <charconv>
#include <new>
#include <cmath>

#if defined(__SANITIZE_ADDRESS__)
#define QUANTARO_VALUE_BLOCK_CACHE 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUANTARO_VALUE_BLOCK_CACHE 0
#endif
#endif
#ifndef QUANTARO_VALUE_BLOCK_CACHE
#define QUANTARO_VALUE_BLOCK_CACHE 1
#endif

namespace Quantaro {

#if QUANTARO_VALUE_BLOCK_CACHE
namespace {

/*
    A conversion costs a few dozen instructions; allocating and freeing the value that holds
    its result cost several times that in the general allocator. So each thread keeps up to
    cachedBlockLimit freed value blocks on a list of its own and hands them out again. Every
    block comes from the global operator new and may go back to it from any thread, so a
    value dropped on another thread than the one that made it simply joins the dropping
    thread's list. The reference count's ordered release is what makes the block's last use
    happen before its reuse, as with the allocator. The list is returned to the allocator
    when its thread ends; from then on that thread (the main thread, say, while static objects
    are destroyed) uses the allocator directly. Under AddressSanitizer every block goes
    straight to the allocator, so a use after free is still caught.
*/
constexpr unsigned cachedBlockLimit = 64;

struct FreeBlock
{
    FreeBlock *next;
};

enum class CacheState : unsigned char { Unused, Active, Released };

struct BlockCache
{
    FreeBlock *head;
    unsigned count;
    CacheState state;
};

// Constant-initialised and trivially destructible, so reaching it needs no guard; the
// releaser below empties it when the thread ends. The initial-exec model reaches it in one
// instruction instead of a call to __tls_get_addr; its 16 bytes fit the static TLS surplus
// that glibc keeps for libraries loaded with dlopen.
[[gnu::tls_model("initial-exec")]] thread_local BlockCache blockCache
    = {nullptr, 0, CacheState::Unused};

struct BlockCacheReleaser
{
    ~BlockCacheReleaser()
    {
        BlockCache &cache = blockCache;
        cache.state = CacheState::Released;
        while (FreeBlock *block = cache.head) {
            cache.head = block->next;
            ::operator delete(block, sizeof(ValuePrivate));
        }
        cache.count = 0;
    }
};

[[gnu::noinline]] bool activate(BlockCache &cache)
{
    if (cache.state == CacheState::Released)
        return false;
    // Registers the releaser for this thread's exit, once.
    static thread_local BlockCacheReleaser releaser;
    static_cast<void>(releaser);
    cache.state = CacheState::Active;
    return true;
}

} // namespace
#endif

void *ValuePrivate::operator new(std::size_t size)
{
#if QUANTARO_VALUE_BLOCK_CACHE
    // ValuePrivate is final: size is always that of a block on the list.
    BlockCache &cache = blockCache;
    if (FreeBlock *block = cache.head) {
        cache.head = block->next;
        --cache.count;
        return block;
    }
#endif
    return ::operator new(size);
}

void ValuePrivate::operator delete(void *block, std::size_t size) noexcept
{
#if QUANTARO_VALUE_BLOCK_CACHE
    BlockCache &cache = blockCache;
    if (cache.count < cachedBlockLimit && (cache.state == CacheState::Active || activate(cache))) {
        cache.head = new (block) FreeBlock {cache.head};
        ++cache.count;
        return;
    }
#endif
    ::operator delete(block, size);
}

Value::Value()
    : d(new ValuePrivate)
{ }

Value::Value(qreal number, const Unit &unit)
    : d(new ValuePrivate(number, unit))
{ }

Value::Value(qreal number, UnitId unitId)
    : Value()
{
    const Unit unit = ConverterPrivate::processConverter().unit(unitId);
    if (unit.isValid())
        *this = Value(number, unit);
}

Value::Value(qreal number, const QString &unitName)
    : Value()
{
    const Unit unit = ConverterPrivate::processConverter().unit(unitName);
    if (unit.isValid())
        *this = Value(number, unit);
}

Value::Value(const Value &other) = default;
// Shares instead of stealing: a moved-from value keeps its data, so every call on it stays
// safe (a stolen pointer would leave it without any).
Value::Value(Value &&other) noexcept
    : d(other.d)
{ }
Value::~Value() = default;
Value &Value::operator=(const Value &other) = default;
// Exchanges, as Qt's shared classes do: the moved-from handle takes this one's old data.
Value &Value::operator=(Value &&other) noexcept
{
    d.swap(other.d);
    return *this;
}

bool Value::operator==(const Value &other) const
{
    const ValuePrivate *data = d.constData();
    const ValuePrivate *otherData = other.d.constData();
    return data->m_number == otherData->m_number && data->m_unit == otherData->m_unit;
}

QDebug operator<<(QDebug debug, const Value &value)
{
    const QDebugStateSaver saver(debug);
    debug.nospace() << "Quantaro::Value(";
    if (value.isValid())
        debug << value.number() << ", " << value.unit().symbol();
    return debug << ')';
}

bool Value::isValid() const
{
    return d.constData()->m_unit.isValid();
}

qreal Value::number() const
{
    return d.constData()->m_number;
}

Unit Value::unit() const
{
    return d.constData()->m_unit;
}

QString Value::toString(int fieldWidth, char format, int precision, const QChar &fillChar) const
{
    const ValuePrivate *data = d.constData();
    return data->m_unit.toString(data->m_number, fieldWidth, format, precision, fillChar);
}

QString Value::toSymbolString(int fieldWidth, char format, int precision,
                              const QChar &fillChar) const
{
    const ValuePrivate *data = d.constData();
    return data->m_unit.toSymbolString(data->m_number, fieldWidth, format, precision, fillChar);
}

/*!
    Rounds to the nearest number with that many decimals, deciding on the exact decimal
    expansion of the stored double: 2.675, stored as 2.67499999..., rounds to 2.67, and an
    exact tie goes to the even digit (0.125 to 0.12, 2.5 to 2), as printf rounds.
    Infinities and NaN stay as they are, and so does every number once decimals reaches 341:
    a double has no significant digit beyond that.
*/
Value &Value::round(uint decimals)
{
    const qreal number = d.constData()->m_number;
    if (!std::isfinite(number) || decimals >= 341)
        return *this;
    // The exact, correctly rounded expansion, whatever the C locale's decimal point: at most
    // 309 digits before the point and 340 after it.
    char buffer[700];
    const std::to_chars_result printed = std::to_chars(buffer, buffer + sizeof buffer, number,
                                                       std::chars_format::fixed, int(decimals));
    qreal rounded = number;
    std::from_chars(buffer, printed.ptr, rounded);
    d->m_number = rounded;
    return *this;
}

Value Value::convertTo(const Unit &unit) const
{
    return ConverterPrivate::processConverter().convert(*this, unit);
}

Value Value::convertTo(UnitId unitId) const
{
    return ConverterPrivate::processConverter().convert(*this, unitId);
}

Value Value::convertTo(const QString &unitName) const
{
    return ConverterPrivate::processConverter().convert(*this, unitName);
}

} // namespace Quantaro
