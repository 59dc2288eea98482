/*
 * Reads gettext catalogues with a small parser and lists what breaks the translation rules.
 * parse() turns the text of a file into Entry values; synonymProblems(), placeholderProblems() and
 * coverageProblems() each return a list of messages, and a test passes when that list equals the
 * expected one. The _data slots feed in the shipped catalogues through addCatalogueRows(),
 * expecting no message, and two of them add a faulty sample whose exact messages prove that the
 * check can fail. coverageProblems() gets its faulty sample in a slot of its own.
 */
#include <QFile>
#include <QTest>

// The rules every shipped catalogue (po/<lang>.po, listed in po/LINGUAS) keeps beyond what
// msgfmt --check verifies: a translated synonym list starts with the English one, so English
// input keeps matching under that language; every format keeps its placeholders, whether or
// not its entry carries the qt-format flag; and the catalogue translates the whole template.
class tst_Catalogues : public QObject
{
    Q_OBJECT

private slots:
    void synonymsKeepTheEnglishOnes_data();
    void synonymsKeepTheEnglishOnes();
    void formatsKeepTheirPlaceholders_data();
    void formatsKeepTheirPlaceholders();
    void cataloguesCoverTheTemplate_data();
    void cataloguesCoverTheTemplate();
    void coverageFindsMissingFuzzyAndForeignEntries();
};

namespace {

const char synonymContext[] = "unit synonyms for matching user input";

struct Entry
{
    QString context; // empty when the entry has none; no entry of ours has an empty one
    QString id;
    QString plural;
    QStringList strings; // msgstr, or msgstr[0], msgstr[1], ...
    bool fuzzy = false;

