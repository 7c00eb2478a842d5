// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#pragma once

#include "common/browser/browser_view.h"
#include "common/widgets/dialogs.h"
#include "common/widgets/program_services.h"
#include "veskara/editing/editor_page.h"
#include "veskara/page/page_document.h"

#include <QMainWindow>

#include <memory>

class QBoxLayout;

namespace common {
class PageOperations;
class Shell;
} // namespace common

namespace veskara {

class ActionPanel;
class ClipboardPanel;
class EditingPanel;
class EditorMenus;
class EditorSettings;
class PageChoices;
class PagePanel;
class PreviewPane;

/// The polytonic editor's main window. It builds its parts (the preview, the page group, the
/// action buttons, the font and method choices, the editing box with the legend of the signs,
/// the clipboard conversions, the menus), places them and wires them to the page: loading it
/// makes sure the page exists, brings the page back into the editor as markup and shows it.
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
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildWindow();
    /// Wide (true): the font and method choices side by side, so that the boxes below the preview
    /// take little height; narrow: one above the other.
    void arrangeBoxes(bool wide);
    bool wideEnough() const;
    void wireParts();
    void followTheEyeWithTab();
    void keepPreviewPlace();
    void loadPage(const QString& appFolder);

    void convert();
    void readPageBack();
    /// Whether the caret is in the editor's last paragraph, where the preview follows the end.
    bool caretOnLastParagraph() const;
    void onClearClicked();
    void onMethodClicked(bool append);
    void onFontReleased(PageFont font);
    /// Puts the editor's text on the clipboard as polytonic letters, without the page around it.
    void copyAsUnicode();
    void copyAsBetaCode();
    void insertBetaCode();

    /// Takes the page's font, as reading the page finds it, without rewriting the page.
    void setFontChoice(PageFont font);
    /// Shows the message of a page write that failed.
    void report(const PageWrite& written);
    void tell(const QString& text, common::Icon icon);

    common::Dialogs& m_dialogs;
    common::Shell& m_shell;
    common::BrowserMaker m_makePreview;
    std::unique_ptr<EditorSettings> m_settings;

    PreviewPane* m_previewPane = nullptr;
    PagePanel* m_pagePanel = nullptr;
    ActionPanel* m_actions = nullptr;
    PageChoices* m_choices = nullptr;
    EditingPanel* m_editing = nullptr;
    ClipboardPanel* m_clipboard = nullptr;
    EditorMenus* m_menus = nullptr;
    QBoxLayout* m_choicesLayout = nullptr;
    /// The least width the boxes below the preview take in the wide arrangement.
    int m_wideBoxesWidth = 0;

    std::unique_ptr<common::PageOperations> m_pageOps;
    EditorPage m_page;
    PageFont m_font = PageFont::Athena;
    bool m_appendMode = false;
    QStringList m_paragraphs;
};

} // namespace veskara
