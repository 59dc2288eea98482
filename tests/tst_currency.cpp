#include "config_p.h"
#include "converter.h"
#include "currency.h"
#include "currency_p.h"
#include "currencytest.h"
#include "loopbackserver.h"
#include "ratetable_p.h"
#include "unit_p.h"
#include "unitcategory_p.h"
#include "unittable.h"
#include "value.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include <chrono>
#include <cmath>
#include <thread>

using namespace Quantaro;
using namespace CurrencyTest;
using namespace std::chrono_literals;

namespace {

// Rates of the fixture, per euro.
constexpr double usdRate = 1.1732;
constexpr double gbpRate = 0.87615;
constexpr double jpyRate = 182.41;

// Bit for bit, NaN never.
bool isExactly(const Value &value, UnitId unit, double expected)
{
    return value.isValid() && value.unit().id() == unit && !std::isnan(value.number())
        && qFloatDistance(value.number(), expected) == 0;
}

Value convert(UnitCategory category, double amount, UnitId from, UnitId to)
{
    return category.convert(Value(amount, category.unit(from)), to);
}

void setAge(const QString &path, std::chrono::seconds age)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(QDateTime::currentDateTimeUtc().addSecs(-age.count()),
                             QFileDevice::FileModificationTime));
}

QByteArray withRate(const char *code, const QByteArray &rate)
{
    QByteArray xml = fixture();
    const QByteArray cube = "currency='" + QByteArray(code) + "' rate='";
    const int begin = xml.indexOf(cube) + cube.size();
    return xml.replace(begin, xml.indexOf('\'', begin) - begin, rate);
}

} // namespace

// Runs before any QCoreApplication exists: no download can run, and none may hang.
class tst_CurrencyWithoutApplication : public QObject
{
    Q_OBJECT

private slots:
    void noDownloadWithoutApplication();
};

void tst_CurrencyWithoutApplication::noDownloadWithoutApplication()
{
    QVERIFY(!QCoreApplication::instance());
    QTemporaryDir dir;
    QVERIFY(isolate(dir));
    LoopbackServer server;
    QVERIFY(server.isListening());
    server.setAnswer(LoopbackServer::answer(fixture()));
    const DownloadFrom download(server.url());

    UnitCategory category = Currency::makeCategory();
    category.syncConversionTable(0s);
    QVERIFY(!convert(category, 1, Usd, Eur).isValid());
    QVERIFY(isExactly(convert(category, 1000, Dem, Eur), Eur, 1000 / 1.95583));
    QCOMPARE(server.requestCount(), 0);
    QVERIFY(!QFile::exists(storedPath()));

    // A stored table serves without an application all the same.
    QVERIFY(store(fixture()));
    UnitCategory fresh = Currency::makeCategory();
    QVERIFY(isExactly(convert(fresh, 2, Eur, Usd), Usd, 2 / 1.0 * usdRate));
}

class tst_Currency : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void category();
    void units();
    void lookup_data();
    void lookup();
    void fixedRates_data();
    void fixedRates();
    void fixedRatesNeedNoTable();
    void parse_data();
    void parse();
    void storedTable();
    void noTableNoDownload();
    void systemTable();
    void sync();
    void syncHonoursNoDownload();
    void firstConversion_data();
    void firstConversion();
    void faults_data();
    void faults();
    void downloadInsideEventLoop();
    void downloadInThreadWithoutEventLoop();
    void conversionDuringOwnDownload();
    void clone();
    void independentCalls();

private:
    QTemporaryDir m_dir;
};

void tst_Currency::initTestCase()
{
    QVERIFY(isolate(m_dir));
    QVERIFY(!fixture().isEmpty());
}

void tst_Currency::init()
{
    QFile::remove(storedPath());
}

