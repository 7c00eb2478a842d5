// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "marlet/windows/form1.h"

#include "common/browser/browser.h"
#include "common/core/line_breaks.h"
#include "common/page/page_operations.h"
#include "common/widgets/dialogs.h"
#include "common/widgets/text_box.h"
#include "marlet/engine/markup_commands.h"
#include "marlet/engine/post_page.h"

#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QTextDocument>
#include <QVBoxLayout>

#include <algorithm>

namespace marlet {

namespace { } // namespace

// The one browser object is both the widget laid out in the preview group and the view the window
// drives with Navigate and Refresh; it is made with the given parent.
Preview BrowserPreview(QWidget* parent)
{
    auto* browser = new common::Browser(parent);
    return {browser, browser};
}

// The order matters: the controls are built first because the page operations are handed them. The
// page operations exist before any button is connected to them. The page is loaded last, once
// every connection is in place.
Form1::Form1(common::Dialogs& dialogs, common::Shell& shell, const QString& appFolder,
             const PreviewFactory& makePreview, QWidget* parent)
    : QMainWindow(parent)
    , m_dialogs(dialogs)
    , m_shell(shell)
{
    buildControls(makePreview);

    common::PageProgram program;
    program.kind = common::PageProgram::Kind::Previewer;
    program.pageFileName = PageFileName();
    program.caption = MessageCaption();
    program.pageMissing = [](const QString& pagePath) { return PageMissing(pagePath); };
    // When the page operations must create or empty the page, the lines are set here and written
    // through the same writer a conversion uses. A failed write is then reported in the same way.
    program.writeNewPage = [this](const QString& pagePath) {
        PostLines = NewPagePostLines();
        writePostPage(pagePath);
    };
    program.writeEmptiedPage = [this](const QString& pagePath) {
        PostLines = EmptyPostLines();
        writePostPage(pagePath);
    };
    // The page operations work on these widgets directly: the preview, the path box, the counter
    // label, the editing box and the hidden clipboard box.
    common::PageControls controls;
    controls.WebBrowser1 = m_preview;
    controls.Text1 = Text1;
    controls.counter = Label1_1;
    controls.editBox = RichTextBox1;
    controls.clipboardBox = TextBox1;
    m_page =
        std::make_unique<common::PageOperations>(std::move(program), controls, m_dialogs, m_shell);

    // page buttons -> page operations
    for (int i = 0; i < 2; ++i)
        connect(Command1[i], &QPushButton::clicked, this, [this, i] { m_page->Command1_Click(i); });
    connect(Command6, &QPushButton::clicked, this, [this] { m_page->Reload(); });
    // action buttons -> conversion, read-back, page operations
    connect(Command2, &QPushButton::clicked, this, &Form1::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &Form1::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, [this] { m_page->Clear(); });
    connect(Command10, &QPushButton::clicked, this, [this] { m_page->SelectAll(); });
    connect(Command8, &QPushButton::clicked, this, [this] { m_page->Copy(); });
    connect(Command9, &QPushButton::clicked, this, [this] { m_page->Cut(); });
    connect(Command7, &QPushButton::clicked, this, [this] { m_page->Paste(); });
    // tag buttons and lists -> the end of the post
    for (int i = 0; i < int(Command5.size()); ++i)
        connect(Command5[i], &QPushButton::clicked, this, [this, i] { Command5_Click(i); });
    // A combo box's activated signal comes only from a user's choice, so the setCurrentIndex calls
    // in FillMarkupLists add no tag pair.
    connect(Combo1, &QComboBox::activated, this, &Form1::Combo1_Click);
    connect(Combo2, &QComboBox::activated, this, &Form1::Combo2_Click);
    // editing box's key releases -> conversion
    RichTextBox1->installEventFilter(this);

    // This reads the page into the editing box, so m_page and every handler must already be set
    // up.
    Form_Load(appFolder);
}

Form1::~Form1() = default;

// The path is whatever the page operations hold, including any change made through the path box.
QString Form1::PagePath() const
{
    return m_page->PagePath();
}

void Form1::buildControls(const PreviewFactory& makePreview)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(MessageCaption());
    auto* central = new QWidget(this);

