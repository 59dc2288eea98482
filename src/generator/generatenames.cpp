// Writes the source of GeneratedNames::tables (generatednames.cpp) from the categories'
// factories: every category built in its source texts, and the name index of them and of the
// aliases.
//   quantaro_generate_names <output file>
// The build target quantaro_regenerate_names runs it on the source tree's file.
#include "generatednames_p.h"
#include "converter_p.h"
#include "nameindex_p.h"

#include <QFile>
#include <QString>
#include <QTextStream>

#include <cstdio>

using namespace Quantaro;

namespace {

// A C++ literal of the UTF-16 text: printable ASCII as it is, everything else escaped.
QString literal(QStringView text)
{
    QString result = QStringLiteral("u\"");
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < text.size()
            && QChar::isLowSurrogate(text.at(i + 1).unicode())) {
            const uint code = QChar::surrogateToUcs4(c, text.at(i + 1).unicode());
            result += QStringLiteral("\\U%1").arg(code, 8, 16, QLatin1Char('0'));
            ++i;
        } else if (c == '\\' || c == '"') {
            result += QLatin1Char('\\') + QChar(c);
        } else if (c >= 0x20 && c < 0x7f && c != '?') {
            result += QChar(c);
        } else {
            result += QStringLiteral("\\u%1").arg(uint(c), 4, 16, QLatin1Char('0'));
        }
    }
    return result + QLatin1Char('"');
}

// A C++ literal of the UTF-8 text, or nullptr; bytes past ASCII stay as they are.
QString narrowLiteral(const char *text)
{
    if (!text)
        return QStringLiteral("nullptr");
    QString result = QStringLiteral("\"");
    QByteArray bytes;
    for (const char *c = text; *c; ++c) {
        if (*c == '\\' || *c == '"')
            result += QLatin1Char('\\') + QString(QLatin1Char(*c));
        else if (*c == '?')
            result += QStringLiteral("\\?");
        else if (static_cast<unsigned char>(*c) < 0x20)
            result += QStringLiteral("\\%1").arg(uint(static_cast<unsigned char>(*c)), 3, 8,
                                                 QLatin1Char('0'));
        else
            bytes += *c;
        if (static_cast<unsigned char>(*c) < 0x80
            || !(static_cast<unsigned char>(c[1]) >= 0x80
                 && static_cast<unsigned char>(c[1]) < 0xc0)) {
            result += QString::fromUtf8(bytes);
            bytes.clear();
        }
    }
    return result + QString::fromUtf8(bytes) + QLatin1Char('"');
}

QString entryText(const NameEntry &entry)
{
    return QStringLiteral("{{%1, %2}, {%3, %4}, {0x%5u, 0x%6u}}")
        .arg(entry.first[0])
        .arg(entry.first[1])
        .arg(entry.count[0])
        .arg(entry.count[1])
        .arg(entry.categories[0], 0, 16)
        .arg(entry.categories[1], 0, 16);
}

QString entryText(const GeneratedNames::NameRun &run)
{
    return QStringLiteral("{%1, %2}").arg(run.first).arg(run.count);
}

// The slotList of a table, empty ones several to a line, then its keys one literal a line.
template<typename Value>
void writeTable(QTextStream &out, const char *name, const char *valueType,
                const NameTable<Value> &table)
{
    const QVector<typename NameTable<Value>::Slot> &slotList = table.slotTable();
    out << "const ConstantNameTable<" << valueType << ">::Slot " << name << "Slots["
        << slotList.size() << "] = {\n";
    int emptyRun = 0;
    for (const auto &slot : slotList) {
        if (slot.keyOffset < 0) {
            out << (emptyRun == 0 ? "    {}," : " {},");
            if (++emptyRun == 16) {
                out << '\n';
                emptyRun = 0;
            }
            continue;
        }
        if (emptyRun != 0)
            out << '\n';
        emptyRun = 0;
        out << "    {" << slot.hash << "u, " << slot.keyOffset << ", " << slot.keyLength << ", "
            << entryText(slot.value) << "}, // " << literal(table.keyOf(slot)) << '\n';
    }
    if (emptyRun != 0)
        out << '\n';
    out << "};\n";
    // The keys in the order their offsets give, each once.
    out << "const char16_t " << name << "Keys[] =\n";
    const QString &keys = table.keys();
    std::vector<std::pair<int, int>> spans;
    for (const auto &slot : slotList) {
        if (slot.keyOffset >= 0)
            spans.emplace_back(slot.keyOffset, slot.keyLength);
    }
    std::sort(spans.begin(), spans.end());
    int at = 0;
    for (const auto &span : spans) {
        if (span.first != at) {
            std::fprintf(stderr,
                         "quantaro_generate_names: the keys are not laid out one after "
                         "another\n");
            std::exit(1);
        }
        out << "    " << literal(QStringView(keys).mid(span.first, span.second)) << '\n';
        at += span.second;
    }
    out << "    u\"\";\n";
}