void tst_Currency::category()
{
    const UnitCategory category = Currency::makeCategory();
    QCOMPARE(int(category.id()), int(CurrencyCategory));
    QCOMPARE(category.name(), QStringLiteral("Currency"));
    QCOMPARE(int(category.defaultUnit().id()), int(Eur));
    QVERIFY(category.hasOnlineConversionTable());
    QCOMPARE(category.units().size(), 52);
    QStringList common;
    for (const Unit &unit : category.mostCommonUnits())
        common.append(unit.symbol());
    QCOMPARE(common, QStringList({"EUR", "USD", "JPY", "GBP", "CHF", "CNY"}));
}

// Every unit is its ISO code: symbol, first synonym; its description is its plural name,
// also a synonym, and its amount formats say the same names.
void tst_Currency::units()
{
    const UnitCategory category = Currency::makeCategory();
    const QRegularExpression isoCode(QStringLiteral("^[A-Z]{3}$"));
    for (const Unit &unit : category.units()) {
        const UnitPrivate *record = UnitPrivate::get(unit);
        const QString where = unit.symbol();
        QVERIFY2(isoCode.match(unit.symbol()).hasMatch(), qPrintable(where));
        const QStringList synonyms = record->m_matchString.split(QLatin1Char(';'));
        QCOMPARE(synonyms.first(), unit.symbol());
        QVERIFY2(synonyms.contains(unit.description()), qPrintable(where));
        const QString real = QString::fromUtf8(record->m_realString.text());
        QCOMPARE(real, QStringLiteral("%1 ") + unit.description());
        QCOMPARE(QString::fromUtf8(record->m_integerString.plural()), real);
        const QString singular = QString::fromUtf8(record->m_integerString.text()).mid(3);
        QVERIFY2(synonyms.contains(singular), qPrintable(where));
        QCOMPARE(record->m_symbolString.context(), "%1 value, %2 unit symbol (currency)");
    }
    QCOMPARE(Value(3, category.unit(Eur)).toString(), QStringLiteral("3 euros"));
    QCOMPARE(Value(1, category.unit(Usd)).toSymbolString(), QStringLiteral("1 USD"));
}

void tst_Currency::lookup_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("expected");
    QTest::newRow("code") << QStringLiteral("EUR") << int(Eur);
    QTest::newRow("singular") << QStringLiteral("euro") << int(Eur);
    QTest::newRow("plural") << QStringLiteral("US dollars") << int(Usd);
    QTest::newRow("\u20ac") << QStringLiteral("\u20ac") << int(Eur);
    QTest::newRow("$") << QStringLiteral("$") << int(Usd);
    QTest::newRow("\u00a3") << QStringLiteral("\u00a3") << int(Gbp);
    QTest::newRow("\u00a5") << QStringLiteral("\u00a5") << int(Jpy);
    QTest::newRow("CN\u00a5") << QStringLiteral("CN\u00a5") << int(Cny);
    QTest::newRow("\u20b9") << QStringLiteral("\u20b9") << int(Inr);
    QTest::newRow("\u20a9") << QStringLiteral("\u20a9") << int(Krw);
    QTest::newRow("\u20ba") << QStringLiteral("\u20ba") << int(Try);
    QTest::newRow("\u20bd") << QStringLiteral("\u20bd") << int(Rub);
    QTest::newRow("R$") << QStringLiteral("R$") << int(Brl);
    QTest::newRow("z\u0142") << QStringLiteral("z\u0142") << int(Pln);
    QTest::newRow("K\u010d") << QStringLiteral("K\u010d") << int(Czk);
    QTest::newRow("Fr.") << QStringLiteral("Fr.") << int(Chf);
    QTest::newRow("DM") << QStringLiteral("DM") << int(Dem);
    QTest::newRow("lira sign, not pound sign") << QStringLiteral("\u20a4") << int(Itl);
    QTest::newRow("kr: several currencies'") << QStringLiteral("kr") << int(InvalidUnit);
    QTest::newRow("other case") << QStringLiteral("usd") << int(InvalidUnit);
    QTest::newRow("null") << QString() << int(InvalidUnit);
    QTest::newRow("empty") << QStringLiteral("") << int(InvalidUnit);
}