    // Returns the widget it was given, so a freshly made control can be named and kept in one
    // expression.
    auto name = [](QWidget* widget, const QString& objectName) {
        widget->setObjectName(objectName);
        return widget;
    };
    auto button = [&name](const QString& caption, QWidget* parent, const QString& objectName) {
        auto* b = new QPushButton(caption, parent);
        name(b, objectName);
        return b;
    };

    Frame6 = new QGroupBox(QStringLiteral("Προεπισκόπηση"), central);
    name(Frame6, QStringLiteral("Frame6"));
    // The factory decides what shows the page. Its widget goes into the group's layout, and its
    // view receives the Navigate and Refresh calls.
    const Preview preview = makePreview(Frame6);
    WebBrowser1 = preview.widget;
    m_preview = preview.view;
    name(WebBrowser1, QStringLiteral("WebBrowser1"));
    auto* previewLayout = new QVBoxLayout(Frame6);
    previewLayout->addWidget(WebBrowser1);

    Frame1 = new QGroupBox(QStringLiteral("Σελίδα Επεξεργασίας"), central);
    name(Frame1, QStringLiteral("Frame1"));
    Text1 = new QLineEdit(Frame1);
    name(Text1, QStringLiteral("Text1"));
    Command1[0] = button(QStringLiteral("Iexplorer"), Frame1, QStringLiteral("Command1_0"));
    Command1[1] = button(QStringLiteral("Σβήσιμο"), Frame1, QStringLiteral("Command1_1"));
    Command6 = button(QStringLiteral("Ανανέωση"), Frame1, QStringLiteral("Command6"));
    auto* pageButtons = new QHBoxLayout;
    for (QPushButton* b : {Command1[0], Command1[1], Command6})
        pageButtons->addWidget(b);
    auto* pageLayout = new QVBoxLayout(Frame1);
    pageLayout->addWidget(Text1);
    pageLayout->addLayout(pageButtons);

    Frame5 = new QGroupBox(QStringLiteral("Ενέργεια"), central);
    name(Frame5, QStringLiteral("Frame5"));
    Command2 = button(QStringLiteral("Μετατροπή"), Frame5, QStringLiteral("Command2"));
    Command3 = button(QStringLiteral("Επεξεργασία"), Frame5, QStringLiteral("Command3"));
    Command4 = button(QStringLiteral("Καθαρισμός"), Frame5, QStringLiteral("Command4"));
    Command10 = button(QStringLiteral("Επιλογή Όλων"), Frame5, QStringLiteral("Command10"));
    Command8 = button(QStringLiteral("Αντιγραφή"), Frame5, QStringLiteral("Command8"));
    Command9 = button(QStringLiteral("Αποκοπή"), Frame5, QStringLiteral("Command9"));
    Command7 = button(QStringLiteral("Επικόλληση"), Frame5, QStringLiteral("Command7"));
    Combo1 = new QComboBox(Frame5);
    name(Combo1, QStringLiteral("Combo1"));
    Combo2 = new QComboBox(Frame5);
    name(Combo2, QStringLiteral("Combo2"));
    for (QComboBox* combo : {Combo1, Combo2}) {
        combo->setEditable(true);
        // The lists are fixed: text typed into them is never added as an item.
        combo->setInsertPolicy(QComboBox::NoInsert);
    }
    // At least 2 characters wide for the sizes and 9 for the colour names.
    Combo1->setMinimumContentsLength(2);
    Combo2->setMinimumContentsLength(9);
    const QStringList tagCaptions = TagButtonCaptions();
    for (int i = 0; i < int(Command5.size()); ++i) {
        Command5[i] = button(tagCaptions[i], Frame5, QStringLiteral("Command5_%1").arg(i));
        // The first three tag buttons are 375 twips wide and the last two are 495. The fixed size
        // policy keeps the row from stretching them.
        Command5[i]->setMinimumWidth(common::TwipsToPixels(i < 3 ? 375 : 495));
        Command5[i]->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    }
    // The first three captions show the effect their tag has: bold, italic and underline.
    Command5[0]->setStyleSheet(QStringLiteral("font-weight: bold"));
    Command5[1]->setStyleSheet(QStringLiteral("font-style: italic"));
    Command5[2]->setStyleSheet(QStringLiteral("text-decoration: underline"));

