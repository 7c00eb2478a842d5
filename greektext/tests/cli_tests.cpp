// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "common/core/version.h"
#include "common/dictionary/greek_dictionary.h"
#include "greektext/cli.h"

#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTest>

using namespace Qt::StringLiterals;

// Checks the command-line front end as a whole: exit statuses and their one-line messages, the
// help layout, how line breaks and byte order marks in the input are treated, the built binary run
// as a process, and agreement between the help and the manual page.
class CliTests : public QObject
{
    Q_OBJECT
private slots:
    void statuses_data();
    void statuses();
    void helpColumnsLineUp();
    void lineBreaksAreKept_data();
    void lineBreaksAreKept();
    void invalidUtf8NamesTheOffset();
    void onlyTheFirstByteOrderMarkIsDropped_data();
    void onlyTheFirstByteOrderMarkIsDropped();
    void runsAsAProcess();
    void aFailedReadOfStandardInputGivesTheReason();
    void versionIsTheProjects();
    void manualDescribesEveryCommandOfTheHelp();
    void dictionaryCommands();
    void dictionaryCommandsWithoutDictionary();
};

// Each row gives the arguments, the expected status (0 success, 2 usage problem) and the exact
// error text; every usage problem ends with the same pointer to --help.
void CliTests::statuses_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("err");
    const QString help = u"; see greektext --help\n"_s;
    QTest::newRow("help") << QStringList {u"--help"_s} << 0 << QString();
    QTest::newRow("known command") << QStringList {u"to-greek"_s} << 0 << QString();
    QTest::newRow("version") << QStringList {u"--version"_s} << 0 << QString();
    QTest::newRow("no command") << QStringList {} << 2 << u"greektext: no command given"_s + help;
    QTest::newRow("unknown command") << QStringList {u"to-klingon"_s} << 2
                                     << u"greektext: unknown command \"to-klingon\""_s + help;
    QTest::newRow("unknown option") << QStringList {u"to-greek"_s, u"--bogus"_s} << 2
                                    << u"greektext: to-greek: unknown option \"--bogus\""_s + help;
    // --write belongs to tag but not to isopsephy, so options are checked per command, not against
    // one list for the whole program.
    QTest::newRow("an option of another command")
        << QStringList {u"isopsephy"_s, u"--write"_s} << 2
        << u"greektext: isopsephy: unknown option \"--write\""_s + help;
    QTest::newRow("search without a number")
        << QStringList {u"search"_s} << 2 << u"greektext: search: missing NUMBER"_s + help;
    QTest::newRow("words of a value without a number")
        << QStringList {u"words-of-value"_s} << 2
        << u"greektext: words-of-value: missing NUMBER"_s + help;
    QTest::newRow("tag without a file")
        << QStringList {u"tag"_s, u"--write"_s} << 2 << u"greektext: tag: missing FILE"_s + help;
    // --version refuses anything after it, even a word that is not an option.
    QTest::newRow("version and more") << QStringList {u"--version"_s, u"x"_s} << 2
                                      << u"greektext: \"--version\" takes no arguments"_s + help;
}

void CliTests::statuses()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, err);
    // This Context takes its whole input from a function that returns a fixed byte array, instead
    // of reading standard input in pieces as main does.
    greektext::Context context([] { return QByteArray("abc"); });
    QCOMPARE(greektext::Run(arguments, context), status);
    // A problem is one line that names it, never the whole usage.
    QCOMPARE(QString::fromUtf8(context.err), err);
    // A run that fails must write nothing to standard output.
    if (status != 0)
        QVERIFY(context.out.isEmpty());
    if (arguments == QStringList {u"--help"_s}) {
        for (const char* name : {"to-greek", "to-greeklish"})
            QVERIFY(context.out.contains(name));
    }
}