void tst_Currency::lookup()
{
    QFETCH(QString, text);
    QFETCH(int, expected);
    const UnitCategory category = Currency::makeCategory();
    const Unit found = category.unit(text);
    QCOMPARE(found.isNull(), expected == InvalidUnit);
    QCOMPARE(int(found.id()), expected);
}

void tst_Currency::fixedRates_data()
{
    QTest::addColumn<int>("unit");
    QTest::addColumn<double>("rate");
    QTest::newRow("ATS") << int(Ats) << 13.7603;
    QTest::newRow("BEF") << int(Bef) << 40.3399;
    QTest::newRow("NLG") << int(Nlg) << 2.20371;
    QTest::newRow("FIM") << int(Fim) << 5.94573;
    QTest::newRow("FRF") << int(Frf) << 6.55957;
    QTest::newRow("DEM") << int(Dem) << 1.95583;
    QTest::newRow("IEP") << int(Iep) << 0.787564;
    QTest::newRow("ITL") << int(Itl) << 1936.27;
    QTest::newRow("LUF") << int(Luf) << 40.3399;
    QTest::newRow("PTE") << int(Pte) << 200.482;
    QTest::newRow("ESP") << int(Esp) << 166.386;
    QTest::newRow("GRD") << int(Grd) << 340.750;
    QTest::newRow("SIT") << int(Sit) << 239.640;
    QTest::newRow("CYP") << int(Cyp) << 0.585274;
    QTest::newRow("MTL") << int(Mtl) << 0.429300;
    QTest::newRow("SKK") << int(Skk) << 30.1260;
    QTest::newRow("EEK") << int(Eek) << 15.6466;
    QTest::newRow("LVL") << int(Lvl) << 0.702804;
    QTest::newRow("LTL") << int(Ltl) << 3.45280;
    QTest::newRow("HRK") << int(Hrk) << 7.53450;
    QTest::newRow("BGN") << int(Bgn) << 1.95583;
}

// National amounts are divided by the rate, euros multiplied by it; between two national
// currencies the amount goes through the euro.
void tst_Currency::fixedRates()
{
    QFETCH(int, unit);
    QFETCH(double, rate);
    UnitCategory category = Currency::makeCategory();
    const UnitId id = UnitId(unit);
    QVERIFY(isExactly(convert(category, 1000, id, Eur), Eur, 1000 / rate));
    QVERIFY(isExactly(convert(category, 1, Eur, id), id, 1 * rate));
    QVERIFY(isExactly(convert(category, 100, id, Frf), Frf, 100 / rate * 6.55957));
    QVERIFY(isExactly(convert(category, -2.5, id, id), id, -2.5 / rate * rate));
}

// Downloads allowed and a table on offer: a conversion among the fixed rates still asks for
// none, and leaves the category without a table.
void tst_Currency::fixedRatesNeedNoTable()
{
    LoopbackServer server;
    server.setAnswer(LoopbackServer::answer(fixture()));
    const DownloadFrom download(server.url());
    const Converter converter;
    UnitCategory category = converter.category(CurrencyCategory);
    QVERIFY(convert(category, 1, Dem, Itl).isValid());
    QVERIFY(converter.convert(Value(1, Eur), QStringLiteral("DM")).isValid());
    QVERIFY(Value(1000, Dem).convertTo(Eur).isValid());
    QCOMPARE(server.requestCount(), 0);
    QVERIFY(!QFile::exists(storedPath()));
}