    // The nine swatches lie on one another; the one filled with its colour is the one seen.
    const int side = common::TwipsToPixels(255);
    auto* swatches = new QWidget(Frame5);
    name(swatches, QStringLiteral("Swatches"));
    swatches->setFixedSize(side, side);
    for (int i = 0; i < int(Shape1.size()); ++i) {
        Shape1[i] = new QFrame(swatches);
        name(Shape1[i], QStringLiteral("Shape1_%1").arg(i));
        Shape1[i]->setFrameStyle(QFrame::Box | QFrame::Plain);
        Shape1[i]->setLineWidth(1);
        // Every swatch fills the whole square at the same origin, so they sit exactly on top of
        // one another.
        Shape1[i]->setGeometry(0, 0, side, side);
    }

    // The hidden channel of the clipboard buttons.
    TextBox1 = new QPlainTextEdit(Frame5);
    name(TextBox1, QStringLiteral("TextBox1"));
    // It is never shown; it is only handed to the page operations as the clipboard box.
    TextBox1->hide();

    auto* actionRow = new QHBoxLayout;
    for (QPushButton* b : {Command2, Command3, Command4, Command10})
        actionRow->addWidget(b);
    auto* tagRow = new QHBoxLayout;
    tagRow->addWidget(Combo1);
    for (QPushButton* b : Command5)
        tagRow->addWidget(b);
    tagRow->addWidget(Combo2);
    tagRow->addWidget(swatches);
    tagRow->addStretch();
    auto* left = new QVBoxLayout;
    left->addLayout(actionRow);
    left->addLayout(tagRow);
    left->addStretch();
    auto* clipboardColumn = new QVBoxLayout;
    clipboardColumn->setSpacing(2);
    for (QPushButton* b : {Command8, Command9, Command7})
        clipboardColumn->addWidget(b);
    auto* actionLayout = new QHBoxLayout(Frame5);
    actionLayout->addLayout(left);
    actionLayout->addSpacing(8);
    actionLayout->addLayout(clipboardColumn);

    Label1_1 = new QLabel(QStringLiteral("Παράγραφοι = "), central);
    name(Label1_1, QStringLiteral("Label1_1"));
    // The label is at least 2415 twips wide, or wider if the caption for a five-digit count needs
    // more room, plus 8 pixels. This keeps the layout from shifting as the count grows.
    Label1_1->setMinimumWidth(
        std::max(common::TwipsToPixels(2415),
                 Label1_1->fontMetrics().horizontalAdvance(CounterCaption(99999)) + 8));

