// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "fuzz/greektext_input.h"
#include "greektext/cli.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTest>

using namespace Qt::StringLiterals;

// The seeds of the greektext fuzz target, read as the target reads them, without the fuzzer
// (which only the fuzz preset builds). A seed is named after the command it runs, optionally
// followed by a dot and what it shows: "to-greeklish.double-mark".
class FuzzSeedsTests : public QObject
{
    Q_OBJECT
private slots:
    void eachSeedRunsTheCommandItIsNamedAfter_data();
    void eachSeedRunsTheCommandItIsNamedAfter();
    void everyCommandHasASeed();
};

namespace {

QDir SeedFolder()
{
    return QDir(QStringLiteral(GREEKSUITE_SOURCE_DIR "/fuzz/corpus/greektext"));
}

QString CommandOfFileName(const QString& fileName)
{
    return fileName.section(u'.', 0, 0);
}

} // namespace

void FuzzSeedsTests::eachSeedRunsTheCommandItIsNamedAfter_data()
{
    QTest::addColumn<QString>("path");
    const QStringList seeds = SeedFolder().entryList(QDir::Files, QDir::Name);
    QVERIFY2(!seeds.isEmpty(), qPrintable(SeedFolder().path() + u" holds no seeds"_s));
    for (const QString& seed : seeds)
        QTest::newRow(qPrintable(seed)) << SeedFolder().filePath(seed);
}

void FuzzSeedsTests::eachSeedRunsTheCommandItIsNamedAfter()
{
    QFETCH(QString, path);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray seed = file.readAll();
    const std::vector<greektext::Command> commands = fuzzing::GreektextCommands();

    const auto run = fuzzing::ReadGreektextRun(commands, seed);
    QVERIFY2(run, "the seed does not start with a command's name and the header");
    QCOMPARE(run->command->name, CommandOfFileName(QFileInfo(path).fileName()));
    QCOMPARE(run->arguments.value(0), run->command->name);
    // The target counts on valid arguments: a run that gives the usage is a broken seed.
    const greektext::Outcome outcome = greektext::RunOn(run->arguments, run->input);
    QVERIFY2(outcome.status == greektext::Ok || outcome.status == greektext::Failure,
             qPrintable(outcome.err));
}

void FuzzSeedsTests::everyCommandHasASeed()
{
    QSet<QString> seeded;
    for (const QString& seed : SeedFolder().entryList(QDir::Files))
        seeded.insert(CommandOfFileName(seed));
    for (const greektext::Command& command : fuzzing::GreektextCommands())
        QVERIFY2(seeded.contains(command.name), qPrintable(command.name + u" has no seed"_s));
}

QTEST_GUILESS_MAIN(FuzzSeedsTests)
#include "fuzz_seeds_tests.moc"
