// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#pragma once

#include "trellan/sequencer/media_player.h"

#include <QList>
#include <QObject>
#include <QString>

class QAction;
class QActionGroup;
class QMenu;
class QWidget;

namespace trellan {

class Sequencer;

/// Within this many seconds of a chapter's start, Previous Chapter goes to the chapter before it;
/// later it goes back to the chapter's start.
constexpr double PreviousChapterWithinSeconds = 3.0;

/// The chapter's title as shown: its own, or its number where the file names none.
QString ChapterCaption(const QList<MediaChapter>& chapters, int index);

/// The menu "Κεφάλαια - Chapters" of the file that plays: Previous and Next Chapter with their
/// keys, and the chapters' titles, the current one checked, to go to one. The menu bar and the
/// tray menu show it only while the file has chapters.
class ChapterMenu : public QObject
{
    Q_OBJECT
public:
    ChapterMenu(Sequencer& sequencer, QWidget* window);

    QMenu* menu() const { return m_menu; }

    /// Reads the chapters of the file that plays: a file has been opened.
    void fileChanged();
    /// Follows the position of the file that plays: at every tick and after every move.
    void refresh();

    /// The index of the chapter that plays; -1 for none.
    int currentChapter() const { return m_current; }
    /// The title of the chapter that plays; empty for none.
    QString currentTitle() const;

    /// To the start of the chapter that plays or, near it, to the chapter before.
    void previousChapter();
    void nextChapter();
    void goToChapter(int index);

signals:
    /// The file that plays should move to this second.
    void seekRequested(double second);
    /// Another chapter plays, or the file has no chapter any more.
    void currentChapterChanged();

private:
    void rebuildList();
    void enableActions();

    Sequencer& m_sequencer;
    QList<MediaChapter> m_chapters;
    int m_current = -1;

    QMenu* m_menu = nullptr;
    QAction* m_previousAction = nullptr;
    QAction* m_nextAction = nullptr;
    QActionGroup* m_chapterChoices = nullptr;
    QList<QAction*> m_chapterActions;
};

} // namespace trellan
