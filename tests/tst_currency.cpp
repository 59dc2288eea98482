/*
 * Checks conversions between currencies at built-in euro rates and at an XML rate table that is
 * parsed, stored on disk and downloaded from a loopback server. main() runs one test class while
 * no QCoreApplication exists, then tst_Currency with one. In tst_Currency, init() removes the
 * stored table before each test, so a test that needs one calls store(), often setAge() too, and
 * the server's request count tells whether a download took place. Scenarios that need a process of
 * their own start this program again through runChild(), land in ChildScenario::run() and report
 * on standard output.
 */
#include "config_p.h"
#include "converter.h"
#include "currency.h"
#include "currency_p.h"
#include "currencytest.h"
#include "loopbackserver.h"
#include "ratedownloadmodule_p.h"
#include "ratetable_p.h"
#include "unit_p.h"
#include "unitcategory_p.h"
#include "unittable.h"
#include "value.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryFile>
#include <QTest>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <thread>

#ifdef Q_OS_LINUX
#include <net/if.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#endif

using namespace Quantaro;
using namespace CurrencyTest;
using namespace std::chrono_literals;

namespace {

// Rates of the fixture, per euro.
constexpr double usdRate = 1.1732;
// These literals have to agree with the rates written in the fixture to the last digit, because
// isExactly() leaves no room for a rounding difference.
constexpr double gbpRate = 0.87615;
constexpr double jpyRate = 182.41;

// Bit for bit, NaN never.
bool isExactly(const Value &value, UnitId unit, double expected)
{
    // Expected values are written in the order amount / source rate * target rate, since another
    // order could round to a different last bit. For 100 USD in GBP that is 100 / 1.1732 *
    // 0.87615, about 74.68. The unit is compared too, so a right number in the wrong currency
    // fails.
    return value.isValid() && value.unit().id() == unit && !std::isnan(value.number())
        && qFloatDistance(value.number(), expected) == 0;
}

// Takes the source unit from the category by its id, then lets the category itself convert. The
// outcome may be an invalid Value, which callers check with isValid() or isExactly().
Value convert(UnitCategory category, double amount, UnitId from, UnitId to)
{
    return category.convert(Value(amount, category.unit(from)), to);
}

// Moves the file's modification time back by age; a negative age puts it ahead of the clock, so
// -70 s gives a time 70 s in the future. The file must exist with its content written. A failing
// QVERIFY leaves this helper only: the failure is recorded, but the calling test goes on.
void setAge(const QString &path, std::chrono::seconds age)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(QDateTime::currentDateTimeUtc().addSecs(-age.count()),
                             QFileDevice::FileModificationTime));
}

// Replaces the rate of one currency and leaves the rest of the fixture as it is: withRate("USD",
// "2") turns currency='USD' rate='1.1732' into currency='USD' rate='2'. The code must be in the
// fixture, with single quotes and the attributes in this order, since a search without a match is
// not handled.
QByteArray withRate(const char *code, const QByteArray &rate)
{
    QByteArray xml = fixture();
    const QByteArray cube = "currency='" + QByteArray(code) + "' rate='";
    // The position just behind the opening quote of the rate; the next quote after it ends the
    // text to replace, so the old rate may have any length.
    const int begin = xml.indexOf(cube) + cube.size();
    return xml.replace(begin, xml.indexOf('\'', begin) - begin, rate);
}

// A fixture dated day instead.
QByteArray datedOn(const QDate &day)
{
    // Matches the fixture's date as text, quotes included. If the fixture gets another date, this
    // text and the expected dates in parse() and storedTable() have to change with it.
    return fixture().replace("time='2026-12-18'",
                             "time='" + day.toString(Qt::ISODate).toLatin1() + "'");
}

// The fixture grown to size bytes by a comment before the rates: still the same table.
QByteArray ofSize(qint64 size)
{
    QByteArray xml = fixture();
    // The 7 bytes taken off are the comment's own marks, four to open and three to close. For a
    // fixture of 2000 bytes and a size of 10000 the comment holds 7993 spaces. The size must be at
    // least that of the fixture plus 7, or the result comes out longer than asked.
    const QByteArray comment = "<!--" + QByteArray(int(size - xml.size() - 7), ' ') + "-->";
    return xml.insert(xml.indexOf("<Cube>"), comment);
}

// A 200 answer without Content-Length: the body ends where the connection does.
QByteArray unannounced(const QByteArray &body, const QByteArray &headers = QByteArray())
{
    // Each line in headers must end with its own CR LF, because the empty line that closes the
    // header block is added right behind them.
    return "HTTP/1.1 200 OK\r\nContent-Type: text/xml\r\nConnection: close\r\n" + headers + "\r\n"
        + body;
}

// RFC 1952: the deflate stream of qCompress (zlib's, after Qt's four bytes of length and
// zlib's two of header, before its Adler-32) with gzip's header and trailer.
QByteArray gzip(const QByteArray &data)
{
    // Level 9 packs long runs of equal bytes tightest, which gzipBomb() needs to get 128 MiB into
    // a small file.
    const QByteArray zlib = qCompress(data, 9);
    // The length is given because the header holds zero bytes: without it the constructor would
    // stop at the first of them and drop the rest.
    QByteArray result("\x1f\x8b\x08\0\0\0\0\0\x02\xff", 10);
    // Six bytes go from the front and four from the end, ten in all. Of 100 bytes from qCompress,
    // bytes 6 to 95 stay, which is the bare deflate stream of 90 bytes.
    result += zlib.mid(6, zlib.size() - 10);
    quint32 crc = 0xffffffff;
    for (const char byte : data) {
        crc ^= quint8(byte);
        // One step per bit, lowest bit first. The term 0 - (crc & 1) is all ones when the lowest
        // bit is set and zero otherwise, so the polynomial is applied without a branch.
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xedb88320 & (0 - (crc & 1)));
    }
    crc = ~crc;
    const quint32 size = quint32(data.size());
    // The trailer holds the checksum first and then the length of the unpacked data, both with the
    // lowest byte first: a length of 258 is appended as 2, 1, 0, 0.
    for (const quint32 word : {crc, size}) {
        for (int shift = 0; shift < 32; shift += 8)
            result.append(char((word >> shift) & 0xff));
    }
    return result;
}

// The process's peak resident memory so far, in KiB; -1 where the system does not tell.
qint64 peakMemory()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    // Reads until a line comes back empty instead of asking for the file's size or end, which
    // files under /proc do not report reliably. A blank line still holds its line feed, so it does
    // not end the loop early.
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
        // The label is six characters long; what follows is padding, the number and its unit. A
        // line with 5120 kB thus gives 5120.
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong();
    }
    return -1;
}

// What is left of a child process once it has ended or been killed. Look at hasFinished before the
// exit code: the code says something only about a child that ended by itself.
struct Child
{
    bool hasFinished = false;
    // Stays -1 when the child crashed or was killed, so it differs from the 0 and 2 the scenarios
    // return.
    int exitCode = -1;
    QByteArray output;
};

// This program again, with --child and arguments: a scenario whose memory, threads or
// exit are the whole process's. Killed when not done within time.
Child runChild(const QStringList &arguments, std::chrono::milliseconds time,
               const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment())
{
    QProcess process;
    process.setProcessEnvironment(environment);
    // The child's error output goes straight to this program's own, so its messages show up in the
    // test log, while standard output is kept apart for the callers to compare.
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // The marker must come first and the scenario's name second: main() looks for the marker in
    // argv[1] and run() takes the name from argv[2].
    process.start(QCoreApplication::applicationFilePath(),
                  QStringList {QStringLiteral("--child")} + arguments);
    Child child;
    // The time limit covers the run after the start. A child that cannot be started counts as not
    // finished, as the second wait is then skipped.
    child.hasFinished = process.waitForStarted() && process.waitForFinished(int(time.count()));
    if (!child.hasFinished) {
        process.kill();
        // Waits for the killed process to be gone, so that the exit status read below is that of
        // the kill and not a leftover from before.
        process.waitForFinished();
    }
    if (process.exitStatus() == QProcess::NormalExit)
        child.exitCode = process.exitCode();
    child.output = process.readAllStandardOutput();
    return child;
}

} // namespace

