/*
 * Builds the currency category and converts amounts between its units, with each rate counted per
 * euro. A conversion between two fixed-rate currencies goes to the base class; any other takes a
 * snapshot of the shared rate table and crosses through the euro. That table is loaded from disk
 * or by download on first need, and one mutex, a busy flag and a condition variable let a single
 * refresh run at a time while other threads wait. The free functions at the end resolve "$" and
 * "¥" by locale and describe the stored table, which they read from disk and not from the
 * category's memory.
 */
#include "currency.h"
#include "currency_p.h"

#include "config_p.h"
#include "message_p.h"
#include "translatabletext_p.h"
#include "ratedownload_p.h"
#include "ratetable_p.h"
#include "unitbuilder_p.h"
#include "value_p.h"

#include <QByteArray>
#include <QLatin1String>
#include <QLocale>

#include <chrono>
#include <cmath>
#include <condition_variable>
#include <limits>
#include <memory>
#include <mutex>
#include <thread>

namespace Quantaro::Currency {

namespace {

// The rate of a currency that the day's table gives: no number stands in for it.
constexpr qreal fromTable = std::numeric_limits<qreal>::quiet_NaN();

// A first conversion takes the stored table when it is younger than this, else downloads.
constexpr std::chrono::seconds firstLoadPeriod = std::chrono::hours(24);

// A stored table dated this far ahead of the clock has a timestamp not to be trusted.
constexpr qint64 clockSkewSeconds = 60;

// A currency: its multiplier is a rate per euro, as the bank quotes rates and as the euro's
// irrevocable rates were fixed (1 EUR = 1.95583 DEM), or fromTable.
class CurrencyUnitPrivate final : public UnitPrivate
{
public:
    // The code is held as a QLatin1String, which is a view and copies nothing, so the characters
    // passed in must outlive the unit. The string literals given in makeCategory() do.
    CurrencyUnitPrivate(CategoryId categoryId, UnitId id, qreal rate, const QString &symbol,
                        const QString &description, const QString &matchString,
                        const TranslatableText &symbolString, const TranslatableText &realString,
                        const TranslatableText &integerString, const char *code)
        : UnitPrivate(categoryId, id, rate, symbol, description, matchString, symbolString,
                      realString, integerString)
        , m_code(QLatin1String(code))
    { }

    // Tested with isnan because NaN compares unequal even to itself: m_multiplier == fromTable
    // would be false for every currency.
    [[nodiscard]] bool hasFixedRate() const { return !std::isnan(m_multiplier); }

    // euros = amount / rate: national amounts are divided by the fixed rate, never multiplied
    // by its inverse (Council Regulation (EC) No 1103/97, article 4). NaN without a fixed
    // rate, which is what a plain copy of the category (clone()) answers for such units.
    qreal toDefault(qreal value) const override { return value / m_multiplier; }
    // The inverse of toDefault(), so two fixed currencies meet in euros. For 100 DEM, toDefault()
    // of the mark gives 100 / 1.95583 = 51.129 euros, and fromDefault() of the French franc gives
    // 51.129 * 6.55957 = 335.39 FRF.
    qreal fromDefault(qreal value) const override { return value * m_multiplier; }

    // The ISO 4217 code, the key into the bank's table; the symbol may be translated.
    const QLatin1String m_code;
};

// Gives null for a unit whose data is not a CurrencyUnitPrivate, so callers must test the result
// before they use it.
const CurrencyUnitPrivate *currencyOf(const Unit &unit)
{
    // The cast has to be the checked one: the unit to convert to comes from the caller and may
    // belong to another category, where a static cast would read members that are not there.
    return dynamic_cast<const CurrencyUnitPrivate *>(UnitPrivate::get(unit));
}

// Accepts ages from -60 seconds up to, but not including, the period. For a period of 24 hours,
// 86400 seconds, an age of 86399 passes and one of 86400 does not.
bool isYounger(const QDateTime &modified, std::chrono::seconds period)
{
    // Positive when the table was stored in the past, negative when its timestamp lies ahead of
    // the clock.
    const qint64 age = modified.secsTo(QDateTime::currentDateTimeUtc());
    // The lower bound matters after the clock has been set back: without it, a table stamped a
    // year ahead would count as young for that whole year and block every download until then.
    return age >= -clockSkewSeconds && age < period.count();
}

// Both the build switch and the environment must permit a download. The variable is read at each
// call, so a change made while the program runs applies from the next refresh.
bool mayDownload()
{
    // Only the exact value "1" forbids downloading; an unset variable, "0" or "true" all leave it
    // allowed.
    return QUANTARO_ONLINE_RATES && qgetenv("TALVEN_NO_DOWNLOAD") != "1";
}

/*!
    The stored table when it is younger than period; otherwise a download, stored when it is
    a table, and failing that the stored table however old. Runs without any lock.
*/
std::shared_ptr<const RateTable> bringUpToDate(std::chrono::seconds period)
{
    // Read before anything else because it serves twice: as the answer when it is young enough,
    // and as the fallback when the download yields nothing.
    StoredTable stored = readStoredTable();
    if (stored.table && isYounger(stored.modified, period))
        return stored.table;
    // When downloads are forbidden, control drops to the last line, and a table past its period is
    // still returned rather than none.
    if (mayDownload()) {
        // Two steps can fail here, the transfer and the parsing, and either one falls through to
        // the stored table.
        if (const std::optional<QByteArray> body = downloadRateTable()) {
            // Parsing comes before storing, so a body that is not a rate table, such as an error
            // page, does not replace the good copy on disk.
            if (std::optional<RateTable> table = parseRateTable(*body)) {
                // Kept in memory even when the disk refuses it: the rates are good.
                storeRateTable(*body);
                // The table is const from here on and shared by pointer, so several threads can
                // read it at once and a refresh swaps the pointer instead of changing the
                // contents.
                return std::make_shared<const RateTable>(std::move(*table));
            }
        }
    }
    // Null when there was no stored table either; refresh() then keeps whatever it had in memory.
    return stored.table;
}

// The category's data: the units, and the rate table they convert through. Lookups read
// only the base's maps, without any lock; conversions through the table synchronise here.
class CurrencyCategoryPrivate final : public UnitCategoryPrivate
{
public:
    using UnitCategoryPrivate::UnitCategoryPrivate;

    // Returns an invalid Value when a needed rate is missing. It may block for the length of a
    // download, since it can trigger the first load or wait for a refresh in another thread.
    Value convert(const Value &value, const Unit &toUnit) override;
    bool hasOnlineConversionTable() const override { return true; }
    // Passing a longer period makes a download less likely. With zero, a table stored in the past
    // is too old whatever its age, so a download is tried if it is permitted.
    void syncConversionTable(std::chrono::seconds updateSkipPeriod) override;

private:
    // Hands out a shared pointer and not a reference, so the caller's table stays alive when a
    // later refresh replaces m_table.
    std::shared_ptr<const RateTable> table();
    // Takes the caller's lock by reference because it has to release it for the slow part and take
    // it again before returning.
    void refresh(std::unique_lock<std::mutex> &lock, std::chrono::seconds period);
    // To be called with m_mutex held, as it reads two members that refresh() writes under that
    // lock.
    bool isBusyInThisThread() const;