    Frame7 = new QGroupBox(QStringLiteral("Επεξεργασία"), central);
    name(Frame7, QStringLiteral("Frame7"));
    RichTextBox1 = new QPlainTextEdit(Frame7);
    name(RichTextBox1, QStringLiteral("RichTextBox1"));
    QFont boxFont = RichTextBox1->font();
    // Tried in order, so the first of these families that is installed is the one used.
    boxFont.setFamilies({QStringLiteral("Arial Greek"), QStringLiteral("Arial"),
                         QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    RichTextBox1->setFont(boxFont);
    auto* editLayout = new QVBoxLayout(Frame7);
    editLayout->addWidget(RichTextBox1);

    auto* middle = new QHBoxLayout;
    middle->addWidget(Frame1);
    middle->addWidget(Frame5);
    middle->addWidget(Label1_1, 0, Qt::AlignTop);
    middle->addStretch();
    auto* layout = new QVBoxLayout(central);
    // The heights of the preview and the editing box as designed: 5655 and 2895 twips.
    layout->addWidget(Frame6, 5655);
    layout->addLayout(middle);
    layout->addWidget(Frame7, 2895);
    setCentralWidget(central);

    QAction* info = menuBar()->addAction(QStringLiteral("Πληροφορίες"));
    info->setObjectName(QStringLiteral("info"));
    // menu -> about window
    connect(info, &QAction::triggered, this, &Form1::info_Click);

    // The designed client area is 12864 by 9600 twips. The menu bar's height is added so that the
    // central area keeps that size.
    resize(common::TwipsToPixels(12864),
           common::TwipsToPixels(9600) + menuBar()->sizeHint().height());
}

// The page is opened first, which may create it, so that reading the post back afterwards finds a
// page.
void Form1::Form_Load(const QString& appFolder)
{
    m_page->OpenPageAtLoad(appFolder);
    // The tag tables are constant: there is nothing to build before the lists.
    FillMarkupLists();
    Command3_Click();
}

// SwatchColours must supply at least one colour per swatch, nine in all, since colours[i] is read
// for every index.
void Form1::FillMarkupLists()
{
    Combo1->addItems(SizeListItems());
    Combo1->setCurrentIndex(0);
    Combo2->addItems(ColourNames());
    Combo2->setCurrentIndex(0);
    const QList<quint32> colours = SwatchColours();
    for (int i = 0; i < int(Shape1.size()); ++i) {
        QPalette palette = Shape1[i]->palette();
        // The Window colour is painted only while a swatch has autoFillBackground set, which
        // showSwatch controls.
        palette.setColor(QPalette::Window, QColor::fromRgb(colours[i]));
        palette.setColor(QPalette::WindowText, Qt::black); // the border
        Shape1[i]->setPalette(palette);
    }
    showSwatch(0);
}

// Only the editing box is filtered. Every event is still passed on to the base class, so the box
// itself receives all its keys.
bool Form1::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != RichTextBox1)
        return QMainWindow::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::InputMethod: // a letter composed with a dead key comes without its press
        // A key pressed in the box means its coming release is typing.
        m_pressedElsewhere = false;
        break;
    case QEvent::KeyRelease:
        // A message box answered with Return or Escape closes on the key's press, and the
        // release then lands here: converting on it would ask the same question again, and
        // again, for as long as the user answers with the keyboard. Likewise the Return that
        // chose an item of a list is released here, after the tag pair came in. A key held
        // down is released once, when the user lets it go: the releases of its repeats are not.
        if (!m_pressedElsewhere && !static_cast<QKeyEvent*>(event)->isAutoRepeat())
            Command2_Click();
        break;
    default:
        break;
    }
    return QMainWindow::eventFilter(watched, event);
}

// The box text is turned into engine form. An empty post needs confirmation before the page is
// emptied; a cancelled question writes nothing and leaves the preview as it was. Otherwise the
// post is converted, the counter updated and PostLines replaced. Then the page is written and the
// preview refreshed.
void Form1::Command2_Click()
{
    const QString post = common::BoxToEngine(common::BoxText(*RichTextBox1));
    const QString pagePath = m_page->PagePath();
    if (post.isEmpty()) {
        const common::Answer answer =
            m_dialogs.message(EmptyPostQuestion(pagePath), MessageCaption(),
                              common::Buttons::OkCancel, common::Icon::None);
        // This is set after the box closes, whatever the answer, because the key that answered is
        // released in the editing box.
        m_pressedElsewhere = true;
        if (answer != common::Answer::Ok)
            return;
        PostLines = EmptyPostLines();
    } else {
        ConvertedPost converted = ConvertPostText(post);
        Label1_1->setText(CounterCaption(converted.lineCount));
        PostLines = std::move(converted.postLines);
    }
    writePostPage(pagePath);
    // The preview is refreshed after the write, so it shows the file as just written.
    m_preview->Refresh();
}

