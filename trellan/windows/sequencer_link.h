// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#pragma once

#include "trellan/sequencer/sequencer.h"
#include "trellan/state/state_file.h"

#include <QObject>

namespace common {
class Dialogs;
} // namespace common

namespace trellan {

class FolderChoosers;
class ListeningControls;
class PlayListPanel;
class PlayerMenus;

/// The window as the sequencer and the state file see it: the chosen drive and folder, the play
/// list's current entry and the second reached; and where the sequencer's reports show (the
/// counters, the length, the video mode, the end of a pass).
class SequencerLink : public QObject, public PlayerSurface, public SequencerEvents
{
    Q_OBJECT
public:
    SequencerLink(const PlayerState& state, common::Dialogs& dialogs, QObject* parent);

    /// The parts it reads and shows in: given once they are built, before anything plays.
    void attach(const Sequencer& sequencer, FolderChoosers& choosers, PlayListPanel& playList,
                ListeningControls& controls, PlayerMenus& menus);

    // PlayerSurface
    QString drive() const override;
    bool setDrive(const QString& drive) override;
    QString folder() const override;
    bool setFolder(const QString& folder) override;
    int currentEntry() const override;
    void setCurrentEntry(int index) override;
    double playingPosition() const override;

    // SequencerEvents
    int currentListEntry() const override;
    void setCurrentListEntry(int index) override;
    void passFinished(const QString& message) override;
    void videoWindowNeeded() override { emit showVideoWindowRequested(); }
    /// The counters, the mode label and the window's caption follow the state.
    void playedChanged() override;
    void trayTipChanged(const QString& tip) override { emit trayTipRequested(tip); }
    void lengthChanged(const QString& text) override;
    void videoModeChanged(int mode) override;
    void sleepTimerStopped() override { emit sleepTimerStoppedPlayback(); }

signals:
    void showVideoWindowRequested();
    void trayTipRequested(const QString& text);
    void captionChanged(const QString& caption);
    /// A file was opened and its length shown: the tick has work to do.
    void fileOpened();
    /// The sleep timer's time is up and it has held playback.
    void sleepTimerStoppedPlayback();

private:
    const PlayerState& m_state;
    common::Dialogs& m_dialogs;
    const Sequencer* m_sequencer = nullptr;
    FolderChoosers* m_choosers = nullptr;
    PlayListPanel* m_playList = nullptr;
    ListeningControls* m_controls = nullptr;
    PlayerMenus* m_menus = nullptr;
};

} // namespace trellan