    // Guards the four data members declared after m_idle. It is not recursive, so it must not be
    // held while code runs that could call back into this object.
    std::mutex m_mutex;
    // Signalled when a refresh ends; a refresh runs with m_mutex released.
    std::condition_variable m_idle;
    // True from the moment refresh() gives up the lock until it has put the result in place.
    // Waiters use it as their condition, so it may change only under m_mutex.
    bool m_isBusy = false;
    // Meaningful only while m_isBusy is true. It tells a nested call in the refreshing thread,
    // which must not wait, from a call in another thread, which must.
    std::thread::id m_busyThread;
    // Records that a load was attempted, not that it succeeded: it can be true while m_table is
    // null. Once it is set, only syncConversionTable() brings in another table.
    bool m_hasLoaded = false;
    // Null until a load succeeds. A later refresh that finds nothing leaves the earlier table in
    // place.
    std::shared_ptr<const RateTable> m_table;
};

/*!
    Between the euro and the currencies it replaced the fixed rates apply at once: no table,
    no lock, no download. Every other pair goes through the day's table, which the first such
    conversion brings in; the invalid value when there is none, or it lacks either currency.
*/
Value CurrencyCategoryPrivate::convert(const Value &value, const Unit &toUnit)
{
    // Either pointer may be null if a unit is not a currency of this class, which the next test
    // handles before anything is read through them.
    const CurrencyUnitPrivate *from = currencyOf(ValuePrivate::unitOf(value));
    const CurrencyUnitPrivate *to = currencyOf(toUnit);
    // The null tests come first because hasFixedRate() would dereference the pointer. Both rates
    // must be fixed to skip the table: marks to francs do, marks to US dollars do not.
    if (!from || !to || (from->hasFixedRate() && to->hasFixedRate()))
        return UnitCategoryPrivate::convert(value, toUnit);
    // Held in a local for the whole calculation, so both rates come from the same day's table even
    // if another thread installs a new one between the two lookups.
    const std::shared_ptr<const RateTable> rates = table();
    if (!rates)
        return Value();
    // A fixed rate wins over anything the table says, and the euro's own 1.0 comes from its unit,
    // so the table need not list it. A code the table lacks yields NaN through the default
    // argument.
    const qreal fromRate
        = from->hasFixedRate() ? from->m_multiplier : rates->rates.value(from->m_code, fromTable);
    // The same rule for the target, so a pair may mix a fixed and a quoted rate, such as pesetas
    // to yen.
    const qreal toRate
        = to->hasFixedRate() ? to->m_multiplier : rates->rates.value(to->m_code, fromTable);
    // Without this test a missing rate would flow through the arithmetic and return a
    // valid-looking Value that holds NaN, instead of the invalid Value that callers can recognise.
    if (std::isnan(fromRate) || std::isnan(toRate))
        return Value();
    // Divides into euros, then multiplies into the target. If the table had 1.25 USD and 150 JPY
    // per euro, 10 USD would give 10 / 1.25 = 8 euros and 8 * 150 = 1200 JPY.
    return Value(value.number() / fromRate * toRate, toUnit);
}

/*!
    With a table younger than updateSkipPeriod on disk, that table; otherwise a download,
    unless TALVEN_NO_DOWNLOAD is "1". A build without online rates leaves the table alone.
*/
void CurrencyCategoryPrivate::syncConversionTable(std::chrono::seconds updateSkipPeriod)
{
    // Tested before the lock is taken, so in such a build the call neither waits nor marks the
    // table as loaded. A first conversion can still read a stored table through table().
    if (!QUANTARO_ONLINE_RATES)
        return;
    std::unique_lock<std::mutex> lock(m_mutex);
    // A nested call must leave here: the refresh it would wait for sits further down this same
    // thread's stack and could not finish until this call returned.
    if (isBusyInThisThread())
        return;
    // The wait releases the mutex while it sleeps. The predicate is checked again after each
    // wake-up, which covers spurious ones and the case where another waiter has already started
    // its own refresh.
    m_idle.wait(lock, [this] { return !m_isBusy; });
    // Set even though the refresh may fail, so that the next conversion uses what this call left
    // behind and does not start a first load of its own.
    m_hasLoaded = true;
    // A caller that waited for another thread still refreshes, but if that thread has just stored
    // a new table, the skip period normally lets this one take it from disk without a second
    // download.
    refresh(lock, updateSkipPeriod);
}

/*!
    The table to convert with. A refresh under way in another thread is waited for, so no
    conversion answers from a table about to be replaced; one under way in this thread (whose
    event loop delivered this call while downloading) answers from the table as it is.
*/
std::shared_ptr<const RateTable> CurrencyCategoryPrivate::table()
{
    // Taken at every conversion that needs the table, since m_table and the flags may be written
    // by another thread at the same moment.
    std::unique_lock<std::mutex> lock(m_mutex);
    // The result is null if this happens during the very first load, and the nested conversion
    // then returns the invalid Value.
    if (isBusyInThisThread())
        return m_table;
    // Comes before the m_hasLoaded test: that flag is already true while a first load is still
    // running, so testing it first would return a null table to a second thread.
    m_idle.wait(lock, [this] { return !m_isBusy; });
    if (!m_hasLoaded) {
        // Tried once: a failed download is not repeated by every later conversion.
        m_hasLoaded = true;
        // Releases the lock for the duration of the load. Threads that arrive meanwhile see
        // m_isBusy and wait, so several first conversions at once cause one load.
        refresh(lock, firstLoadPeriod);
    }
    // The pointer is copied while the lock is still held, so it cannot be read halfway through a
    // replacement.
    return m_table;
}

// Called with lock held and no refresh running; returns the same way.
void CurrencyCategoryPrivate::refresh(std::unique_lock<std::mutex> &lock,
                                      std::chrono::seconds period)
{
    // Both busy members are set before the unlock. In the other order, a thread that slipped in
    // between would see no refresh running and begin a second one.
    m_isBusy = true;
    m_busyThread = std::this_thread::get_id();
    // Downloading may run this thread's event loop, which can deliver another conversion here.
    // With the mutex still held, that call would lock it a second time in the same thread, which
    // is undefined for std::mutex.
    lock.unlock();
    // Works on no member of this object, which is what allows it to run unlocked. The result stays
    // in a local until the lock is held again.
    std::shared_ptr<const RateTable> fresh = bringUpToDate(period);
    // Retaken before any member is touched and left locked, because both callers go on under the
    // same lock.
    lock.lock();
    // A null result means that neither the disk nor the network gave a table. Rates already in
    // memory are then kept, so a failed update does not make working conversions fail.
    if (fresh)
        m_table = std::move(fresh);
    // Cleared after the new table is in place and before the notification, so that a woken waiter
    // finds its predicate true and reads the new rates.
    m_isBusy = false;
    // A default-constructed id belongs to no running thread, so no thread can be mistaken for the
    // refreshing one afterwards.
    m_busyThread = std::thread::id();
    // Wakes all waiters and not just one, since several conversions may be waiting and each can go
    // ahead. If one of them starts another refresh, the rest find m_isBusy set and wait again.
    m_idle.notify_all();
}

// True only for a call nested inside this thread's own refresh(). Both syncConversionTable() and
// table() ask this before they wait, because waiting for oneself would never end.
bool CurrencyCategoryPrivate::isBusyInThisThread() const
{
    // The thread is compared only when a refresh is running, as the id says nothing otherwise.
    return m_isBusy && m_busyThread == std::this_thread::get_id();
}

} // namespace

// Creates the category and registers every currency in it. No rates are read or downloaded here;
// that waits for the first conversion that needs the table.
UnitCategory makeCategory()
{
    const QString name = translate(domain, "Currency").toString();
    const QString description = translate(domain, "Currency").toString();
    // The private class is created here directly so that the category gets the overriding
    // convert() and syncConversionTable(); plain category data would convert by the units' own
    // multipliers alone.
    UnitCategory category = UnitCategoryPrivate::makeCategory(
        new CurrencyCategoryPrivate(CurrencyCategory, name, description));
    // Units are added through the private data while the category is being set up, before it is
    // returned and can be used by other threads. Later lookups rely on this, as they take no lock.
    UnitCategoryPrivate *d = UnitCategoryPrivate::get(category);
    // Supplies the two constructor arguments that all the currencies share, the category and the
    // "%1 %2" pattern for value and symbol. Each make() call below gives the rest: id, rate,
    // symbol, description, synonyms, the two amount patterns and the code.
    const UnitBuilder unit(CurrencyCategory,
                           translate(domain, "%1 value, %2 unit symbol (currency)", "%1 %2"));

    // Beside the qualified name, each currency has its bare name and plural ("peseta",
    // "pesetas", "yen") where no other currency of the list has that word: "franc", "dollar",
    // "pound", "lira", "krone", "koruna", "krona" and "peso" name none of them.
    // clang-format off
    d->addDefaultUnit(unit.make<CurrencyUnitPrivate>(Eur, 1.0,
        translate(domain, "currency unit symbol",                  "EUR"),
        translate(domain, "unit description in lists",             "euros"),
        translate(domain, "unit synonyms for matching user input", "EUR;euro;euros;€"),
        translate(domain, "amount in units (real)",                "%1 euros"),
        translate(domain, "amount in units (integer)",             "%1 euro", "%1 euros"),
        "EUR"));
    // The currencies the euro replaced convert at the rates the Council of the European Union
    // fixed irrevocably, per euro, and need no table.
    d->addUnit(unit.make<CurrencyUnitPrivate>(Ats, 13.7603,
        translate(domain, "currency unit symbol",                  "ATS"),
        translate(domain, "unit description in lists",             "Austrian schillings"),
        translate(domain, "unit synonyms for matching user input", "ATS;Austrian schilling;Austrian schillings;schilling;schillings;öS"),
        translate(domain, "amount in units (real)",                "%1 Austrian schillings"),
        translate(domain, "amount in units (integer)",             "%1 Austrian schilling", "%1 Austrian schillings"),
        "ATS"));
    // Only the qualified names and "BF" are listed, because "franc" would fit the Belgian, French,
    // Luxembourg and Swiss currencies alike.
    d->addUnit(unit.make<CurrencyUnitPrivate>(Bef, 40.3399,
        translate(domain, "currency unit symbol",                  "BEF"),
        translate(domain, "unit description in lists",             "Belgian francs"),
        translate(domain, "unit synonyms for matching user input", "BEF;Belgian franc;Belgian francs;BF"),
        translate(domain, "amount in units (real)",                "%1 Belgian francs"),
        translate(domain, "amount in units (integer)",             "%1 Belgian franc", "%1 Belgian francs"),
        "BEF"));
    // The escape at the end of the synonyms is the florin sign, a single character that users may
    // type in place of the code.
    d->addUnit(unit.make<CurrencyUnitPrivate>(Nlg, 2.20371,
        translate(domain, "currency unit symbol",                  "NLG"),
        translate(domain, "unit description in lists",             "Netherlands guilders"),
        translate(domain, "unit synonyms for matching user input", "NLG;Netherlands guilder;Netherlands guilders;guilder;guilders;\u0192"),
        translate(domain, "amount in units (real)",                "%1 Netherlands guilders"),
        translate(domain, "amount in units (integer)",             "%1 Netherlands guilder", "%1 Netherlands guilders"),
        "NLG"));
    // "markka" is a different word from the German "mark", so each currency can keep its bare name
    // without a clash.
    d->addUnit(unit.make<CurrencyUnitPrivate>(Fim, 5.94573,
        translate(domain, "currency unit symbol",                  "FIM"),
        translate(domain, "unit description in lists",             "Finnish markkas"),
        translate(domain, "unit synonyms for matching user input", "FIM;Finnish markka;Finnish markkas;markka;markkas;mk"),
        translate(domain, "amount in units (real)",                "%1 Finnish markkas"),
        translate(domain, "amount in units (integer)",             "%1 Finnish markka", "%1 Finnish markkas"),
        "FIM"));
    // Only "FF" and the franc sign, written as an escape, serve as short forms. The rate works out
    // as 100 / 6.55957 = 15.24 euros for 100 francs.
    d->addUnit(unit.make<CurrencyUnitPrivate>(Frf, 6.55957,
        translate(domain, "currency unit symbol",                  "FRF"),
        translate(domain, "unit description in lists",             "French francs"),
        translate(domain, "unit synonyms for matching user input", "FRF;French franc;French francs;FF;\u20a3"),
        translate(domain, "amount in units (real)",                "%1 French francs"),
        translate(domain, "amount in units (integer)",             "%1 French franc", "%1 French francs"),
        "FRF"));
    // Has the bare words "mark" and "marks" to itself. Its rate equals that of the Bulgarian lev
    // further down, so those two convert one to one.
    d->addUnit(unit.make<CurrencyUnitPrivate>(Dem, 1.95583,
        translate(domain, "currency unit symbol",                  "DEM"),
        translate(domain, "unit description in lists",             "German marks"),
        translate(domain, "unit synonyms for matching user input", "DEM;German mark;German marks;Deutsche Mark;mark;marks;DM"),
        translate(domain, "amount in units (real)",                "%1 German marks"),
        translate(domain, "amount in units (integer)",             "%1 German mark", "%1 German marks"),
        "DEM"));
    // A rate below 1 means the unit is worth more than a euro: 1 / 0.787564 gives about 1.27 euros
    // for one Irish pound. The sign is listed as "IR£" because the bare "£" belongs to sterling.
    d->addUnit(unit.make<CurrencyUnitPrivate>(Iep, 0.787564,
        translate(domain, "currency unit symbol",                  "IEP"),
        translate(domain, "unit description in lists",             "Irish pounds"),
        translate(domain, "unit synonyms for matching user input", "IEP;Irish pound;Irish pounds;IR£"),
        translate(domain, "amount in units (real)",                "%1 Irish pounds"),
        translate(domain, "amount in units (integer)",             "%1 Irish pound", "%1 Irish pounds"),
        "IEP"));
    // The plural "lire" is listed on its own because no other currency here has it, while "lira"
    // is left out: the Maltese and Turkish units use that word too.
    d->addUnit(unit.make<CurrencyUnitPrivate>(Itl, 1936.27,
        translate(domain, "currency unit symbol",                  "ITL"),
        translate(domain, "unit description in lists",             "Italian lire"),
        translate(domain, "unit synonyms for matching user input", "ITL;Italian lira;Italian lire;lire;\u20a4"),
        translate(domain, "amount in units (real)",                "%1 Italian lire"),
        translate(domain, "amount in units (integer)",             "%1 Italian lira", "%1 Italian lire"),
        "ITL"));
    // Has the same rate as the Belgian franc, so an amount keeps its number between the two, but
    // it stays a separate unit with its own id and code.
    d->addUnit(unit.make<CurrencyUnitPrivate>(Luf, 40.3399,
        translate(domain, "currency unit symbol",                  "LUF"),
        translate(domain, "unit description in lists",             "Luxembourg francs"),
        translate(domain, "unit synonyms for matching user input", "LUF;Luxembourg franc;Luxembourg francs"),
        translate(domain, "amount in units (real)",                "%1 Luxembourg francs"),
        translate(domain, "amount in units (integer)",             "%1 Luxembourg franc", "%1 Luxembourg francs"),
        "LUF"));
    d->addUnit(unit.make<CurrencyUnitPrivate>(Pte, 200.482,
        translate(domain, "currency unit symbol",                  "PTE"),
        translate(domain, "unit description in lists",             "Portuguese escudos"),
        translate(domain, "unit synonyms for matching user input", "PTE;Portuguese escudo;Portuguese escudos;escudo;escudos;Esc"),
        translate(domain, "amount in units (real)",                "%1 Portuguese escudos"),
        translate(domain, "amount in units (integer)",             "%1 Portuguese escudo", "%1 Portuguese escudos"),
        "PTE"));
    // The escaped character is the peseta sign. With this rate, 1000 pesetas become 1000 / 166.386
    // = 6.01 euros.
    d->addUnit(unit.make<CurrencyUnitPrivate>(Esp, 166.386,
        translate(domain, "currency unit symbol",                  "ESP"),
        translate(domain, "unit description in lists",             "Spanish pesetas"),
        translate(domain, "unit synonyms for matching user input", "ESP;Spanish peseta;Spanish pesetas;peseta;pesetas;\u20a7"),
        translate(domain, "amount in units (real)",                "%1 Spanish pesetas"),
        translate(domain, "amount in units (integer)",             "%1 Spanish peseta", "%1 Spanish pesetas"),
        "ESP"));
    // The escaped character is the drachma sign, matched as one more synonym beside the names.
    d->addUnit(unit.make<CurrencyUnitPrivate>(Grd, 340.75,
        translate(domain, "currency unit symbol",                  "GRD"),
        translate(domain, "unit description in lists",             "Greek drachmas"),
        translate(domain, "unit synonyms for matching user input", "GRD;Greek drachma;Greek drachmas;drachma;drachmas;\u20af"),
        translate(domain, "amount in units (real)",                "%1 Greek drachmas"),
        translate(domain, "amount in units (integer)",             "%1 Greek drachma", "%1 Greek drachmas"),
        "GRD"));
    d->addUnit(unit.make<CurrencyUnitPrivate>(Sit, 239.64,
        translate(domain, "currency unit symbol",                  "SIT"),
        translate(domain, "unit description in lists",             "Slovenian tolars"),
        translate(domain, "unit synonyms for matching user input", "SIT;Slovenian tolar;Slovenian tolars;tolar;tolars"),
        translate(domain, "amount in units (real)",                "%1 Slovenian tolars"),
        translate(domain, "amount in units (integer)",             "%1 Slovenian tolar", "%1 Slovenian tolars"),
        "SIT"));
    // "C£" sets this apart from sterling, which holds the bare sign, and the word "pound" appears
    // only with its country.
    d->addUnit(unit.make<CurrencyUnitPrivate>(Cyp, 0.585274,
        translate(domain, "currency unit symbol",                  "CYP"),
        translate(domain, "unit description in lists",             "Cypriot pounds"),
        translate(domain, "unit synonyms for matching user input", "CYP;Cypriot pound;Cypriot pounds;C£"),
        translate(domain, "amount in units (real)",                "%1 Cypriot pounds"),
        translate(domain, "amount in units (integer)",             "%1 Cypriot pound", "%1 Cypriot pounds"),
        "CYP"));
    // "liri" is this currency's own plural and stands alone; "lira" does not, as for the Italian
    // unit. At 0.4293 per euro, one Maltese lira comes to about 2.33 euros.
    d->addUnit(unit.make<CurrencyUnitPrivate>(Mtl, 0.4293,
        translate(domain, "currency unit symbol",                  "MTL"),
        translate(domain, "unit description in lists",             "Maltese liri"),
        translate(domain, "unit synonyms for matching user input", "MTL;Maltese lira;Maltese liri;liri;Lm"),
        translate(domain, "amount in units (real)",                "%1 Maltese liri"),
        translate(domain, "amount in units (integer)",             "%1 Maltese lira", "%1 Maltese liri"),
        "MTL"));
    // "koruna" is shared with the Czech currency, so it is given only in the qualified name. The
    // last of the fixed rates in this first group.
    d->addUnit(unit.make<CurrencyUnitPrivate>(Skk, 30.126,
        translate(domain, "currency unit symbol",                  "SKK"),
        translate(domain, "unit description in lists",             "Slovak korunas"),
        translate(domain, "unit synonyms for matching user input", "SKK;Slovak koruna;Slovak korunas;Sk"),
        translate(domain, "amount in units (real)",                "%1 Slovak korunas"),
        translate(domain, "amount in units (integer)",             "%1 Slovak koruna", "%1 Slovak korunas"),
        "SKK"));
    // From here on the rate comes from the day's table, except for the currencies that have
    // joined the euro since: Estonia 2011, Latvia 2014, Lithuania 2015, Croatia 2023, Bulgaria
    // 2026.
    d->addCommonUnit(unit.make<CurrencyUnitPrivate>(Usd, fromTable,
        translate(domain, "currency unit symbol",                  "USD"),
        translate(domain, "unit description in lists",             "US dollars"),
        translate(domain, "unit synonyms for matching user input", "USD;US dollar;US dollars;$;US$"),
        translate(domain, "amount in units (real)",                "%1 US dollars"),
        translate(domain, "amount in units (integer)",             "%1 US dollar", "%1 US dollars"),
        "USD"));
    // "¥" is the yen's alone here: the yuan, which shares the sign, is found by "CN¥". A query
    // reads "$" and "¥" by the locale it is given (sharedSignCodes()).
    d->addCommonUnit(unit.make<CurrencyUnitPrivate>(Jpy, fromTable,
        translate(domain, "currency unit symbol",                  "JPY"),
        translate(domain, "unit description in lists",             "Japanese yen"),
        translate(domain, "unit synonyms for matching user input", "JPY;Japanese yen;yen;¥;円"),
        translate(domain, "amount in units (real)",                "%1 Japanese yen"),
        translate(domain, "amount in units (integer)",             "%1 Japanese yen", "%1 Japanese yen"),
        "JPY"));
    // Carries a fixed rate although its neighbours use fromTable, so leva and euros convert
    // without a table. Giving fromTable here would make them depend on the table still quoting
    // BGN.
    d->addUnit(unit.make<CurrencyUnitPrivate>(Bgn, 1.95583,
        translate(domain, "currency unit symbol",                  "BGN"),
        translate(domain, "unit description in lists",             "Bulgarian leva"),
        translate(domain, "unit synonyms for matching user input", "BGN;Bulgarian lev;Bulgarian leva;lev;leva;лв"),
        translate(domain, "amount in units (real)",                "%1 Bulgarian leva"),
        translate(domain, "amount in units (integer)",             "%1 Bulgarian lev", "%1 Bulgarian leva"),
        "BGN"));
    // "Kč" is enough to tell it from the Slovak koruna, whose short form is "Sk".
    d->addUnit(unit.make<CurrencyUnitPrivate>(Czk, fromTable,
        translate(domain, "currency unit symbol",                  "CZK"),
        translate(domain, "unit description in lists",             "Czech korunas"),
        translate(domain, "unit synonyms for matching user input", "CZK;Czech koruna;Czech korunas;Kč"),
        translate(domain, "amount in units (real)",                "%1 Czech korunas"),
        translate(domain, "amount in units (integer)",             "%1 Czech koruna", "%1 Czech korunas"),
        "CZK"));
    // "kr" is written for five currencies of this category: it names none of them.
    d->addUnit(unit.make<CurrencyUnitPrivate>(Dkk, fromTable,
        translate(domain, "currency unit symbol",                  "DKK"),
        translate(domain, "unit description in lists",             "Danish kroner"),
        translate(domain, "unit synonyms for matching user input", "DKK;Danish krone;Danish kroner"),
        translate(domain, "amount in units (real)",                "%1 Danish kroner"),
        translate(domain, "amount in units (integer)",             "%1 Danish krone", "%1 Danish kroner"),
        "DKK"));
    // Another fixed rate in this group. "kroon" is spelt unlike "krone" and "krona", so the bare
    // name and plural can be synonyms here.
    d->addUnit(unit.make<CurrencyUnitPrivate>(Eek, 15.6466,
        translate(domain, "currency unit symbol",                  "EEK"),
        translate(domain, "unit description in lists",             "Estonian kroons"),
        translate(domain, "unit synonyms for matching user input", "EEK;Estonian kroon;Estonian kroons;kroon;kroons"),
        translate(domain, "amount in units (real)",                "%1 Estonian kroons"),
        translate(domain, "amount in units (integer)",             "%1 Estonian kroon", "%1 Estonian kroons"),
        "EEK"));
    // Holds the bare "£", which the Irish and Cypriot pounds leave to it. The word "pound" alone
    // is still not a synonym.
    d->addCommonUnit(unit.make<CurrencyUnitPrivate>(Gbp, fromTable,
        translate(domain, "currency unit symbol",                  "GBP"),
        translate(domain, "unit description in lists",             "pounds sterling"),
        translate(domain, "unit synonyms for matching user input", "GBP;pound sterling;pounds sterling;British pound;British pounds;£"),
        translate(domain, "amount in units (real)",                "%1 pounds sterling"),
        translate(domain, "amount in units (integer)",             "%1 pound sterling", "%1 pounds sterling"),
        "GBP"));
    d->addUnit(unit.make<CurrencyUnitPrivate>(Huf, fromTable,
        translate(domain, "currency unit symbol",                  "HUF"),
        translate(domain, "unit description in lists",             "Hungarian forints"),
        translate(domain, "unit synonyms for matching user input", "HUF;Hungarian forint;Hungarian forints;forint;forints;Ft"),
        translate(domain, "amount in units (real)",                "%1 Hungarian forints"),
        translate(domain, "amount in units (integer)",             "%1 Hungarian forint", "%1 Hungarian forints"),
        "HUF"));
    // Converts at its fixed rate: 100 litai give 100 / 3.4528 = 28.96 euros, whether or not a
    // table is loaded.
    d->addUnit(unit.make<CurrencyUnitPrivate>(Ltl, 3.4528,
        translate(domain, "currency unit symbol",                  "LTL"),
        translate(domain, "unit description in lists",             "Lithuanian litai"),
        translate(domain, "unit synonyms for matching user input", "LTL;Lithuanian litas;Lithuanian litai;litas;litai;Lt"),
        translate(domain, "amount in units (real)",                "%1 Lithuanian litai"),
        translate(domain, "amount in units (integer)",             "%1 Lithuanian litas", "%1 Lithuanian litai"),
        "LTL"));
    // A fixed rate below 1 again, so one lats is worth more than a euro: 1 / 0.702804 = 1.42.
    d->addUnit(unit.make<CurrencyUnitPrivate>(Lvl, 0.702804,
        translate(domain, "currency unit symbol",                  "LVL"),
        translate(domain, "unit description in lists",             "Latvian lati"),
        translate(domain, "unit synonyms for matching user input", "LVL;Latvian lats;Latvian lati;lats;lati;Ls"),
        translate(domain, "amount in units (real)",                "%1 Latvian lati"),
        translate(domain, "amount in units (integer)",             "%1 Latvian lats", "%1 Latvian lati"),
        "LVL"));
    // A table currency: unless a table is loaded and contains PLN, convert() returns the invalid
    // Value for it.
    d->addUnit(unit.make<CurrencyUnitPrivate>(Pln, fromTable,
        translate(domain, "currency unit symbol",                  "PLN"),
        translate(domain, "unit description in lists",             "Polish zlotys"),
        translate(domain, "unit synonyms for matching user input", "PLN;Polish zloty;Polish zlotys;zloty;zlotys;zł"),
        translate(domain, "amount in units (real)",                "%1 Polish zlotys"),
        translate(domain, "amount in units (integer)",             "%1 Polish zloty", "%1 Polish zlotys"),
        "PLN"));
    // "leu" and "lei" differ from the Bulgarian "lev" and "leva" by one letter, so both pairs can
    // be matched as bare words.
    d->addUnit(unit.make<CurrencyUnitPrivate>(Ron, fromTable,
        translate(domain, "currency unit symbol",                  "RON"),
        translate(domain, "unit description in lists",             "Romanian lei"),
        translate(domain, "unit synonyms for matching user input", "RON;Romanian leu;Romanian lei;leu;lei"),
        translate(domain, "amount in units (real)",                "%1 Romanian lei"),
        translate(domain, "amount in units (integer)",             "%1 Romanian leu", "%1 Romanian lei"),
        "RON"));
    // The plural "kronor" is found only in Swedish and is listed alone; the singular "krona" is
    // shared with Iceland and is not.
    d->addUnit(unit.make<CurrencyUnitPrivate>(Sek, fromTable,
        translate(domain, "currency unit symbol",                  "SEK"),
        translate(domain, "unit description in lists",             "Swedish kronor"),
        translate(domain, "unit synonyms for matching user input", "SEK;Swedish krona;Swedish kronor;kronor"),
        translate(domain, "amount in units (real)",                "%1 Swedish kronor"),
        translate(domain, "amount in units (integer)",             "%1 Swedish krona", "%1 Swedish kronor"),
        "SEK"));
    // One of the units added with addCommonUnit() and not addUnit(). Bare "franc" is missing from
    // its synonyms, as for the three francs the euro replaced.
    d->addCommonUnit(unit.make<CurrencyUnitPrivate>(Chf, fromTable,
        translate(domain, "currency unit symbol",                  "CHF"),
        translate(domain, "unit description in lists",             "Swiss francs"),
        translate(domain, "unit synonyms for matching user input", "CHF;Swiss franc;Swiss francs;Fr."),
        translate(domain, "amount in units (real)",                "%1 Swiss francs"),
        translate(domain, "amount in units (integer)",             "%1 Swiss franc", "%1 Swiss francs"),
        "CHF"));
    // Neither bare word is listed, since "krone" and "kroner" are both Danish as well; only the
    // qualified names and the code find this unit.
    d->addUnit(unit.make<CurrencyUnitPrivate>(Nok, fromTable,
        translate(domain, "currency unit symbol",                  "NOK"),
        translate(domain, "unit description in lists",             "Norwegian kroner"),
        translate(domain, "unit synonyms for matching user input", "NOK;Norwegian krone;Norwegian kroner"),
        translate(domain, "amount in units (real)",                "%1 Norwegian kroner"),
        translate(domain, "amount in units (integer)",             "%1 Norwegian krone", "%1 Norwegian kroner"),
        "NOK"));
    // Fixed like the lev, so kuna amounts need no table: 100 / 7.5345 gives 13.27 euros.
    d->addUnit(unit.make<CurrencyUnitPrivate>(Hrk, 7.5345,
        translate(domain, "currency unit symbol",                  "HRK"),
        translate(domain, "unit description in lists",             "Croatian kunas"),
        translate(domain, "unit synonyms for matching user input", "HRK;Croatian kuna;Croatian kunas;kuna;kunas;kn"),
        translate(domain, "amount in units (real)",                "%1 Croatian kunas"),
        translate(domain, "amount in units (integer)",             "%1 Croatian kuna", "%1 Croatian kunas"),
        "HRK"));
    // The bank has published no rouble rate since March 2022: without one in the table, roubles
    // convert to nothing rather than to an old rate.
    d->addUnit(unit.make<CurrencyUnitPrivate>(Rub, fromTable,
        translate(domain, "currency unit symbol",                  "RUB"),
        translate(domain, "unit description in lists",             "Russian rubles"),
        translate(domain, "unit synonyms for matching user input", "RUB;Russian ruble;Russian rubles;ruble;rubles;rouble;roubles;₽"),
        translate(domain, "amount in units (real)",                "%1 Russian rubles"),
        translate(domain, "amount in units (integer)",             "%1 Russian ruble", "%1 Russian rubles"),
        "RUB"));
    // Singular and plural are the same word, and "lira" is shared, so the qualified name, the code
    // and the sign are the only ways to find it. The integer pattern repeats one form for the same
    // reason.
    d->addUnit(unit.make<CurrencyUnitPrivate>(Try, fromTable,
        translate(domain, "currency unit symbol",                  "TRY"),
        translate(domain, "unit description in lists",             "Turkish lira"),
        translate(domain, "unit synonyms for matching user input", "TRY;Turkish lira;₺"),
        translate(domain, "amount in units (real)",                "%1 Turkish lira"),
        translate(domain, "amount in units (integer)",             "%1 Turkish lira", "%1 Turkish lira"),
        "TRY"));
    // Listed with "A$" because the bare "$" is a synonym of the US dollar alone. The other dollars
    // and the Mexican peso also put letters before the sign.
    d->addUnit(unit.make<CurrencyUnitPrivate>(Aud, fromTable,
        translate(domain, "currency unit symbol",                  "AUD"),
        translate(domain, "unit description in lists",             "Australian dollars"),
        translate(domain, "unit synonyms for matching user input", "AUD;Australian dollar;Australian dollars;A$"),
        translate(domain, "amount in units (real)",                "%1 Australian dollars"),
        translate(domain, "amount in units (integer)",             "%1 Australian dollar", "%1 Australian dollars"),
        "AUD"));
    // "real" is accepted as a currency name here, as no other unit of this category uses the word.
    d->addUnit(unit.make<CurrencyUnitPrivate>(Brl, fromTable,
        translate(domain, "currency unit symbol",                  "BRL"),
        translate(domain, "unit description in lists",             "Brazilian reais"),
        translate(domain, "unit synonyms for matching user input", "BRL;Brazilian real;Brazilian reais;real;reais;R$"),
        translate(domain, "amount in units (real)",                "%1 Brazilian reais"),
        translate(domain, "amount in units (integer)",             "%1 Brazilian real", "%1 Brazilian reais"),
        "BRL"));
    // The prefix in "C$" keeps it apart from the US dollar. In a Canadian locale the bare "$" can
    // still lead here through localSignCode().
    d->addUnit(unit.make<CurrencyUnitPrivate>(Cad, fromTable,
        translate(domain, "currency unit symbol",                  "CAD"),
        translate(domain, "unit description in lists",             "Canadian dollars"),
        translate(domain, "unit synonyms for matching user input", "CAD;Canadian dollar;Canadian dollars;C$"),
        translate(domain, "amount in units (real)",                "%1 Canadian dollars"),
        translate(domain, "amount in units (integer)",             "%1 Canadian dollar", "%1 Canadian dollars"),
        "CAD"));
    // Added as a common unit. "CN¥" stands in for the bare sign, which the yen holds, and "元"
    // parallels the "円" of the yen.
    d->addCommonUnit(unit.make<CurrencyUnitPrivate>(Cny, fromTable,
        translate(domain, "currency unit symbol",                  "CNY"),
        translate(domain, "unit description in lists",             "Chinese yuan"),
        translate(domain, "unit synonyms for matching user input", "CNY;Chinese yuan;yuan;renminbi;CN¥;元"),
        translate(domain, "amount in units (real)",                "%1 Chinese yuan"),
        translate(domain, "amount in units (integer)",             "%1 Chinese yuan", "%1 Chinese yuan"),
        "CNY"));
    d->addUnit(unit.make<CurrencyUnitPrivate>(Hkd, fromTable,
        translate(domain, "currency unit symbol",                  "HKD"),
        translate(domain, "unit description in lists",             "Hong Kong dollars"),
        translate(domain, "unit synonyms for matching user input", "HKD;Hong Kong dollar;Hong Kong dollars;HK$"),
        translate(domain, "amount in units (real)",                "%1 Hong Kong dollars"),
        translate(domain, "amount in units (integer)",             "%1 Hong Kong dollar", "%1 Hong Kong dollars"),
        "HKD"));
    d->addUnit(unit.make<CurrencyUnitPrivate>(Idr, fromTable,
        translate(domain, "currency unit symbol",                  "IDR"),
        translate(domain, "unit description in lists",             "Indonesian rupiahs"),
        translate(domain, "unit synonyms for matching user input", "IDR;Indonesian rupiah;Indonesian rupiahs;rupiah;rupiahs;Rp"),
        translate(domain, "amount in units (real)",                "%1 Indonesian rupiahs"),
        translate(domain, "amount in units (integer)",             "%1 Indonesian rupiah", "%1 Indonesian rupiahs"),
        "IDR"));
    d->addUnit(unit.make<CurrencyUnitPrivate>(Inr, fromTable,
        translate(domain, "currency unit symbol",                  "INR"),
        translate(domain, "unit description in lists",             "Indian rupees"),
        translate(domain, "unit synonyms for matching user input", "INR;Indian rupee;Indian rupees;rupee;rupees;₹"),
        translate(domain, "amount in units (real)",                "%1 Indian rupees"),
        translate(domain, "amount in units (integer)",             "%1 Indian rupee", "%1 Indian rupees"),
        "INR"));
    // Korean amounts have one form for singular and plural, so both arguments of the integer
    // pattern are equal. The baht and the rand do the same.
    d->addUnit(unit.make<CurrencyUnitPrivate>(Krw, fromTable,
        translate(domain, "currency unit symbol",                  "KRW"),
        translate(domain, "unit description in lists",             "South Korean won"),
        translate(domain, "unit synonyms for matching user input", "KRW;South Korean won;won;₩"),
        translate(domain, "amount in units (real)",                "%1 South Korean won"),
        translate(domain, "amount in units (integer)",             "%1 South Korean won", "%1 South Korean won"),
        "KRW"));
    // "peso" is shared with the Philippine currency and is left out of both lists; "Mex$" avoids
    // the bare dollar sign.
    d->addUnit(unit.make<CurrencyUnitPrivate>(Mxn, fromTable,
        translate(domain, "currency unit symbol",                  "MXN"),
        translate(domain, "unit description in lists",             "Mexican pesos"),
        translate(domain, "unit synonyms for matching user input", "MXN;Mexican peso;Mexican pesos;Mex$"),
        translate(domain, "amount in units (real)",                "%1 Mexican pesos"),
        translate(domain, "amount in units (integer)",             "%1 Mexican peso", "%1 Mexican pesos"),
        "MXN"));
    d->addUnit(unit.make<CurrencyUnitPrivate>(Myr, fromTable,
        translate(domain, "currency unit symbol",                  "MYR"),
        translate(domain, "unit description in lists",             "Malaysian ringgits"),
        translate(domain, "unit synonyms for matching user input", "MYR;Malaysian ringgit;Malaysian ringgits;ringgit;ringgits;RM"),
        translate(domain, "amount in units (real)",                "%1 Malaysian ringgits"),
        translate(domain, "amount in units (integer)",             "%1 Malaysian ringgit", "%1 Malaysian ringgits"),
        "MYR"));
    d->addUnit(unit.make<CurrencyUnitPrivate>(Nzd, fromTable,
        translate(domain, "currency unit symbol",                  "NZD"),
        translate(domain, "unit description in lists",             "New Zealand dollars"),
        translate(domain, "unit synonyms for matching user input", "NZD;New Zealand dollar;New Zealand dollars;NZ$"),
        translate(domain, "amount in units (real)",                "%1 New Zealand dollars"),
        translate(domain, "amount in units (integer)",             "%1 New Zealand dollar", "%1 New Zealand dollars"),
        "NZD"));
    // Its own sign, "₱", tells it from the Mexican peso, so unlike that unit it needs no letters
    // before it.
    d->addUnit(unit.make<CurrencyUnitPrivate>(Php, fromTable,
        translate(domain, "currency unit symbol",                  "PHP"),
        translate(domain, "unit description in lists",             "Philippine pesos"),
        translate(domain, "unit synonyms for matching user input", "PHP;Philippine peso;Philippine pesos;₱"),
        translate(domain, "amount in units (real)",                "%1 Philippine pesos"),
        translate(domain, "amount in units (integer)",             "%1 Philippine peso", "%1 Philippine pesos"),
        "PHP"));
    d->addUnit(unit.make<CurrencyUnitPrivate>(Sgd, fromTable,
        translate(domain, "currency unit symbol",                  "SGD"),
        translate(domain, "unit description in lists",             "Singapore dollars"),
        translate(domain, "unit synonyms for matching user input", "SGD;Singapore dollar;Singapore dollars;S$"),
        translate(domain, "amount in units (real)",                "%1 Singapore dollars"),
        translate(domain, "amount in units (integer)",             "%1 Singapore dollar", "%1 Singapore dollars"),
        "SGD"));
    d->addUnit(unit.make<CurrencyUnitPrivate>(Thb, fromTable,
        translate(domain, "currency unit symbol",                  "THB"),
        translate(domain, "unit description in lists",             "Thai baht"),
        translate(domain, "unit synonyms for matching user input", "THB;Thai baht;baht;฿"),
        translate(domain, "amount in units (real)",                "%1 Thai baht"),
        translate(domain, "amount in units (integer)",             "%1 Thai baht", "%1 Thai baht"),
        "THB"));
    d->addUnit(unit.make<CurrencyUnitPrivate>(Zar, fromTable,
        translate(domain, "currency unit symbol",                  "ZAR"),
        translate(domain, "unit description in lists",             "South African rand"),
        translate(domain, "unit synonyms for matching user input", "ZAR;South African rand;rand"),
        translate(domain, "amount in units (real)",                "%1 South African rand"),
        translate(domain, "amount in units (integer)",             "%1 South African rand", "%1 South African rand"),
        "ZAR"));
    d->addUnit(unit.make<CurrencyUnitPrivate>(Ils, fromTable,
        translate(domain, "currency unit symbol",                  "ILS"),
        translate(domain, "unit description in lists",             "Israeli new shekels"),
        translate(domain, "unit synonyms for matching user input", "ILS;Israeli new shekel;Israeli new shekels;shekel;shekels;₪"),
        translate(domain, "amount in units (real)",                "%1 Israeli new shekels"),
        translate(domain, "amount in units (integer)",             "%1 Israeli new shekel", "%1 Israeli new shekels"),
        "ILS"));
    // Only the plural "kronur" is listed bare; "krona" is Swedish too. Like the other crowns it
    // has no "kr".
    d->addUnit(unit.make<CurrencyUnitPrivate>(Isk, fromTable,
        translate(domain, "currency unit symbol",                  "ISK"),
        translate(domain, "unit description in lists",             "Icelandic kronur"),
        translate(domain, "unit synonyms for matching user input", "ISK;Icelandic krona;Icelandic kronur;kronur"),
        translate(domain, "amount in units (real)",                "%1 Icelandic kronur"),
        translate(domain, "amount in units (integer)",             "%1 Icelandic krona", "%1 Icelandic kronur"),
        "ISK"));
    // clang-format on
    return category;
}

// Returns a list of ISO codes that ends in a null pointer, or null when the sign is not one of the
// two shared ones. The arrays are static, so the caller may keep the pointer and must not free it.
const char *const *sharedSignCodes(QStringView sign)
{
    // The signs that CLDR's root data gives to no currency as its symbol (it has "US$",
    // "CA$", "JP¥", "CN¥"), but that the narrow symbols of several of this list are.
    static const char *const dollars[] = {"USD", "AUD", "CAD", "HKD", "MXN", "NZD", "SGD", nullptr};
    // The closing nullptr is what stops the loop in localSignCode(); a code added to either list
    // has to go before it.
    static const char *const yen[] = {"JPY", "CNY", nullptr};
    // Rejects an empty view before at(0) reads from it, and also longer signs such as "US$" or
    // "CN¥", which already name one currency.
    if (sign.size() != 1)
        return nullptr;
    if (sign.at(0) == QLatin1Char('$'))
        return dollars;
    // Compared by code unit, and only with the ordinary yen sign U+00A5. The full-width form is
    // not accepted as input here.
    if (sign.at(0).unicode() == 0x00a5)
        return yen;
    return nullptr;
}

// Finds which currency a shared sign means in a given locale. With "$" and a locale whose symbol
// is "$" and whose code is "CAD" it returns "CAD"; null means that the locale does not settle the
// question.
const char *localSignCode(QStringView sign, const QLocale &locale)
{
    // Done first, so signs that are not shared return before the locale is consulted.
    const char *const *codes = sharedSignCodes(sign);
    if (!codes)
        return nullptr;
    QString symbol = locale.currencySymbol(QLocale::CurrencySymbol);
    // Japanese writes the yen sign full width.
    if (symbol == QStringView(u"\uffe5"))
        symbol = QStringLiteral("\u00a5");
    // A locale that writes its own currency with another symbol says nothing about this one: for
    // "$" in a euro locale the symbol is "€", and the answer is null.
    if (symbol != sign)
        return nullptr;
    // The symbol alone is not enough, since many countries write "$"; the ISO code tells which of
    // them this locale belongs to.
    const QString code = locale.currencySymbol(QLocale::CurrencyIsoCode);
    // Moves only the local pointer along the list, so the static array itself stays as it was.
    for (; *codes; ++codes) {
        // Returns the entry of the static list and not the characters of the local string, which
        // is destroyed when the function ends.
        if (code == QLatin1String(*codes))
            return *codes;
    }
    // Reached when the locale uses the sign for a currency outside the list. A locale with "$" and
    // the code "ARS" ends here.
    return nullptr;
}

// Tells when the table on disk was stored, not the day its rates are for, which
// conversionTableDate() gives. It reads the disk at each call and takes no lock.
QDateTime lastConversionTableUpdate()
{
    const StoredTable stored = readStoredTable();
    // A null QDateTime means that no table could be read. The test on the table also keeps a
    // timestamp from being reported without one.
    return stored.table ? stored.modified : QDateTime();
}

// The day the rates themselves carry. A table downloaded on a Sunday may well be dated the Friday
// before, so this can be earlier than lastConversionTableUpdate().
QDate conversionTableDate()
{
    const StoredTable stored = readStoredTable();
    // The null date doubles as the sign that no table is stored, which missingRateReason() relies
    // on.
    return stored.table ? stored.table->date : QDate();
}

// Chooses one of three messages: no table with downloads forbidden, no table otherwise, or a table
// without the rate. It does not check the pair itself, so it only makes sense after a conversion
// has failed. The date and both names go into one arg() call, so a "%1" inside a name is not
// replaced in turn.
QString missingRateReason(const QString &source, const QString &target)
{
    // Comes from the stored file, so the day named in the message is that of the table on disk.
    const QDate date = conversionTableDate();
    if (date.isNull()) {
        // Uses the same comparison as mayDownload(), so the message blames the variable only for
        // the value that really blocks downloads.
        if (qgetenv("TALVEN_NO_DOWNLOAD") == "1") {
            return translate(domain, "message about currency rates",
                             "no currency rate table is stored, and TALVEN_NO_DOWNLOAD=1 "
                             "forbids downloading one")
                .toString();
        }
        return translate(domain, "message about currency rates",
                         "no currency rate table is stored, and none could be downloaded")
            .toString();
    }
    // The bank stops quoting a currency now and then: the table lacks it.
    return translate(domain, "message about currency rates",
                     "the currency rate table of %1 has no rate between %2 and %3")
        .toString()
        .arg(date.toString(Qt::ISODate), quotedText(source), quotedText(target));
}

} // namespace Quantaro::Currency
