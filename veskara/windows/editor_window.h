// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#pragma once

#include "common/browser/browser_view.h"
#include "common/widgets/about_window.h"
#include "common/widgets/dialogs.h"
#include "common/widgets/program_services.h"
#include "veskara/editing/editor_page.h"
#include "veskara/page/page_document.h"

#include <QMainWindow>
#include <QPointer>

#include <array>
#include <memory>

class QCheckBox;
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
class TypedKeyFilter;
} // namespace common

namespace veskara {

class InstructionsWindow;
class BrowserWindow;
class KeyboardWindow;

/// The polytonic editor's main window: the editor box where the markup is typed, the preview of
/// the page, the page and action buttons, the font and method choices, the legend of the markup
/// signs and the clipboard conversions. Loading it makes sure the page exists, brings the page
/// back into the editor as markup and shows it.
class EditorWindow : public QMainWindow
{
    Q_OBJECT
public:
    /// `services.makePreview` makes the preview and the browser window's page.
    explicit EditorWindow(const common::ProgramServices& services, QWidget* parent = nullptr);
    ~EditorWindow() override;

    const QString& pagePath() const { return m_page.path(); }
    PageFont fontChoice() const { return m_font; }
    bool appendMode() const { return m_appendMode; }
    /// The paragraph list: the last converted text, or the page's paragraphs as read.
    const QStringList& paragraphs() const { return m_paragraphs; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void buildMenu();
    void loadPage(const QString& appFolder);
    void fillSignList();

    void convert();
    void readPageBack();
    void onClearClicked();
    void onEditBoxKeyReleased(int key);
    void onMethodClicked(int index);
    void onFontOptionReleased(int index);
    /// The clipboard's text, pasted into the clipboard box, converted there in place.
    void convertClipboard(bool translate);
    void copyClipboardBox();
    /// Puts the editor's text on the clipboard as polytonic letters, without the page around it.
    void copyAsUnicode();
    void showKeyboardWindow();
    void showBrowserWindow();
    void showInstructionsWindow();
    void showAboutWindow();

    /// Takes the page's font, as reading the page finds it, without rewriting the page.
    void setFontChoice(PageFont font);
    /// Shows the message of a page write that failed.
    void report(const PageWrite& written);
    void tell(const QString& text, common::Icon icon);

    common::Dialogs& m_dialogs;
    common::Shell& m_shell;
    common::BrowserMaker m_makePreview;

    QGroupBox* m_pageGroup;
    QGroupBox* m_methodGroup;
    QGroupBox* m_signLegendGroup;
    QGroupBox* m_fontGroup;
    QGroupBox* m_actionGroup;
    QGroupBox* m_previewGroup;
    QGroupBox* m_editingGroup;
    QGroupBox* m_clipboardGroup;
    QPlainTextEdit* m_editBox;
    QLabel* m_paragraphCounter;
    QLabel* m_writingOrderLabel;
    std::unique_ptr<common::BrowserView> m_preview;
    QLineEdit* m_pagePathBox;
    QPushButton* m_reloadButton;
    QPushButton* m_deleteButton;
    QPushButton* m_openInBrowserButton;
    QListWidget* m_signList;
    QPushButton* m_convertButton;
    QPushButton* m_readBackButton;
    QPushButton* m_clearButton;
    QPushButton* m_pasteButton;
    QPushButton* m_copyButton;
    QPushButton* m_copyUnicodeButton;
    std::array<QRadioButton*, 2> m_fontOptions;
    std::array<QRadioButton*, 2> m_methodOptions;
    QPlainTextEdit* m_clipboardBox;
    QPushButton* m_monotonicButton;
    QCheckBox* m_orthographicBox;
    QPushButton* m_translateButton;
    QPushButton* m_copyResultButton;

    std::unique_ptr<common::PageOperations> m_pageOps;
    EditorPage m_page;
    PageFont m_font = PageFont::Athena;
    bool m_appendMode = false;
    QStringList m_paragraphs;
    /// The keys typed in the editor box; a message box's answer is not typing.
    common::TypedKeyFilter* m_typedKeys = nullptr;

    QPointer<KeyboardWindow> m_keyboard;
    QPointer<BrowserWindow> m_browser;
    QPointer<InstructionsWindow> m_instructions;
    QPointer<common::AboutWindow> m_about;
};

} // namespace veskara
