// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "trellan/windows/sequencer_link.h"

#include "common/widgets/dialogs.h"
#include "trellan/playlist/completed_list.h"
#include "trellan/windows/folder_choosers.h"
#include "trellan/windows/information_texts.h"
#include "trellan/windows/listening_controls.h"
#include "trellan/windows/play_list_panel.h"
#include "trellan/windows/player_menus.h"

namespace trellan {

SequencerLink::SequencerLink(const PlayerState& state, common::Dialogs& dialogs, QObject* parent)
    : QObject(parent)
    , m_state(state)
    , m_dialogs(dialogs)
{ }

void SequencerLink::attach(const Sequencer& sequencer, FolderChoosers& choosers,
                           PlayListPanel& playList, ListeningControls& controls, PlayerMenus& menus)
{
    m_sequencer = &sequencer;
    m_choosers = &choosers;
    m_playList = &playList;
    m_controls = &controls;
    m_menus = &menus;
}

QString SequencerLink::drive() const
{
    return m_choosers->drive();
}

bool SequencerLink::setDrive(const QString& drive)
{
    return m_choosers->setDrive(drive);
}

QString SequencerLink::folder() const
{
    return m_choosers->chosenFolder();
}

bool SequencerLink::setFolder(const QString& folder)
{
    return m_choosers->setFolder(folder);
}

int SequencerLink::currentEntry() const
{
    return currentListEntry();
}

void SequencerLink::setCurrentEntry(int index)
{
    // The load names the entry before the list is shown.
    m_playList->showListIfNew();
    setCurrentListEntry(index);
}

double SequencerLink::playingPosition() const
{
    // An end before the resume, while a box of the start is open, keeps the saved second.
    if (m_state.justLoaded)
        return m_state.startPosition;
    return m_sequencer->playingPlayer().currentPosition();
}

int SequencerLink::currentListEntry() const
{
    return m_playList->currentEntry();
}

void SequencerLink::setCurrentListEntry(int index)
{
    m_playList->setCurrentEntry(index);
}

void SequencerLink::passFinished(const QString& message)
{
    // Shown from the tick: a box that waited for OK would hold the clock, the desktop's calls
    // and the window's close until then.
    m_dialogs.notice(message, MessageBoxCaption(), common::Icon::Information);
}

void SequencerLink::playedChanged()
{
    const CounterTexts texts = RefreshCounters(m_state, currentListEntry());
    emit captionChanged(texts.mainCaption);
    m_controls->setModeText(texts.modeLabel);
    m_playList->showCounters(texts);
}

void SequencerLink::lengthChanged(const QString& text)
{
    m_controls->setLengthText(text);
    emit fileOpened();
}

void SequencerLink::videoModeChanged(int mode)
{
    m_menus->showVideoMode(mode);
}

} // namespace trellan
