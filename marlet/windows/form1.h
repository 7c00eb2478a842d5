// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#pragma once

#include "common/widgets/about_window.h"

#include <QMainWindow>
#include <QPointer>
#include <QStringList>

#include <array>
#include <functional>
#include <memory>

class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace common {
class Dialogs;
class PageOperations;
class PageView;
class Shell;
} // namespace common

namespace marlet {

/// The preview of the page: the widget that shows it and the operations the window drives on
/// it. The window takes ownership of the widget.
struct Preview
{
    QWidget* widget = nullptr;
    common::PageView* view = nullptr;
};

/// Makes the preview inside `parent`.
using PreviewFactory = std::function<Preview(QWidget* parent)>;

/// The embedded browser as the preview: what the program uses.
Preview BrowserPreview(QWidget* parent);

/// The forum-post previewer's window: the page's preview above, the post being written below,
/// and between them the page buttons, the action and tag buttons, the size and colour lists and
/// the paragraph counter. Every key released in the editing box writes the page from the post
/// and reloads the preview.
class Form1 : public QMainWindow
{
    Q_OBJECT
public:
    /// Loads the window: the page in `appFolder` (written with one empty line when it cannot be
    /// opened), the lists, then the post read back from the page. Every message goes through
    /// `dialogs`, every outside opening through `shell`.
    Form1(common::Dialogs& dialogs, common::Shell& shell, const QString& appFolder,
          const PreviewFactory& makePreview = BrowserPreview, QWidget* parent = nullptr);
    ~Form1() override;

    /// The page file's full path.
    QString PagePath() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls(const PreviewFactory& makePreview);
    void Form_Load(const QString& appFolder);
    void FillMarkupLists();

    void Command2_Click();
    void Command3_Click();
    void Command5_Click(int index);
    void Combo1_Click();
    void Combo2_Click();
    void info_Click();

    /// Writes the page from PostLines; a failure is reported and the caller goes on.
    void writePostPage(const QString& pagePath);
    void showSwatch(int index);
    void setPost(const QString& post);

    common::Dialogs& m_dialogs;
    common::Shell& m_shell;
    std::unique_ptr<common::PageOperations> m_page;
    /// The page's lines after the last conversion (or reset): what the page writer writes.
    QStringList PostLines;
    /// The key being held was pressed elsewhere (in a message box, or in a list whose choice
    /// sent the focus to the editing box): its release there is not typing. Cleared when the
    /// editing box takes a key.
    bool m_pressedElsewhere = false;

    QGroupBox* Frame6;
    QWidget* WebBrowser1;
    common::PageView* m_preview;
    QGroupBox* Frame1;
    QLineEdit* Text1;
    std::array<QPushButton*, 2> Command1;
    QPushButton* Command6;
    QGroupBox* Frame5;
    QPushButton* Command2;
    QPushButton* Command3;
    QPushButton* Command4;
    QPushButton* Command10;
    QPushButton* Command8;
    QPushButton* Command9;
    QPushButton* Command7;
    QComboBox* Combo1;
    std::array<QPushButton*, 5> Command5;
    QComboBox* Combo2;
    std::array<QFrame*, 9> Shape1;
    QPlainTextEdit* TextBox1;
    QLabel* Label1_1;
    QGroupBox* Frame7;
    QPlainTextEdit* RichTextBox1;
    QPointer<common::Form3> m_about;
};

} // namespace marlet