// The scenarios runChild() starts, each in a process of its own; each prints what it saw.
namespace ChildScenario {

// A 200 answer in gzip from file: the peak memory it costs, in KiB, and the requests made.
int gzipBomb(int &argc, char **argv, const char *path, const char *length)
{
    // QCoreApplication keeps a reference to argc rather than its value, which is why the scenarios
    // take it by reference from a variable that outlives them.
    QCoreApplication application(argc, argv);
    QFile file(QString::fromLocal8Bit(path));
    if (!file.open(QIODevice::ReadOnly))
        return 2;
    // Read before the baseline is taken, so the memory of the compressed file itself is not
    // counted as a cost of the answer.
    const QByteArray body = file.readAll();
    LoopbackServer server;
    const DownloadFrom download(server.url());
    // Qt Network's own start is not the answer's cost: a first exchange sets it up.
    server.setAnswer(LoopbackServer::answer(QByteArray(), "404 Not Found"));
    // An accepted age of 0 s makes a download due at once, whatever is stored. The category is a
    // temporary, so nothing of this first exchange is kept in one that is used later.
    Currency::makeCategory().syncConversionTable(0s);
    // A process's peak never falls, so the difference to a later reading is the extra memory
    // needed beyond this point, or 0 when the answer fitted into what had been used before.
    const qint64 before = peakMemory();
    const QByteArray gzipped = "Content-Encoding: gzip\r\n";
    // The two forms differ in whether the client learns the size of the compressed body in
    // advance. Either way the headers name gzip, so a client that unpacks would be led to do so.
    server.setAnswer(std::strcmp(length, "announced") == 0
                         ? LoopbackServer::answer(body, "200 OK", gzipped)
                         : unannounced(body, gzipped));
    Currency::makeCategory().syncConversionTable(0s);
    // Two numbers with one space between them, which gzipBomb() in the test class splits and reads
    // in this order.
    std::printf("%lld %d\n", peakMemory() - before, server.requestCount());
    return 0;
}

// The application destroyed while another thread waits for an answer that never comes, with
// a timeout far away: whether the thread got to the request, and its conversion's validity.
int applicationGoesAway(int &argc, char **argv)
{
    // Made with new so that it can be destroyed in the middle of the function, while the worker is
    // still inside its conversion.
    auto *application = new QCoreApplication(argc, argv);
    LoopbackServer server;
    const DownloadFrom download(server.url(), 600s);
    UnitCategory category = Currency::makeCategory();
    // Starts as true, so a 0 in the output can only come from a conversion that returned and was
    // invalid.
    std::atomic<bool> isValid {true};
    std::thread worker([&] { isValid = convert(category, 1, Eur, Usd).isValid(); });
    // Polls for up to 10 s, 1000 times 10 ms, until the request has arrived. Destroying the
    // application earlier could meet a worker that has not begun to download, which is a different
    // case.
    for (int i = 0; i < 1000 && server.requestCount() == 0; ++i)
        std::this_thread::sleep_for(10ms);
    // Taken before the application goes, so the number shows what had happened while it still
    // existed.
    const int requests = server.requestCount();
    delete application;
    // If the worker is never released, the join does not return either; the parent then kills this
    // process after its limit and reports it as not finished.
    worker.join();
    std::printf("%d %d\n", requests, int(isValid));
    return 0;
}

// In a network namespace of its own, whose name server never answers (lookups would wait
// 60 s): a download with a timeout of 1 s, then the process's exit, neither held by the
// lookup. Prints the conversion's validity, or "no namespace" when none can be made.
int silentNameServer(int &argc, char **argv)
{
#ifdef Q_OS_LINUX
    const QTemporaryDir directory;
    QFile resolverConfiguration(directory.filePath(QStringLiteral("resolv.conf")));
    // The chain stops at the first step that fails. The configuration is flushed before it is
    // mounted, so the resolver finds its content. The mounts are made private ahead of the bind
    // mount, or the replaced resolv.conf could spread outside this namespace. Without the needed
    // rights unshare() fails, and the message below lets the parent skip the test.
    if (!directory.isValid() || !resolverConfiguration.open(QIODevice::WriteOnly)
        || resolverConfiguration.write("nameserver 127.0.0.1\noptions timeout:60 attempts:1\n") <= 0
        || !resolverConfiguration.flush() || ::unshare(CLONE_NEWNET | CLONE_NEWNS) != 0
        || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0
        || ::mount(QFile::encodeName(resolverConfiguration.fileName()).constData(),
                   "/etc/resolv.conf", nullptr, MS_BIND, nullptr)
            != 0) {
        std::printf("no namespace\n");
        return 0;
    }
    // Any socket serves as the handle for the interface requests below; no data is sent through
    // this one.
    const int control = ::socket(AF_INET, SOCK_DGRAM, 0);
    ifreq loopback {};
    std::strcpy(loopback.ifr_name, "lo");
    // From here on a failure returns 2 instead of reporting that no namespace can be made, so the
    // parent sees a failed test and not a skipped one.
    if (::ioctl(control, SIOCGIFFLAGS, &loopback) != 0)
        return 2;
    // A new network namespace starts with its loopback interface down. The flags are read first
    // and the bit is added, so the interface's other flags stay as they were.
    loopback.ifr_flags |= IFF_UP;
    if (::ioctl(control, SIOCSIFFLAGS, &loopback) != 0)
        return 2;
    // Bound and never read: every query goes unanswered.
    const int nameServer = ::socket(AF_INET, SOCK_DGRAM, 0);
    // With nothing bound to the port, the kernel would reject each query at once and the lookup
    // would fail quickly. The bound socket takes the queries in silence, so the lookup really has
    // to wait.
    sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_port = htons(53);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::bind(nameServer, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0)
        return 2;

    // Created only after the namespaces are in place: threads started from now on inherit them, so
    // a lookup in another thread meets the silent server as well.
    QCoreApplication application(argc, argv);
    // The host has to be a name: an address would need no lookup, and the scenario would not reach
    // the name server.
    const DownloadFrom download(QUrl(QStringLiteral("http://rates.example/eurofxref-daily.xml")),
                                1s);
    UnitCategory category = Currency::makeCategory();
    category.syncConversionTable(0s);
    std::printf("%d\n", int(convert(category, 1, Eur, Usd).isValid()));
    // Output to a pipe is buffered as a whole. Flushed here, the result reaches the parent even if
    // the process is then held up at its exit and killed.
    std::fflush(stdout);
    return 0;
#else
    Q_UNUSED(argc);
    Q_UNUSED(argv);
    std::printf("no namespace\n");
    return 0;
#endif
}

// Whether a file whose path holds name is mapped into this process.
bool isMapped(const char *name)
{
    // Searches the whole text of the map for the name. Callers begin it with a slash and end it
    // with .so, so it matches from the start of a file name and also fits names with a version
    // behind them.
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(name);
}

// Downloads allowed from a server that has the table: a conversion of energy and one at a
// fixed euro rate, then one that needs the table. Prints, after the first two, whether they
// succeeded and whether Qt Network and the download module are mapped; then the same after
// the third.
int networkModule(int &argc, char **argv)
{
    QCoreApplication application(argc, argv);
    LoopbackServer server;
    server.setAnswer(LoopbackServer::answer(fixture()));
    const DownloadFrom download(server.url());
    const Converter converter;
    // The energy conversion needs no currency and the German marks use a fixed rate: 1000 /
    // 1.95583 is about 511.29 euros. Neither may bring in the network library, although a table is
    // on offer.
    const bool hasConverted
        = converter.convert(Value(5, converter.unit(QStringLiteral("kJ"))), QStringLiteral("kcal"))
              .isValid()
        && isExactly(converter.convert(Value(1000, converter.unit(QStringLiteral("DEM"))),
                                       QStringLiteral("EUR")),
                     Eur, 1000 / 1.95583);
    // Printed before the dollar conversion, since a library that has been loaded may stay mapped
    // and the state before the download could not be seen later.
    std::printf("%d %d %d\n", int(hasConverted), int(isMapped("/libQt5Network.so")),
                int(isMapped("/libquantaro-download.so")));
    // The dollar has no fixed rate and nothing is stored, so this is the first conversion that
    // must download.
    const Value euros
        = converter.convert(Value(1, converter.unit(QStringLiteral("USD"))), QStringLiteral("EUR"));
    std::printf("%d %d %d\n", int(isExactly(euros, Eur, 1 / usdRate)),
                int(isMapped("/libQt5Network.so")), int(isMapped("/libquantaro-download.so")));
    return 0;
}

// argv: the program, "--child", the scenario's name and its arguments.
int run(int argc, char **argv)
{
    // main() calls this only with at least three arguments, so argv[2] exists.
    const QByteArray name = argv[2];
    // Each scenario's QCoreApplication sees the program's name only.
    static int programOnly = 1;
    // Needs exactly five arguments: program, marker, name, path of the compressed file and the
    // form of the length. With another number the name matches none of the cases below and the
    // result is 2.
    if (name == "gzip-bomb" && argc == 5)
        return gzipBomb(programOnly, argv, argv[3], argv[4]);
    if (name == "application-goes-away")
        return applicationGoesAway(programOnly, argv);
    if (name == "silent-name-server")
        return silentNameServer(programOnly, argv);
    if (name == "network-module")
        return networkModule(programOnly, argv);
    // An unknown scenario. The parent expects 0, so a misspelt name fails there instead of passing
    // without output.
    return 2;
}

} // namespace ChildScenario

namespace { } // namespace

// Runs before any QCoreApplication exists: no download can run, and none may hang.
class tst_CurrencyWithoutApplication : public QObject
{
    Q_OBJECT

private slots:
    void noDownloadWithoutApplication();
};

void tst_CurrencyWithoutApplication::noDownloadWithoutApplication()
{
    // Holds only as long as main() runs this class before it creates its application.
    QVERIFY(!QCoreApplication::instance());
    // A directory of its own, removed at the end of this function. tst_Currency calls isolate()
    // again with another one before its own tests.
    QTemporaryDir dir;
    QVERIFY(isolate(dir));
    LoopbackServer server;
    QVERIFY(server.isListening());
    server.setAnswer(LoopbackServer::answer(fixture()));
    // The server has a good table and downloads are allowed, so the missing application is the
    // only thing that can keep the request from being made.
    const DownloadFrom download(server.url());

    UnitCategory category = Currency::makeCategory();
    category.syncConversionTable(0s);
    QVERIFY(!convert(category, 1, Usd, Eur).isValid());
    // A fixed rate needs no table, so this conversion succeeds in the same category in which the
    // dollar has just failed.
    QVERIFY(isExactly(convert(category, 1000, Dem, Eur), Eur, 1000 / 1.95583));
    QCOMPARE(server.requestCount(), 0);
    QVERIFY(!QFile::exists(storedPath()));

    // A stored table serves without an application all the same.
    QVERIFY(store(fixture()));
    // A new category, made after the table was stored. Two euros give 2 / 1.0 * 1.1732 = 2.3464
    // dollars, with the euro's own rate of 1 as the divisor.
    UnitCategory fresh = Currency::makeCategory();
    QVERIFY(isExactly(convert(fresh, 2, Eur, Usd), Usd, 2 / 1.0 * usdRate));
}

