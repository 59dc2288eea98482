#include "answer.h"
#include "tooltext.h"

#include "converter.h"
#include "unit.h"
#include "unitcategory.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QLocale>
#include <QStringList>
#include <QTextStream>

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <functional>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

using namespace Quantaro;

namespace {

// Exit codes: a command line that cannot run at all (or input and output that fail), and a
// query (or batch line) that failed.
constexpr int usageError = 1;
constexpr int ioError = 1;
constexpr int queryError = 2;

// Longer lines are refused, and only this much of one is ever held: no query comes near it.
constexpr int longestLine = 1024 * 1024;

QString usageLines()
{
    return Tool::toolText(
        "command-line tool help",
        "Usage: quantaro [options] <number> <unit> [in|to|as|into|=] [<unit>[, <unit>...]]\n"
        "       quantaro [options] -\n"
        "       quantaro --list [<category>]\n"
        "       quantaro [--list] --complete <prefix>\n");
}

QString usageText()
{
    return usageLines()
        + Tool::toolText(
               "command-line tool help",
               "Converts an amount, as in \"quantaro 5 kJ in kcal\"; without a second unit, into\n"
               "every common unit of its category. With '-', answers one query per line of\n"
               "standard input. Try 'quantaro --help' for the options.\n");
}

// The whole help, written by the tool so that every word of it is translated.
QString helpText()
{
    return usageLines()
        + Tool::toolText(
               "command-line tool help",
               "\n"
               "Converts an amount between units of one quantity.\n"
               "Temperatures convert as points on a scale, not as differences:\n"
               "\"quantaro 20 C F\" gives 68 F, though a rise of 20 C is one of 36 F.\n"
               "  quantaro 5 kJ kcal          5 kJ = 1.19423 kcal\n"
               "  quantaro 100 km/h to mph    also \"in\", \"as\", \"into\" or \"=\"\n"
               "  quantaro 5kJ                5 kJ in every common unit of energy\n"
               "  quantaro 5 ft 3 in in cm    a sum of amounts of one quantity\n"
               "  quantaro 1 mi in km, m, ft  several targets\n"
               "  quantaro - < queries.txt    one query per line, one answer per line\n"
               "\n"
               "Options:\n"
               "  -h, --help                Print this help and exit.\n"
               "  -v, --version             Print the version and exit.\n"
               "  --long                    Print amounts in words, not symbols.\n"
               "  -p, --precision <digits>  Print the result with <digits> significant digits\n"
               "                            (default 6).\n"
               "  --list                    List the categories, or the units of the category\n"
               "                            named by the arguments: symbol, description and\n"
               "                            synonyms.\n"
               "  --complete <prefix>       Print the unit names that start with <prefix>, one\n"
               "                            a line, the most common units first; after a\n"
               "                            number (\"5kc\"), that number glued to each name\n"
               "                            (\"5kcal\"). With --list, the category names.\n"
               "\n"
               "Exit status:\n"
               "  0  every query was answered\n"
               "  1  the command line was wrong, or reading the queries or writing the answers\n"
               "     failed\n"
               "  2  a query could not be answered\n");
}

/*!
    "-5 g m/s2" would be taken for an option. A leading blank makes such an argument
    positional, and the query drops it again when it splits at whitespace. The value of
    --precision is left alone, so "-p -1" is still refused as a negative count, and so is the
    prefix of --complete, which completes "-5kc" as it stands.
*/
bool isAsciiDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

/*!
    Whether argument starts like a negative amount: a minus, then a digit, a point or comma
    and a digit, or "inf" or "nan" in any case. "-x", "-" and "--list" stay options.
*/
bool startsWithNegativeNumber(QStringView argument)
{
    if (!argument.startsWith(QLatin1Char('-')))
        return false;
    const QStringView rest = argument.mid(1);
    if (!rest.isEmpty() && isAsciiDigit(rest.front()))
        return true;
    if (rest.size() >= 2 && (rest.front() == QLatin1Char('.') || rest.front() == QLatin1Char(','))
        && isAsciiDigit(rest.at(1)))
        return true;
    return rest.startsWith(QLatin1String("inf"), Qt::CaseInsensitive)
        || rest.startsWith(QLatin1String("nan"), Qt::CaseInsensitive);
}

QStringList protectNegativeNumbers(QStringList arguments)
{
    for (int i = 1; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        if (argument == QLatin1String("--"))
            break;
        const QString &previous = arguments.at(i - 1);
        if (previous == QLatin1String("-p") || previous == QLatin1String("--precision")
            || previous == QLatin1String("--complete"))
            continue;
        if (startsWithNegativeNumber(argument))
            arguments[i] = QLatin1Char(' ') + argument;
    }
    return arguments;
}

/*!
    The converter every query of this process uses. Never destroyed: tearing down its
    categories and names at exit costs more than a whole exact query, and the process ends
    right after. The memory stays reachable until then, so leak checkers do not report it.
*/
const Converter &toolConverter()
{
    static const Converter *const converter = new Converter;
    return *converter;
}

/*!
    A standard stream closed by the caller ("quantaro 5 kJ kcal >&-") leaves its descriptor
    free for the next file opened, which would then receive the output. /dev/null opened
    the other way round takes its place: reading a closed standard input and writing a
    closed standard output still fail, with EBADF, as they should.
*/
void reserveStandardDescriptors()
{
    for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
        if (fcntl(fd, F_GETFD) != -1 || errno != EBADF)
            continue;
        const int reserved = open("/dev/null", fd == STDIN_FILENO ? O_WRONLY : O_RDONLY);
        if (reserved != -1 && reserved != fd)
            close(reserved);
    }
}

