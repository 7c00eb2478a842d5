// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#pragma once

#include "common/widgets/about_window.h"
#include "common/widgets/dialogs.h"
#include "veskara/page/page_document.h"
#include "veskara/windows/editor_page.h"
#include "veskara/windows/web_control.h"

#include <QMainWindow>
#include <QPointer>

#include <array>
#include <memory>

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace common {
class PageOperations;
class Shell;
} // namespace common

namespace veskara {

class Form2;
class Form31;
class Form4;

/// The polytonic editor's main window: the editor box where the markup is typed, the preview of
/// the page, the page and action buttons, the font and method choices, the legend of the markup
/// signs and the clipboard conversions. Loading it makes sure the page exists, brings the page
/// back into the editor as markup and shows it.
class Form1 : public QMainWindow
{
    Q_OBJECT
public:
    /// What the composition root hands the window.
    struct Setup
    {
        common::Dialogs& dialogs;
        common::Shell& shell;
        /// The program's folder, where the page lives (common::AppFolder() in the program).
        QString appFolder;
        /// The browsers of the preview and of the browser window (MakeBrowserControl).
        WebControlMaker makeBrowser;
    };

    explicit Form1(Setup setup, QWidget* parent = nullptr);
    ~Form1() override;

    const QString& PagePath() const { return m_page.path(); }
    PageFont FontChoice() const { return m_font; }
    bool AppendMode() const { return m_appendMode; }
    /// The paragraph list: the last converted text, or the page's paragraphs as read.
    const QStringList& Paragraphs() const { return m_paragraphs; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void buildMenu();
    void Form_Load(const QString& appFolder);
    void FillSignList();

    void Command2_Click();
    void Command3_Click();
    void Command5_Click(int index);
    void TextBox2_KeyUp(int key);
    void Option1_Click(int index);
    void Option2_MouseUp(int index);
    void Command1_Click(int index);
    void Command4_Click();
    void keyb_Click();
    void explorer_Click();
    void info_Click();
    void mnuprog_Click();

    /// Takes the page's font, as reading the page finds it, without rewriting the page.
    void setFontChoice(PageFont font);
    /// Shows the message of a page write that failed.
    void report(const PageWrite& written);
    void tell(const QString& text, common::Icon icon);

    common::Dialogs& m_dialogs;
    common::Shell& m_shell;
    WebControlMaker m_makeBrowser;

    QGroupBox* Frame1;
    QGroupBox* Frame2;
    QGroupBox* Frame3;
    QGroupBox* Frame4;
    QGroupBox* Frame5;
    QGroupBox* Frame6;
    QGroupBox* Frame7;
    QGroupBox* Frame8;
    QPlainTextEdit* TextBox2;
    std::array<QLabel*, 2> Label1;
    std::unique_ptr<WebControl> WebBrowser1;
    QLineEdit* Text1;
    QPushButton* Command6;
    std::array<QPushButton*, 2> Command1;
    QListWidget* List1;
    QPushButton* Command2;
    QPushButton* Command3;
    QPushButton* Command4;
    QPushButton* Command7;
    QPushButton* Command8;
    std::array<QRadioButton*, 2> Option2;
    std::array<QRadioButton*, 2> Option1;
    QPlainTextEdit* TextBox1;
    std::array<QPushButton*, 3> Command5;

    std::unique_ptr<common::PageOperations> m_pageOps;
    EditorPage m_page;
    PageFont m_font = PageFont::Athena;
    bool m_appendMode = false;
    QStringList m_paragraphs;
    /// A message box was answered since the editor box last took a key: a release there is the
    /// tail of the answer, not typing.
    bool m_answeredMessage = false;

    QPointer<Form4> m_keyboard;
    QPointer<Form31> m_explorer;
    QPointer<Form2> m_instructions;
    QPointer<common::Form3> m_about;
};

} // namespace veskara