void tst_Currency::parse_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<bool>("valid");
    const QByteArray xml = fixture();
    QTest::newRow("the published layout") << xml << true;
    QByteArray prefixes = xml;
    prefixes.replace("gesmes:", "g:").replace("xmlns:gesmes", "xmlns:g");
    prefixes.replace("xmlns=\"http://www.ecb.int", "xmlns:r=\"http://www.ecb.int")
        .replace("<Cube", "<r:Cube")
        .replace("</Cube", "</r:Cube");
    QTest::newRow("other prefixes, same namespaces") << prefixes << true;
    QByteArray history = xml;
    history.replace("\t</Cube>\n</gesmes",
                    "\t\t<Cube time='2026-12-17'><Cube currency='USD' rate='9'/></Cube>\n"
                    "\t</Cube>\n</gesmes");
    QTest::newRow("a second day: the first counts") << history << true;
    // Little-endian with its byte-order mark, as the declaration says.
    const QString text = QString::fromUtf8(QByteArray(xml).replace("UTF-8", "UTF-16"));
    QByteArray utf16("\xff\xfe", 2);
    for (const QChar c : text)
        utf16.append(char(c.unicode() & 0xff)).append(char(c.unicode() >> 8));
    QTest::newRow("UTF-16") << utf16 << true;
    QTest::newRow("empty") << QByteArray() << false;
    QTest::newRow("not XML") << QByteArray("USD 1.17\nGBP 0.87\n") << false;
    QTest::newRow("HTML") << QByteArray("<html><body>Service unavailable</body></html>") << false;
    QTest::newRow("truncated") << xml.left(xml.size() / 2) << false;
    QTest::newRow("no closing tag") << xml.left(xml.lastIndexOf("</gesmes:Envelope>")) << false;
    QTest::newRow("junk after the root") << xml + "<more/>" << false;
    QByteArray noNamespace = xml;
    noNamespace.replace(" xmlns=\"http://www.ecb.int/vocabulary/2002-08-01/eurofxref\"", "");
    QTest::newRow("Cubes in no namespace") << noNamespace << false;
    QByteArray otherRoot = xml;
    otherRoot.replace("gesmes:Envelope", "gesmes:Letter");
    QTest::newRow("another root") << otherRoot << false;
    QTest::newRow("no rates") << QByteArray(
        "<gesmes:Envelope xmlns:gesmes='http://www.gesmes.org/xml/2002-08-01' "
        "xmlns='http://www.ecb.int/vocabulary/2002-08-01/eurofxref'><Cube>"
        "<Cube time='2026-12-18'></Cube></Cube></gesmes:Envelope>")
                              << false;
    QByteArray noDate = xml;
    noDate.replace("time='2026-12-18'", "time='18.12.2026'");
    QTest::newRow("a date not in ISO form") << noDate << false;
    QByteArray flat = xml;
    flat.replace("<Cube time='2026-12-18'>", "").replace("\t\t</Cube>\n", "");
    QTest::newRow("rates not inside a day") << flat << false;
    QTest::newRow("rate 0") << withRate("GBP", "0") << false;
    QTest::newRow("rate -1") << withRate("GBP", "-1") << false;
    QTest::newRow("rate NaN") << withRate("GBP", "NaN") << false;
    QTest::newRow("rate inf") << withRate("GBP", "inf") << false;
    QTest::newRow("rate 1e999") << withRate("GBP", "1e999") << false;
    QTest::newRow("rate with a decimal comma") << withRate("GBP", "0,87615") << false;
    QTest::newRow("rate empty") << withRate("GBP", "") << false;
    QByteArray twice = xml;
    twice.replace("<Cube currency='JPY'", "<Cube currency='USD' rate='2'/><Cube currency='JPY'");
    QTest::newRow("a currency twice") << twice << false;
    QByteArray lowerCase = xml;
    lowerCase.replace("currency='USD'", "currency='usd'");
    QTest::newRow("code not in capitals") << lowerCase << false;
    QByteArray entities = xml;
    entities.replace("<?xml version=\"1.0\" encoding=\"UTF-8\"?>",
                     "<?xml version=\"1.0\"?><!DOCTYPE gesmes:Envelope [<!ENTITY r \"1.1\">]>");
    QTest::newRow("a document type") << entities << false;
    QByteArray huge = xml;
    huge.insert(huge.indexOf("<Cube>"),
                "<!--" + QByteArray(int(Currency::largestTable), ' ') + "-->");
    QTest::newRow("over the size cap") << huge << false;
}