/*!
    Standard input a block at a time, one line at a time: a line longer than longestLine is
    read and dropped beyond that length, so memory stays bounded whatever the input. Before
    every read, which may wait for more input, beforeRead() runs: the answers so far go out
    then, so that a program talking to the tool through pipes gets each answer before it
    sends the next line, while a long input costs one write per block, not one per line.
*/
class LineReader
{
public:
    enum Status { Line, TooLong, End, Failed };

    explicit LineReader(std::function<void()> beforeRead)
        : m_beforeRead(std::move(beforeRead))
    { }

    // The next line, without its newline, in *line (empty for a line that is too long).
    Status next(QByteArray *line)
    {
        line->resize(0);
        bool hasBytes = false;
        bool isTooLong = false;
        for (;;) {
            if (m_begin == m_end) {
                if (m_isAtEnd)
                    return !hasBytes ? End : isTooLong ? TooLong : Line;
                m_beforeRead();
                const ssize_t count = read(STDIN_FILENO, m_block, sizeof m_block);
                if (count < 0) {
                    if (errno == EINTR)
                        continue;
                    m_error = errno;
                    return Failed;
                }
                m_isAtEnd = count == 0;
                m_begin = 0;
                m_end = int(count);
                continue;
            }
            hasBytes = true;
            const char *begin = m_block + m_begin;
            const auto *newline
                = static_cast<const char *>(std::memchr(begin, '\n', size_t(m_end - m_begin)));
            const int length = newline ? int(newline - begin) : m_end - m_begin;
            if (!isTooLong && line->size() + length > longestLine) {
                isTooLong = true;
                line->resize(0);
            }
            if (!isTooLong)
                line->append(begin, length);
            m_begin += length;
            if (newline) {
                ++m_begin;
                return isTooLong ? TooLong : Line;
            }
        }
    }

    [[nodiscard]] int error() const { return m_error; }

private:
    std::function<void()> m_beforeRead;
    char m_block[64 * 1024];
    int m_begin = 0;
    int m_end = 0;
    bool m_isAtEnd = false;
    int m_error = 0;
};

// A write that failed is said once, and decides the exit code: the answers never arrived.
bool hasWriteFailed(QTextStream &out, QTextStream &err)
{
    out.flush();
    if (out.status() == QTextStream::Ok)
        return false;
    err << Tool::toolText("command-line tool message", "quantaro: write error: %1")
               .arg(out.device()->errorString())
        << '\n';
    err.flush();
    return true;
}

// "5 kJ = 1.19423 kcal": all results on one line, or one line per result.
void appendAnswer(QString &lines, const Tool::Answer &answer, bool isOneLine)
{
    for (int i = 0; i < answer.results.size(); ++i) {
        if (i == 0 || !isOneLine) {
            lines += answer.source;
            lines += QLatin1String(" = ");
        } else {
            lines += QLatin1String(", ");
        }
        lines += answer.results.at(i);
        if (!isOneLine || i + 1 == answer.results.size())
            lines += QLatin1Char('\n');
    }
}

void printAnswer(QTextStream &out, const Tool::Answer &answer)
{
    QString lines;
    appendAnswer(lines, answer, answer.hasTarget);
    out << lines;
}

int listCategories(QTextStream &out, const Converter &converter)
{
    const QList<UnitCategory> categories = converter.categories();
    for (const UnitCategory &category : categories)
        out << category.name() << '\n';
    return 0;
}

