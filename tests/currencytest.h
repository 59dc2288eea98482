// What the currency tests share: the bank's table as a fixture, a private data directory
// for the stored table, and switching the download on for one test at a time.
#ifndef QUANTARO_TESTS_CURRENCYTEST_H
#define QUANTARO_TESTS_CURRENCYTEST_H

#include "ratedownload_p.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

#include <chrono>

namespace CurrencyTest {

// A table in the bank's published layout, dated 18 December 2026, without RUB and HRK.
inline QByteArray fixture()
{
    QFile file(QStringLiteral(QUANTARO_TEST_DATA_DIR "/eurofxref-daily.xml"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Points the generic data locations into dir, away from the user's own files, and forbids
// downloads, as for every test. False when dir is not usable.
inline bool isolate(const QTemporaryDir &dir)
{
    if (!dir.isValid())
        return false;
    qputenv("XDG_DATA_HOME", QFile::encodeName(dir.filePath(QStringLiteral("home"))));
    qputenv("XDG_DATA_DIRS", QFile::encodeName(dir.filePath(QStringLiteral("system"))));
    qputenv("TALVEN_NO_DOWNLOAD", "1");
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
        .startsWith(dir.path());
}

inline QString storedPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
        + QStringLiteral("/libquantaro/currency.xml");
}

inline bool store(const QByteArray &xml)
{
    QDir().mkpath(QFileInfo(storedPath()).path());
    QFile file(storedPath());
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(xml) == xml.size();
}

inline QByteArray stored()
{
    QFile file(storedPath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Downloads from url while it lives; then none again, and from the bank's address.
class DownloadFrom
{
public:
    explicit DownloadFrom(const QUrl &url,
                          std::chrono::milliseconds timeout = std::chrono::seconds(10))
    {
        qunsetenv("TALVEN_NO_DOWNLOAD");
        Quantaro::Currency::setDownloadSourceForTesting(url, timeout);
    }
    ~DownloadFrom()
    {
        qputenv("TALVEN_NO_DOWNLOAD", "1");
        Quantaro::Currency::setDownloadSourceForTesting(QUrl(), std::chrono::milliseconds());
    }
    DownloadFrom(const DownloadFrom &) = delete;
    DownloadFrom &operator=(const DownloadFrom &) = delete;
};

} // namespace CurrencyTest

#endif // QUANTARO_TESTS_CURRENCYTEST_H