// Each slot is a test of its own and gets its rows from the slot of the same name ending in _data,
// where there is one. The tests share the isolated data directory and no other member, and each
// arranges its own stored table, server and category, so they can also be run singly by name.
class tst_Currency : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void units();
    void currencies_data();
    void currencies();
    void lookup_data();
    void lookup();
    void fixedRates_data();
    void fixedRates();
    void fixedRatesNeedNoTable();
    void parse_data();
    void parse();
    void bounds_data();
    void bounds();
    void storedTable();
    void storedSizeCap_data();
    void storedSizeCap();
    void noTableNoDownload();
    void systemTable();
    void sync();
    void syncHonoursNoDownload();
    void firstConversion_data();
    void firstConversion();
    void faults_data();
    void faults();
    void answers_data();
    void answers();
    void endlessAnswer();
    void wholeTransferTimeout();
    void gzipBomb_data();
    void gzipBomb();
    void applicationGoesAway();
    void silentNameServer();
    void networkModuleOnlyForDownload();
    void downloadInsideEventLoop();
    void downloadInThreadWithoutEventLoop();
    void conversionDuringOwnDownload();
    void clone();
    void independentCalls();

private:
    // Has to last as long as the tests do: the directory is deleted together with this object, and
    // the stored table lies in the place isolate() has set up with it.
    QTemporaryDir m_dir;
};

void tst_Currency::initTestCase()
{
    // Must come before the other tests touch storedPath(), which would otherwise not lie in the
    // temporary directory.
    QVERIFY(isolate(m_dir));
    QVERIFY(!fixture().isEmpty());
}

void tst_Currency::init()
{
    // Runs before each row as well as each test. A missing file is no error here, so the result is
    // not checked. Only the user's table is removed; systemTable() has to clean up its own file.
    QFile::remove(storedPath());
}

// Every unit is its ISO code: symbol, first synonym; its description is its plural name,
// also a synonym, and its amount formats say the same names.
void tst_Currency::units()
{
    const UnitCategory category = Currency::makeCategory();
    const QRegularExpression isoCode(QStringLiteral("^[A-Z]{3}$"));
    for (const Unit &unit : category.units()) {
        // Reads the unit's private record, because the synonyms and the untranslated format
        // strings cannot be told from the formatted output alone.
        const UnitPrivate *record = UnitPrivate::get(unit);
        const QString where = unit.symbol();
        QVERIFY2(isoCode.match(unit.symbol()).hasMatch(), qPrintable(where));
        // The synonyms are kept in one string with semicolons between them, so a name that holds a
        // semicolon itself would be split in two.
        const QStringList synonyms = record->m_matchString.split(QLatin1Char(';'));
        QCOMPARE(synonyms.first(), unit.symbol());
        QVERIFY2(synonyms.contains(unit.description()), qPrintable(where));
        // The same plural text has to appear in three places: the description, the format for
        // fractions and the plural format for whole numbers. For the euro this is "%1 euros".
        const QString real = QString::fromUtf8(record->m_realString.text());
        QCOMPARE(real, QStringLiteral("%1 ") + unit.description());
        QCOMPARE(QString::fromUtf8(record->m_integerString.plural()), real);
        // Cuts the three characters of the placeholder and its space, so "%1 euro" becomes "euro",
        // which must be usable for lookup too.
        const QString singular = QString::fromUtf8(record->m_integerString.text()).mid(3);
        QVERIFY2(synonyms.contains(singular), qPrintable(where));
        QCOMPARE(record->m_symbolString.context(), "%1 value, %2 unit symbol (currency)");
    }
    QCOMPARE(Value(3, category.unit(Eur)).toString(), QStringLiteral("3 euros"));
    QCOMPARE(Value(1, category.unit(Usd)).toSymbolString(), QStringLiteral("1 USD"));
}

