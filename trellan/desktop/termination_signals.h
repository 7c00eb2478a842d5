// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#pragma once

#include <QObject>

class QSocketNotifier;

namespace trellan {

/// Turns the signals that ask a program to end (SIGTERM, SIGINT, SIGHUP: a session that ends
/// without asking its programs, `kill`, Ctrl+C, a closed terminal) into a Qt signal on the
/// window's thread, so that the player ends as it does from its menu and keeps its place.
/// One instance per program.
class TerminationSignals : public QObject
{
    Q_OBJECT

public:
    explicit TerminationSignals(QObject* parent = nullptr);
    ~TerminationSignals() override;

    /// False where the handlers could not be set; the program then ends as the system says.
    bool isWatching() const { return m_notifier != nullptr; }

signals:
    void terminationRequested();

private:
    void onSignalArrived();

    QSocketNotifier* m_notifier = nullptr;
};

} // namespace trellan