void CliTests::helpColumnsLineUp()
{
    // Every entry's description starts in the same column, after at least two spaces.
    const QStringList lines = greektext::UsageText().split(u'\n');
    // Two leading spaces, the entry's first column (which may itself hold single spaces), at least
    // two spaces, then the description; the start of capture 2 is the description's column.
    static const QRegularExpression entry(u"^  (\\S.*?\\S)  +(\\S.*)$"_s);
    QSet<qsizetype> columns;
    int entries = 0;
    for (const QString& line : lines) {
        const auto match = entry.match(line);
        if (!match.hasMatch())
            continue;
        ++entries;
        columns.insert(match.capturedStart(2));
    }
    // At least two matching entries beyond one per command are required, so entries that fall out
    // of the pattern are noticed rather than silently skipped.
    QVERIFY(entries >= int(greektext::AllCommands().size()) + 2);
    QCOMPARE(columns.size(), 1);
}

// Each row's output is its input run through to-greek, with every break (LF, CR LF or lone CR)
// left where it was, including no break at the end.
void CliTests::lineBreaksAreKept_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("output");
    QTest::newRow("LF") << QByteArray("as\nas\n") << QByteArray("ας\nας\n");
    QTest::newRow("CR LF") << QByteArray("as\r\nas\r\n") << QByteArray("ας\r\nας\r\n");
    QTest::newRow("CR") << QByteArray("as\ras\r") << QByteArray("ας\rας\r");
    QTest::newRow("mixed, each in its place")
        << QByteArray("as\nas\r\nas\r") << QByteArray("ας\nας\r\nας\r");
    QTest::newRow("no final break") << QByteArray("as\r\nas ") << QByteArray("ας\r\nας ");
}

void CliTests::lineBreaksAreKept()
{
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, output);
    greektext::Context context([&input] { return input; });
    QCOMPARE(greektext::Run({u"to-greek"_s}, context), 0);
    QCOMPARE(context.out, output);
}

void CliTests::invalidUtf8NamesTheOffset()
{
    // Four ASCII bytes come first, so the bad byte sits at offset 4, counted from zero; nothing is
    // written to standard output.
    greektext::Context context([] { return QByteArray("kalh\xE1mera"); });
    QCOMPARE(greektext::Run({u"to-greek"_s}, context), 1);
    QVERIFY(context.out.isEmpty());
    QCOMPARE(context.err,
             QByteArray("greektext: the input is not valid UTF-8 (at byte offset 4)\n"));
}

// EF BB BF is the UTF-8 form of U+FEFF; only one at the very start is dropped, while a second one,
// or one inside the text, stays in the output as U+FEFF.
void CliTests::onlyTheFirstByteOrderMarkIsDropped_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QString>("output");
    QTest::newRow("no mark") << QByteArray("abc") << u"abc"_s;
    QTest::newRow("one mark") << QByteArray("\xEF\xBB\xBF"
                                            "abc")
                              << u"abc"_s;
    QTest::newRow("two marks: the second is text") << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF"
                                                                 "abc")
                                                   << u"\uFEFFabc"_s;
    QTest::newRow("a mark inside the text") << QByteArray("a\xEF\xBB\xBF"
                                                          "bc")
                                            << u"a\uFEFFbc"_s;
}

void CliTests::onlyTheFirstByteOrderMarkIsDropped()
{
    QFETCH(QByteArray, input);
    QFETCH(QString, output);
    for (const QString& command : {u"to-greeklish"_s, u"markup-to-unicode"_s}) {
        const greektext::Outcome run = greektext::RunOn({command}, input);
        QCOMPARE(run.status, 0);
        // A single trailing LF is ignored when comparing, so the check is about the mark and not
        // about a final break.
        QCOMPARE(run.out.chopped(run.out.endsWith(u'\n') ? 1 : 0), output);
    }
}

