// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "veskara/windows/editor_window.h"

#include "common/core/app_folder.h"
#include "common/core/line_breaks.h"
#include "common/widgets/page_operations.h"
#include "common/widgets/window_setup.h"
#include "veskara/editing/beta_code_editing.h"
#include "veskara/editing/editor_settings.h"
#include "veskara/windows/action_panel.h"
#include "veskara/windows/clipboard_panel.h"
#include "veskara/windows/editing_panel.h"
#include "veskara/windows/editor_menus.h"
#include "veskara/windows/page_choices.h"
#include "veskara/windows/page_panel.h"
#include "veskara/windows/preview_pane.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace veskara {
namespace {

const QString Caption = u"Veskara"_s;

} // namespace

EditorWindow::EditorWindow(const common::ProgramServices& services, QWidget* parent)
    : QMainWindow(parent)
    , m_dialogs(services.dialogs)
    , m_shell(services.shell)
    , m_makePreview(services.makePreview ? services.makePreview : common::MakeBrowserView)
    , m_settings(std::make_unique<EditorSettings>(services.folder))
{
    setObjectName(u"editorWindow"_s);
    setWindowTitle(Caption);
    buildWindow();
    wireParts();
    m_menus =
        new EditorMenus(*this, m_dialogs, m_shell, m_makePreview, [this] { return pagePath(); });
    connect(m_menus, &EditorMenus::markupChosen, m_editing->editBox(),
            &QPlainTextEdit::insertPlainText);
    menuBar()->setAccessibleName(u"Γραμμή μενού"_s);
    followTheEyeWithTab();
    common::ResizeToFitScreen(*this, QSize(1220, 900));
    arrangeBoxes(wideEnough());
    common::GiveAltShortcuts(*this);
    loadPage(services.folder);
    keepPreviewPlace();
    // The markup is what the user came to write, not the page path above it.
    m_editing->editBox()->setFocus();
}

EditorWindow::~EditorWindow() = default;

