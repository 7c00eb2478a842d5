// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "greektext/cli.h"

#include <QFileInfo>
#include <QProcess>
#include <QTest>

using namespace Qt::StringLiterals;

class CliTests : public QObject
{
    Q_OBJECT
private slots:
    void statuses_data();
    void statuses();
    void lineBreaksComeBackAsLf();
    void invalidUtf8NamesTheOffset();
    void onlyTheFirstByteOrderMarkIsDropped_data();
    void onlyTheFirstByteOrderMarkIsDropped();
    void runsAsAProcess();
};

void CliTests::statuses_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("usageOnErr");
    QTest::newRow("help") << QStringList {u"--help"_s} << 0 << false;
    QTest::newRow("no command") << QStringList {} << 2 << true;
    QTest::newRow("unknown command") << QStringList {u"to-klingon"_s} << 2 << true;
    QTest::newRow("unknown option") << QStringList {u"to-greek"_s, u"--fast"_s} << 2 << true;
    QTest::newRow("known command") << QStringList {u"to-greek"_s} << 0 << false;
}

void CliTests::statuses()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(bool, usageOnErr);
    greektext::Context context([] { return QByteArray("abc"); });
    QCOMPARE(greektext::Run(arguments, context), status);
    QCOMPARE(context.err.contains("Usage: greektext"), usageOnErr);
    if (arguments == QStringList {u"--help"_s}) {
        for (const char* name : {"to-greek", "to-greeklish"})
            QVERIFY(context.out.contains(name));
    }
}

void CliTests::lineBreaksComeBackAsLf()
{
    greektext::Context context([] { return QByteArray("as\nas\r\nas\ras"); });
    QCOMPARE(greektext::Run({u"to-greek"_s}, context), 0);
    QCOMPARE(QString::fromUtf8(context.out), u"ας\nας\nας\nασ"_s);
}

void CliTests::invalidUtf8NamesTheOffset()
{
    greektext::Context context([] { return QByteArray("kalh\xE1mera"); });
    QCOMPARE(greektext::Run({u"to-greek"_s}, context), 1);
    QVERIFY(context.out.isEmpty());
    QCOMPARE(context.err,
             QByteArray("greektext: the input is not valid UTF-8 (at byte offset 4)\n"));
}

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
        QCOMPARE(run.out.chopped(run.out.endsWith(u'\n') ? 1 : 0), output);
    }
}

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
    tool.write("\xFF");
    tool.closeWriteChannel();
    QVERIFY(tool.waitForFinished());
    QCOMPARE(tool.exitCode(), 1);
    QVERIFY(tool.readAllStandardOutput().isEmpty());
    QVERIFY(tool.readAllStandardError().contains("byte offset 0"));

    // Output that cannot be written is a failure, not a silent loss.
    if (QFileInfo::exists(u"/dev/full"_s)) {
        QProcess full;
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

QTEST_GUILESS_MAIN(CliTests)
#include "cli_tests.moc"