void writeRefs(QTextStream &out, const char *name, const std::vector<GeneratedNames::UnitRef> &refs)
{
    out << "const UnitRef " << name << "[" << qMax(size_t(1), refs.size()) << "] = {\n";
    for (const GeneratedNames::UnitRef &ref : refs)
        out << "    {" << ref.categoryId << ", " << ref.index << ", " << ref.unitId << "},\n";
    out << "};\n";
}

void writeInts(QTextStream &out, const char *name, const std::vector<int> &values)
{
    out << "const int " << name << "[" << qMax(size_t(1), values.size()) << "] = {\n";
    for (size_t i = 0; i < values.size(); i += 16) {
        out << "   ";
        for (size_t j = i; j < std::min(i + 16, values.size()); ++j)
            out << ' ' << values[j] << ',';
        out << '\n';
    }
    out << "};\n";
}

// The sorted names, each with its folded form as a comment, and each folded form a literal.
void writeSorted(QTextStream &out, const NameIndex::SortedTables &sorted, const QString &keys)
{
    out << "const SortedName sortedNameRows[" << qMax(size_t(1), sorted.names.size()) << "] = {\n";
    for (const GeneratedNames::SortedName &name : sorted.names) {
        out << "    {" << name.textOffset << ", " << name.textLength << ", " << name.foldedOffset
            << ", " << name.foldedLength << ", 0x" << QString::number(name.characters, 16) << "u, "
            << name.firstUnit << ", " << name.unitCount << "}, // "
            << literal(QStringView(keys).mid(name.textOffset, name.textLength)) << '\n';
    }
    out << "};\n";
    out << "const char16_t sortedFolded[] =\n";
    for (const GeneratedNames::SortedName &name : sorted.names) {
        out << "    "
            << literal(QStringView(sorted.folded.data() + name.foldedOffset, name.foldedLength))
            << '\n';
    }
    out << "    u\"\";\n";
    out << "const UnitKey sortedUnits[" << qMax(size_t(1), sorted.units.size()) << "] = {\n";
    for (size_t i = 0; i < sorted.units.size(); i += 8) {
        out << "   ";
        for (size_t j = i; j < std::min(i + 8, sorted.units.size()); ++j)
            out << " {" << sorted.units[j].categoryId << ", " << sorted.units[j].unitId << "},";
        out << '\n';
    }
    out << "};\n\n";
    writeTable(out, "byPrefix", "NameRun", sorted.byPrefix);
    writeInts(out, "prefixNames", sorted.prefixNames);
}

