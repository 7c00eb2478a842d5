// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "veskara/windows/editor_window.h"

#include "common/browser/browser.h"
#include "common/core/app_folder.h"
#include "common/core/line_breaks.h"
#include "common/page/page_texts.h"
#include "common/widgets/page_operations.h"
#include "common/widgets/secondary_window.h"
#include "common/widgets/shell.h"
#include "common/widgets/text_box.h"
#include "common/widgets/window_setup.h"
#include "veskara/editing/beta_code_editing.h"
#include "veskara/engine/conversions.h"
#include "veskara/windows/browser_window.h"
#include "veskara/windows/instructions_window.h"
#include "veskara/windows/keyboard_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSettings>
#include <QSplitter>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using common::Named;

namespace veskara {
namespace {

const QString Caption = u"Veskara"_s;

/// The legend of the markup signs, cut into list items after each comma.
const QString SignLegend =
    u"[ για δασεία,] για ψιλή,/ για οξεία,\\ για βαρεία,../ για διαλυτικά οξεία,..\\ για "
    u"διαλυτικά βαρεία,- για περισπωμένη,_ για υπογεγραμμένη,* για άνω τελεία,<b> </b> για αρχή "
    u"και τέλος έντονα,<i> </i> για αρχή και τέλος πλάγια,<u> </u> για αρχή και τέλος "
    u"υπογράμμισης."_s;

/// A font for boxes that show polytonic letters.
QFont PolytonicFont(const QFont& base)
{
    QFont font = base;
    const QString family = common::PolytonicFallbackFamily();
    if (!family.isEmpty())
        font.setFamily(family);
    font.setPointSize(base.pointSize() + 2);
    return font;
}

/// The editor's own settings file in the program's folder, and its keys.
const QString SettingsFileName = u"veskara.ini"_s;
const QString SplitterSettingsKey = u"window/previewSplitter"_s;
/// The least height of the preview: a third of a window on a screen 600 pixels high.
constexpr int PreviewMinimumHeight = 180;

} // namespace

EditorWindow::EditorWindow(const common::ProgramServices& services, QWidget* parent)
    : QMainWindow(parent)
    , m_dialogs(services.dialogs)
    , m_shell(services.shell)
    , m_makePreview(services.makePreview ? services.makePreview : common::MakeBrowserView)
{
    setObjectName(u"editorWindow"_s);
    setWindowTitle(Caption);
    buildControls();
    buildMenu();
    common::ResizeToFitScreen(*this, QSize(1220, 900));
    common::GiveAltShortcuts(*this);
    loadPage(services.folder);
    keepSplitterPlace(services.folder);
    // The markup is what the user came to write, not the page path above it.
    m_editBox->setFocus();
}

EditorWindow::~EditorWindow() = default;

void EditorWindow::keepSplitterPlace(const QString& folder)
{
    // The border between the preview and the boxes stays where the user left it, from one start
    // to the next, in the program's settings beside its page.
    // The preview never gets less than a third of the window as it opens.
    m_previewGroup->setMinimumHeight(std::max(PreviewMinimumHeight, (height() + 2) / 3));
    auto settings = std::make_shared<QSettings>(common::JoinPath(folder, SettingsFileName),
                                                QSettings::IniFormat);
    const QByteArray state = settings->value(SplitterSettingsKey).toByteArray();
    if (state.isEmpty() || !m_previewSplitter->restoreState(state)) {
        // At first the boxes get the height they need and the preview all the rest, but never
        // less than a third of the window.
        QWidget* boxes = static_cast<QScrollArea*>(m_previewSplitter->widget(1))->widget();
        boxes->ensurePolished();
        const int all = height() - menuBar()->sizeHint().height();
        const int boxesHeight = std::min(boxes->sizeHint().height(), all - all / 3);
        m_previewSplitter->setSizes({all - boxesHeight, boxesHeight});
    }
    // splitter -> settings
    connect(m_previewSplitter, &QSplitter::splitterMoved, this, [this, settings] {
        settings->setValue(SplitterSettingsKey, m_previewSplitter->saveState());
        settings->sync();
    });
}

void EditorWindow::buildControls()
{
    auto* central = new QWidget(this);

    m_previewGroup = Named(new QGroupBox(u"Προεπισκόπηση"_s, central), u"previewGroup"_s);
    m_preview = m_makePreview(m_previewGroup);
    m_preview->widget()->setObjectName(u"preview"_s);
    auto* preview = new QVBoxLayout(m_previewGroup);
    preview->addWidget(m_preview->widget());

    m_pageGroup = Named(new QGroupBox(u"Σελίδα Επεξεργασίας"_s, central), u"pageGroup"_s);
    m_pagePathBox = Named(new QLineEdit(m_pageGroup), u"pagePathBox"_s);
    m_reloadButton = Named(new QPushButton(u"Ανανέωση"_s, m_pageGroup), u"reloadButton"_s);
    m_deleteButton = Named(new QPushButton(u"Σβήσιμο"_s, m_pageGroup), u"deleteButton"_s);
    m_openInBrowserButton =
        Named(new QPushButton(u"Iexplorer"_s, m_pageGroup), u"openInBrowserButton"_s);
    auto* page = new QGridLayout(m_pageGroup);
    page->addWidget(m_pagePathBox, 0, 0, 1, 3);
    page->addWidget(m_reloadButton, 1, 0);
    page->addWidget(m_deleteButton, 1, 1);
    page->addWidget(m_openInBrowserButton, 1, 2);

    m_actionGroup = Named(new QGroupBox(u"Ενέργεια"_s, central), u"actionGroup"_s);
    m_convertButton = Named(new QPushButton(u"Μετατροπή"_s, m_actionGroup), u"convertButton"_s);
    m_readBackButton = Named(new QPushButton(u"Επεξεργασία"_s, m_actionGroup), u"readBackButton"_s);
    m_clearButton = Named(new QPushButton(u"Καθαρισμός"_s, m_actionGroup), u"clearButton"_s);
    m_pasteButton = Named(new QPushButton(u"Επικόλληση"_s, m_actionGroup), u"pasteButton"_s);
    m_copyButton = Named(new QPushButton(u"Αντιγραφή"_s, m_actionGroup), u"copyButton"_s);
    m_copyUnicodeButton =
        Named(new QPushButton(u"Αντιγραφή Unicode"_s, m_actionGroup), u"copyUnicodeButton"_s);
    m_copyUnicodeButton->setToolTip(
        u"Αντιγράφει το κείμενο με πολυτονικά γράμματα Unicode, χωρίς τη σελίδα"_s);
    m_copyBetaCodeButton =
        Named(new QPushButton(u"Αντιγραφή Beta Code"_s, m_actionGroup), u"copyBetaCodeButton"_s);
    m_copyBetaCodeButton->setToolTip(
        u"Αντιγράφει το κείμενο σε Beta Code, με λατινικούς χαρακτήρες"_s);
    auto* actions = new QGridLayout(m_actionGroup);
    actions->addWidget(m_convertButton, 0, 0);
    actions->addWidget(m_readBackButton, 0, 1);
    actions->addWidget(m_clearButton, 0, 2);
    actions->addWidget(m_pasteButton, 1, 0);
    actions->addWidget(m_copyButton, 1, 1);
    actions->addWidget(m_copyUnicodeButton, 1, 2);
    actions->addWidget(m_copyBetaCodeButton, 2, 2);

    m_fontGroup = Named(new QGroupBox(u"Γραμματοσειρά ISO"_s, central), u"fontGroup"_s);
    m_fontOptions[0] = Named(new QRadioButton(u"Athena"_s, m_fontGroup), u"fontOption0"_s);
    m_fontOptions[1] =
        Named(new QRadioButton(u"Palatino Linotype"_s, m_fontGroup), u"fontOption1"_s);
    m_fontOptions[0]->setChecked(true);
    auto* fonts = new QVBoxLayout(m_fontGroup);
    fonts->addWidget(m_fontOptions[0]);
    fonts->addWidget(m_fontOptions[1]);

    m_methodGroup = Named(new QGroupBox(u"Μέθοδος"_s, central), u"methodGroup"_s);
    m_methodOptions[0] = Named(new QRadioButton(u"Νέα"_s, m_methodGroup), u"newPageOption"_s);
    m_methodOptions[1] = Named(new QRadioButton(u"Προσάρτηση"_s, m_methodGroup), u"appendOption"_s);
    m_methodOptions[0]->setChecked(true);
    auto* method = new QVBoxLayout(m_methodGroup);
    method->addWidget(m_methodOptions[0]);
    method->addWidget(m_methodOptions[1]);

    m_editingGroup = Named(new QGroupBox(u"Επεξεργασία"_s, central), u"editingGroup"_s);
    m_editBox = Named(new QPlainTextEdit(m_editingGroup), u"editBox"_s);
    QFont editorFont = m_editBox->font();
    editorFont.setPointSize(editorFont.pointSize() + 2);
    m_editBox->setFont(editorFont);
    m_paragraphCounter = Named(new QLabel(common::ParagraphCounterCaption(0), m_editingGroup),
                               u"paragraphCounter"_s);
    m_writingOrderLabel =
        Named(new QLabel(u"Σειρά Γραφής: Πνεύμα, Τόνος, Υπογεγραμμένη, Φωνήεν"_s, m_editingGroup),
              u"writingOrderLabel"_s);
    // Wrapped when the window is narrow, so that it fits a screen 800 pixels wide.
    m_writingOrderLabel->setWordWrap(true);
    m_writingOrderLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto* labels = new QHBoxLayout;
    labels->addWidget(m_paragraphCounter);
    labels->addStretch();
    labels->addWidget(m_writingOrderLabel, 1);
    auto* editor = new QVBoxLayout(m_editingGroup);
    editor->addWidget(m_editBox, 1);
    editor->addLayout(labels);

    m_signLegendGroup =
        Named(new QGroupBox(u"Συνδυασμοί Χαρακτήρων"_s, central), u"signLegendGroup"_s);
    m_signList = Named(new QListWidget(m_signLegendGroup), u"signList"_s);
    auto* legend = new QVBoxLayout(m_signLegendGroup);
    legend->addWidget(m_signList);

    m_clipboardGroup = Named(new QGroupBox(u"Μονοτονικό"_s, central), u"clipboardGroup"_s);
    m_clipboardBox = Named(new QPlainTextEdit(m_clipboardGroup), u"clipboardBox"_s);
    m_clipboardBox->setFont(PolytonicFont(m_clipboardBox->font()));
    // The clipboard's text passes through this box; Tab goes on to its buttons. The editing box
    // keeps its tabs: the markup may need them.
    m_clipboardBox->setTabChangesFocus(true);
    m_monotonicButton =
        Named(new QPushButton(u"Μονοτονικό"_s, m_clipboardGroup), u"monotonicButton"_s);
    m_translateButton =
        Named(new QPushButton(u"Μετάφραση"_s, m_clipboardGroup), u"translateButton"_s);
    m_copyResultButton =
        Named(new QPushButton(u"Αντιγραφή"_s, m_clipboardGroup), u"copyResultButton"_s);
    m_fromBetaCodeButton =
        Named(new QPushButton(u"Από Beta Code"_s, m_clipboardGroup), u"fromBetaCodeButton"_s);
    m_fromBetaCodeButton->setToolTip(
        u"Φέρνει το κείμενο Beta Code της μνήμης στα γραφόμενα, με τη σήμανση Veskara"_s);
    m_orthographicBox =
        Named(new QCheckBox(u"Ορθογραφικό"_s, m_clipboardGroup), u"orthographicBox"_s);
    m_orthographicBox->setToolTip(
        u"Μονοτονικό με τους κανόνες του μονοτονικού: χωρίς τόνο τα μονοσύλλαβα"_s);
    auto* clipboardButtons = new QGridLayout;
    clipboardButtons->addWidget(m_monotonicButton, 0, 0);
    clipboardButtons->addWidget(m_orthographicBox, 0, 1);
    clipboardButtons->addWidget(m_translateButton, 1, 0);
    clipboardButtons->addWidget(m_copyResultButton, 1, 1);
    clipboardButtons->addWidget(m_fromBetaCodeButton, 2, 0);
    auto* clipboard = new QVBoxLayout(m_clipboardGroup);
    clipboard->addWidget(m_clipboardBox, 1);
    clipboard->addLayout(clipboardButtons);

    // The preview above, the page and action groups between, the editing below.
    // The font and method choices one above the other, so that the window fits a screen 800
    // pixels wide.
    auto* choices = new QVBoxLayout;
    choices->addWidget(m_fontGroup);
    choices->addWidget(m_methodGroup);
    auto* middle = new QHBoxLayout;
    middle->addWidget(m_pageGroup, 3);
    middle->addWidget(m_actionGroup, 3);
    middle->addLayout(choices, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(m_editingGroup, 5);
    bottom->addWidget(m_signLegendGroup, 3);
    bottom->addWidget(m_clipboardGroup, 3);
    // The user moves the border between the preview and the boxes below it.
    // Where the screen is too low for all the boxes and a third of it for the preview, the boxes
    // scroll.
    auto* boxesArea = Named(new QScrollArea(central), u"boxesArea"_s);
    boxesArea->setFrameShape(QFrame::NoFrame);
    boxesArea->setWidgetResizable(true);
    boxesArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* boxes = new QWidget(boxesArea);
    auto* boxesLayout = new QVBoxLayout(boxes);
    boxesLayout->setContentsMargins(0, 0, 0, 0);
    boxesLayout->addLayout(middle);
    boxesLayout->addLayout(bottom, 1);
    boxesArea->setWidget(boxes);
    boxesArea->setMinimumWidth(boxes->minimumSizeHint().width());
    m_previewSplitter = Named(new QSplitter(Qt::Vertical, central), u"previewSplitter"_s);
    m_previewSplitter->addWidget(m_previewGroup);
    m_previewSplitter->addWidget(boxesArea);
    m_previewSplitter->setChildrenCollapsible(false);
    // A taller or lower window changes the preview's height; the boxes keep theirs.
    m_previewSplitter->setStretchFactor(0, 1);
    m_previewSplitter->setStretchFactor(1, 0);
    // On a low screen the preview still gets a third of the height.
    m_previewGroup->setMinimumHeight(PreviewMinimumHeight);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(m_previewSplitter);
    setCentralWidget(central);

    // editing box and font options -> key and mouse releases
    m_typedKeys =
        new common::TypedKeyFilter(*m_editBox, [this](int key) { onEditBoxKeyReleased(key); });
    for (QRadioButton* option : m_fontOptions)
        option->installEventFilter(this);
    // buttons -> handlers
    connect(m_convertButton, &QPushButton::clicked, this, &EditorWindow::convert);
    connect(m_readBackButton, &QPushButton::clicked, this, &EditorWindow::readPageBack);
    connect(m_clearButton, &QPushButton::clicked, this, &EditorWindow::onClearClicked);
    connect(m_deleteButton, &QPushButton::clicked, this, [this] { m_pageOps->pageRelease(); });
    connect(m_openInBrowserButton, &QPushButton::clicked, this,
            [this] { m_pageOps->openPageInBrowser(); });
    connect(m_monotonicButton, &QPushButton::clicked, this, [this] { convertClipboard(false); });
    connect(m_translateButton, &QPushButton::clicked, this, [this] { convertClipboard(true); });
    connect(m_copyResultButton, &QPushButton::clicked, this, &EditorWindow::copyClipboardBox);
    connect(m_reloadButton, &QPushButton::clicked, this, [this] { m_pageOps->reload(); });
    connect(m_pasteButton, &QPushButton::clicked, this, [this] { m_pageOps->paste(); });
    connect(m_copyButton, &QPushButton::clicked, this, [this] { m_pageOps->copy(); });
    connect(m_copyUnicodeButton, &QPushButton::clicked, this, &EditorWindow::copyAsUnicode);
    connect(m_copyBetaCodeButton, &QPushButton::clicked, this, &EditorWindow::copyAsBetaCode);
    connect(m_fromBetaCodeButton, &QPushButton::clicked, this, &EditorWindow::insertBetaCode);
    for (int i = 0; i < 2; ++i) {
        connect(m_methodOptions[i], &QRadioButton::clicked, this,
                [this, i] { onMethodClicked(i); });
    }
}

void EditorWindow::buildMenu()
{
    QAction* keyboard = menuBar()->addAction(u"Εικονικό Πληκτρολόγιο"_s);
    keyboard->setObjectName(u"keyboardAction"_s);
    QAction* browser = menuBar()->addAction(u"Πλοήγηση Διαδικτύου"_s);
    browser->setObjectName(u"browserAction"_s);
    QMenu* help = menuBar()->addMenu(u"?"_s);
    help->setObjectName(u"helpMenu"_s);
    QAction* instructions = help->addAction(u"Πληροφορίες"_s);
    instructions->setObjectName(u"instructionsAction"_s);
    QAction* about = help->addAction(u"Προγραμματισμός"_s);
    about->setObjectName(u"aboutAction"_s);

    // menu -> secondary windows
    connect(keyboard, &QAction::triggered, this, &EditorWindow::showKeyboardWindow);
    connect(browser, &QAction::triggered, this, &EditorWindow::showBrowserWindow);
    connect(instructions, &QAction::triggered, this, &EditorWindow::showInstructionsWindow);
    connect(about, &QAction::triggered, this, &EditorWindow::showAboutWindow);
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
    controls.preview = m_preview.get();
    controls.pagePathBox = m_pagePathBox;
    controls.paragraphCounter = m_paragraphCounter;
    controls.editBox = m_editBox;
    m_pageOps =
        std::make_unique<common::PageOperations>(std::move(program), controls, m_dialogs, m_shell);

    m_pageOps->openPageAtLoad(appFolder);
    m_appendMode = false;
    fillSignList();
    readPageBack();
    QGuiApplication::clipboard()->clear();
}

void EditorWindow::fillSignList()
{
    m_signList->clear();
    QStringView rest = SignLegend;
    while (!rest.isEmpty()) {
        const qsizetype comma = rest.indexOf(u',');
        const qsizetype length = comma < 0 ? rest.size() : comma + 1;
        m_signList->addItem(rest.left(length).toString());
        rest = rest.mid(length);
    }
}

void EditorWindow::convert()
{
    const QString& path = m_page.path();
    const QString text = common::BoxToEngine(common::BoxText(*m_editBox));
    if (text.isEmpty()) {
        const common::Answer answer = m_dialogs.message(
            EmptyTextQuestion(path), Caption, common::Buttons::OkCancel, common::Icon::None);
        // A release of the key that answered is not typing: it would show the message again.
        m_typedKeys->setPressedElsewhere();
        if (answer != common::Answer::Ok)
            return;
        m_paragraphs = QStringList {QString()};
        report(m_page.writeNew(m_paragraphs, m_font));
        m_preview->refresh();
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
    m_preview->refresh();
}

void EditorWindow::readPageBack()
{
    const PageParagraphs read = ReadPageParagraphs(m_page.path());
    if (!read.message.isEmpty())
        tell(read.message, common::Icon::None);
    m_paragraphCounter->setText(common::ParagraphCounterCaption(read.paragraphs.size()));
    m_page.endBlock();
    if (read.paragraphs.isEmpty())
        return;
    m_paragraphs = read.paragraphs;
    m_editBox->setPlainText(MarkupForBox(m_paragraphs));
    m_page.holdWholePage(m_font);
    m_preview->navigate(m_page.path());
}

void EditorWindow::copyClipboardBox()
{
    m_clipboardBox->selectAll();
    QGuiApplication::clipboard()->clear();
    m_clipboardBox->copy();
}

void EditorWindow::copyAsUnicode()
{
    QGuiApplication::clipboard()->setText(
        EditorTextAsUnicode(common::BoxToEngine(common::BoxText(*m_editBox))));
}

void EditorWindow::copyAsBetaCode()
{
    const BetaCodeText betaCode =
        EditorTextAsBetaCode(common::BoxToEngine(common::BoxText(*m_editBox)));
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
    m_editBox->insertPlainText(common::EngineToBox(markup.text));
    m_editBox->setFocus();
    convert();
    if (markup.unconverted > 0)
        tell(UnreadBetaCodeMessage(markup.unconverted), common::Icon::Information);
}

void EditorWindow::convertClipboard(bool translate)
{
    if (QGuiApplication::clipboard()->text().isEmpty()) {
        tell(EmptyClipboardMessage(), common::Icon::Information);
        return;
    }
    m_clipboardBox->clear();
    m_clipboardBox->paste();
    const QString text = common::BoxToEngine(common::BoxText(*m_clipboardBox));
    if (translate && text.isEmpty()) {
        tell(NothingToTranslateMessage(), common::Icon::Information);
        return;
    }
    m_clipboardBox->setEnabled(false);
    const QString result = translate
        ? TranslateToMarkup(text)
        : ToMonotonic(text, MonotonicOptions {m_orthographicBox->isChecked()});
    m_clipboardBox->setPlainText(common::EngineToBox(result));
    m_clipboardBox->setEnabled(true);
}

void EditorWindow::onEditBoxKeyReleased(int key)
{
    if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter)
        convert();
}

void EditorWindow::onMethodClicked(int index)
{
    const bool append = index == 1;
    if (append == m_appendMode)
        return;
    // The editor's text stays on the page as it is: converting it again, in either method,
    // replaces it there.
    m_appendMode = append;
}

void EditorWindow::onFontOptionReleased(int index)
{
    m_font = PageFont(index);
    m_fontOptions[index]->setChecked(true);
    report(SwitchPageFont(m_page.path(), m_font));
    m_page.switchFont(m_font);
    m_preview->navigate(m_page.path());
}

void EditorWindow::onClearClicked()
{
    m_pageOps->clear();
    m_page.endBlock();
}

void EditorWindow::showKeyboardWindow()
{
    common::ShowSecondaryWindow(m_keyboard, [this] { return new KeyboardWindow(this); });
    connect(m_keyboard, &KeyboardWindow::markupChosen, m_editBox, &QPlainTextEdit::insertPlainText,
            Qt::UniqueConnection);
}

void EditorWindow::showBrowserWindow()
{
    common::ShowSecondaryWindow(m_browser, [this] {
        return new BrowserWindow(m_dialogs, m_makePreview, pagePath(), this);
    });
}

void EditorWindow::showInstructionsWindow()
{
    common::ShowSecondaryWindow(m_instructions, [this] { return new InstructionsWindow(this); });
}

void EditorWindow::showAboutWindow()
{
    common::AboutWindow::openOrRaise(m_about, m_shell, common::AboutPictureFolders(), this);
}

bool EditorWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        // The release comes to the option that took the press, also when the mouse has been
        // moved off it: only a release over the option counts.
        const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
        for (int i = 0; i < 2; ++i) {
            if (watched == m_fontOptions[i] && m_fontOptions[i]->rect().contains(at))
                onFontOptionReleased(i);
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void EditorWindow::setFontChoice(PageFont font)
{
    m_font = font;
    m_fontOptions[int(font)]->setChecked(true);
}

void EditorWindow::report(const PageWrite& written)
{
    if (!written.ok)
        tell(written.message, common::Icon::None);
}

void EditorWindow::tell(const QString& text, common::Icon icon)
{
    m_dialogs.message(text, Caption, common::Buttons::Ok, icon);
    m_typedKeys->setPressedElsewhere();
}

} // namespace veskara
