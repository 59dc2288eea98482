#include "ratetable_p.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLatin1String>
#include <QSaveFile>
#include <QStandardPaths>
#include <QXmlStreamReader>

namespace Quantaro::Currency {

namespace {

// The two namespaces of the bank's file: the envelope's and that of the Cube elements.
const QLatin1String gesmesNamespace("http://www.gesmes.org/xml/2002-08-01");
const QLatin1String referenceNamespace("http://www.ecb.int/vocabulary/2002-08-01/eurofxref");
const QLatin1String tableFile("libquantaro/currency.xml");

bool isCube(const QXmlStreamReader &xml)
{
    return xml.name() == QLatin1String("Cube") && xml.namespaceUri() == referenceNamespace;
}

// Three capital letters, as ISO 4217 writes every code.
bool isCurrencyCode(const QStringRef &code)
{
    if (code.size() != 3)
        return false;
    for (const QChar c : code) {
        if (c < QLatin1Char('A') || c > QLatin1Char('Z'))
            return false;
    }
    return true;
}

// The rate Cubes of one day. False on anything else inside it, or on a rate that is not a
// number from lowestRate to highestRate: one bad rate makes the whole table suspect.
bool readRates(QXmlStreamReader &xml, RateTable &table)
{
    while (xml.readNextStartElement()) {
        if (!isCube(xml))
            return false;
        const QXmlStreamAttributes attributes = xml.attributes();
        const QStringRef code = attributes.value(QLatin1String("currency"));
        const QStringRef text = attributes.value(QLatin1String("rate"));
        bool ok = false;
        // toDouble reads the C locale's "1.0234", never a user's "1,0234".
        const double rate = text.toDouble(&ok);
        if (!isCurrencyCode(code) || !ok || !(rate >= lowestRate && rate <= highestRate))
            return false;
        const QString key = code.toString();
        if (table.rates.contains(key))
            return false;
        table.rates.insert(key, rate);
        xml.skipCurrentElement();
    }
    return !xml.hasError();
}

} // namespace

/*!
    The bank's layout: a gesmes:Envelope holding a subject, a sender and one Cube, which
    holds a Cube per day (attribute time, "YYYY-MM-DD"), which holds a Cube per currency
    (attributes currency and rate, units per euro). Only the first day counts: the daily file
    has one, and the bank's longer histories list the newest first. Elements are matched by
    namespace URI, not by prefix. A document type declaration is refused, so no entity is
    ever expanded, and the document must be complete and well-formed to the end. The day may
    be tomorrow (UTC) at the latest, which leaves room for Frankfurt's time zone and a clock a
    little behind; a later day is a corrupt table.
*/
std::optional<RateTable> parseRateTable(const QByteArray &data)
{
    if (data.size() > largestTable)
        return std::nullopt;
    const QDate latestDay = QDateTime::currentDateTimeUtc().date().addDays(1);
    QXmlStreamReader xml(data);
    RateTable table;
    bool hasDay = false;
    bool hasCube = false;
    while (!xml.atEnd() && xml.readNext() != QXmlStreamReader::StartElement) {
        if (xml.tokenType() == QXmlStreamReader::DTD)
            return std::nullopt;
    }
    if (!xml.isStartElement() || xml.name() != QLatin1String("Envelope")
        || xml.namespaceUri() != gesmesNamespace)
        return std::nullopt;
    while (xml.readNextStartElement()) {
        if (!isCube(xml) || hasCube) {
            xml.skipCurrentElement();
            continue;
        }
        hasCube = true;
        while (xml.readNextStartElement()) {
            if (!isCube(xml))
                return std::nullopt;
            if (hasDay) {
                xml.skipCurrentElement();
                continue;
            }
            table.date = QDate::fromString(xml.attributes().value(QLatin1String("time")).toString(),
                                           Qt::ISODate);
            if (!table.date.isValid() || table.date > latestDay || !readRates(xml, table))
                return std::nullopt;
            hasDay = true;
        }
    }
    while (!xml.atEnd())
        xml.readNext();
    if (xml.hasError() || !hasDay || table.rates.isEmpty())
        return std::nullopt;
    return table;
}

/*!
    Reads the first table found, also from a system-wide data directory; a file there that
    does not parse hides none behind it, as QStandardPaths::locate() would not either.
*/
StoredTable readStoredTable()
{
    StoredTable stored;
    stored.path = QStandardPaths::locate(QStandardPaths::GenericDataLocation, tableFile);
    if (stored.path.isEmpty())
        return stored;
    QFile file(stored.path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > largestTable)
        return stored;
    const QByteArray data = file.read(largestTable + 1);
    if (std::optional<RateTable> table = parseRateTable(data)) {
        stored.modified = QFileInfo(file).lastModified();
        stored.table = std::make_shared<const RateTable>(std::move(*table));
    }
    return stored;
}

bool storeRateTable(const QByteArray &xml)
{
    const QString directory = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (directory.isEmpty() || !QDir().mkpath(directory + QLatin1String("/libquantaro")))
        return false;
    QSaveFile file(directory + QLatin1Char('/') + tableFile);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(xml) != xml.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

} // namespace Quantaro::Currency
