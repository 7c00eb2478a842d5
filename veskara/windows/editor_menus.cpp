// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "veskara/windows/editor_menus.h"

#include "common/widgets/about_window.h"
#include "common/widgets/secondary_window.h"
#include "veskara/windows/browser_window.h"
#include "veskara/windows/instructions_window.h"
#include "veskara/windows/keyboard_window.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

using namespace Qt::StringLiterals;

namespace veskara {

// The references to the window, dialogs and shell are kept, not copied, so they must outlive this
// object, which the window owns as its QObject child.
EditorMenus::EditorMenus(QMainWindow& window, common::Dialogs& dialogs, common::Shell& shell,
                         common::BrowserMaker makeBrowser, std::function<QString()> pagePath)
    : QObject(&window)
    , m_window(window)
    , m_dialogs(dialogs)
    , m_shell(shell)
    , m_makeBrowser(std::move(makeBrowser))
    , m_pagePath(std::move(pagePath))
{
    QMenuBar* bar = window.menuBar();
    // The keyboard and the browser are actions straight on the bar, opened with one click; only
    // "?" is a menu.
    QAction* keyboard = bar->addAction(u"Εικονικό Πληκτρολόγιο"_s);
    keyboard->setObjectName(u"keyboardAction"_s);
    QAction* browser = bar->addAction(u"Πλοήγηση Διαδικτύου"_s);
    browser->setObjectName(u"browserAction"_s);
    QMenu* help = bar->addMenu(u"?"_s);
    help->setObjectName(u"helpMenu"_s);
    QAction* instructions = help->addAction(u"Πληροφορίες"_s);
    instructions->setObjectName(u"instructionsAction"_s);
    QAction* about = help->addAction(u"Προγραμματισμός"_s);
    about->setObjectName(u"aboutAction"_s);

    // menu -> secondary windows
    connect(keyboard, &QAction::triggered, this, &EditorMenus::showKeyboardWindow);
    connect(browser, &QAction::triggered, this, &EditorMenus::showBrowserWindow);
    connect(instructions, &QAction::triggered, this, &EditorMenus::showInstructionsWindow);
    connect(about, &QAction::triggered, this, &EditorMenus::showAboutWindow);
}

void EditorMenus::showKeyboardWindow()
{
    // Called on each menu click: UniqueConnection keeps the already-open window from being
    // connected again, which would insert each chosen markup once per click.
    common::ShowSecondaryWindow(m_keyboard, [this] { return new KeyboardWindow(&m_window); });
    connect(m_keyboard, &KeyboardWindow::markupChosen, this, &EditorMenus::markupChosen,
            Qt::UniqueConnection);
}

void EditorMenus::showBrowserWindow()
{
    common::ShowSecondaryWindow(m_browser, [this] {
        // The page path is asked for at each creation, so the home page follows the editor's page;
        // the browser deletes itself on closing, which empties m_browser and makes the next
        // opening build a fresh one.
        return new BrowserWindow(m_dialogs, m_makeBrowser, m_pagePath(), &m_window);
    });
}

void EditorMenus::showInstructionsWindow()
{
    common::ShowSecondaryWindow(m_instructions,
                                [this] { return new InstructionsWindow(&m_window); });
}

void EditorMenus::showAboutWindow()
{
    common::AboutWindow::openOrRaise(m_about, m_shell, common::AboutPictureFolders(), &m_window);
}

} // namespace veskara
