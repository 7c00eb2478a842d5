// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#pragma once

#include "numerel/engine/number_search.h"

#include <QObject>
#include <QPromise>

class QFutureWatcherBase;
class QLabel;
class QProgressBar;
class QWidget;

namespace numerel {

/// The progress report of a job that runs off the window's thread: every report goes through
/// one ProgressRule, and the promise's percentage moves only when the bar would.
template<typename Result>
auto ProgressTo(QPromise<Result>& promise)
{
    promise.setProgressRange(0, 100);
    return [&promise, rule = ProgressRule()](qint64 done, qint64 total) mutable {
        const ProgressRule::Shown shown = rule.show(done, total);
        if (shown.barMoves)
            promise.setProgressValue(shown.percent);
    };
}

/// The progress display (a percentage and a bar) that the window's long jobs share: a search,
/// the listing of the dictionary's words and the reading of a text file. One job runs at a time.
class JobProgress : public QObject
{
    Q_OBJECT
public:
    /// Makes the percentage and the bar in `area`.
    JobProgress(QWidget* area, QObject* parent);

    QLabel* percentLabel() const { return m_progressLabel; }
    QProgressBar* bar() const { return m_progressBar; }

    /// Whether a job runs.
    bool busy() const { return m_busy; }
    /// A job starts: the display goes back to 0%.
    void start();
    /// The job has ended.
    void end();
    void show(int percent);
    /// Shows where the job ended: its last reports may have been held back to spare the window.
    void showFinal(const QFutureWatcherBase& job);

signals:
    /// A job started or ended: what starts another is enabled only while none runs.
    void busyChanged(bool busy);

private:
    void setBusy(bool busy);

    bool m_busy = false;
    QLabel* m_progressLabel;
    QProgressBar* m_progressBar; // the outline and its filled part
};

} // namespace numerel