    // The control character 0x04 does not occur in ordinary text, so the three parts cannot run
    // together. With the plural in the key, a catalogue entry whose msgid_plural differs from the
    // template counts as another entry.
    QString key() const
    {
        return context + QLatin1Char('\x04') + id + QLatin1Char('\x04') + plural;
    }
    // One empty plural form is enough to make the entry untranslated, and so is the fuzzy flag:
    // msgfmt leaves fuzzy entries out by default.
    bool isTranslated() const
    {
        return !fuzzy && !strings.isEmpty()
            && std::none_of(strings.cbegin(), strings.cend(),
                            [](const QString &s) { return s.isEmpty(); });
    }
};

// Decodes what stands between the first and the last quote of a line; with fewer than two quotes
// the loop does not run and the result is empty. The bytes are collected before decoding, which
// keeps multi-byte UTF-8 characters whole.
QString unquote(const QByteArray &line)
{
    const int first = line.indexOf('"');
    const int last = line.lastIndexOf('"');
    QByteArray out;
    for (int i = first + 1; i < last; ++i) {
        char c = line.at(i);
        // An escape takes two bytes of input: ++i moves on to the second, where n and t become
        // newline and tab, while other characters, such as a quote or a backslash, stand for
        // themselves.
        if (c == '\\' && i + 1 < last) {
            c = line.at(++i);
            c = c == 'n' ? '\n' : c == 't' ? '\t' : c;
        }
        out.append(c);
    }
    return QString::fromUtf8(out);
}

// The entries of a .po or .pot text, header and obsolete (#~) entries left out.
QVector<Entry> parse(const QByteArray &text)
{
    QVector<Entry> entries;
    Entry entry;
    // Points to the part of entry that continuation lines extend, and is null until a keyword has
    // been seen. It may point into entry.strings, so finish() has to clear it together with entry.
    QString *field = nullptr;
    bool obsolete = false;
    const auto finish = [&] {
        // The header has an empty msgid, which is how it drops out. A block made of comments only
        // leaves field null and adds nothing.
        if (field && !obsolete && !entry.id.isEmpty())
            entries.append(entry);
        entry = Entry();
        field = nullptr;
        obsolete = false;
    };
    for (const QByteArray &raw : text.split('\n')) {
        const QByteArray line = raw.trimmed();
        if (line.isEmpty()) {
            finish();
        } else if (line.startsWith("#~")) {
            // The tests for #~ and #, have to precede the general one for #, which would pass over
            // both as plain comments.
            obsolete = true;
        } else if (line.startsWith("#,")) {
            entry.fuzzy = entry.fuzzy || line.contains("fuzzy");
        } else if (line.startsWith('#')) {
            continue;
        } else if (line.startsWith('"')) {
            if (field)
                *field += unquote(line);
        } else {
            if (line.startsWith("msgctxt ")) {
                if (field && !entry.strings.isEmpty())
                    finish(); // a new entry without a blank line before it
                field = &entry.context;
            } else if (line.startsWith("msgid_plural ")) {
                field = &entry.plural;
            } else if (line.startsWith("msgid ")) {
                // After the msgctxt of the same entry, strings is still empty, so only a msgid
                // that follows a msgstr starts a new entry.
                if (field && !entry.strings.isEmpty())
                    finish();
                field = &entry.id;
            } else if (line.startsWith("msgstr")) {
                // Forms are stored in the order of their lines; the number in msgstr[n] is not
                // read. append() may move the strings, so the pointer is taken afterwards.
                entry.strings.append(QString());
                field = &entry.strings.last();
            } else {
                // An unknown line must not reach the assignment below, where field could still be
                // null.
                continue;
            }
            *field = unquote(line);
        }
    }
    // Closes an entry at the very end of the text with no blank line after it. After a blank line
    // field is null and the call adds nothing.
    finish();
    return entries;
}

// A file that cannot be opened gives the same empty result as an empty file; the tests check for
// that instead of an error code.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString poPath(const QString &name)
{
    return QStringLiteral(QUANTARO_PO_DIR "/") + name;
}

// The languages po/LINGUAS lists, one per line; # starts a comment line.
QStringList languages()
{
    QStringList result;
    for (const QByteArray &line : readFile(poPath(QStringLiteral("LINGUAS"))).split('\n')) {
        const QByteArray language = line.trimmed();
        if (!language.isEmpty() && !language.startsWith('#'))
            result.append(QString::fromUtf8(language));
    }
    return result;
}

QStringList synonymProblems(const QVector<Entry> &entries)
{
    QStringList problems;
    for (const Entry &entry : entries) {
        if (entry.context != QLatin1String(synonymContext) || !entry.isTranslated())
            continue;
        const QStringList english = entry.id.split(QLatin1Char(';'));
        const QStringList translated = entry.strings.first().split(QLatin1Char(';'));
        // The English pieces must come first and in the same order. mid() returns fewer pieces
        // when the translation is shorter: Kilojoule;kJ has two against three and fails.
        if (translated.mid(0, english.size()) != english)
            problems.append(entry.id + QLatin1String(": does not start with the English list"));
        // gram;grams;g;;Gramm passes the test above but splits into five pieces, the fourth of
        // them empty.
        if (translated.contains(QString()))
            problems.append(entry.id + QLatin1String(": empty synonym"));
    }
    return problems;
}

QStringList placeholderProblems(const QVector<Entry> &entries)
{
    QStringList problems;
    for (const Entry &entry : entries) {
        if (!entry.isTranslated())
            continue;
        for (const char *placeholder : {"%1", "%2"}) {
            if (!entry.id.contains(QLatin1String(placeholder)))
                continue;
            for (const QString &translation : entry.strings) {
                // Joined with + because the texts contain %1 and %2 themselves, which arg() would
                // take for its own markers.
                if (!translation.contains(QLatin1String(placeholder)))
                    problems.append(entry.id + QLatin1String(": '") + translation
                                    + QLatin1String("' lost ") + QLatin1String(placeholder));
            }
        }
    }
    return problems;
}

QStringList coverageProblems(const QVector<Entry> &templateEntries, const QVector<Entry> &entries)
{
    // Holds pointers into entries, which must not change while the map is in use. If a key occurs
    // twice, the later entry wins.
    QHash<QString, const Entry *> byKey;
    for (const Entry &entry : entries)
        byKey.insert(entry.key(), &entry);
    QStringList problems;
    for (const Entry &wanted : templateEntries) {
        // take() also removes the entry, so what is left in byKey after the loop is unknown to the
        // template. For an absent key it returns a null pointer.
        const Entry *entry = byKey.take(wanted.key());
        if (!entry)
            problems.append(wanted.id + QLatin1String(": missing"));
        else if (!entry->isTranslated())
            problems.append(wanted.id + QLatin1String(": untranslated or fuzzy"));
    }
    for (const Entry *entry : qAsConst(byKey))
        problems.append(entry->id + QLatin1String(": not in the template"));
    // The leftovers come from the hash in arbitrary order; sorting makes the list repeatable and
    // comparable.
    problems.sort();
    return problems;
}

// Every shipped catalogue as a row expecting no problem, then hand-made faulty samples.
void addCatalogueRows()
{
    QTest::addColumn<QByteArray>("catalogue");
    QTest::addColumn<QStringList>("expected");
    const QStringList listed = languages();
    // A failing QVERIFY2 returns from this helper only, not from the calling slot. The columns are
    // already declared by then, as the sample row that a caller adds needs them.
    QVERIFY2(!listed.isEmpty(), "po/LINGUAS lists no language");
    for (const QString &language : listed) {
        const QByteArray text = readFile(poPath(language + QLatin1String(".po")));
        QVERIFY2(!text.isEmpty(), qPrintable(language + QLatin1String(".po is missing or empty")));
        QTest::addRow("%s", qPrintable(language)) << text << QStringList();
    }
}

} // namespace