// A count of 0 from the page still updates the counter to show it. In that case the box keeps its
// text and the preview is not navigated.
void Form1::Command3_Click()
{
    const PostReadBack post = LoadPostFromPage(m_page->PagePath());
    Label1_1->setText(CounterCaption(post.count));
    if (post.count == 0)
        return;
    RichTextBox1->clear();
    RichTextBox1->setPlainText(common::EngineToBox(post.text));
    m_preview->Navigate(m_page->PagePath());
}

// AddTagButtonPair builds the whole new post; setPost then types only the added pair at the end.
void Form1::Command5_Click(int index)
{
    setPost(AddTagButtonPair(common::BoxText(*RichTextBox1), index));
}

void Form1::Combo1_Click()
{
    setPost(AddSizePair(common::BoxText(*RichTextBox1), Combo1->currentText()));
}

void Form1::Combo2_Click()
{
    // One call gives both the swatch to show and the post with the colour pair added.
    const ColourChoice choice = ChooseColour(common::BoxText(*RichTextBox1), Combo2->currentText());
    showSwatch(choice.swatch);
    setPost(choice.post);
}

void Form1::info_Click()
{
    // m_about is a QPointer, so it becomes null if the about window it pointed to is deleted.
    common::Form3::Open(m_about, m_shell, common::AboutPictureFolders(), this);
}

// On a failed write the reason is shown and the caller goes on. The flag is set because the key
// that closes the message is released in the editing box.
void Form1::writePostPage(const QString& pagePath)
{
    if (const std::optional<QString> failure = WritePostPage(pagePath, PostLines)) {
        m_dialogs.message(*failure, MessageCaption(), common::Buttons::Ok, common::Icon::None);
        m_pressedElsewhere = true;
    }
}

// Only the swatch at index is filled, so that one is seen. An index outside 0 to 8 leaves all of
// them unfilled. Every swatch is repainted so the one filled before is cleared.
void Form1::showSwatch(int index)
{
    for (int i = 0; i < int(Shape1.size()); ++i)
        Shape1[i]->setAutoFillBackground(i == index);
    for (QFrame* swatch : Shape1)
        swatch->update();
}

void Form1::setPost(const QString& post)
{
    // The commands only ever add a tag pair at the end: it is typed in there, so that the
    // editing box keeps its undo history, and the caret waits between the two tags.
    const QString old = common::BoxText(*RichTextBox1);
    // Unless the new post is strictly longer than the old one and begins with it, the whole text
    // is replaced, which drops the undo history. An identical post changes nothing.
    if (post.size() <= old.size() || !post.startsWith(old)) {
        if (post != old)
            RichTextBox1->setPlainText(post);
        return;
    }
    const QString added = post.mid(old.size());
    QTextCursor cursor(RichTextBox1->document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(added);
    // When the box lacked focus, as after a list choice, the Return that made the choice is
    // released here once focus moves, and must not convert.
    m_pressedElsewhere = !RichTextBox1->hasFocus();
    const qsizetype closing = added.lastIndexOf(QStringLiteral("[/"));
    // Example: old "ab" and post "ab[b][/b]" give added "[b][/b]", with closing at 3. The caret
    // moves back 7 − 3 = 4 characters and lands between the tags. With no "[/" (-1), or with it
    // first in added (0), the caret stays at the end.
    if (closing > 0)
        cursor.setPosition(cursor.position() - int(added.size() - closing));
    RichTextBox1->setTextCursor(cursor);
    RichTextBox1->setFocus();
}

} // namespace marlet