void tst_Currency::parse()
{
    QFETCH(QByteArray, xml);
    QFETCH(bool, valid);
    const std::optional<Currency::RateTable> table = Currency::parseRateTable(xml);
    QCOMPARE(table.has_value(), valid);
    if (!valid)
        return;
    QCOMPARE(table->date, QDate(2026, 12, 18));
    QCOMPARE(table->rates.size(), 29);
    QCOMPARE(qFloatDistance(table->rates.value(QStringLiteral("USD")), usdRate), quint64(0));
    QCOMPARE(qFloatDistance(table->rates.value(QStringLiteral("IDR")), 19582.11), quint64(0));
    QVERIFY(!table->rates.contains(QStringLiteral("RUB")));
}

// A table in place serves at once: no download while it is younger than a day.
void tst_Currency::storedTable()
{
    QVERIFY(store(fixture()));
    LoopbackServer server;
    const DownloadFrom download(server.url());
    const Converter converter;
    UnitCategory category = converter.category(CurrencyCategory);

    const Value dollars = converter.convert(Value(1000, Eur), QStringLiteral("$"));
    QVERIFY(isExactly(dollars, Usd, 1000 / 1.0 * usdRate));
    QVERIFY(isExactly(convert(category, 100, Usd, Gbp), Gbp, 100 / usdRate * gbpRate));
    QVERIFY(isExactly(convert(category, 100, Gbp, Jpy), Jpy, 100 / gbpRate * jpyRate));
    QVERIFY(isExactly(convert(category, 1000, Dem, Usd), Usd, 1000 / 1.95583 * usdRate));
    QVERIFY(isExactly(convert(category, 5, Usd, Eur), Eur, 5 / usdRate * 1.0));
    QVERIFY(!convert(category, 1, Eur, Rub).isValid());
    QVERIFY(!convert(category, 1, Rub, Eur).isValid());
    QVERIFY(
        isExactly(Value(2, Usd).convertTo(QStringLiteral("\u00a3")), Gbp, 2 / usdRate * gbpRate));
    QCOMPARE(server.requestCount(), 0);

    QCOMPARE(Currency::lastConversionTableUpdate(), QFileInfo(storedPath()).lastModified());
    QCOMPARE(Currency::conversionTableDate(), QDate(2026, 12, 18));
}

void tst_Currency::noTableNoDownload()
{
    UnitCategory category = Currency::makeCategory();
    category.syncConversionTable(0s);
    QVERIFY(!convert(category, 1, Eur, Usd).isValid());
    QVERIFY(!convert(category, 1, Usd, Gbp).isValid());
    QVERIFY(!convert(category, 1, Dem, Usd).isValid());
    QVERIFY(convert(category, 1, Dem, Eur).isValid());
    QVERIFY(Currency::lastConversionTableUpdate().isNull());
    QVERIFY(Currency::conversionTableDate().isNull());
    QVERIFY(!QFile::exists(storedPath()));

    // A file that is not a table is no table either.
    QVERIFY(store("<html>Service unavailable</html>"));
    QVERIFY(Currency::lastConversionTableUpdate().isNull());
    QVERIFY(Currency::conversionTableDate().isNull());
    QVERIFY(!convert(Currency::makeCategory(), 1, Eur, Usd).isValid());
}

