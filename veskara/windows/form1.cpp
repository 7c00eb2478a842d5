// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "veskara/windows/form1.h"

#include "common/browser/browser.h"
#include "common/core/app_folder.h"
#include "common/core/line_breaks.h"
#include "common/page/page_operations.h"
#include "common/page/page_texts.h"
#include "common/widgets/shell.h"
#include "common/widgets/text_box.h"
#include "veskara/engine/conversions.h"
#include "veskara/windows/form2.h"
#include "veskara/windows/form31.h"
#include "veskara/windows/form4.h"

#include <QApplication>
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
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace veskara {
namespace {

const QString Caption = u"Veskara"_s;

/// The legend of the markup signs, cut into list items after each comma.
const QString SignLegend =
    u"[ για δασεία,] για ψιλή,/ για οξεία,\\ για βαρεία,../ για διαλυτικά οξεία,..\\ για "
    u"διαλυτικά βαρεία,- για περισπωμένη,_ για υπογεγραμμένη,* για άνω τελεία,<b> </b> για αρχή "
    u"και τέλος έντονα,<i> </i> για αρχή και τέλος πλάγια,<u> </u> για αρχή και τέλος "
    u"υπογράμμισης."_s;

// Makes a captioned group box with an object name, so that findChild can reach each group as Named
// lets it reach each control.
QGroupBox* Frame(const QString& caption, const char* name, QWidget* parent)
{
    auto* frame = new QGroupBox(caption, parent);
    frame->setObjectName(QString::fromLatin1(name));
    return frame;
}

// Sets the object name and hands the same pointer back, so a control is made, named and stored in
// one expression; Named(new QLineEdit(Frame1), u"Text1"_s) returns that line edit, named Text1.
template<typename Control>
Control* Named(Control* control, const QString& name)
{
    control->setObjectName(name);
    return control;
}

/// A font for boxes that show polytonic letters.
QFont PolytonicFont(const QFont& base)
{
    QFont font = base;
    const QString family = common::PolytonicFallbackFamily();
    // When no fallback family is found, the base family stays and only the size changes; a 9-point
    // base font gives an 11-point result.
    if (!family.isEmpty())
        font.setFamily(family);
    font.setPointSize(base.pointSize() + 2);
    return font;
}

} // namespace

// Builds the controls and the menu before Form_Load, because Form_Load hands the page operations
// the browser, the page line edit, the paragraph counter and the editor box, and these must
// already exist.
Form1::Form1(Setup setup, QWidget* parent)
    : QMainWindow(parent)
    , m_dialogs(setup.dialogs)
    , m_shell(setup.shell)
    , m_makeBrowser(setup.makeBrowser ? std::move(setup.makeBrowser) : MakeBrowserControl)
{
    setObjectName(u"Form1"_s);
    setWindowTitle(Caption);
    buildControls();
    buildMenu();
    resize(1220, 900);
    Form_Load(setup.appFolder);
}

Form1::~Form1() = default;

// Each group box gets its controls and its own layout, then the groups are stacked in three rows
// and the signals are connected; the array members such as Command1, Option1 and Command5 are
// filled by index, and their handlers receive that index.
void Form1::buildControls()
{
    auto* central = new QWidget(this);

    Frame6 = Frame(u"Προεπισκόπηση"_s, "Frame6", central);
    // The injected maker makes the preview browser with the preview group as its parent; the
    // browser's widget, not the browser object, goes into the layout.
    WebBrowser1 = m_makeBrowser(Frame6);
    WebBrowser1->widget()->setObjectName(u"WebBrowser1"_s);
    auto* preview = new QVBoxLayout(Frame6);
    preview->addWidget(WebBrowser1->widget());

    Frame1 = Frame(u"Σελίδα Επεξεργασίας"_s, "Frame1", central);
    Text1 = Named(new QLineEdit(Frame1), u"Text1"_s);
    Command6 = Named(new QPushButton(u"Ανανέωση"_s, Frame1), u"Command6"_s);
    Command1[1] = Named(new QPushButton(u"Σβήσιμο"_s, Frame1), u"Command1_1"_s);
    Command1[0] = Named(new QPushButton(u"Iexplorer"_s, Frame1), u"Command1_0"_s);
    auto* page = new QGridLayout(Frame1);
    page->addWidget(Text1, 0, 0, 1, 3);
    page->addWidget(Command6, 1, 0);
    page->addWidget(Command1[1], 1, 1);
    page->addWidget(Command1[0], 1, 2);

    Frame5 = Frame(u"Ενέργεια"_s, "Frame5", central);
    Command2 = Named(new QPushButton(u"Μετατροπή"_s, Frame5), u"Command2"_s);
    Command3 = Named(new QPushButton(u"Επεξεργασία"_s, Frame5), u"Command3"_s);
    Command4 = Named(new QPushButton(u"Καθαρισμός"_s, Frame5), u"Command4"_s);
    Command7 = Named(new QPushButton(u"Επικόλληση"_s, Frame5), u"Command7"_s);
    Command8 = Named(new QPushButton(u"Αντιγραφή"_s, Frame5), u"Command8"_s);
    auto* actions = new QGridLayout(Frame5);
    actions->addWidget(Command2, 0, 0);
    actions->addWidget(Command3, 0, 1);
    actions->addWidget(Command4, 0, 2);
    actions->addWidget(Command7, 1, 0);
    actions->addWidget(Command8, 1, 1);

    Frame4 = Frame(u"Γραμματοσειρά ISO"_s, "Frame4", central);
    Option2[0] = Named(new QRadioButton(u"Athena"_s, Frame4), u"Option2_0"_s);
    Option2[1] = Named(new QRadioButton(u"Palatino Linotype"_s, Frame4), u"Option2_1"_s);
    // The checked option matches m_font's starting value, PageFont::Athena, until reading the page
    // chooses otherwise.
    Option2[0]->setChecked(true);
    auto* fonts = new QVBoxLayout(Frame4);
    fonts->addWidget(Option2[0]);
    fonts->addWidget(Option2[1]);

    Frame2 = Frame(u"Μέθοδος"_s, "Frame2", central);
    Option1[0] = Named(new QRadioButton(u"Νέα"_s, Frame2), u"Option1_0"_s);
    Option1[1] = Named(new QRadioButton(u"Προσάρτηση"_s, Frame2), u"Option1_1"_s);
    // The checked option matches m_appendMode's starting value, false, which is the new-page
    // method.
    Option1[0]->setChecked(true);
    auto* method = new QVBoxLayout(Frame2);
    method->addWidget(Option1[0]);
    method->addWidget(Option1[1]);

    Frame7 = Frame(u"Επεξεργασία"_s, "Frame7", central);
    TextBox2 = Named(new QPlainTextEdit(Frame7), u"TextBox2"_s);
    QFont editorFont = TextBox2->font();
    editorFont.setPointSize(editorFont.pointSize() + 2);
    TextBox2->setFont(editorFont);
    // The counter starts at zero paragraphs; Command3_Click sets it to the count read from the
    // page.
    Label1[1] = Named(new QLabel(common::ParagraphCounterCaption(0), Frame7), u"Label1_1"_s);
    Label1[0] = Named(new QLabel(u"Σειρά Γραφής: Πνεύμα, Τόνος, Υπογεγραμμένη, Φωνήεν"_s, Frame7),
                      u"Label1_0"_s);
    auto* labels = new QHBoxLayout;
    labels->addWidget(Label1[1]);
    labels->addStretch();
    labels->addWidget(Label1[0]);
    auto* editor = new QVBoxLayout(Frame7);
    editor->addWidget(TextBox2, 1);
    editor->addLayout(labels);

    Frame3 = Frame(u"Συνδυασμοί Χαρακτήρων"_s, "Frame3", central);
    List1 = Named(new QListWidget(Frame3), u"List1"_s);
    auto* legend = new QVBoxLayout(Frame3);
    legend->addWidget(List1);

    Frame8 = Frame(u"Μονοτονικό"_s, "Frame8", central);
    TextBox1 = Named(new QPlainTextEdit(Frame8), u"TextBox1"_s);
    TextBox1->setFont(PolytonicFont(TextBox1->font()));
    // The caption order fixes the indices Command5_Click branches on: 0 makes monotonic text, 1
    // translates to markup, 2 copies the box.
    const QString clipboardCaptions[] = {u"Μονοτονικό"_s, u"Μετάφραση"_s, u"Αντιγραφή"_s};
    auto* clipboardButtons = new QHBoxLayout;
    for (int i = 0; i < 3; ++i) {
        Command5[i] = Named(new QPushButton(clipboardCaptions[i], Frame8), u"Command5_%1"_s.arg(i));
        clipboardButtons->addWidget(Command5[i]);
    }
    auto* clipboard = new QVBoxLayout(Frame8);
    clipboard->addWidget(TextBox1, 1);
    clipboard->addLayout(clipboardButtons);

    // The preview above, the page and action groups between, the editing below.
    auto* middle = new QHBoxLayout;
    middle->addWidget(Frame1, 3);
    middle->addWidget(Frame5, 3);
    middle->addWidget(Frame4, 1);
    middle->addWidget(Frame2, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(Frame7, 5);
    bottom->addWidget(Frame3, 3);
    bottom->addWidget(Frame8, 3);
    auto* layout = new QVBoxLayout(central);
    // Vertically, the preview takes 5 parts of the spare height and the bottom row 4, while the
    // middle row keeps its size hint; in the middle row the page and action groups take 3 parts
    // each and the two choice groups 1 each.
    layout->addWidget(Frame6, 5);
    layout->addLayout(middle);
    layout->addLayout(bottom, 4);
    setCentralWidget(central);

    // editor box and font options -> key and mouse releases
    TextBox2->installEventFilter(this);
    for (QRadioButton* option : Option2)
        option->installEventFilter(this);
    // buttons -> handlers
    connect(Command2, &QPushButton::clicked, this, &Form1::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &Form1::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &Form1::Command4_Click);
    // These buttons call m_pageOps directly; it is null until Form_Load makes it, and Form_Load
    // runs inside the constructor, before any click can arrive.
    connect(Command6, &QPushButton::clicked, this, [this] { m_pageOps->Reload(); });
    connect(Command7, &QPushButton::clicked, this, [this] { m_pageOps->Paste(); });
    connect(Command8, &QPushButton::clicked, this, [this] { m_pageOps->Copy(); });
    // Each pair of buttons or options is connected with its index captured, so one handler serves
    // both members of the pair.
    for (int i = 0; i < 2; ++i) {
        connect(Command1[i], &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
        connect(Option1[i], &QRadioButton::clicked, this, [this, i] { Option1_Click(i); });
    }
    for (int i = 0; i < 3; ++i)
        connect(Command5[i], &QPushButton::clicked, this, [this, i] { Command5_Click(i); });
}

// Two actions sit on the menu bar itself and two more sit under the "?" menu; each of the four
// opens a secondary window.
void Form1::buildMenu()
{
    QAction* keyb = menuBar()->addAction(u"Εικονικό Πληκτρολόγιο"_s);
    keyb->setObjectName(u"keyb"_s);
    QAction* explorer = menuBar()->addAction(u"Πλοήγηση Διαδικτύου"_s);
    explorer->setObjectName(u"explorer"_s);
    QMenu* mnuquest = menuBar()->addMenu(u"?"_s);
    mnuquest->setObjectName(u"mnuquest"_s);
    QAction* info = mnuquest->addAction(u"Πληροφορίες"_s);
    info->setObjectName(u"info"_s);
    QAction* mnuprog = mnuquest->addAction(u"Προγραμματισμός"_s);
    mnuprog->setObjectName(u"mnuprog"_s);

    // menu -> secondary windows
    connect(keyb, &QAction::triggered, this, &Form1::keyb_Click);
    connect(explorer, &QAction::triggered, this, &Form1::explorer_Click);
    connect(info, &QAction::triggered, this, &Form1::info_Click);
    connect(mnuprog, &QAction::triggered, this, &Form1::mnuprog_Click);
}

void Form1::Form_Load(const QString& appFolder)
{
    // The page lives in the program's folder, under PageFileName.
    m_page = EditorPage(common::JoinPath(appFolder, QString::fromUtf16(PageFileName)));

    // The page operations get a description of the editor page: its kind, file name and caption,
    // and three callbacks into this window.
    common::PageProgram program;
    program.kind = common::PageProgram::Kind::Editor;
    program.pageFileName = QString::fromUtf16(PageFileName);
    program.caption = Caption;
    // Checks whether the page is missing; the font read from the page sets the font options, so
    // they follow the page and not the last click.
    program.pageMissing = [this](const QString& path) {
        const PageFontCheck check = ReadPageFont(path);
        if (check.font)
            setFontChoice(*check.font);
        // A page that is gone (deleted by "Σβήσιμο") takes no more of an editing's block.
        if (check.missing)
            m_page.EndBlock();
        return check.missing;
    };
    // Fills a new page with the sample passage, written in the current font; m_paragraphs keeps
    // that passage.
    program.writeNewPage = [this](const QString&) {
        m_paragraphs = LoadSamplePassage();
        report(m_page.WriteNew(m_paragraphs, m_font));
    };
    program.writeEmptiedPage = [this](const QString&) {
        // m_paragraphs holds one empty paragraph, the same as Command2_Click writes after the
        // emptying of the page is confirmed.
        m_paragraphs = QStringList {QString()};
        report(m_page.WriteNew(m_paragraphs, m_font));
    };
    common::PageControls controls;
    // The page operations get a raw pointer; the browser stays owned by WebBrowser1 in this
    // window.
    controls.WebBrowser1 = WebBrowser1.get();
    controls.Text1 = Text1;
    controls.counter = Label1[1];
    controls.editBox = TextBox2;
    m_pageOps =
        std::make_unique<common::PageOperations>(std::move(program), controls, m_dialogs, m_shell);

    // The page is opened first, so that Command3_Click below can read it back into the editor and
    // point the preview at it; the clipboard is cleared last.
    m_pageOps->OpenPageAtLoad(appFolder);
    m_appendMode = false;
    FillSignList();
    Command3_Click();
    QGuiApplication::clipboard()->clear();
}

// Cuts the legend after each comma and keeps the comma with its piece; the last piece has no comma
// and takes the rest. "[ για δασεία,] για ψιλή," gives the items "[ για δασεία," and "] για
// ψιλή,". The list is cleared first, so a second call does not repeat the items.
void Form1::FillSignList()
{
    List1->clear();
    QStringView rest = SignLegend;
    while (!rest.isEmpty()) {
        const qsizetype comma = rest.indexOf(u',');
        const qsizetype length = comma < 0 ? rest.size() : comma + 1;
        List1->addItem(rest.left(length).toString());
        rest = rest.mid(length);
    }
}

// Converts the editor's markup into page paragraphs. Empty text asks whether to empty the page.
// Otherwise the new method rewrites the page, and the append method adds a block, or writes a new
// block when the page is missing. The preview is refreshed at the end.
void Form1::Command2_Click()
{
    const QString& path = m_page.path();
    const QString text = common::BoxToEngine(common::BoxText(*TextBox2));
    if (text.isEmpty()) {
        const common::Answer answer = m_dialogs.message(
            EmptyTextQuestion(path), Caption, common::Buttons::OkCancel, common::Icon::None);
        // The flag is set on Cancel too: the key that answered the box may still be released in
        // the editor box, and eventFilter must not convert on that release.
        m_answeredMessage = true;
        if (answer != common::Answer::Ok)
            return;
        m_paragraphs = QStringList {QString()};
        report(m_page.WriteNew(m_paragraphs, m_font));
        WebBrowser1->Refresh();
        return;
    }

    m_paragraphs = ConvertEditorText(text);
    if (!m_appendMode) {
        report(m_page.WriteNew(m_paragraphs, m_font));
    } else {
        // The appended paragraphs take the font the page itself uses.
        const PageFontCheck check = ReadPageFont(path);
        if (check.font)
            setFontChoice(*check.font);
        // A missing page cannot be appended to, so the user is warned and the block is written as
        // a new page.
        if (check.missing) {
            tell(MissingPageWarning(path), common::Icon::Exclamation);
            report(m_page.WriteNewBlock(m_paragraphs, m_font));
        } else {
            report(m_page.AppendBlock(m_paragraphs, m_font));
        }
    }
    WebBrowser1->Refresh();
}

// Reads the page back into the editor as markup. The counter is set even when nothing was read,
// and the block is ended in both cases. With no paragraphs, the editor box, the preview and
// m_paragraphs stay as they were.
void Form1::Command3_Click()
{
    const PageParagraphs read = ReadPageParagraphs(m_page.path());
    if (!read.message.isEmpty())
        tell(read.message, common::Icon::None);
    Label1[1]->setText(common::ParagraphCounterCaption(read.paragraphs.size()));
    m_page.EndBlock();
    if (read.paragraphs.isEmpty())
        return;
    m_paragraphs = read.paragraphs;
    TextBox2->setPlainText(MarkupForBox(m_paragraphs));
    WebBrowser1->Navigate(m_page.path());
}

// Index 2 copies the whole box to the clipboard. Indices 0 and 1 paste the clipboard into the box
// and replace it with monotonic text or with markup. An empty clipboard only shows a message. An
// empty text stops only the translation; the monotonic conversion goes on.
void Form1::Command5_Click(int index)
{
    if (index == 2) {
        TextBox1->selectAll();
        QGuiApplication::clipboard()->clear();
        TextBox1->copy();
        return;
    }
    if (QGuiApplication::clipboard()->text().isEmpty()) {
        tell(EmptyClipboardMessage(), common::Icon::Information);
        return;
    }
    TextBox1->clear();
    TextBox1->paste();
    const QString text = common::BoxToEngine(common::BoxText(*TextBox1));
    if (index == 1 && text.isEmpty()) {
        tell(NothingToTranslateMessage(), common::Icon::Information);
        return;
    }
    TextBox1->setEnabled(false);
    const QString result = index == 0 ? ToMonotonic(text) : TranslateToMarkup(text);
    TextBox1->setPlainText(common::EngineToBox(result));
    TextBox1->setEnabled(true);
}

// The editor converts at each space and line end, so typing a word and then a space rewrites the
// page with the whole editor text and refreshes the preview.
void Form1::TextBox2_KeyUp(int key)
{
    if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter)
        Command2_Click();
}

// Clicking the method that is already chosen changes nothing and leaves the block open; a real
// change ends it.
void Form1::Option1_Click(int index)
{
    const bool append = index == 1;
    if (append == m_appendMode)
        return;
    m_appendMode = append;
    m_page.EndBlock();
}

// The index is cast to PageFont, so the options' order must follow the enum's order. Unlike
// setFontChoice, this rewrites the page in the new font and reloads the preview.
void Form1::Option2_MouseUp(int index)
{
    m_font = PageFont(index);
    Option2[index]->setChecked(true);
    report(SwitchPageFont(m_page.path(), m_font));
    m_page.EndBlock();
    WebBrowser1->Navigate(m_page.path());
}

// Index 1 is the delete button and index 0 the browser button; the page operations act on the
// index as it is passed.
void Form1::Command1_Click(int index)
{
    m_pageOps->Command1_Click(index);
}

// Empties the editor through the page operations and ends the block, so a later append starts a
// new one.
void Form1::Command4_Click()
{
    m_pageOps->Clear();
    m_page.EndBlock();
}

// The QPointer becomes null once the window is deleted, and the next click makes a new window;
// while it still exists, the same window is shown, raised and activated.
void Form1::keyb_Click()
{
    if (!m_keyboard)
        m_keyboard = new Form4(this);
    m_keyboard->show();
    m_keyboard->raise();
    m_keyboard->activateWindow();
}

void Form1::explorer_Click()
{
    if (!m_explorer)
        m_explorer = new Form31(m_dialogs, m_makeBrowser, this);
    m_explorer->show();
    m_explorer->raise();
    m_explorer->activateWindow();
}

void Form1::info_Click()
{
    if (!m_instructions)
        m_instructions = new Form2(this);
    m_instructions->show();
    m_instructions->raise();
    m_instructions->activateWindow();
}

void Form1::mnuprog_Click()
{
    common::Form3::Open(m_about, m_shell, common::AboutPictureFolders(), this);
}

bool Form1::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == TextBox2) {
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::InputMethod: // a letter composed with a dead key comes without its press
            // Each new key in the editor box clears the flag, so the release of a typed key
            // converts again.
            m_answeredMessage = false;
            break;
        case QEvent::KeyRelease: {
            // A held key repeats press and release; the key is released once, at the end. A
            // message box answered with Enter closes on the key's press, and the release then
            // lands here: converting on it would show the same message again, and again.
            const auto* key = static_cast<QKeyEvent*>(event);
            if (!key->isAutoRepeat() && !m_answeredMessage)
                TextBox2_KeyUp(key->key());
            break;
        }
        default:
            break;
        }
    } else if (event->type() == QEvent::MouseButtonRelease) {
        // The release comes to the option that took the press, also when the mouse has been
        // moved off it: only a release over the option counts.
        const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
        for (int i = 0; i < 2; ++i) {
            if (watched == Option2[i] && Option2[i]->rect().contains(at))
                Option2_MouseUp(i);
        }
    }
    // The base filter's result is returned, since no branch here consumes the event, so the editor
    // box and the options still get their keys and clicks.
    return QMainWindow::eventFilter(watched, event);
}

// Only m_font and the check mark change; the page and the preview are left alone.
void Form1::setFontChoice(PageFont font)
{
    m_font = font;
    Option2[int(font)]->setChecked(true);
}

void Form1::report(const PageWrite& written)
{
    if (!written.ok)
        tell(written.message, common::Icon::None);
}

// The message box is modal, so the flag is set after it has been answered.
void Form1::tell(const QString& text, common::Icon icon)
{
    m_dialogs.message(text, Caption, common::Buttons::Ok, icon);
    m_answeredMessage = true;
}

} // namespace veskara