void tst_Currency::currencies_data()
{
    // The unit's index in units(), counted from 0. A currency inserted in the middle shifts the
    // index of those behind it, so their rows have to be renumbered.
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("unit");
    // Units per euro: the fixed rate, or the fixture's (NaN: it has none).
    QTest::addColumn<double>("rate");
    QTest::addColumn<QString>("one");
    QTest::addColumn<QString>("three");
    QTest::addColumn<QString>("real");
    QTest::addColumn<QString>("symbol");
    // NaN marks a currency that has no rate. It equals nothing, itself included, so currencies()
    // has to ask for it with std::isnan().
    const double noRate = qQNaN();
    // The row's name is the ISO code and is used as data: currencies() compares it with the unit's
    // symbol. The text columns show the singular, the plural for a whole number and the plural for
    // a fraction.
    QTest::newRow("EUR") << 0 << int(Eur) << 1.0 << QStringLiteral("1 euro")
                         << QStringLiteral("3 euros") << QStringLiteral("2.5 euros")
                         << QStringLiteral("1 EUR");
    QTest::newRow("ATS") << 1 << int(Ats) << 13.7603 << QStringLiteral("1 Austrian schilling")
                         << QStringLiteral("3 Austrian schillings")
                         << QStringLiteral("2.5 Austrian schillings") << QStringLiteral("1 ATS");
    QTest::newRow("BEF") << 2 << int(Bef) << 40.3399 << QStringLiteral("1 Belgian franc")
                         << QStringLiteral("3 Belgian francs")
                         << QStringLiteral("2.5 Belgian francs") << QStringLiteral("1 BEF");
    QTest::newRow("NLG") << 3 << int(Nlg) << 2.20371 << QStringLiteral("1 Netherlands guilder")
                         << QStringLiteral("3 Netherlands guilders")
                         << QStringLiteral("2.5 Netherlands guilders") << QStringLiteral("1 NLG");
    QTest::newRow("FIM") << 4 << int(Fim) << 5.94573 << QStringLiteral("1 Finnish markka")
                         << QStringLiteral("3 Finnish markkas")
                         << QStringLiteral("2.5 Finnish markkas") << QStringLiteral("1 FIM");
    QTest::newRow("FRF") << 5 << int(Frf) << 6.55957 << QStringLiteral("1 French franc")
                         << QStringLiteral("3 French francs") << QStringLiteral("2.5 French francs")
                         << QStringLiteral("1 FRF");
    QTest::newRow("DEM") << 6 << int(Dem) << 1.95583 << QStringLiteral("1 German mark")
                         << QStringLiteral("3 German marks") << QStringLiteral("2.5 German marks")
                         << QStringLiteral("1 DEM");
    QTest::newRow("IEP") << 7 << int(Iep) << 0.787564 << QStringLiteral("1 Irish pound")
                         << QStringLiteral("3 Irish pounds") << QStringLiteral("2.5 Irish pounds")
                         << QStringLiteral("1 IEP");
    // Some plurals are irregular, such as lira and lire here, so the texts are written out in full
    // instead of being formed by adding an s.
    QTest::newRow("ITL") << 8 << int(Itl) << 1936.27 << QStringLiteral("1 Italian lira")
                         << QStringLiteral("3 Italian lire") << QStringLiteral("2.5 Italian lire")
                         << QStringLiteral("1 ITL");
    QTest::newRow("LUF") << 9 << int(Luf) << 40.3399 << QStringLiteral("1 Luxembourg franc")
                         << QStringLiteral("3 Luxembourg francs")
                         << QStringLiteral("2.5 Luxembourg francs") << QStringLiteral("1 LUF");
    QTest::newRow("PTE") << 10 << int(Pte) << 200.482 << QStringLiteral("1 Portuguese escudo")
                         << QStringLiteral("3 Portuguese escudos")
                         << QStringLiteral("2.5 Portuguese escudos") << QStringLiteral("1 PTE");
    QTest::newRow("ESP") << 11 << int(Esp) << 166.386 << QStringLiteral("1 Spanish peseta")
                         << QStringLiteral("3 Spanish pesetas")
                         << QStringLiteral("2.5 Spanish pesetas") << QStringLiteral("1 ESP");
    QTest::newRow("GRD") << 12 << int(Grd) << 340.75 << QStringLiteral("1 Greek drachma")
                         << QStringLiteral("3 Greek drachmas")
                         << QStringLiteral("2.5 Greek drachmas") << QStringLiteral("1 GRD");
    QTest::newRow("SIT") << 13 << int(Sit) << 239.64 << QStringLiteral("1 Slovenian tolar")
                         << QStringLiteral("3 Slovenian tolars")
                         << QStringLiteral("2.5 Slovenian tolars") << QStringLiteral("1 SIT");
    QTest::newRow("CYP") << 14 << int(Cyp) << 0.585274 << QStringLiteral("1 Cypriot pound")
                         << QStringLiteral("3 Cypriot pounds")
                         << QStringLiteral("2.5 Cypriot pounds") << QStringLiteral("1 CYP");
    QTest::newRow("MTL") << 15 << int(Mtl) << 0.4293 << QStringLiteral("1 Maltese lira")
                         << QStringLiteral("3 Maltese liri") << QStringLiteral("2.5 Maltese liri")
                         << QStringLiteral("1 MTL");
    QTest::newRow("SKK") << 16 << int(Skk) << 30.126 << QStringLiteral("1 Slovak koruna")
                         << QStringLiteral("3 Slovak korunas")
                         << QStringLiteral("2.5 Slovak korunas") << QStringLiteral("1 SKK");
    // Most rates from here on come from the fixture. Those of BGN, EEK, LTL, LVL and HRK are fixed
    // and appear again in fixedRates_data().
    QTest::newRow("USD") << 17 << int(Usd) << 1.1732 << QStringLiteral("1 US dollar")
                         << QStringLiteral("3 US dollars") << QStringLiteral("2.5 US dollars")
                         << QStringLiteral("1 USD");
    QTest::newRow("JPY") << 18 << int(Jpy) << 182.41 << QStringLiteral("1 Japanese yen")
                         << QStringLiteral("3 Japanese yen") << QStringLiteral("2.5 Japanese yen")
                         << QStringLiteral("1 JPY");
    QTest::newRow("BGN") << 19 << int(Bgn) << 1.95583 << QStringLiteral("1 Bulgarian lev")
                         << QStringLiteral("3 Bulgarian leva")
                         << QStringLiteral("2.5 Bulgarian leva") << QStringLiteral("1 BGN");
    QTest::newRow("CZK") << 20 << int(Czk) << 24.318 << QStringLiteral("1 Czech koruna")
                         << QStringLiteral("3 Czech korunas") << QStringLiteral("2.5 Czech korunas")
                         << QStringLiteral("1 CZK");
    QTest::newRow("DKK") << 21 << int(Dkk) << 7.4721 << QStringLiteral("1 Danish krone")
                         << QStringLiteral("3 Danish kroner") << QStringLiteral("2.5 Danish kroner")
                         << QStringLiteral("1 DKK");
    QTest::newRow("EEK") << 22 << int(Eek) << 15.6466 << QStringLiteral("1 Estonian kroon")
                         << QStringLiteral("3 Estonian kroons")
                         << QStringLiteral("2.5 Estonian kroons") << QStringLiteral("1 EEK");
    QTest::newRow("GBP") << 23 << int(Gbp) << 0.87615 << QStringLiteral("1 pound sterling")
                         << QStringLiteral("3 pounds sterling")
                         << QStringLiteral("2.5 pounds sterling") << QStringLiteral("1 GBP");
    QTest::newRow("HUF") << 24 << int(Huf) << 385.62 << QStringLiteral("1 Hungarian forint")
                         << QStringLiteral("3 Hungarian forints")
                         << QStringLiteral("2.5 Hungarian forints") << QStringLiteral("1 HUF");
    QTest::newRow("LTL") << 25 << int(Ltl) << 3.4528 << QStringLiteral("1 Lithuanian litas")
                         << QStringLiteral("3 Lithuanian litai")
                         << QStringLiteral("2.5 Lithuanian litai") << QStringLiteral("1 LTL");
    QTest::newRow("LVL") << 26 << int(Lvl) << 0.702804 << QStringLiteral("1 Latvian lats")
                         << QStringLiteral("3 Latvian lati") << QStringLiteral("2.5 Latvian lati")
                         << QStringLiteral("1 LVL");
    QTest::newRow("PLN") << 27 << int(Pln) << 4.2190 << QStringLiteral("1 Polish zloty")
                         << QStringLiteral("3 Polish zlotys") << QStringLiteral("2.5 Polish zlotys")
                         << QStringLiteral("1 PLN");
    QTest::newRow("RON") << 28 << int(Ron) << 5.0882 << QStringLiteral("1 Romanian leu")
                         << QStringLiteral("3 Romanian lei") << QStringLiteral("2.5 Romanian lei")
                         << QStringLiteral("1 RON");
    QTest::newRow("SEK") << 29 << int(Sek) << 10.9315 << QStringLiteral("1 Swedish krona")
                         << QStringLiteral("3 Swedish kronor")
                         << QStringLiteral("2.5 Swedish kronor") << QStringLiteral("1 SEK");
    QTest::newRow("CHF") << 30 << int(Chf) << 0.9287 << QStringLiteral("1 Swiss franc")
                         << QStringLiteral("3 Swiss francs") << QStringLiteral("2.5 Swiss francs")
                         << QStringLiteral("1 CHF");
    QTest::newRow("NOK") << 31 << int(Nok) << 11.8405 << QStringLiteral("1 Norwegian krone")
                         << QStringLiteral("3 Norwegian kroner")
                         << QStringLiteral("2.5 Norwegian kroner") << QStringLiteral("1 NOK");
    QTest::newRow("HRK") << 32 << int(Hrk) << 7.5345 << QStringLiteral("1 Croatian kuna")
                         << QStringLiteral("3 Croatian kunas")
                         << QStringLiteral("2.5 Croatian kunas") << QStringLiteral("1 HRK");
    // Known as a unit but without a rate in the fixture, so a conversion to it must fail even with
    // a table in place.
    QTest::newRow("RUB") << 33 << int(Rub) << noRate << QStringLiteral("1 Russian ruble")
                         << QStringLiteral("3 Russian rubles")
                         << QStringLiteral("2.5 Russian rubles") << QStringLiteral("1 RUB");
    QTest::newRow("TRY") << 34 << int(Try) << 50.1236 << QStringLiteral("1 Turkish lira")
                         << QStringLiteral("3 Turkish lira") << QStringLiteral("2.5 Turkish lira")
                         << QStringLiteral("1 TRY");
    QTest::newRow("AUD") << 35 << int(Aud) << 1.7718 << QStringLiteral("1 Australian dollar")
                         << QStringLiteral("3 Australian dollars")
                         << QStringLiteral("2.5 Australian dollars") << QStringLiteral("1 AUD");
    QTest::newRow("BRL") << 36 << int(Brl) << 6.4650 << QStringLiteral("1 Brazilian real")
                         << QStringLiteral("3 Brazilian reais")
                         << QStringLiteral("2.5 Brazilian reais") << QStringLiteral("1 BRL");
    QTest::newRow("CAD") << 37 << int(Cad) << 1.6174 << QStringLiteral("1 Canadian dollar")
                         << QStringLiteral("3 Canadian dollars")
                         << QStringLiteral("2.5 Canadian dollars") << QStringLiteral("1 CAD");
    QTest::newRow("CNY") << 38 << int(Cny) << 8.2644 << QStringLiteral("1 Chinese yuan")
                         << QStringLiteral("3 Chinese yuan") << QStringLiteral("2.5 Chinese yuan")
                         << QStringLiteral("1 CNY");
    QTest::newRow("HKD") << 39 << int(Hkd) << 9.1318 << QStringLiteral("1 Hong Kong dollar")
                         << QStringLiteral("3 Hong Kong dollars")
                         << QStringLiteral("2.5 Hong Kong dollars") << QStringLiteral("1 HKD");
    QTest::newRow("IDR") << 40 << int(Idr) << 19582.11 << QStringLiteral("1 Indonesian rupiah")
                         << QStringLiteral("3 Indonesian rupiahs")
                         << QStringLiteral("2.5 Indonesian rupiahs") << QStringLiteral("1 IDR");
    QTest::newRow("INR") << 41 << int(Inr) << 105.8310 << QStringLiteral("1 Indian rupee")
                         << QStringLiteral("3 Indian rupees") << QStringLiteral("2.5 Indian rupees")
                         << QStringLiteral("1 INR");
    QTest::newRow("KRW") << 42 << int(Krw) << 1731.46 << QStringLiteral("1 South Korean won")
                         << QStringLiteral("3 South Korean won")
                         << QStringLiteral("2.5 South Korean won") << QStringLiteral("1 KRW");
    QTest::newRow("MXN") << 43 << int(Mxn) << 21.1247 << QStringLiteral("1 Mexican peso")
                         << QStringLiteral("3 Mexican pesos") << QStringLiteral("2.5 Mexican pesos")
                         << QStringLiteral("1 MXN");
    QTest::newRow("MYR") << 44 << int(Myr) << 4.7986 << QStringLiteral("1 Malaysian ringgit")
                         << QStringLiteral("3 Malaysian ringgits")
                         << QStringLiteral("2.5 Malaysian ringgits") << QStringLiteral("1 MYR");
    QTest::newRow("NZD") << 45 << int(Nzd) << 2.0402 << QStringLiteral("1 New Zealand dollar")
                         << QStringLiteral("3 New Zealand dollars")
                         << QStringLiteral("2.5 New Zealand dollars") << QStringLiteral("1 NZD");
    QTest::newRow("PHP") << 46 << int(Php) << 68.912 << QStringLiteral("1 Philippine peso")
                         << QStringLiteral("3 Philippine pesos")
                         << QStringLiteral("2.5 Philippine pesos") << QStringLiteral("1 PHP");
    QTest::newRow("SGD") << 47 << int(Sgd) << 1.5149 << QStringLiteral("1 Singapore dollar")
                         << QStringLiteral("3 Singapore dollars")
                         << QStringLiteral("2.5 Singapore dollars") << QStringLiteral("1 SGD");
    QTest::newRow("THB") << 48 << int(Thb) << 36.874 << QStringLiteral("1 Thai baht")
                         << QStringLiteral("3 Thai baht") << QStringLiteral("2.5 Thai baht")
                         << QStringLiteral("1 THB");
    QTest::newRow("ZAR") << 49 << int(Zar) << 19.8025 << QStringLiteral("1 South African rand")
                         << QStringLiteral("3 South African rand")
                         << QStringLiteral("2.5 South African rand") << QStringLiteral("1 ZAR");
    QTest::newRow("ILS") << 50 << int(Ils) << 3.7720 << QStringLiteral("1 Israeli new shekel")
                         << QStringLiteral("3 Israeli new shekels")
                         << QStringLiteral("2.5 Israeli new shekels") << QStringLiteral("1 ILS");
    QTest::newRow("ISK") << 51 << int(Isk) << 148.70 << QStringLiteral("1 Icelandic krona")
                         << QStringLiteral("3 Icelandic kronur")
                         << QStringLiteral("2.5 Icelandic kronur") << QStringLiteral("1 ISK");
}