// A table installed for the whole system serves until the user has one; a download goes to
// the user's own data directory and leaves the system's file alone.
void tst_Currency::systemTable()
{
    const QString system = QString::fromLocal8Bit(qgetenv("XDG_DATA_DIRS"))
        + QStringLiteral("/libquantaro/currency.xml");
    QVERIFY(QDir().mkpath(QFileInfo(system).path()));
    QFile file(system);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(file.write(withRate("USD", "2")) > 0);
    file.close();
    QVERIFY(isExactly(convert(Currency::makeCategory(), 1, Eur, Usd), Usd, 1 * 2.0));
    if (QUANTARO_ONLINE_RATES) {
        LoopbackServer server;
        server.setAnswer(LoopbackServer::answer(fixture()));
        const DownloadFrom download(server.url());
        UnitCategory category = Currency::makeCategory();
        category.syncConversionTable(0s);
        QCOMPARE(stored(), fixture());
        QVERIFY(isExactly(convert(category, 1, Eur, Usd), Usd, 1 * usdRate));
    }
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), withRate("USD", "2"));
    QVERIFY(file.remove());
}

void tst_Currency::sync()
{
    if (!QUANTARO_ONLINE_RATES)
        QSKIP("built without QUANTARO_ONLINE_RATES");
    LoopbackServer server;
    server.setAnswer(LoopbackServer::answer(fixture()));
    const DownloadFrom download(server.url());
    UnitCategory category = Currency::makeCategory();

    category.syncConversionTable(0s);
    QCOMPARE(server.requestCount(), 1);
    QCOMPARE(stored(), fixture());
    const QDateTime updated = Currency::lastConversionTableUpdate();
    QVERIFY(!updated.isNull());
    const qint64 age = updated.secsTo(QDateTime::currentDateTimeUtc());
    QVERIFY2(age >= 0 && age < 3600, qPrintable(QString::number(age)));
    QVERIFY(isExactly(convert(category, 1, Eur, Usd), Usd, 1 * usdRate));

    category.syncConversionTable(3600s);
    QCOMPARE(Currency::lastConversionTableUpdate(), updated);
    QCOMPARE(server.requestCount(), 1);

    // A newer answer replaces both the stored table and the one converted with.
    server.setAnswer(LoopbackServer::answer(withRate("USD", "2")));
    category.syncConversionTable(0s);
    QCOMPARE(server.requestCount(), 2);
    QCOMPARE(stored(), withRate("USD", "2"));
    QVERIFY(isExactly(convert(category, 1, Eur, Usd), Usd, 1 * 2.0));
}

void tst_Currency::syncHonoursNoDownload()
{
    LoopbackServer server;
    server.setAnswer(LoopbackServer::answer(fixture()));
    const DownloadFrom download(server.url());
    qputenv("TALVEN_NO_DOWNLOAD", "1");
    UnitCategory category = Currency::makeCategory();
    category.syncConversionTable(0s);
    QVERIFY(!convert(category, 1, Eur, Usd).isValid());
    QCOMPARE(server.requestCount(), 0);
    QVERIFY(!QFile::exists(storedPath()));

    // Any other value allows the download.
    qputenv("TALVEN_NO_DOWNLOAD", "0");
    category.syncConversionTable(0s);
    QCOMPARE(server.requestCount(), QUANTARO_ONLINE_RATES ? 1 : 0);
}

void tst_Currency::firstConversion_data()
{
    QTest::addColumn<int>("storedAge"); // in hours; -1 for no stored table
    QTest::addColumn<int>("requests");
    QTest::addColumn<double>("usd"); // the rate converted with
    QTest::newRow("no stored table: downloads") << -1 << 1 << usdRate;
    QTest::newRow("stored an hour ago: no download") << 1 << 0 << 2.0;
    QTest::newRow("stored two days ago: downloads") << 48 << 1 << usdRate;
}