// GREEKTEXT_BINARY is the built program's path, given by the build; these runs send real standard
// input and output through main.
void CliTests::runsAsAProcess()
{
    QProcess tool;
    tool.start(QStringLiteral(GREEKTEXT_BINARY), {u"to-greek"_s});
    QVERIFY(tool.waitForStarted());
    tool.write("8eos kai psyxh\n");
    tool.closeWriteChannel();
    QVERIFY(tool.waitForFinished());
    QCOMPARE(tool.exitCode(), 0);
    QCOMPARE(QString::fromUtf8(tool.readAllStandardOutput()), u"θεος και ψυχη\n"_s);

    tool.start(QStringLiteral(GREEKTEXT_BINARY), {u"to-greeklish"_s});
    QVERIFY(tool.waitForStarted());
    // A lone 0xFF is never valid UTF-8, so the run fails, names offset 0 and writes nothing to
    // standard output.
    tool.write("\xFF");
    tool.closeWriteChannel();
    QVERIFY(tool.waitForFinished());
    QCOMPARE(tool.exitCode(), 1);
    QVERIFY(tool.readAllStandardOutput().isEmpty());
    QVERIFY(tool.readAllStandardError().contains("byte offset 0"));

    // Output that cannot be written is a failure, not a silent loss.
    if (QFileInfo::exists(u"/dev/full"_s)) {
        QProcess full;
        // Writes to /dev/full fail for lack of space, so the program must notice the failed write
        // or flush, print its message and exit with 1 instead of succeeding.
        full.setStandardOutputFile(u"/dev/full"_s);
        full.start(QStringLiteral(GREEKTEXT_BINARY), {u"to-greek"_s});
        QVERIFY(full.waitForStarted());
        full.write("kalhmera\n");
        full.closeWriteChannel();
        QVERIFY(full.waitForFinished());
        QCOMPARE(full.exitCode(), 1);
        QVERIFY(full.readAllStandardError().contains("cannot write standard output"));
    }
}

void CliTests::aFailedReadOfStandardInputGivesTheReason()
{
    // A folder opens but cannot be read: the message says why, in the system's words.
    QProcess tool;
    // LC_ALL=C keeps the system's error text untranslated, so the exact message can be compared.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"LC_ALL"_s, u"C"_s);
    tool.setProcessEnvironment(environment);
    // The shell receives the binary path as $0 and redirects standard input from the root folder;
    // opening it succeeds, the first read fails, and main puts the strerror text into the message.
    tool.start(u"/bin/sh"_s,
               {u"-c"_s, u"exec \"$0\" to-greek < /"_s, QStringLiteral(GREEKTEXT_BINARY)});
    QVERIFY(tool.waitForFinished());
    QCOMPARE(tool.exitCode(), 1);
    QVERIFY(tool.readAllStandardOutput().isEmpty());
    QCOMPARE(tool.readAllStandardError(),
             QByteArray("greektext: cannot read standard input: Is a directory\n"));
}

void CliTests::versionIsTheProjects()
{
    const greektext::Outcome outcome = greektext::RunOn({u"--version"_s}, {});
    QCOMPARE(outcome.out, u"greektext "_s + common::SuiteVersion() + u'\n');
    QVERIFY(outcome.err.isEmpty());
    QVERIFY(greektext::UsageText().contains(u"--version"_s));
}

namespace {

// The heading line of each entry of the manual's COMMANDS section, as the reader sees it with
// the spaces taken out ("isopsephy[--stigma]"), by command name.
QMap<QString, QString> ManualCommands(const QString& manual)
{
    QMap<QString, QString> commands;
    const QStringList lines = manual.split(u'\n');
    // indexOf gives -1 when the section is missing; the loop's start >= 0 test then leaves the map
    // empty, which the caller rejects by requiring more than two entries.
    const qsizetype start = lines.indexOf(u".SH COMMANDS"_s);
    static const QRegularExpression fontMacro(u"^\\.B[IR]? "_s);
    static const QRegularExpression fontEscape(u"\\\\f[BIRP]"_s);
    for (qsizetype i = start + 1; start >= 0 && i + 1 < lines.size(); ++i) {
        if (lines[i].startsWith(u".SH"))
            break;
        if (lines[i] != u".TP")
            continue;
        QString heading = lines[i + 1];
        // Font macros at the start of a line (.B, .BI, .BR), inline font escapes, quotes and
        // escaped hyphens are removed, so the heading reads as it does in the rendered page.
        heading.remove(fontMacro).remove(fontEscape).remove(u'"').replace(u"\\-"_s, u"-"_s);
        const QString name = heading.section(u' ', 0, 0, QString::SectionSkipEmpty);
        // The key is the first word; the value is the whole heading with every space taken out, so
        // spacing in the manual does not matter.
        commands.insert(name, heading.remove(u' '));
    }
    return commands;
}

} // namespace

