// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "numerel/windows/job_progress.h"

#include "common/widgets/window_setup.h"

#include <QFutureWatcherBase>
#include <QLabel>
#include <QProgressBar>

namespace numerel {

// The label and the bar are made as children of `area`, so the widget tree owns and deletes them;
// the caller places them in its layout through percentLabel() and bar().
JobProgress::JobProgress(QWidget* area, QObject* parent)
    : QObject(parent)
{
    m_progressLabel =
        common::Named(new QLabel(QStringLiteral("0%"), area), QStringLiteral("progressLabel"));
    m_progressLabel->setAlignment(Qt::AlignCenter);
    m_progressBar = common::Named(new QProgressBar(area), QStringLiteral("progressBar"));
    // The bar's range matches the 0 to 100 that ProgressTo sets on a job's promise, so each
    // reported value goes to the bar unchanged.
    m_progressBar->setRange(0, 100);
    m_progressBar->setValue(0);
    m_progressBar->setTextVisible(false);
    m_progressBar->setAccessibleName(QStringLiteral("Πρόοδος εργασίας"));
}

void JobProgress::start()
{
    m_progressBar->setValue(0);
    m_progressLabel->setText(QStringLiteral("0%"));
    setBusy(true);
}

void JobProgress::end()
{
    setBusy(false);
}

void JobProgress::setBusy(bool busy)
{
    m_busy = busy;
    emit busyChanged(busy);
}

void JobProgress::show(int percent)
{
    m_progressLabel->setText(QString::number(percent) + u'%');
    m_progressBar->setValue(percent);
}

void JobProgress::showFinal(const QFutureWatcherBase& job)
{
    // A job that never reported a value above 0 keeps the 0% that start() put up.
    if (job.progressValue() > 0)
        show(job.progressValue());
}

} // namespace numerel