void tst_Catalogues::synonymsKeepTheEnglishOnes_data()
{
    addCatalogueRows();
    QTest::newRow("sample: English dropped, reordered, empty piece, fuzzy ignored")
        << QByteArray("msgctxt \"unit synonyms for matching user input\"\n"
                      "msgid \"kilojoule;kilojoules;kJ\"\n"
                      "msgstr \"Kilojoule;kJ\"\n\n"
                      "msgctxt \"unit synonyms for matching user input\"\n"
                      "msgid \"joule;joules;J\"\n"
                      "msgstr \"joule;J;joules;Joule\"\n\n"
                      "msgctxt \"unit synonyms for matching user input\"\n"
                      "msgid \"gram;grams;g\"\n"
                      "msgstr \"\"\n"
                      "\"gram;grams;g;;Gramm\"\n\n"
                      "#, fuzzy\n"
                      "msgctxt \"unit synonyms for matching user input\"\n"
                      "msgid \"second;seconds;s\"\n"
                      "msgstr \"Sekunde\"\n\n"
                      "msgctxt \"unit synonyms for matching user input\"\n"
                      "msgid \"hour;hours;h\"\n"
                      "msgstr \"hour;hours;h;Stunde;Stunden\"\n")
        << QStringList {
               QStringLiteral("kilojoule;kilojoules;kJ: does not start with the English list"),
               QStringLiteral("joule;joules;J: does not start with the English list"),
               QStringLiteral("gram;grams;g: empty synonym")};
}

void tst_Catalogues::synonymsKeepTheEnglishOnes()
{
    QFETCH(QByteArray, catalogue);
    QFETCH(QStringList, expected);
    const QStringList problems = synonymProblems(parse(catalogue));
    QVERIFY2(problems == expected, qPrintable(problems.join(QLatin1Char('\n'))));
}