void tst_Currency::firstConversion()
{
    QFETCH(int, storedAge);
    QFETCH(int, requests);
    QFETCH(double, usd);
    if (!QUANTARO_ONLINE_RATES && requests > 0)
        QSKIP("built without QUANTARO_ONLINE_RATES");
    if (storedAge >= 0) {
        QVERIFY(store(withRate("USD", "2")));
        setAge(storedPath(), std::chrono::hours(storedAge));
    }
    LoopbackServer server;
    server.setAnswer(LoopbackServer::answer(fixture()));
    const DownloadFrom download(server.url());
    UnitCategory category = Currency::makeCategory();
    QVERIFY(isExactly(convert(category, 10, Eur, Usd), Usd, 10 * usd));
    QVERIFY(isExactly(convert(category, 10, Eur, Usd), Usd, 10 * usd));
    QCOMPARE(server.requestCount(), requests);
}

void tst_Currency::faults_data()
{
    QTest::addColumn<QByteArray>("answer");
    const QByteArray xml = fixture();
    QTest::newRow("404") << LoopbackServer::answer(xml, "404 Not Found");
    QTest::newRow("500") << LoopbackServer::answer(xml, "500 Internal Server Error");
    QTest::newRow("timeout") << QByteArray();
    QByteArray truncated = LoopbackServer::answer(xml);
    truncated.chop(xml.size() / 2);
    QTest::newRow("truncated body") << truncated;
    QTest::newRow("empty body") << LoopbackServer::answer(QByteArray());
    QTest::newRow("not XML") << LoopbackServer::answer("USD 1.17\n");
    QTest::newRow("XML of another shape")
        << LoopbackServer::answer("<?xml version='1.0'?><rates><USD>1.17</USD></rates>");
    QTest::newRow("rate 0") << LoopbackServer::answer(withRate("GBP", "0"));
    QTest::newRow("rate -1") << LoopbackServer::answer(withRate("GBP", "-1"));
    QTest::newRow("rate NaN") << LoopbackServer::answer(withRate("GBP", "NaN"));
    const QByteArray huge = xml + QByteArray(2 * 1024 * 1024, ' ');
    QTest::newRow("oversized, announced") << LoopbackServer::answer(huge);
    QTest::newRow("oversized, unannounced")
        << QByteArray("HTTP/1.1 200 OK\r\nContent-Type: text/xml\r\nConnection: close\r\n\r\n")
            + huge;
    // The server answers "/moved.xml" with the good table: only the redirect's scheme is wrong.
    QTest::newRow("redirect to plain http") << LoopbackServer::answer(
        QByteArray(), "302 Found", "Location: http://127.0.0.1:%PORT%/moved.xml\r\n");
    QTest::newRow("relative redirect, still http") << LoopbackServer::answer(
        QByteArray(), "301 Moved Permanently", "Location: /moved.xml\r\n");
}

// Whatever comes back, the stored table stays as it was, byte for byte, and so does the
// table converted with.
void tst_Currency::faults()
{
    QFETCH(QByteArray, answer);
    if (!QUANTARO_ONLINE_RATES)
        QSKIP("built without QUANTARO_ONLINE_RATES");
    const QByteArray old = withRate("USD", "2");
    QVERIFY(store(old));
    setAge(storedPath(), 48h);
    const QDateTime modified = QFileInfo(storedPath()).lastModified();

    LoopbackServer server;
    server.setAnswer(answer.replace("%PORT%", QByteArray::number(server.url().port())));
    server.setAnswer("/moved.xml", LoopbackServer::answer(fixture()));
    const DownloadFrom download(server.url(), 500ms);
    UnitCategory category = Currency::makeCategory();
    category.syncConversionTable(0s);
    // Qt's HTTP layer may send a GET once more when the connection drops before the answer is
    // complete, as it does when the download stops reading an oversized body.
    QVERIFY2(server.requestCount() == 1 || server.requestCount() == 2,
             QByteArray::number(server.requestCount()).constData());
    QCOMPARE(stored(), old);
    QCOMPARE(QFileInfo(storedPath()).lastModified(), modified);
    QVERIFY(isExactly(convert(category, 3, Eur, Usd), Usd, 3 * 2.0));
    QVERIFY(QDir(QFileInfo(storedPath()).path()).entryList(QDir::Files | QDir::Hidden)
            == QStringList {QStringLiteral("currency.xml")});
}