// Each currency in its place in units(), under its ISO code, at its rate: with the fixture
// stored, one euro buys what the fixture or the fixed rate says, found by the code.
void tst_Currency::currencies()
{
    QFETCH(int, position);
    QFETCH(int, unit);
    QFETCH(double, rate);
    QFETCH(QString, one);
    QFETCH(QString, three);
    QFETCH(QString, real);
    QFETCH(QString, symbol);
    QVERIFY(store(fixture()));
    UnitCategory category = Currency::makeCategory();
    // One euro, 21 currencies at fixed rates and 30 that depend on the table. One of those 30, the
    // ruble, is missing from the fixture, which leaves the 29 rates that parse() counts.
    QCOMPARE(category.units().size(), 52);
    const Unit found = category.units().at(position);
    QCOMPARE(int(found.id()), unit);
    QCOMPARE(found.symbol(), QString::fromLatin1(QTest::currentDataTag()));
    QCOMPARE(int(category.unit(found.symbol()).id()), unit);
    // One euro converts as 1 / 1.0 * rate, which is the rate itself without any rounding, so the
    // column can be compared directly.
    const Value euro = convert(category, 1, Eur, UnitId(unit));
    if (std::isnan(rate))
        QVERIFY(!euro.isValid());
    else
        QVERIFY2(isExactly(euro, UnitId(unit), rate), qPrintable(QString::number(euro.number())));
    // The amount picks the form: 1 takes the singular, 3 the plural, and 2.5 the format for
    // fractions.
    QCOMPARE(Value(1, found).toString(), one);
    QCOMPARE(Value(3, found).toString(), three);
    QCOMPARE(Value(2.5, found).toString(), real);
    QCOMPARE(Value(1, found).toSymbolString(), symbol);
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
    // Must be matched as a whole: the sign alone is the yen, and only with the letters in front of
    // it does it mean the yuan.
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
    // The lira sign, U+20A4, looks much like the pound sign, U+00A3, in the row above, but is
    // another character and leads to another currency.
    QTest::newRow("lira sign, not pound sign") << QStringLiteral("\u20a4") << int(Itl);
    QTest::newRow("kr: several currencies'") << QStringLiteral("kr") << int(InvalidUnit);
    // Codes are matched with their case. The capital form of the same code is valid, so only the
    // case makes this lookup fail.
    QTest::newRow("other case") << QStringLiteral("usd") << int(InvalidUnit);
    // Qt tells a null string from an empty one, so both get a row; both must lead to no unit.
    QTest::newRow("null") << QString() << int(InvalidUnit);
    QTest::newRow("empty") << QStringLiteral("") << int(InvalidUnit);
}

void tst_Currency::lookup()
{
    QFETCH(QString, text);
    QFETCH(int, expected);
    const UnitCategory category = Currency::makeCategory();
    const Unit found = category.unit(text);
    // A failed lookup has to show in two ways at once: the unit is null and its id is InvalidUnit.
    QCOMPARE(found.isNull(), expected == InvalidUnit);
    QCOMPARE(int(found.id()), expected);
}

void tst_Currency::fixedRates_data()
{
    QTest::addColumn<int>("unit");
    QTest::addColumn<double>("rate");
    // Repeats the fixed rates of currencies_data() for a run without a stored table, so a changed
    // rate has to be altered in both places. The two lists check different things: there one euro
    // with a table in place, here several directions without one.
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
    // init() has removed the stored table, so these results can come from the fixed rates only.
    UnitCategory category = Currency::makeCategory();
    const UnitId id = UnitId(unit);
    QVERIFY(isExactly(convert(category, 1000, id, Eur), Eur, 1000 / rate));
    QVERIFY(isExactly(convert(category, 1, Eur, id), id, 1 * rate));
    // For the German mark: 100 / 1.95583 is about 51.13 euros, and times 6.55957 that is about
    // 335.39 French francs. A rate worked out directly between the two could differ in the last
    // bit.
    QVERIFY(isExactly(convert(category, 100, id, Frf), Frf, 100 / rate * 6.55957));
    // A unit converted into itself takes the same way through the euro, so the expected value is
    // the computed one and not simply -2.5. The negative amount shows that the sign passes
    // through.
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
    // The conversions below take three routes, the category, the converter with a synonym as the
    // target, and the value itself. None of them may start a download.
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
    // Elements have to be recognised by namespace and not by prefix. The declaration needs a
    // second replacement, because there the name is followed by an equals sign and not by a colon.
    QByteArray prefixes = xml;
    prefixes.replace("gesmes:", "g:").replace("xmlns:gesmes", "xmlns:g");
    // The default namespace becomes a prefixed one, so the Cube tags need the prefix as well;
    // without it they would be in no namespace, which is a case of its own further down.
    prefixes.replace("xmlns=\"http://www.ecb.int", "xmlns:r=\"http://www.ecb.int")
        .replace("<Cube", "<r:Cube")
        .replace("</Cube", "</r:Cube");
    QTest::newRow("other prefixes, same namespaces") << prefixes << true;
    QByteArray history = xml;
    // The added day comes after the first one and gives the dollar a rate of 9. parse() expects
    // the first day's date and 1.1732 all the same.
    history.replace("\t</Cube>\n</gesmes",
                    "\t\t<Cube time='2026-12-17'><Cube currency='USD' rate='9'/></Cube>\n"
                    "\t</Cube>\n</gesmes");
    QTest::newRow("a second day: the first counts") << history << true;
    // Little-endian with its byte-order mark, as the declaration says.
    const QString text = QString::fromUtf8(QByteArray(xml).replace("UTF-8", "UTF-16"));
    // The length is given with the two bytes of the mark; the loop below then appends the low byte
    // of each character before its high byte.
    QByteArray utf16("\xff\xfe", 2);
    for (const QChar c : text)
        utf16.append(char(c.unicode() & 0xff)).append(char(c.unicode() >> 8));
    QTest::newRow("UTF-16") << utf16 << true;
    QTest::newRow("empty") << QByteArray() << false;
    QTest::newRow("not XML") << QByteArray("USD 1.17\nGBP 0.87\n") << false;
    QTest::newRow("HTML") << QByteArray("<html><body>Service unavailable</body></html>") << false;
    QTest::newRow("truncated") << xml.left(xml.size() / 2) << false;
    // The rates are complete here and only the last tag is missing. A table must be refused even
    // when the document ends after the last rate has been read.
    QTest::newRow("no closing tag") << xml.left(xml.lastIndexOf("</gesmes:Envelope>")) << false;
    QTest::newRow("junk after the root") << xml + "<more/>" << false;
    QByteArray noNamespace = xml;
    // Removes only the default namespace. The root keeps its own, so the refusal has to come from
    // the Cubes.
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
    // Takes out the opening and the closing tag of the day together, so the XML stays well formed
    // and only the nesting is wrong.
    flat.replace("<Cube time='2026-12-18'>", "").replace("\t\t</Cube>\n", "");
    QTest::newRow("rates not inside a day") << flat << false;
    // From here the rest of the table is good, so one bad rate among 29 has to be enough to refuse
    // the whole of it.
    QTest::newRow("rate 0") << withRate("GBP", "0") << false;
    QTest::newRow("rate -1") << withRate("GBP", "-1") << false;
    QTest::newRow("rate NaN") << withRate("GBP", "NaN") << false;
    QTest::newRow("rate inf") << withRate("GBP", "inf") << false;
    QTest::newRow("rate 1e999") << withRate("GBP", "1e999") << false;
    QTest::newRow("rate with a decimal comma") << withRate("GBP", "0,87615") << false;
    QTest::newRow("rate empty") << withRate("GBP", "") << false;
    QByteArray twice = xml;
    // The dollar is already in the table with its own rate. A second entry makes the table
    // ambiguous, so it is refused instead of letting the first or the last one win.
    twice.replace("<Cube currency='JPY'", "<Cube currency='USD' rate='2'/><Cube currency='JPY'");
    QTest::newRow("a currency twice") << twice << false;
    QByteArray lowerCase = xml;
    lowerCase.replace("currency='USD'", "currency='usd'");
    QTest::newRow("code not in capitals") << lowerCase << false;
    QByteArray entities = xml;
    // Matches the XML declaration letter for letter, double quotes included. The entity is
    // declared but not used, so it is the document type alone that must lead to the refusal.
    entities.replace("<?xml version=\"1.0\" encoding=\"UTF-8\"?>",
                     "<?xml version=\"1.0\"?><!DOCTYPE gesmes:Envelope [<!ENTITY r \"1.1\">]>");
    QTest::newRow("a document type") << entities << false;
    QByteArray huge = xml;
    // The padding by itself is as long as the cap, so the document exceeds it by the fixture's
    // size and the 7 bytes of the comment marks.
    huge.insert(huge.indexOf("<Cube>"),
                "<!--" + QByteArray(int(Currency::largestTable), ' ') + "-->");
    QTest::newRow("over the size cap") << huge << false;
    // The cap itself is still allowed and one byte more is not. The padding is a comment, so both
    // documents are otherwise valid tables.
    QTest::newRow("exactly the size cap") << ofSize(Currency::largestTable) << true;
    QTest::newRow("a byte over the size cap") << ofSize(Currency::largestTable + 1) << false;
}

void tst_Currency::parse()
{
    QFETCH(QByteArray, xml);
    QFETCH(bool, valid);
    const std::optional<Currency::RateTable> table = Currency::parseRateTable(xml);
    QCOMPARE(table.has_value(), valid);
    if (!valid)
        return;
    // The first day's date is expected in the valid rows, the one with a second day included.
    QCOMPARE(table->date, QDate(2026, 12, 18));
    QCOMPARE(table->rates.size(), 29);
    // Compared bit for bit, so the text 1.1732 has to be read to the same double that the compiler
    // makes of the literal.
    QCOMPARE(qFloatDistance(table->rates.value(QStringLiteral("USD")), usdRate), quint64(0));
    QCOMPARE(qFloatDistance(table->rates.value(QStringLiteral("IDR")), 19582.11), quint64(0));
    QVERIFY(!table->rates.contains(QStringLiteral("RUB")));
}

