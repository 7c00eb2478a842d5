// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "trellan/desktop/session_autostart.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using trellan::XdgAutostart;

// Each test runs with XDG_CONFIG_HOME pointed at a fresh temporary folder, so every entry that
// XdgAutostart writes lands there and is removed with the folder.
class AutostartTests : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // emplace makes a new QTemporaryDir for this test; the previous test's folder was already
        // removed in cleanup.
        m_configHome.emplace();
        QVERIFY(m_configHome->isValid());
        // This is set before any XdgAutostart is built, because entryPath is compared against this
        // folder.
        qputenv("XDG_CONFIG_HOME", m_configHome->path().toUtf8());
    }
    // Resetting the optional deletes the temporary folder, together with any entry or FIFO the
    // test left in it.
    void cleanup() { m_configHome.reset(); }

    void enablingWritesAnEntryThatRunsTheExecutable()
    {
        // The executable path holds a space and the start folder holds Greek letters, so the test
        // checks that both survive into the entry.
        XdgAutostart autostart(QStringLiteral("trellan"), QStringLiteral("/opt/my player/trellan"),
                               QStringLiteral("/home/user/μουσική"));
        QVERIFY(!autostart.isEnabled());

        // nullopt means the write worked; a failure would come back as the message to show.
        QCOMPARE(autostart.setEnabled(true), std::nullopt);
        QVERIFY(autostart.isEnabled());
        QCOMPARE(autostart.entryPath(), m_configHome->path() + "/autostart/trellan.desktop");
        QFile entry(autostart.entryPath());
        QVERIFY(entry.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(entry.readAll());
        QVERIFY(text.startsWith(QStringLiteral("[Desktop Entry]\n")));
        QVERIFY(text.contains(QStringLiteral("\nType=Application\n")));
        // The Exec value is the executable in double quotes, as QuotedExecArgument makes it (see
        // the table further down).
        QVERIFY(text.contains(QStringLiteral("\nExec=\"/opt/my player/trellan\"\n")));
        // The session starts it where its state file is, not in the home folder.
        QVERIFY(text.contains(QStringLiteral("\nPath=/home/user/μουσική\n")));

        // Enabling twice and disabling twice both succeed, so setEnabled can be repeated in either
        // direction.
        QCOMPARE(autostart.setEnabled(true), std::nullopt); // again: still one entry, no error
        QCOMPARE(autostart.setEnabled(false), std::nullopt);
        QVERIFY(!autostart.isEnabled());
        QCOMPARE(autostart.setEnabled(false), std::nullopt); // nothing left to remove
    }

    void theEntryIsFoundByTheNextRun()
    {
        // The folder holds a space, a backslash and a line break. The entry must escape all three,
        // and reading it back must undo the escapes to give the same string.
        const QString folder = QStringLiteral("/m/ odd\\folder\nname");
        // The XdgAutostart is a temporary, so the entry must stay on disk after the object is
        // gone. The negation passes on success because nullopt converts to false.
        QVERIFY(!XdgAutostart(QStringLiteral("trellan"), QStringLiteral("/a/trellan"), folder)
                     .setEnabled(true));
        const XdgAutostart nextRun(QStringLiteral("trellan"), QStringLiteral("/b/trellan"),
                                   QStringLiteral("/elsewhere"));
        // The different executable and folder do not matter here: the entry is found by the
        // program name alone.
        QVERIFY(nextRun.isEnabled());
        // A run started elsewhere still names the folder the entry starts in.
        QCOMPARE(nextRun.startFolder(), folder);
        // The entry is named after the program: another name has none.
        const XdgAutostart other(QStringLiteral("other"), QStringLiteral("/a/trellan"),
                                 QStringLiteral("/c"));
        QVERIFY(!other.isEnabled());
        // With no entry, startFolder falls back to the folder given to the constructor.
        QCOMPARE(other.startFolder(), QStringLiteral("/c"));
    }

    void anEntryThatIsNoFileHoldsNothing()
    {
        // A FIFO in the entry's place would hold the window at every start if it were opened.
        QVERIFY(QDir().mkpath(m_configHome->filePath(QStringLiteral("autostart"))));
        const XdgAutostart autostart(QStringLiteral("trellan"), QStringLiteral("/a/trellan"),
                                     QStringLiteral("/here"));
        // mkfifo returns 0 on success, and the FIFO takes the exact path the entry would have.
        QCOMPARE(::mkfifo(QFile::encodeName(autostart.entryPath()).constData(), 0600), 0);
        // Reading the start folder must not open the FIFO. It gives the constructor's folder, as
        // if there were no entry.
        QCOMPARE(autostart.startFolder(), QStringLiteral("/here"));
    }

    void workingFolderIsEscaped_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("value");
        QTest::newRow("plain") << QStringLiteral("/home/a b") << QStringLiteral("/home/a b");
        // In a desktop entry's string value a backslash is doubled, a line break becomes \n and a
        // tab becomes \t. The C++ literals double each backslash once more.
        QTest::newRow("backslash") << QStringLiteral("/x\\y") << QStringLiteral("/x\\\\y");
        QTest::newRow("line break and tab")
            << QStringLiteral("/x\ny\tz") << QStringLiteral("/x\\ny\\tz");
        // Only a leading space is written as \s; the inner space in the "plain" row stays as it
        // is.
        QTest::newRow("leading space") << QStringLiteral(" x") << QStringLiteral("\\sx");
    }
    void workingFolderIsEscaped()
    {
        QFETCH(QString, folder);
        QFETCH(QString, value);
        QCOMPARE(trellan::DesktopEntryString(folder), value);
    }

    void aRelativeConfigHomeFallsBackToTheHomeFolder()
    {
        // A relative XDG_CONFIG_HOME is not used, so the entry path falls back to $HOME/.config.
        qputenv("XDG_CONFIG_HOME", "relative/config");
        // HOME points into the temporary folder so the expected path is known; nothing is written
        // under it.
        const QString home = m_configHome->path() + "/home";
        qputenv("HOME", home.toUtf8());
        XdgAutostart autostart(QStringLiteral("trellan"), QStringLiteral("/usr/bin/trellan"),
                               QStringLiteral("/home/user"));
        QCOMPARE(autostart.entryPath(), home + "/.config/autostart/trellan.desktop");
    }

    void aFailureToWriteGivesTheReason()
    {
        // A file where the autostart folder should be: neither the folder nor the entry can be.
        QFile blocker(m_configHome->path() + "/autostart");
        // Opening WriteOnly creates an empty file named autostart, so the folder of that name
        // cannot be made.
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        XdgAutostart autostart(QStringLiteral("trellan"), QStringLiteral("/usr/bin/trellan"),
                               QStringLiteral("/home/user"));

        const auto failure = autostart.setEnabled(true);
        QVERIFY(failure.has_value());
        // The message starts with the Greek error text. QVERIFY2 prints the whole message when
        // this prefix check fails.
        QVERIFY2(failure->startsWith(QStringLiteral("Λάθος κατά την δημιουργία του ")),
                 qPrintable(*failure));
        // The message names the folder that could not be made, then a CRLF, then the system's
        // reason.
        QVERIFY(failure->contains(m_configHome->path() + "/autostart"));
        QVERIFY(failure->contains(QStringLiteral("\r\n")));
        QVERIFY(!failure->endsWith(QStringLiteral("\r\n"))); // a reason follows the line break
        // A failed enable leaves no entry behind.
        QVERIFY(!autostart.isEnabled());
    }

    void execArgumentIsQuotedAndEscaped_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("argument");
        QTest::newRow("plain") << "/usr/bin/trellan"
                               << "\"/usr/bin/trellan\"";
        QTest::newRow("space") << "/home/a b/trellan"
                               << "\"/home/a b/trellan\"";
        QTest::newRow("Greek letters") << "/home/Μουσική/trellan"
                                       << "\"/home/Μουσική/trellan\"";
        QTest::newRow("double quote") << "/x\"y/t"
                                      << "\"/x\\\\\"y/t\"";
        QTest::newRow("dollar and backtick") << "/$HOME/`t`"
                                             << "\"/\\\\$HOME/\\\\`t\\\\`\"";
        // A backslash is doubled by the quoting and each of the two is doubled again by the string
        // escaping: four in the entry, eight in the literal.
        QTest::newRow("backslash") << "/a\\b"
                                   << "\"/a\\\\\\\\b\"";
        // A % is written as %% so it is not read as a field code.
        QTest::newRow("percent is no field code") << "/100%/t"
                                                  << "\"/100%%/t\"";
    }
    void execArgumentIsQuotedAndEscaped()
    {
        QFETCH(QString, path);
        QFETCH(QString, argument);
        QCOMPARE(trellan::QuotedExecArgument(path), argument);
    }

private:
    // The folder is optional so that init can make a new one for each test and cleanup can delete
    // it before the next.
    std::optional<QTemporaryDir> m_configHome;
};

QTEST_GUILESS_MAIN(AutostartTests)
#include "autostart_tests.moc"
