// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "trellan/windows/chapter_menu.h"

#include "trellan/sequencer/sequencer.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QWidget>

namespace trellan {

// An index outside the list gives an empty string, which is how currentTitle reports no chapter
// for -1. An untitled third chapter, index 2, reads "Κεφάλαιο 3 - Chapter 3".
QString ChapterCaption(const QList<MediaChapter>& chapters, int index)
{
    if (index < 0 || index >= chapters.size())
        return {};
    if (!chapters[index].title.isEmpty())
        return chapters[index].title;
    return QStringLiteral("Κεφάλαιο %1 - Chapter %1").arg(index + 1);
}

// The QObject parent is the window, so the menu object goes away with the window.
ChapterMenu::ChapterMenu(Sequencer& sequencer, QWidget* window)
    : QObject(window)
    , m_sequencer(sequencer)
{
    m_menu = new QMenu(QStringLiteral("Κεφάλαια - Chapters"), window);
    m_menu->setObjectName(QStringLiteral("chapterMenu"));
    // Ctrl and the arrows move between files, [ and ] change the speed: the page keys are free.
    m_previousAction = m_menu->addAction(QStringLiteral("Προηγούμενο κεφάλαιο - Previous Chapter"));
    m_previousAction->setObjectName(QStringLiteral("previousChapterAction"));
    m_previousAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_PageUp));
    m_nextAction = m_menu->addAction(QStringLiteral("Επόμενο κεφάλαιο - Next Chapter"));
    m_nextAction->setObjectName(QStringLiteral("nextChapterAction"));
    m_nextAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_PageDown));
    // The keys work from the whole window, the menu open or not.
    window->addActions({m_previousAction, m_nextAction});
    m_menu->addSeparator();
    // A QActionGroup is exclusive by default, so checking one chapter unchecks the others.
    m_chapterChoices = new QActionGroup(this);

    // menu -> playback
    connect(m_previousAction, &QAction::triggered, this, &ChapterMenu::previousChapter);
    connect(m_nextAction, &QAction::triggered, this, &ChapterMenu::nextChapter);
    connect(m_chapterChoices, &QActionGroup::triggered, this,
            [this](QAction* choice) { goToChapter(m_chapterActions.indexOf(choice)); });

    // The menu stays hidden until fileChanged finds chapters.
    m_menu->menuAction()->setVisible(false);
    enableActions();
}

void ChapterMenu::fileChanged()
{
    m_chapters = m_sequencer.playingPlayer().chapters();
    rebuildList();
    m_menu->menuAction()->setVisible(!m_chapters.isEmpty());
    // Resetting to -1 before refresh lets refresh check the new file's chapter even when its index
    // equals the old one.
    m_current = -1;
    refresh();
    enableActions();
    // The new file's chapter is said even where its index is the old file's.
    emit currentChapterChanged();
}

void ChapterMenu::refresh()
{
    if (m_chapters.isEmpty())
        return;
    const int current = ChapterAt(m_chapters, m_sequencer.playingPlayer().currentPosition());
    // The checks and the signal change only when the chapter differs, so frequent ticks cost
    // little.
    if (current == m_current)
        return;
    m_current = current;
    for (int i = 0; i < m_chapterActions.size(); ++i)
        m_chapterActions[i]->setChecked(i == current);
    enableActions();
    emit currentChapterChanged();
}

QString ChapterMenu::currentTitle() const
{
    return ChapterCaption(m_chapters, m_current);
}

void ChapterMenu::previousChapter()
{
    if (m_chapters.isEmpty())
        return;
    const double position = m_sequencer.playingPlayer().currentPosition();
    // A position before the first chapter's start is treated as the first chapter.
    const int current = std::max(ChapterAt(m_chapters, position), 0);
    // Example: chapter 2 starts at 100 s; at 101.5 s we are within 3 s, so we go to chapter 1; at
    // 110 s we go back to 100 s.
    const bool nearStart = position - m_chapters[current].start < PreviousChapterWithinSeconds;
    goToChapter(nearStart && current > 0 ? current - 1 : current);
}

void ChapterMenu::nextChapter()
{
    const double position = m_sequencer.playingPlayer().currentPosition();
    // From the last chapter the index runs past the end and goToChapter drops it; with no chapters
    // the same check drops the request.
    goToChapter(ChapterAt(m_chapters, position) + 1);
}

void ChapterMenu::goToChapter(int index)
{
    if (index < 0 || index >= m_chapters.size())
        return;
    // The seek is only requested; refresh then reads the playing position again to update the
    // checks.
    emit seekRequested(m_chapters[index].start);
    refresh();
}

void ChapterMenu::rebuildList()
{
    // The old actions leave the group and the menu before being deleted, so neither keeps a
    // dangling pointer.
    for (QAction* action : std::as_const(m_chapterActions)) {
        m_chapterChoices->removeAction(action);
        m_menu->removeAction(action);
        delete action;
    }
    m_chapterActions.clear();
    for (int i = 0; i < m_chapters.size(); ++i) {
        // A title's "&" is shown, not taken for a mnemonic.
        QString caption = ChapterCaption(m_chapters, i);
        // replace changes caption in place and returns it, so the doubled "&" is what the menu
        // gets.
        QAction* action = m_menu->addAction(caption.replace(u'&', QStringLiteral("&&")));
        action->setObjectName(QStringLiteral("chapter%1Action").arg(i + 1));
        action->setCheckable(true);
        m_chapterChoices->addAction(action);
        m_chapterActions.append(action);
    }
}

void ChapterMenu::enableActions()
{
    m_previousAction->setEnabled(!m_chapters.isEmpty());
    // Next is enabled while a later chapter exists; with m_current at -1 and any chapter listed,
    // it is enabled.
    m_nextAction->setEnabled(m_current + 1 < m_chapters.size());
}

} // namespace trellan