void CliTests::manualDescribesEveryCommandOfTheHelp()
{
    QFile file(QStringLiteral(GREEKTEXT_MANUAL));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QMap<QString, QString> manual = ManualCommands(QString::fromUtf8(file.readAll()));
    QVERIFY(manual.size() > 2);

    QStringList inHelp;
    for (const greektext::Command& command : greektext::AllCommands()) {
        inHelp.append(command.name);
        QVERIFY2(manual.contains(command.name), qPrintable(command.name));
        // The help's name and synopsis, spaces removed, must equal the manual's heading, which
        // catches an option listed in one but not in the other.
        QCOMPARE(manual.value(command.name),
                 QString(command.name + command.synopsis()).remove(u' '));
    }

    for (const QString& name : manual.keys())
        QVERIFY2(inHelp.contains(name), qPrintable(name));
}

void CliTests::dictionaryCommands()
{
    if (!QFile::exists(common::DefaultGreekWordList()))
        QSKIP("The Greek word list (hunspell-el) is not installed");
    // Qt's test mode makes QStandardPaths give test locations, so standard folders used during
    // these runs are not the user's own.
    QStandardPaths::setTestModeEnabled(true);
    // The spelled conversion adds accents from the dictionary, turns the question mark into ; and
    // keeps the trailing space and the CR LF breaks.
    auto run = greektext::RunOn({u"to-greek"_s, u"--spell"_s}, "8elw na paw? \r\nOxi\r\n");
    QCOMPARE(run.status, 0);
    QCOMPARE(run.out, u"θέλω να πάω; \r\nΌχι\r\n"_s);
    run = greektext::RunOn({u"words-of-value"_s, u"1310"_s}, {});
    QCOMPARE(run.status, 0);
    QVERIFY(run.out.split(u'\n').contains(u"αποκάλυψη"_s));
    QVERIFY(run.out.endsWith(u'\n'));
    run = greektext::RunOn({u"words-of-value"_s, u"--stigma"_s, u"76"_s}, {});
    QVERIFY(run.out.split(u'\n').contains(u"στο"_s));
    run = greektext::RunOn({u"words-of-value"_s, u"many"_s}, {});
    QCOMPARE(run.status, 1);
    QCOMPARE(run.err, u"greektext: the value is not a number: \"many\"\n"_s);
}

void CliTests::dictionaryCommandsWithoutDictionary()
{
    // With the word list pointed at a path that does not exist, both dictionary commands must fail
    // with a message that names the hunspell-el package, while plain to-greek still converts.
    qputenv("GREEKSUITE_GREEK_WORDS", "/nonexistent/el_GR.dic");
    for (const QStringList& arguments :
         {QStringList {u"to-greek"_s, u"--spell"_s}, QStringList {u"words-of-value"_s, u"5"_s}}) {
        const auto run = greektext::RunOn(arguments, "kalimera");
        QCOMPARE(run.status, 1);
        QVERIFY(run.err.startsWith(u"greektext: "_s));
        QVERIFY(run.err.contains(u"hunspell-el"_s));
    }
    QCOMPARE(greektext::RunOn({u"to-greek"_s}, "kalimera").out, u"καλιμερα"_s);
    qunsetenv("GREEKSUITE_GREEK_WORDS");
}

QTEST_GUILESS_MAIN(CliTests)
#include "cli_tests.moc"
