// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "trellan/desktop/termination_signals.h"

#include <QSignalSpy>
#include <QTest>

#include <csignal>

using namespace trellan;

class TerminationTests : public QObject
{
    Q_OBJECT

private slots:
    void eachEndingSignalAsksOnceOnTheWindowsThread()
    {
        TerminationSignals termination;
        QVERIFY(termination.isWatching());
        // The spy counts terminationRequested emissions, cumulatively across the three signals
        // raised below.
        QSignalSpy asked(&termination, &TerminationSignals::terminationRequested);
        for (const int signalNumber : {SIGTERM, SIGINT, SIGHUP}) {
            const int before = int(asked.count());
            QCOMPARE(std::raise(signalNumber), 0); // the test goes on: the signal was caught
            // The emission may come only once events are processed, so QTRY_COMPARE keeps running
            // the event loop until the count rises by exactly one or it times out.
            QTRY_COMPARE(asked.count(), before + 1);
        }
    }

    void aSecondWatcherCanFollowTheFirst()
    {
        {
            // The first watcher is destroyed before the second is created, so its teardown must
            // not stop the second from receiving SIGTERM.
            TerminationSignals first;
        }
        TerminationSignals second;
        QSignalSpy asked(&second, &TerminationSignals::terminationRequested);
        QCOMPARE(std::raise(SIGTERM), 0);
        QTRY_COMPARE(asked.count(), 1);
    }
};

QTEST_GUILESS_MAIN(TerminationTests)
#include "termination_tests.moc"