void tst_Currency::bounds_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<bool>("valid");
    // The date limit is measured in UTC, so the day is taken from the UTC clock and not from the
    // local one.
    const QDate today = QDateTime::currentDateTimeUtc().date();
    // Both limits belong to the range: 1e-6 and 1e9 are accepted, while 9.99e-7 and 1.000001e9
    // just outside are not.
    QTest::newRow("rate 1e-6") << withRate("GBP", "1e-6") << true;
    QTest::newRow("rate 1e9") << withRate("GBP", "1e9") << true;
    QTest::newRow("rate 9.99e-7") << withRate("GBP", "9.99e-7") << false;
    QTest::newRow("rate 1.000001e9") << withRate("GBP", "1.000001e9") << false;
    // The smallest positive double. It is finite and greater than zero, so a check for those two
    // alone would let it through, and dividing an amount by it would overflow.
    QTest::newRow("rate 4.9e-324") << withRate("GBP", "4.9e-324") << false;
    QTest::newRow("rate 2.2e-308") << withRate("GBP", "2.2e-308") << false;
    QTest::newRow("rate 1e308") << withRate("GBP", "1e308") << false;
    // The largest finite double, which also passes a plain check for infinity.
    QTest::newRow("rate 1.7976931348623157e308")
        << withRate("GBP", "1.7976931348623157e308") << false;
    QTest::newRow("dated today") << datedOn(today) << true;
    QTest::newRow("dated tomorrow") << datedOn(today.addDays(1)) << true;
    QTest::newRow("dated the day after tomorrow") << datedOn(today.addDays(2)) << false;
    QTest::newRow("dated 2099") << datedOn(QDate(2099, 12, 31)) << false;
    QTest::newRow("dated 1999, the euro's first year") << datedOn(QDate(1999, 1, 4)) << true;
}

// A table with a rate no currency ever had, or dated after tomorrow, is no table at all: not
// parsed, not stored from a download, not used from a stored file.
void tst_Currency::bounds()
{
    QFETCH(QByteArray, xml);
    QFETCH(bool, valid);
    // The table is judged in three places, here by the parser, next as a stored file and last as a
    // download, and the verdict has to be the same in each.
    QCOMPARE(Currency::parseRateTable(xml).has_value(), valid);

    QVERIFY(store(xml));
    UnitCategory category = Currency::makeCategory();
    // In the rows about rates only the pound's is changed, yet the dollar must fail as well, since
    // a refused table is refused as a whole.
    QCOMPARE(convert(category, 1, Eur, Usd).isValid(), valid);
    QCOMPARE(convert(category, 1, Eur, Gbp).isValid(), valid);
    QCOMPARE(Currency::conversionTableDate().isValid(), valid);
    QCOMPARE(Currency::lastConversionTableUpdate().isValid(), valid);

    if (!QUANTARO_ONLINE_RATES)
        return;
    // The old table gives the dollar a rate of 2, so the result tells which table was used.
    const QByteArray old = withRate("USD", "2");
    QVERIFY(store(old));
    setAge(storedPath(), 48h);
    LoopbackServer server;
    server.setAnswer(LoopbackServer::answer(xml));
    const DownloadFrom download(server.url());
    UnitCategory downloading = Currency::makeCategory();
    downloading.syncConversionTable(0s);
    QCOMPARE(server.requestCount(), 1);
    // An accepted table replaces the stored file byte for byte, and a refused one leaves the old
    // file. Three euros then give 3.5196 dollars or 6.
    QCOMPARE(stored(), valid ? xml : old);
    QVERIFY(isExactly(convert(downloading, 3, Eur, Usd), Usd, 3 * (valid ? usdRate : 2.0)));
}

// A table in place serves at once: no download while it is younger than a day.
void tst_Currency::storedTable()
{
    QVERIFY(store(fixture()));
    // No answer is set: nothing useful could come from this server, and a request would show up in
    // its count.
    LoopbackServer server;
    const DownloadFrom download(server.url());
    const Converter converter;
    UnitCategory category = converter.category(CurrencyCategory);

    // The target is given by its sign and found through the converter. 1000 euros come to 1173.2
    // dollars.
    const Value dollars = converter.convert(Value(1000, Eur), QStringLiteral("$"));
    QVERIFY(isExactly(dollars, Usd, 1000 / 1.0 * usdRate));
    QVERIFY(isExactly(convert(category, 100, Usd, Gbp), Gbp, 100 / usdRate * gbpRate));
    QVERIFY(isExactly(convert(category, 100, Gbp, Jpy), Jpy, 100 / gbpRate * jpyRate));
    QVERIFY(isExactly(convert(category, 1000, Dem, Usd), Usd, 1000 / 1.95583 * usdRate));
    QVERIFY(isExactly(convert(category, 5, Usd, Eur), Eur, 5 / usdRate * 1.0));
    // The ruble is missing from the fixture, so it can be neither the target nor the source,
    // although the table is valid for the rest.
    QVERIFY(!convert(category, 1, Eur, Rub).isValid());
    QVERIFY(!convert(category, 1, Rub, Eur).isValid());
    QVERIFY(
        isExactly(Value(2, Usd).convertTo(QStringLiteral("\u00a3")), Gbp, 2 / usdRate * gbpRate));
    QCOMPARE(server.requestCount(), 0);

    // Two different times: the update is the stored file's modification time, the table date is
    // the one written inside the XML. The file is new here while its date comes from the fixture.
    QCOMPARE(Currency::lastConversionTableUpdate(), QFileInfo(storedPath()).lastModified());
    QCOMPARE(Currency::conversionTableDate(), QDate(2026, 12, 18));
}

void tst_Currency::storedSizeCap_data()
{
    QTest::addColumn<qint64>("size");
    QTest::addColumn<bool>("used");
    QTest::newRow("exactly the cap") << Currency::largestTable << true;
    QTest::newRow("one byte over") << Currency::largestTable + 1 << false;
}

void tst_Currency::storedSizeCap()
{
    QFETCH(qint64, size);
    QFETCH(bool, used);
    const QByteArray xml = ofSize(size);
    // Confirms that the padding came out at the wanted size, because the two rows differ by a
    // single byte.
    QCOMPARE(qint64(xml.size()), size);
    QVERIFY(store(xml));
    QCOMPARE(QFileInfo(storedPath()).size(), size);
    QCOMPARE(convert(Currency::makeCategory(), 1, Eur, Usd).isValid(), used);
    QCOMPARE(Currency::conversionTableDate().isValid(), used);
}

void tst_Currency::noTableNoDownload()
{
    // Unlike in the tests with a server, no DownloadFrom exists here, so the sync is expected to
    // fetch nothing and to leave no file behind.
    UnitCategory category = Currency::makeCategory();
    category.syncConversionTable(0s);
    QVERIFY(!convert(category, 1, Eur, Usd).isValid());
    QVERIFY(!convert(category, 1, Usd, Gbp).isValid());
    // One side has a fixed rate and the other has not. The missing half is enough to make the
    // whole conversion invalid.
    QVERIFY(!convert(category, 1, Dem, Usd).isValid());
    QVERIFY(convert(category, 1, Dem, Eur).isValid());
    QVERIFY(Currency::lastConversionTableUpdate().isNull());
    QVERIFY(Currency::conversionTableDate().isNull());
    QVERIFY(!QFile::exists(storedPath()));

    // A file that is not a table is no table either.
    QVERIFY(store("<html>Service unavailable</html>"));
    // The file exists and has a modification time, but the update time is still null: it counts
    // only for a file that holds a valid table.
    QVERIFY(Currency::lastConversionTableUpdate().isNull());
    QVERIFY(Currency::conversionTableDate().isNull());
    QVERIFY(!convert(Currency::makeCategory(), 1, Eur, Usd).isValid());
}

// A table installed for the whole system serves until the user has one; a download goes to
// the user's own data directory and leaves the system's file alone.
void tst_Currency::systemTable()
{
    // The variable is used as a single directory here, which holds as long as the isolated
    // environment names just one and no list separated by colons.
    const QString system = QString::fromLocal8Bit(qgetenv("XDG_DATA_DIRS"))
        + QStringLiteral("/libquantaro/currency.xml");
    QVERIFY(QDir().mkpath(QFileInfo(system).path()));
    QFile file(system);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(file.write(withRate("USD", "2")) > 0);
    // Closed so that the content is on disk before a category reads it through a file object of
    // its own.
    file.close();
    // The system's table has 2 for the dollar and the fixture has 1.1732, so the rate shows which
    // of the two files is in use.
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
    // init() removes only the user's table. Left behind, this file would give the later tests a
    // table where they expect none. QFile closes the file by itself before removing it.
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

    // With 0 s as the accepted age even a table just stored is too old, so this always asks the
    // server. Tests that need a download at once use the same value.
    category.syncConversionTable(0s);
    QCOMPARE(server.requestCount(), 1);
    QCOMPARE(stored(), fixture());
    const QDateTime updated = Currency::lastConversionTableUpdate();
    QVERIFY(!updated.isNull());
    const qint64 age = updated.secsTo(QDateTime::currentDateTimeUtc());
    QVERIFY2(age >= 0 && age < 3600, qPrintable(QString::number(age)));
    QVERIFY(isExactly(convert(category, 1, Eur, Usd), Usd, 1 * usdRate));

    // The table was stored moments ago, far less than the hour allowed, so the sync must neither
    // ask the server nor touch the file's time.
    category.syncConversionTable(3600s);
    QCOMPARE(Currency::lastConversionTableUpdate(), updated);
    QCOMPARE(server.requestCount(), 1);

    // A newer answer replaces both the stored table and the one converted with.
    server.setAnswer(LoopbackServer::answer(withRate("USD", "2")));
    // The same category is used again, so its table in memory has to be exchanged along with the
    // stored file.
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
    // The server is ready and downloads are otherwise allowed, so this variable is the only thing
    // in the way of the request. It has to stop the explicit sync and also the download a
    // conversion would start.
    qputenv("TALVEN_NO_DOWNLOAD", "1");
    UnitCategory category = Currency::makeCategory();
    category.syncConversionTable(0s);
    QVERIFY(!convert(category, 1, Eur, Usd).isValid());
    QCOMPARE(server.requestCount(), 0);
    QVERIFY(!QFile::exists(storedPath()));

    // Any other value allows the download.
    qputenv("TALVEN_NO_DOWNLOAD", "0");
    category.syncConversionTable(0s);
    // In a build without online rates no request may be made whatever the variable says, hence the
    // expected 0 there.
    QCOMPARE(server.requestCount(), QUANTARO_ONLINE_RATES ? 1 : 0);
}