void EditorWindow::buildWindow()
{
    auto* central = new QWidget(this);
    m_previewPane = new PreviewPane(m_makePreview, central);
    m_pagePanel = new PagePanel(central);
    m_actions = new ActionPanel(central);
    m_choices = new PageChoices(central);
    m_editing = new EditingPanel(central);
    m_clipboard = new ClipboardPanel(central);

    // The preview above, the page and action groups between, the editing below.
    // The font and method choices side by side where the window is wide enough, one above the
    // other where it is narrow, so that the window fits a screen 800 pixels wide.
    m_choicesLayout = new QVBoxLayout;
    m_choicesLayout->addWidget(m_choices->fontGroup());
    m_choicesLayout->addWidget(m_choices->methodGroup());
    auto* middle = new QHBoxLayout;
    middle->addWidget(m_pagePanel->group(), 3);
    middle->addWidget(m_actions->group(), 3);
    middle->addLayout(m_choicesLayout, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(m_editing->editingGroup(), 5);
    bottom->addWidget(m_editing->signLegendGroup(), 3);
    bottom->addWidget(m_clipboard->group(), 3);
    auto* boxes = new QVBoxLayout;
    boxes->addLayout(middle);
    boxes->addLayout(bottom, 1);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(m_previewPane->splitAbove(boxes));
    setCentralWidget(central);

    // The boxes take the narrow arrangement's width as their least: measure the wide one's.
    QWidget* boxesWidget = boxes->parentWidget();
    arrangeBoxes(true);
    m_wideBoxesWidth = boxesWidget->minimumSizeHint().width();
    arrangeBoxes(false);
}

void EditorWindow::arrangeBoxes(bool wide)
{
    const QBoxLayout::Direction direction =
        wide ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom;
    if (m_choicesLayout->direction() == direction)
        return;
    m_choicesLayout->setDirection(direction);
    m_choicesLayout->activate();
}

bool EditorWindow::wideEnough() const
{
    // The layout's margins are all that lies between the window's sides and the boxes.
    const QMargins margins = centralWidget()->layout()->contentsMargins();
    return width() - margins.left() - margins.right() >= m_wideBoxesWidth;
}

void EditorWindow::resizeEvent(QResizeEvent* event)
{
    arrangeBoxes(wideEnough());
    QMainWindow::resizeEvent(event);
}

void EditorWindow::followTheEyeWithTab()
{
    // Row by row as the window shows them, each group's controls left to right, top to bottom.
    QStringList order {u"pagePathBox"_s,         u"reloadButton"_s,      u"deleteButton"_s,
                       u"openInBrowserButton"_s, u"convertButton"_s,     u"readBackButton"_s,
                       u"clearButton"_s,         u"pasteButton"_s,       u"copyButton"_s,
                       u"copyUnicodeButton"_s,   u"copyBetaCodeButton"_s};
    for (std::size_t font = 0; font < PageFonts().size(); ++font)
        order.append(u"fontOption"_s + QString::number(font));
    order << u"newPageOption"_s << u"appendOption"_s << u"editBox"_s << u"signList"_s
          << u"clipboardBox"_s << u"monotonicButton"_s << u"orthographicBox"_s
          << u"translateButton"_s << u"copyResultButton"_s << u"fromBetaCodeButton"_s;
    QWidget* previous = nullptr;
    for (const QString& name : order) {
        auto* widget = findChild<QWidget*>(name);
        if (!widget)
            continue;
        if (previous)
            setTabOrder(previous, widget);
        previous = widget;
    }
}

void EditorWindow::wireParts()
{
    // editing box -> conversion
    connect(m_editing, &EditingPanel::conversionKeyTyped, this, &EditorWindow::convert);
    // page group -> page operations
    connect(m_pagePanel, &PagePanel::reloadClicked, this, [this] { m_pageOps->reload(); });
    connect(m_pagePanel, &PagePanel::deleteClicked, this, [this] { m_pageOps->pageRelease(); });
    connect(m_pagePanel, &PagePanel::openInBrowserClicked, this,
            [this] { m_pageOps->openPageInBrowser(); });
    // action buttons -> page and clipboard
    connect(m_actions, &ActionPanel::convertClicked, this, &EditorWindow::convert);
    connect(m_actions, &ActionPanel::readBackClicked, this, &EditorWindow::readPageBack);
    connect(m_actions, &ActionPanel::clearClicked, this, &EditorWindow::onClearClicked);
    connect(m_actions, &ActionPanel::pasteClicked, this, [this] { m_pageOps->paste(); });
    connect(m_actions, &ActionPanel::copyClicked, this, [this] { m_pageOps->copy(); });
    connect(m_actions, &ActionPanel::copyUnicodeClicked, this, &EditorWindow::copyAsUnicode);
    connect(m_actions, &ActionPanel::copyBetaCodeClicked, this, &EditorWindow::copyAsBetaCode);
    // choices -> page font and method
    connect(m_choices, &PageChoices::fontReleased, this, &EditorWindow::onFontReleased);
    connect(m_choices, &PageChoices::methodClicked, this, &EditorWindow::onMethodClicked);
    // clipboard group -> editor and messages
    connect(m_clipboard, &ClipboardPanel::fromBetaCodeClicked, this, &EditorWindow::insertBetaCode);
    connect(m_clipboard, &ClipboardPanel::messageRequested, this, &EditorWindow::tell);
}

void EditorWindow::keepPreviewPlace()
{
    // The border between the preview and the boxes stays where the user left it, from one start
    // to the next, in the program's settings beside its page.
    m_previewPane->restorePlace(m_settings->previewSplitter(), height(),
                                menuBar()->sizeHint().height());
    // preview's border -> settings
    connect(m_previewPane, &PreviewPane::placeMoved, this,
            [this](const QByteArray& state) { m_settings->setPreviewSplitter(state); });
    // "Ορθογραφικό" stays as the user left it, too.
    QCheckBox* orthographic = m_clipboard->orthographicBox();
    orthographic->setChecked(m_settings->orthographicMonotonic());
    // orthographic box -> settings
    connect(orthographic, &QCheckBox::toggled, this,
            [this](bool checked) { m_settings->setOrthographicMonotonic(checked); });
}

void EditorWindow::loadPage(const QString& appFolder)
{
    m_page = EditorPage(common::JoinPath(appFolder, QString::fromUtf16(PageFileName)));

    common::PageProgram program;
    program.kind = common::PageProgram::Kind::Editor;
    program.pageFileName = QString::fromUtf16(PageFileName);
    program.caption = Caption;
    program.pageMissing = [this](const QString& path) {
        const PageFontCheck check = ReadPageFont(path);
        if (check.font)
            setFontChoice(*check.font);
        // A page that is gone (deleted by "Σβήσιμο") takes no more of an editing's block.
        if (check.missing)
            m_page.endBlock();
        return check.missing;
    };
    program.writeNewPage = [this](const QString&) {
        m_paragraphs = LoadSamplePassage();
        report(m_page.writeNew(m_paragraphs, m_font));
    };
    program.writeEmptiedPage = [this](const QString&) {
        m_paragraphs = QStringList {QString()};
        report(m_page.writeNew(m_paragraphs, m_font));
    };
    common::PageControls controls;
    controls.preview = &m_previewPane->preview();
    controls.pagePathBox = m_pagePanel->pathBox();
    controls.paragraphCounter = m_editing->paragraphCounter();
    controls.editBox = m_editing->editBox();
    m_pageOps =
        std::make_unique<common::PageOperations>(std::move(program), controls, m_dialogs, m_shell);

    m_pageOps->openPageAtLoad(appFolder);
    m_appendMode = false;
    readPageBack();
    // What the user copied before starting the editor stays on the clipboard: it is what
    // "Μονοτονικό" and "Μετάφραση" are pressed for.
}

void EditorWindow::convert()
{
    if (!m_pageOps->mayWritePage())
        return;
    const QString& path = m_page.path();
    const QString text = m_editing->text();
    if (text.isEmpty()) {
        const common::Answer answer = m_dialogs.message(
            EmptyTextQuestion(path), Caption, common::Buttons::OkCancel, common::Icon::None);
        // A release of the key that answered is not typing: it would show the message again.
        m_editing->keyPressedElsewhere();
        if (answer != common::Answer::Ok)
            return;
        m_paragraphs = QStringList {QString()};
        report(m_page.writeNew(m_paragraphs, m_font));
        m_previewPane->preview().refresh();
        return;
    }

    m_paragraphs = ConvertEditorText(text);
    if (!m_appendMode) {
        report(m_page.writeNew(m_paragraphs, m_font));
    } else {
        // The appended paragraphs take the font the page itself uses.
        const PageFontCheck check = ReadPageFont(path);
        if (check.font)
            setFontChoice(*check.font);
        if (check.missing) {
            tell(MissingPageWarning(path), common::Icon::Exclamation);
            report(m_page.writeNew(m_paragraphs, m_font));
        } else {
            report(m_page.appendBlock(m_paragraphs, m_font));
        }
    }
    // Writing on at the end, the user sees what is written there, below the view until now.
    if (caretOnLastParagraph())
        m_previewPane->preview().refreshAtEnd();
    else
        m_previewPane->preview().refresh();
}

bool EditorWindow::caretOnLastParagraph() const
{
    const QPlainTextEdit* editBox = m_editing->editBox();
    return editBox->textCursor().blockNumber() >= editBox->document()->blockCount() - 1;
}

void EditorWindow::readPageBack()
{
    const PageParagraphs read = ReadPageParagraphs(m_page.path());
    if (!read.message.isEmpty())
        tell(read.message, common::Icon::None);
    m_editing->showParagraphCount(read.paragraphs.size());
    m_page.endBlock();
    if (read.paragraphs.isEmpty())
        return;
    m_paragraphs = read.paragraphs;
    m_editing->editBox()->setPlainText(MarkupForBox(m_paragraphs));
    m_page.holdWholePage(m_font);
    m_previewPane->preview().navigate(m_page.path());
}

void EditorWindow::copyAsUnicode()
{
    QGuiApplication::clipboard()->setText(EditorTextAsUnicode(m_editing->text()));
}

void EditorWindow::copyAsBetaCode()
{
    const BetaCodeText betaCode = EditorTextAsBetaCode(m_editing->text());
    QGuiApplication::clipboard()->setText(betaCode.text);
    if (betaCode.unconverted > 0)
        tell(UnwrittenBetaCodeMessage(betaCode.unconverted), common::Icon::Information);
}

void EditorWindow::insertBetaCode()
{
    const QString clipboard = QGuiApplication::clipboard()->text();
    if (clipboard.isEmpty()) {
        tell(EmptyBetaCodeClipboardMessage(), common::Icon::Information);
        return;
    }
    // Into the editor at the caret, as "Επικόλληση" puts text there, so that nothing typed is
    // lost; then converted as a Space would, so that the preview shows it at once.
    const BetaCodeText markup = BetaCodeToMarkup(clipboard);
    QPlainTextEdit* editBox = m_editing->editBox();
    editBox->insertPlainText(common::EngineToBox(markup.text));
    editBox->setFocus();
    convert();
    if (markup.unconverted > 0)
        tell(UnreadBetaCodeMessage(markup.unconverted), common::Icon::Information);
}

void EditorWindow::onMethodClicked(bool append)
{
    if (append == m_appendMode)
        return;
    // The editor's text stays on the page as it is: converting it again, in either method,
    // replaces it there.
    m_appendMode = append;
}

void EditorWindow::onFontReleased(PageFont font)
{
    setFontChoice(font);
    if (!m_pageOps->mayWritePage())
        return;
    report(SwitchPageFont(m_page.path(), m_font));
    m_page.switchFont(m_font);
    m_previewPane->preview().navigate(m_page.path());
}

void EditorWindow::onClearClicked()
{
    m_pageOps->clear();
    m_page.endBlock();
}

void EditorWindow::setFontChoice(PageFont font)
{
    m_font = font;
    m_choices->showFont(font);
}

void EditorWindow::report(const PageWrite& written)
{
    if (!written.ok)
        tell(written.message, common::Icon::None);
}

void EditorWindow::tell(const QString& text, common::Icon icon)
{
    m_dialogs.message(text, Caption, common::Buttons::Ok, icon);
    m_editing->keyPressedElsewhere();
}

} // namespace veskara