// One line per unit: symbol, description and the synonyms that find it, tab-separated.
int listUnits(QTextStream &out, QTextStream &err, const Converter &converter, const QString &name)
{
    const UnitCategory category = converter.category(name);
    if (category.isNull()) {
        err << Tool::toolText("command-line tool message",
                              "quantaro: unknown category %1; 'quantaro --list' names them")
                   .arg(Tool::quoted(name))
            << '\n';
        return queryError;
    }
    const QList<Unit> units = category.units();
    for (const Unit &unit : units) {
        // Sorted, as allUnits() lists them all.
        QStringList names = category.synonyms(unit);
        names.sort();
        out << unit.symbol() << '\t' << unit.description() << '\t'
            << names.join(QLatin1String(", ")) << '\n';
    }
    return 0;
}

int answerOne(QTextStream &out, QTextStream &err, const Tool::Answerer &answerer,
              const QString &text)
{
    const Tool::Answer answer = answerer.answer(text);
    if (answer.isError()) {
        err << "quantaro: " << answer.error << '\n';
        return queryError;
    }
    printAnswer(out, answer);
    return 0;
}

Tool::Answer lineTooLong()
{
    Tool::Answer answer;
    answer.error = Tool::toolText("command-line tool message", "line too long");
    return answer;
}

// Whether text is empty or white space only: such a line asks nothing.
bool isBlank(const QString &text)
{
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.isSpace(); });
}

/*!
    The line as UTF-8 into *text, whose storage is reused: a line of ASCII, as nearly every
    query is, widens byte by byte; anything else goes through Qt's decoder.
*/
void decodeLine(const QByteArray &line, QString *text)
{
    const int size = line.size();
    const char *bytes = line.constData();
    if (!std::all_of(bytes, bytes + size, [](char c) { return uchar(c) < 0x80; })) {
        *text = QString::fromUtf8(bytes, size);
        return;
    }
    text->resize(size);
    QChar *out = text->data();
    for (int i = 0; i < size; ++i)
        out[i] = QLatin1Char(bytes[i]);
}

/*!
    Output line N answers input line N: a failed line leaves an empty line on standard output
    and its message, "quantaro: line N: ...", on standard error. The answers gather in one
    text, handed to the stream a block at a time: the stream's conversion to UTF-8 then runs
    once per block, not once per piece of every line.
*/
int answerBatch(QTextStream &out, QTextStream &err, const Tool::Answerer &answerer)
{
    // Flushed well before the stream's own buffer would flush itself.
    constexpr int block = 8 * 1024;
    QString lines;
    lines.reserve(block + 1024);
    const auto pass = [&out, &lines] {
        if (lines.isEmpty())
            return;
        out << lines;
        lines.resize(0);
    };
    LineReader reader([&out, &err, &pass] {
        pass();
        out.flush();
        err.flush();
    });
    QByteArray line;
    // Decoded into the same text every time: most lines need no allocation.
    QString text;
    qint64 lineNumber = 0;
    bool hasFailed = false;
    for (;;) {
        const LineReader::Status status = reader.next(&line);
        if (status == LineReader::End)
            break;
        if (status == LineReader::Failed) {
            pass();
            out.flush();
            err << Tool::toolText("command-line tool message", "quantaro: read error: %1")
                       .arg(QString::fromLocal8Bit(std::strerror(reader.error())))
                << '\n';
            return ioError;
        }
        ++lineNumber;
        if (line.endsWith('\r'))
            line.chop(1);
        if (status != LineReader::TooLong)
            decodeLine(line, &text);
        const Tool::Answer answer = status == LineReader::TooLong ? lineTooLong()
            : isBlank(text)                                       ? Tool::Answer()
                                                                  : answerer.answer(text);
        if (answer.isError()) {
            hasFailed = true;
            // The answers so far first, so that the two outputs interleave as before.
            pass();
            err << Tool::toolText("command-line tool message", "quantaro: line %1: %2")
                       .arg(QString::number(lineNumber), answer.error)
                << '\n';
            lines += QLatin1Char('\n');
        } else if (answer.results.isEmpty()) {
            lines += QLatin1Char('\n');
        } else {
            appendAnswer(lines, answer, true);
        }
        if (lines.size() >= block)
            pass();
        // Said by the caller, which checks the output once more.
        if (out.status() != QTextStream::Ok)
            return ioError;
    }
    pass();
    return hasFailed ? queryError : 0;
}