void tst_Currency::firstConversion_data()
{
    QTest::addColumn<bool>("isStored");
    QTest::addColumn<int>("storedAge"); // in seconds, negative for a time ahead of the clock
    QTest::addColumn<int>("requests");
    QTest::addColumn<double>("usd"); // the rate converted with
    // 86400 seconds, the age from which a stored table is no longer used without asking the
    // server.
    constexpr int day = 24 * 3600;
    QTest::newRow("no stored table: downloads") << false << 0 << 1 << usdRate;
    QTest::newRow("stored an hour ago: no download") << true << 3600 << 0 << 2.0;
    // 86100 seconds. The file goes on ageing while the test runs, and the 300 seconds keep it
    // below the limit on a slow machine. The next row needs no such margin, since more age only
    // takes it further past the limit.
    QTest::newRow("stored 5 min short of a day ago: no download") << true << day - 300 << 0 << 2.0;
    QTest::newRow("stored a day ago: downloads") << true << day << 1 << usdRate;
    QTest::newRow("stored two days ago: downloads") << true << 2 * day << 1 << usdRate;
    QTest::newRow("stored just now: no download") << true << 0 << 0 << 2.0;
    // The stored time may be slightly ahead of the clock. The two rows place the limit between 50
    // and 70 seconds; as time passes the file's time draws nearer, so the second row has to start
    // clearly beyond it.
    QTest::newRow("50 s ahead of the clock, within the skew: no download")
        << true << -50 << 0 << 2.0;
    QTest::newRow("70 s ahead of the clock, beyond the skew: downloads")
        << true << -70 << 1 << usdRate;
    QTest::newRow("a day ahead of the clock: downloads") << true << -day << 1 << usdRate;
}

void tst_Currency::firstConversion()
{
    QFETCH(bool, isStored);
    QFETCH(int, storedAge);
    QFETCH(int, requests);
    QFETCH(double, usd);
    // Skips single rows only: those that expect no request hold in a build without downloads as
    // well.
    if (!QUANTARO_ONLINE_RATES && requests > 0)
        QSKIP("built without QUANTARO_ONLINE_RATES");
    if (isStored) {
        // The stored table has 2 and the server's has 1.1732, so 10 euros give 20 dollars from the
        // file and 11.732 after a download.
        QVERIFY(store(withRate("USD", "2")));
        setAge(storedPath(), std::chrono::seconds(storedAge));
    }
    LoopbackServer server;
    server.setAnswer(LoopbackServer::answer(fixture()));
    const DownloadFrom download(server.url());
    UnitCategory category = Currency::makeCategory();
    QVERIFY(isExactly(convert(category, 10, Eur, Usd), Usd, 10 * usd));
    // Repeated so that the count below also shows that a second conversion does not ask the server
    // again.
    QVERIFY(isExactly(convert(category, 10, Eur, Usd), Usd, 10 * usd));
    QCOMPARE(server.requestCount(), requests);
}

void tst_Currency::faults_data()
{
    QTest::addColumn<QByteArray>("answer");
    const QByteArray xml = fixture();
    // The body is a perfectly good table, so only the status can be the reason to refuse it.
    QTest::newRow("404") << LoopbackServer::answer(xml, "404 Not Found");
    QTest::newRow("500") << LoopbackServer::answer(xml, "500 Internal Server Error");
    // An empty answer makes the server stay silent, and the 500 ms set in faults() have to end the
    // wait.
    QTest::newRow("timeout") << QByteArray();
    QByteArray truncated = LoopbackServer::answer(xml);
    // Cuts half of the table off the end but leaves the headers alone, so they announce more bytes
    // than arrive before the connection closes.
    truncated.chop(xml.size() / 2);
    QTest::newRow("truncated body") << truncated;
    QTest::newRow("empty body") << LoopbackServer::answer(QByteArray());
    QTest::newRow("not XML") << LoopbackServer::answer("USD 1.17\n");
    QTest::newRow("XML of another shape")
        << LoopbackServer::answer("<?xml version='1.0'?><rates><USD>1.17</USD></rates>");
    QTest::newRow("rate 0") << LoopbackServer::answer(withRate("GBP", "0"));
    QTest::newRow("rate -1") << LoopbackServer::answer(withRate("GBP", "-1"));
    QTest::newRow("rate NaN") << LoopbackServer::answer(withRate("GBP", "NaN"));
    // Spaces behind the root element are legal in XML, so the size is the only reason to refuse
    // this. Here it comes with an announced length, in the next row without one.
    const QByteArray huge = xml + QByteArray(2 * 1024 * 1024, ' ');
    QTest::newRow("oversized, announced") << LoopbackServer::answer(huge);
    QTest::newRow("oversized, unannounced")
        << QByteArray("HTTP/1.1 200 OK\r\nContent-Type: text/xml\r\nConnection: close\r\n\r\n")
            + huge;
    // The server answers "/moved.xml" with the good table: only the redirect's scheme is wrong.
    QTest::newRow("redirect to plain http") << LoopbackServer::answer(
        QByteArray(), "302 Found", "Location: http://127.0.0.1:%PORT%/moved.xml\r\n");
    // The target is resolved against the address asked first and so inherits its plain http. It
    // must be refused like the full address in the row above.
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
    // Two days back, so that any rewriting of the file would show in its modification time, even
    // one with the same bytes.
    setAge(storedPath(), 48h);
    const QDateTime modified = QFileInfo(storedPath()).lastModified();

    LoopbackServer server;
    // The port is known only once the server exists, so the rows carry a placeholder. An answer
    // without it passes through unchanged.
    server.setAnswer(answer.replace("%PORT%", QByteArray::number(server.url().port())));
    // If a redirect were followed, the download would succeed and the stored table would change,
    // which the comparisons below would notice.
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
    // The directory may hold nothing but the table, hidden files included, so a temporary file
    // left by an abandoned download fails the test.
    QVERIFY(QDir(QFileInfo(storedPath()).path()).entryList(QDir::Files | QDir::Hidden)
            == QStringList {QStringLiteral("currency.xml")});
}

void tst_Currency::answers_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QByteArray>("body"); // what the download returns; null for nothing
    const QByteArray atCap = ofSize(Currency::largestTable);
    const QByteArray overCap = ofSize(Currency::largestTable + 1);
    // With a length the size can be judged from the headers, without one only by counting what
    // arrives. Both ways must give the same verdict on either side of the cap.
    QTest::newRow("at the cap, announced") << LoopbackServer::answer(atCap) << atCap;
    QTest::newRow("at the cap, unannounced") << unannounced(atCap) << atCap;
    QTest::newRow("a byte over the cap, announced")
        << LoopbackServer::answer(overCap) << QByteArray();
    QTest::newRow("a byte over the cap, unannounced") << unannounced(overCap) << QByteArray();
    // The identity encoding means the body is sent as it is, so naming it must not lead to a
    // refusal.
    QTest::newRow("identity encoding named")
        << LoopbackServer::answer(fixture(), "200 OK", "Content-Encoding: identity\r\n")
        << fixture();
    QTest::newRow("gzip") << LoopbackServer::answer(gzip(fixture()), "200 OK",
                                                    "Content-Encoding: gzip\r\n")
                          << QByteArray();
    // Dropping Qt's four bytes of length leaves a zlib stream, which is what HTTP means by
    // deflate. The data is correct, so the refusal is about the encoding.
    QTest::newRow("deflate, unannounced")
        << unannounced(qCompress(fixture()).mid(4), "Content-Encoding: deflate\r\n")
        << QByteArray();
}

// The download's own verdict, before any parsing: a complete 200 answer of at most the cap,
// as sent, or nothing. A refused 200 is no answer, however much of it came.
void tst_Currency::answers()
{
    QFETCH(QByteArray, answer);
    QFETCH(QByteArray, body);
    if (!QUANTARO_ONLINE_RATES)
        QSKIP("built without QUANTARO_ONLINE_RATES");
    LoopbackServer server;
    server.setAnswer(answer);
    const DownloadFrom download(server.url());
    // Calls the download function directly, so neither the parser nor a stored table can influence
    // the outcome.
    const std::optional<QByteArray> got = Currency::downloadRateTable();
    // A null body in the row stands for no result at all, which differs from an empty one.
    QCOMPARE(got.has_value(), !body.isNull());
    if (got)
        QVERIFY(*got == body);
    QVERIFY(server.requestCount() >= 1);
}

// An answer without length that never ends, as fast as it is read: the download stops at the
// cap instead of reading on until its timeout, a minute away.
void tst_Currency::endlessAnswer()
{
    if (!QUANTARO_ONLINE_RATES)
        QSKIP("built without QUANTARO_ONLINE_RATES");
    LoopbackServer server;
    // Starts like a good answer and then sends 64 KiB blocks without a pause, so the cap is
    // reached quickly.
    server.setEndless(unannounced(fixture()), QByteArray(64 * 1024, ' '), 0ms);
    const DownloadFrom download(server.url(), 60s);
    QElapsedTimer clock;
    clock.start();
    QVERIFY(!Currency::downloadRateTable());
    // Half the timeout of 60 s: finishing below it shows that something other than the timeout
    // ended the transfer.
    QVERIFY2(clock.elapsed() < 30000, qPrintable(QString::number(clock.elapsed())));
}

