// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#pragma once

#include "common/browser/browser_view.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class QMainWindow;

namespace common {
class AboutWindow;
class Dialogs;
class Shell;
} // namespace common

namespace veskara {

class BrowserWindow;
class InstructionsWindow;
class KeyboardWindow;

/// The editor's menu bar: the virtual keyboard, the web browser, and under "?" the instructions
/// and the about window. Each opens its window beside the editor, or raises the one already
/// open.
class EditorMenus : public QObject
{
    Q_OBJECT
public:
    /// Fills the window's menu bar; the windows opened from it are the window's.
    /// pagePath gives the editor's page, the small browser's home page.
    EditorMenus(QMainWindow& window, common::Dialogs& dialogs, common::Shell& shell,
                common::BrowserMaker makeBrowser, std::function<QString()> pagePath);

signals:
    /// A line of the character list was chosen: its markup, for the editor's caret.
    void markupChosen(const QString& markup);

private:
    void showKeyboardWindow();
    void showBrowserWindow();
    void showInstructionsWindow();
    void showAboutWindow();

    QMainWindow& m_window;
    common::Dialogs& m_dialogs;
    common::Shell& m_shell;
    common::BrowserMaker m_makeBrowser;
    std::function<QString()> m_pagePath;

    QPointer<KeyboardWindow> m_keyboard;
    QPointer<BrowserWindow> m_browser;
    QPointer<InstructionsWindow> m_instructions;
    QPointer<common::AboutWindow> m_about;
};

} // namespace veskara