int run(QTextStream &out, QTextStream &err)
{
    const QStringList arguments = protectNegativeNumbers(QCoreApplication::arguments());
    if (arguments.size() < 2) {
        err << usageText();
        return usageError;
    }

    QCommandLineParser parser;
    // The help is helpText(), translated; the parser only reads the options. Not
    // addHelpOption(): its --help-all would list Qt's options, and a QCoreApplication
    // has none a user of this tool could want.
    const QCommandLineOption helpOption(QStringList {QStringLiteral("h"), QStringLiteral("help")});
    parser.addOption(helpOption);
    const QCommandLineOption versionOption = parser.addVersionOption();
    const QCommandLineOption longOption(QStringLiteral("long"));
    const QCommandLineOption precisionOption({QStringLiteral("p"), QStringLiteral("precision")},
                                             QString(), QStringLiteral("digits"));
    const QCommandLineOption listOption(QStringLiteral("list"));
    parser.addOption(longOption);
    parser.addOption(precisionOption);
    const QCommandLineOption completeOption(QStringLiteral("complete"), QString(),
                                            QStringLiteral("prefix"));
    parser.addOption(listOption);
    parser.addOption(completeOption);
    // Not process(): it writes help and errors itself and exits, past the checks on output.
    if (!parser.parse(arguments)) {
        const QStringList unknown = parser.unknownOptionNames();
        if (unknown.isEmpty()) {
            err << "quantaro: " << Tool::printable(parser.errorText()) << '\n';
        } else {
            err << Tool::toolText("command-line tool message", "quantaro: unknown option %1")
                       .arg(Tool::quoted(unknown.first()))
                << '\n';
        }
        err << Tool::toolText("command-line tool message", "Try 'quantaro --help' for the options.")
            << '\n';
        return usageError;
    }
    if (parser.isSet(helpOption)) {
        out << helpText();
        return 0;
    }
    if (parser.isSet(versionOption)) {
        out << QCoreApplication::applicationName() << ' ' << QCoreApplication::applicationVersion()
            << '\n';
        return 0;
    }

    Tool::AnswerFormat format;
    format.isLong = parser.isSet(longOption);
    if (parser.isSet(precisionOption)) {
        const QString value = parser.value(precisionOption);
        bool ok = false;
        format.precision = value.toInt(&ok);
        if (!ok || format.precision < 0) {
            err << Tool::toolText("command-line tool message",
                                  "quantaro: --precision takes a whole number of digits from 0 "
                                  "up, not %1")
                       .arg(Tool::quoted(value))
                << '\n';
            return usageError;
        }
    }

    const Converter &converter = toolConverter();
    const QStringList positional = parser.positionalArguments();
    if (parser.isSet(completeOption)) {
        const QString prefix = parser.value(completeOption);
        const QStringList names = parser.isSet(listOption)
            ? Tool::categoryCompletions(converter, prefix)
            : Tool::unitCompletions(converter, prefix, QLocale());
        for (const QString &name : names)
            out << name << '\n';
        return 0;
    }
    if (parser.isSet(listOption)) {
        if (positional.isEmpty())
            return listCategories(out, converter);
        return listUnits(out, err, converter, positional.join(QLatin1Char(' ')).trimmed());
    }
    if (positional.isEmpty()) {
        err << usageText();
        return usageError;
    }

    const Tool::Answerer answerer(converter, format);
    if (positional.first() == QLatin1String("-")) {
        if (positional.size() > 1) {
            err << Tool::toolText("command-line tool message",
                                  "quantaro: '-' reads the queries from standard input and takes "
                                  "no other argument")
                << '\n';
            return usageError;
        }
        return answerBatch(out, err, answerer);
    }
    return answerOne(out, err, answerer, positional.join(QLatin1Char(' ')));
}

} // namespace

int main(int argc, char *argv[])
{
    reserveStandardDescriptors();
    QCoreApplication app(argc, argv);
    Tool::bindToolCatalogues();
    QCoreApplication::setApplicationName(QStringLiteral("quantaro"));
    QCoreApplication::setApplicationVersion(QStringLiteral(QUANTARO_VERSION));

    // Grouped digits would not read back: "5.000" is five in C, which is tried first.
    QLocale locale;
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    QLocale::setDefault(locale);

    // Straight onto the descriptor, without a second buffer, so that the stream's status
    // tells every failed write.
    QFile output;
    output.open(STDOUT_FILENO, QIODevice::WriteOnly | QIODevice::Unbuffered);
    QTextStream out(&output);
    QTextStream err(stderr);
    const int code = run(out, err);
    if (hasWriteFailed(out, err))
        return ioError;
    err.flush();
    return code;
}