void tst_Catalogues::formatsKeepTheirPlaceholders_data()
{
    addCatalogueRows();
    QTest::newRow("sample: lost %1 in a real and a plural form, lost %2")
        << QByteArray("msgctxt \"amount in units (real)\"\n"
                      "msgid \"%1 kilojoules\"\n"
                      "msgstr \"Kilojoule\"\n\n"
                      "msgctxt \"amount in units (integer)\"\n"
                      "msgid \"%1 second\"\n"
                      "msgid_plural \"%1 seconds\"\n"
                      "msgstr[0] \"%1 Sekunde\"\n"
                      "msgstr[1] \"Sekunden\"\n\n"
                      "msgctxt \"%1 value, %2 unit symbol (energy)\"\n"
                      "msgid \"%1 %2\"\n"
                      "msgstr \"%1\"\n\n"
                      "msgctxt \"amount in units (real)\"\n"
                      "msgid \"Mach %1\"\n"
                      "msgstr \"Mach %1\"\n")
        << QStringList {QStringLiteral("%1 kilojoules: 'Kilojoule' lost %1"),
                        QStringLiteral("%1 second: 'Sekunden' lost %1"),
                        QStringLiteral("%1 %2: '%1' lost %2")};
}

void tst_Catalogues::formatsKeepTheirPlaceholders()
{
    QFETCH(QByteArray, catalogue);
    QFETCH(QStringList, expected);
    const QStringList problems = placeholderProblems(parse(catalogue));
    QVERIFY2(problems == expected, qPrintable(problems.join(QLatin1Char('\n'))));
}

void tst_Catalogues::cataloguesCoverTheTemplate_data()
{
    addCatalogueRows();
}

void tst_Catalogues::cataloguesCoverTheTemplate()
{
    QFETCH(QByteArray, catalogue);
    const QVector<Entry> templateEntries = parse(readFile(poPath(QStringLiteral("quantaro5.pot"))));
    // Stops at a template that was not read or not understood, which would otherwise look like one
    // with few or no entries.
    QVERIFY(templateEntries.size() > 100);
    const QStringList problems = coverageProblems(templateEntries, parse(catalogue));
    QVERIFY2(problems.isEmpty(),
             qPrintable(QString::number(problems.size()) + QLatin1String(" problems, first: ")
                        + problems.mid(0, 10).join(QLatin1Char('\n'))));
}

void tst_Catalogues::coverageFindsMissingFuzzyAndForeignEntries()
{
    const QVector<Entry> templateEntries = parse("msgid \"Energy\"\nmsgstr \"\"\n\n"
                                                 "msgid \"Time\"\nmsgstr \"\"\n\n"
                                                 "msgctxt \"amount in units (real)\"\n"
                                                 "msgid \"%1 joules\"\nmsgstr \"\"\n\n"
                                                 "msgctxt \"amount in units (integer)\"\n"
                                                 "msgid \"%1 joule\"\nmsgid_plural \"%1 joules\"\n"
                                                 "msgstr[0] \"\"\nmsgstr[1] \"\"\n");
    // Energy is translated and yields nothing, Time is fuzzy, and the joule entry has an empty
    // second form. The entry for real amounts in joules is absent, Colour is foreign, and parse()
    // drops the #~ entry.
    const QVector<Entry> catalogue = parse("msgid \"Energy\"\nmsgstr \"Energie\"\n\n"
                                           "#, fuzzy\nmsgid \"Time\"\nmsgstr \"Zeit\"\n\n"
                                           "msgctxt \"amount in units (integer)\"\n"
                                           "msgid \"%1 joule\"\nmsgid_plural \"%1 joules\"\n"
                                           "msgstr[0] \"%1 Joule\"\nmsgstr[1] \"\"\n\n"
                                           "msgid \"Colour\"\nmsgstr \"Farbe\"\n\n"
                                           "#~ msgid \"Length\"\n#~ msgstr \"L\xc3\xa4nge\"\n");
    const QStringList expected {QStringLiteral("%1 joule: untranslated or fuzzy"),
                                QStringLiteral("%1 joules: missing"),
                                QStringLiteral("Colour: not in the template"),
                                QStringLiteral("Time: untranslated or fuzzy")};
    QCOMPARE(coverageProblems(templateEntries, catalogue), expected);
}

QTEST_APPLESS_MAIN(tst_Catalogues)
#include "tst_catalogues.moc"