// The main thread of a running application: the download runs a loop inside that loop.
void tst_Currency::downloadInsideEventLoop()
{
    if (!QUANTARO_ONLINE_RATES)
        QSKIP("built without QUANTARO_ONLINE_RATES");
    LoopbackServer server;
    server.setAnswer(LoopbackServer::answer(fixture()));
    const DownloadFrom download(server.url());
    UnitCategory category = Currency::makeCategory();
    Value result;
    QEventLoop loop;
    QTimer::singleShot(0, &loop, [&] {
        result = convert(category, 1, Usd, Eur);
        loop.quit();
    });
    loop.exec();
    QVERIFY(isExactly(result, Eur, 1 / usdRate * 1.0));
    QCOMPARE(stored(), fixture());
}

void tst_Currency::downloadInThreadWithoutEventLoop()
{
    if (!QUANTARO_ONLINE_RATES)
        QSKIP("built without QUANTARO_ONLINE_RATES");
    LoopbackServer server;
    server.setAnswer(LoopbackServer::answer(fixture()));
    const DownloadFrom download(server.url());
    UnitCategory category = Currency::makeCategory();
    Value result;
    std::thread worker([&] { result = convert(category, 1, Gbp, Usd); });
    worker.join();
    QVERIFY(isExactly(result, Usd, 1 / gbpRate * usdRate));
    QCOMPARE(server.requestCount(), 1);
}

// The download's loop delivers this thread's events; one that converts currency meanwhile
// answers from the table as it is (none yet) instead of waiting for itself.
void tst_Currency::conversionDuringOwnDownload()
{
    if (!QUANTARO_ONLINE_RATES)
        QSKIP("built without QUANTARO_ONLINE_RATES");
    LoopbackServer server;
    server.setAnswer(LoopbackServer::answer(fixture()), 300ms);
    const DownloadFrom download(server.url());
    UnitCategory category = Currency::makeCategory();
    bool hasRun = false;
    Value during;
    QTimer::singleShot(20, [&] {
        hasRun = true;
        during = convert(category, 1, Eur, Usd);
    });
    category.syncConversionTable(0s);
    QVERIFY(hasRun);
    QVERIFY(!during.isValid());
    QVERIFY(isExactly(convert(category, 1, Eur, Usd), Usd, 1 * usdRate));
}

// A plain copy keeps the fixed rates and has no table: nothing else to guess from.
void tst_Currency::clone()
{
    QVERIFY(store(fixture()));
    const UnitCategory source = Currency::makeCategory();
    UnitCategory copy
        = UnitCategoryPrivate::makeCategory(UnitCategoryPrivate::get(source)->clone());
    QVERIFY(copy == source);
    QVERIFY(!copy.hasOnlineConversionTable());
    QVERIFY(isExactly(convert(copy, 1000, Dem, Eur), Eur, 1000 / 1.95583));
    QVERIFY(isExactly(convert(copy, 1, Eur, Itl), Itl, 1 * 1936.27));
    const Value dollars = convert(copy, 1, Eur, Usd);
    QVERIFY(std::isnan(dollars.number()));
    QCOMPARE(stored(), fixture());
}

void tst_Currency::independentCalls()
{
    UnitTable::checkIndependentCalls(&Currency::makeCategory, Usd);
}

int main(int argc, char *argv[])
{
    int status = 0;
    {
        // Always whole: the arguments pick functions of the main test.
        tst_CurrencyWithoutApplication withoutApplication;
        status |= QTest::qExec(&withoutApplication, 1, argv);
    }
    QCoreApplication app(argc, argv);
    tst_Currency test;
    status |= QTest::qExec(&test, argc, argv);
    return status;
}

#include "tst_currency.moc"
