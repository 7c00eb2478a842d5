// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#pragma once

#include "common/widgets/about_window.h"
#include "common/widgets/program_services.h"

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
class QTimer;

namespace common {
class Dialogs;
class PageOperations;
class PageView;
class Shell;
class TypedKeyFilter;
} // namespace common

namespace marlet {

/// The forum-post previewer's window: the page's preview above, the post being written below,
/// and between them the page buttons, the action and tag buttons, the size and colour lists and
/// the paragraph counter. Every key released in the editing box writes the page from the post
/// and reloads the preview.
class PreviewerWindow : public QMainWindow
{
    Q_OBJECT
public:
    /// Loads the window: the page in the program's folder (written with one empty line when it
    /// cannot be opened), the lists, then the post read back from the page. Every message goes
    /// through the services' dialogs, every outside opening through their shell; their preview
    /// maker makes the preview (common::MakeBrowserView when empty).
    explicit PreviewerWindow(const common::ProgramServices& services, QWidget* parent = nullptr);
    ~PreviewerWindow() override;

    /// The page file's full path.
    QString pagePath() const;

private:
    void buildControls(const common::BrowserMaker& makePreview);
    void nameControls();
    void turnOffPageScripts();
    void loadPage(const QString& appFolder);
    void fillMarkupLists();

    void convert();
    /// The conversion on a key released in the editing box: as convert(), but an empty post
    /// leaves the page alone and asks nothing.
    void convertTypedPost();
    /// After a change of the post without a key in the editing box (a tag button, a list, paste,
    /// cut): when the post is no longer `before`, the page and the preview follow as after
    /// typing. An emptied post leaves the page as it is.
    void convertChangedPost(const QString& before);
    /// Whether the caret is on the post's last lines, where the preview follows the writing.
    bool caretAtEnd() const;
    void readPostBack();
    void onTagButtonClicked(int index);
    void onSizeChosen();
    void onColourChosen();
    void showAboutWindow();

    /// Writes the page from m_postLines. A failure (a full disk) is said once in the window's
    /// status line, never in a box that would take the keys typed next; the page is written
    /// again at the next change and every few seconds until it is, and the status line then
    /// clears. A read-only page (another window holds it) is not written.
    void writePostPage(const QString& pagePath);
    void showSwatch(int index);
    void setPost(const QString& post);

    common::Dialogs& m_dialogs;
    common::Shell& m_shell;
    std::unique_ptr<common::PageOperations> m_page;
    /// The page's lines after the last conversion (or reset): what the page writer writes.
    QStringList m_postLines;
    /// The keys typed in the editing box; a key pressed in a message box or a list is not.
    common::TypedKeyFilter* m_typedKeys = nullptr;
    /// Writes the page again while its last write failed.
    QTimer* m_writeAgain = nullptr;

    QGroupBox* m_previewGroup;
    std::unique_ptr<common::BrowserView> m_preview;
    QGroupBox* m_pageGroup;
    QLineEdit* m_pagePathBox;
    QPushButton* m_openInBrowserButton;
    QPushButton* m_deleteButton;
    QPushButton* m_reloadButton;
    QGroupBox* m_actionGroup;
    QPushButton* m_convertButton;
    QPushButton* m_readBackButton;
    QPushButton* m_clearButton;
    QPushButton* m_selectAllButton;
    QPushButton* m_copyButton;
    QPushButton* m_cutButton;
    QPushButton* m_pasteButton;
    QComboBox* m_sizeList;
    std::array<QPushButton*, 5> m_tagButtons;
    QComboBox* m_colourList;
    std::array<QFrame*, 9> m_swatches;
    QPlainTextEdit* m_clipboardBox;
    QLabel* m_paragraphCounter;
    QGroupBox* m_editingGroup;
    QPlainTextEdit* m_editBox;
    QPointer<common::AboutWindow> m_about;
};

} // namespace marlet