void writeWords(QTextStream &out, const char *name, const quint64 *words, int count)
{
    out << "const quint64 " << name << "[" << count << "] = {\n";
    for (int i = 0; i < count; ++i)
        out << "    0x" << QString::number(words[i], 16) << "u,\n";
    out << "};\n";
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: quantaro_generate_names <output file>\n");
        return 1;
    }
    const NameIndex::ExactTables tables = ConverterPrivate::sourceTextTables();
    // An alias must add a name, never change one: refused, it would be missing silently.
    if (!tables.refusedAliases.isEmpty()) {
        std::fprintf(stderr,
                     "quantaro_generate_names: these aliases (src/aliases.cpp) name a unit "
                     "that does not exist, or a name their unit's category has already: %s\n",
                     qPrintable(tables.refusedAliases.join(QStringLiteral(", "))));
        return 1;
    }

    QString text;
    QTextStream out(&text);
    out << "// Generated by quantaro_generate_names (src/generator/generatenames.cpp) from the\n"
           "// categories' factories and the aliases (src/aliases.cpp): do not edit. After a\n"
           "// change to either, rebuild it with\n"
           "//   cmake --build <build directory> --target quantaro_regenerate_names\n"
           "// and commit the result; tst_generatednames fails until then.\n"
           "// clang-format off\n"
           "#include \"generatednames_p.h\"\n\n"
           "namespace Quantaro {\n"
           "namespace GeneratedNames {\n"
           "namespace {\n\n";
    writeTable(out, "byText", "NameEntry", tables.byText);
    out << '\n';
    writeRefs(out, "units", tables.units);
    out << '\n';
    writeInts(out, "categoryIds", tables.categoryIds);
    out << '\n';
    writeTable(out, "firstWords", "NameEntry", tables.firstWords);
    out << '\n';
    writeWords(out, "firstWordBits", tables.firstWordBits, 64);
    writeWords(out, "asciiStarts", tables.asciiStarts, 2);
    out << "const char16_t otherStarts[] = " << literal(tables.otherStarts) << ";\n\n";
    writeRefs(out, "unitsById", tables.unitsById);
    out << "\nconst UnitTexts unitTexts[" << qMax(size_t(1), tables.texts.size()) << "] = {\n";
    for (const NameIndex::ExactTables::Texts &row : tables.texts) {
        out << "    {" << row.unit.categoryId << ", " << row.unit.index << ", " << row.unit.unitId
            << ",\n     " << narrowLiteral(row.symbol.context()) << ", "
            << narrowLiteral(row.symbol.text()) << ",\n     "
            << narrowLiteral(row.synonyms.context()) << ", " << narrowLiteral(row.synonyms.text())
            << "},\n";
    }
    out << "};\n\n";
    writeSorted(out, tables.sorted, tables.byText.keys());
    out << "\n} // namespace\n\n"
           "const Tables tables = {\n"
           "    {byTextSlots, "
        << tables.byText.slotTable().size()
        << ", byTextKeys},\n"
           "    units,\n"
           "    categoryIds,\n"
           "    "
        << tables.units.size()
        << ",\n"
           "    {firstWordsSlots, "
        << tables.firstWords.slotTable().size()
        << ", firstWordsKeys},\n"
           "    firstWordBits,\n"
           "    asciiStarts,\n"
           "    otherStarts,\n"
           "    "
        << tables.otherStarts.size() << ",\n    " << tables.mostWords << ",\n    unitsById,\n    "
        << tables.unitsById.size()
        << ",\n"
           "};\n\n"
           "const Texts texts = {unitTexts, "
        << tables.texts.size() << ", 0x" << QString::number(tables.textCategories, 16)
        << "u};\n\n"
           "const SortedNames sortedNames = {\n"
           "    sortedNameRows,\n"
           "    "
        << tables.sorted.names.size()
        << ",\n"
           "    byTextKeys,\n"
           "    sortedFolded,\n"
           "    sortedUnits,\n"
           "    {byPrefixSlots, "
        << tables.sorted.byPrefix.slotTable().size()
        << ", byPrefixKeys},\n"
           "    prefixNames,\n"
           "};\n\n"
           "} // namespace GeneratedNames\n"
           "} // namespace Quantaro\n";
    out.flush();

    // Written only when it changes, so a regeneration that finds nothing new rebuilds nothing.
    QFile file(QString::fromLocal8Bit(argv[1]));
    const QByteArray bytes = text.toUtf8();
    if (file.open(QIODevice::ReadOnly) && file.readAll() == bytes)
        return 0;
    file.close();
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "quantaro_generate_names: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