// A byte every 50 ms never lets the transfer stall, nor ever completes it: the timeout, of
// the whole exchange, ends it all the same.
void tst_Currency::wholeTransferTimeout()
{
    if (!QUANTARO_ONLINE_RATES)
        QSKIP("built without QUANTARO_ONLINE_RATES");
    const QByteArray old = withRate("USD", "2");
    QVERIFY(store(old));
    setAge(storedPath(), 48h);
    LoopbackServer server;
    // One space every 50 ms is about ten bytes until the 500 ms are over, far from the cap, so the
    // size cannot be what ends this transfer. A timeout restarted by each byte would never fire.
    server.setEndless(unannounced(fixture()), " ", 50ms);
    const DownloadFrom download(server.url(), 500ms);
    QElapsedTimer clock;
    clock.start();
    UnitCategory category = Currency::makeCategory();
    category.syncConversionTable(0s);
    // Allows twenty times the timeout, enough for a slow machine but still far from a transfer
    // that would not end.
    QVERIFY2(clock.elapsed() < 10000, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(server.requestCount(), 1);
    QCOMPARE(stored(), old);
    QVERIFY(isExactly(convert(category, 3, Eur, Usd), Usd, 3 * 2.0));
}

void tst_Currency::gzipBomb_data()
{
    QTest::addColumn<QByteArray>("length");
    QTest::newRow("announced") << QByteArray("announced");
    QTest::newRow("unannounced") << QByteArray("unannounced");
}

// 128 MiB of zeros in 128 KiB of gzip: whether or not its length is announced, the answer
// costs the process about the cap at most, and the stored table stays.
void tst_Currency::gzipBomb()
{
    QFETCH(QByteArray, length);
    if (!QUANTARO_ONLINE_RATES)
        QSKIP("built without QUANTARO_ONLINE_RATES");
    if (peakMemory() < 0)
        QSKIP("no /proc/self/status to read the peak memory from");
    const QByteArray old = withRate("USD", "2");
    // The child gets this process's environment, so its downloads work on the same stored file,
    // which is compared again at the end.
    QVERIFY(store(old));
    setAge(storedPath(), 48h);
    QTemporaryFile bomb;
    QVERIFY(bomb.open());
    QVERIFY(bomb.write(gzip(QByteArray(128 * 1024 * 1024, '\0'))) < 1024 * 1024);
    // The child opens the file by its name, so the data must have left this process's buffer
    // first.
    QVERIFY(bomb.flush());
    const Child child = runChild(
        {QStringLiteral("gzip-bomb"), bomb.fileName(), QString::fromLatin1(length)}, 60s);
    QVERIFY(child.hasFinished);
    QCOMPARE(child.exitCode, 0);
    const QList<QByteArray> seen = child.output.trimmed().split(' ');
    QCOMPARE(seen.size(), 2);
    const qint64 peakGrowth = seen.at(0).toLongLong();
    // 8 MiB against the 128 MiB that unpacking the body would take: enough room for ordinary
    // allocations, but not for the unpacked data.
    QVERIFY2(peakGrowth < 8 * 1024, qPrintable(QStringLiteral("%1 KiB").arg(peakGrowth)));
    QVERIFY(seen.at(1).toInt() >= 1);
    QCOMPARE(stored(), old);
}

// A thread downloading when the application is destroyed gets its answer, no table, instead
// of waiting for ever in a loop no reply will end.
void tst_Currency::applicationGoesAway()
{
    if (!QUANTARO_ONLINE_RATES)
        QSKIP("built without QUANTARO_ONLINE_RATES");
    // What Qt Network handed to deleteLater() is never deleted once no application delivers
    // the events: a few KiB, once, that LeakSanitizer would count against the program.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const QString sanitizer = environment.value(QStringLiteral("ASAN_OPTIONS"));
    // Options are separated by colons, so the setting is added behind those already there and the
    // others are kept.
    environment.insert(QStringLiteral("ASAN_OPTIONS"),
                       sanitizer.isEmpty() ? QStringLiteral("detect_leaks=0")
                                           : sanitizer + QStringLiteral(":detect_leaks=0"));
    const Child child = runChild({QStringLiteral("application-goes-away")}, 60s, environment);
    QVERIFY2(child.hasFinished, "still downloading a minute after the application went");
    QCOMPARE(child.exitCode, 0);
    // The 1 says the request had reached the server before the application was destroyed, the 0
    // that the conversion returned without a valid result.
    QCOMPARE(child.output, QByteArray("1 0\n"));
}

// A name server that never answers: the download gives up at its timeout, and the process
// ends then too instead of waiting for the lookup.
void tst_Currency::silentNameServer()
{
    if (!QUANTARO_ONLINE_RATES)
        QSKIP("built without QUANTARO_ONLINE_RATES");
    if (!QUANTARO_BOUNDED_NAME_LOOKUP)
        QSKIP("this build leaves the name lookup to Qt, whose lookup threads the exit waits for");
    // The limit is half of the 60 s the child's resolver would wait, so a process held up by the
    // lookup is still running when it is reached.
    const Child child = runChild({QStringLiteral("silent-name-server")}, 30s);
    // Comes before the other checks, since the child ends normally with 0 in this case too and
    // only its output tells the difference.
    if (child.output == "no namespace\n")
        QSKIP("no private network namespace here (it takes root)");
    QVERIFY2(child.hasFinished, "still running 30 s after a download with a timeout of 1 s");
    QCOMPARE(child.exitCode, 0);
    QCOMPARE(child.output, QByteArray("0\n"));
}

// Qt Network and what it pulls in are mapped by the first download only, through the download
// module; a process that converts no table currency, at a fixed rate included, maps neither.
void tst_Currency::networkModuleOnlyForDownload()
{
    if (!QUANTARO_ONLINE_RATES)
        QSKIP("built without QUANTARO_ONLINE_RATES");
    if (!QFile::exists(QStringLiteral("/proc/self/maps")))
        QSKIP("no /proc/self/maps to read the mapped files from");
    const Child child = runChild({QStringLiteral("network-module")}, 60s);
    QVERIFY(child.hasFinished);
    QCOMPARE(child.exitCode, 0);
    // Each line reads result, Qt Network, download module. Both libraries must be absent after the
    // first two conversions and present after the one that needed the table.
    QCOMPARE(child.output, QByteArray("1 0 0\n1 1 1\n"));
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
    // The timer can fire only once the loop below is running, so the conversion starts from inside
    // an event handler.
    QTimer::singleShot(0, &loop, [&] {
        result = convert(category, 1, Usd, Eur);
        loop.quit();
    });
    loop.exec();
    // One dollar comes to 1 / 1.1732, about 0.852 euros.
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
    // The main thread blocks in join() right away and handles no events, so the worker has to
    // complete the download without its help. The result is read only after the join, so the two
    // threads never use it at once.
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
    // The answer is held back for 300 ms and the timer below fires after 20 ms, so the second
    // conversion falls into the wait for the first one's download.
    server.setAnswer(LoopbackServer::answer(fixture()), 300ms);
    const DownloadFrom download(server.url());
    UnitCategory category = Currency::makeCategory();
    bool hasRun = false;
    Value during;
    // Nothing else handles events between here and the sync, so the handler can run only from the
    // download's own loop.
    QTimer::singleShot(20, [&] {
        hasRun = true;
        during = convert(category, 1, Eur, Usd);
    });
    category.syncConversionTable(0s);
    // Checked first, because a Value that was never assigned could be invalid as well and would
    // prove nothing.
    QVERIFY(hasRun);
    QVERIFY(!during.isValid());
    // The conversion that failed in between must not leave the category without its table once the
    // download is complete.
    QVERIFY(isExactly(convert(category, 1, Eur, Usd), Usd, 1 * usdRate));
}

// A plain copy keeps the fixed rates and has no table: nothing else to guess from.
void tst_Currency::clone()
{
    // The table is on disk, so if the copy could still read it, the dollar would get a rate below.
    QVERIFY(store(fixture()));
    const UnitCategory source = Currency::makeCategory();
    UnitCategory copy
        = UnitCategoryPrivate::makeCategory(UnitCategoryPrivate::get(source)->clone());
    QVERIFY(copy == source);
    QVERIFY(!copy.hasOnlineConversionTable());
    QVERIFY(isExactly(convert(copy, 1000, Dem, Eur), Eur, 1000 / 1.95583));
    QVERIFY(isExactly(convert(copy, 1, Eur, Itl), Itl, 1 * 1936.27));
    const Value dollars = convert(copy, 1, Eur, Usd);
    // The copy has no rate for the dollar, and its result must be NaN and not a number that looks
    // like an amount.
    QVERIFY(std::isnan(dollars.number()));
    QCOMPARE(stored(), fixture());
}

void tst_Currency::independentCalls()
{
    UnitTable::checkIndependentCalls(&Currency::makeCategory, Usd);
}

int main(int argc, char *argv[])
{
    // Comes before the test classes, which would otherwise take the marker for the name of a test
    // function. The check for three arguments guarantees that run() finds a scenario name.
    if (argc >= 3 && std::strcmp(argv[1], "--child") == 0)
        return ChildScenario::run(argc, argv);
    int status = 0;
    {
        // Always whole: the arguments pick functions of the main test.
        tst_CurrencyWithoutApplication withoutApplication;
        // Passes only the program's name, since a function name meant for the other class would be
        // unknown here and count as a failure.
        status |= QTest::qExec(&withoutApplication, 1, argv);
    }
    // Must stay below the block above, whose tests need a process in which no application has been
    // created yet.
    QCoreApplication app(argc, argv);
    tst_Currency test;
    // Combined with the first result, so a failure in either class makes the exit code non-zero.
    // The sum of bits is no count of failures: 1 and 1 stay 1.
    status |= QTest::qExec(&test, argc, argv);
    return status;
}

#include "tst_currency.moc"
