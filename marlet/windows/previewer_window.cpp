// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "marlet/windows/previewer_window.h"

#include "common/browser/browser.h"
#include "common/core/line_breaks.h"
#include "common/page/page_texts.h"
#include "common/widgets/dialogs.h"
#include "common/widgets/page_operations.h"
#include "common/widgets/text_box.h"
#include "common/widgets/window_setup.h"
#include "marlet/engine/markup_commands.h"
#include "marlet/engine/post_page.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>
#include <QVBoxLayout>
#include <QWebEnginePage>
#include <QWebEngineSettings>
#include <QWebEngineView>

#include <algorithm>
#include <array>

namespace marlet {
namespace {

// Qt names an editable list after the text it shows; a reader should say what the list is for,
// with its value as its value.
constexpr char NamedListProperty[] = "namedList";

class NamedListAccessible : public QAccessibleWidget
{
public:
    explicit NamedListAccessible(QComboBox* list)
        : QAccessibleWidget(list, QAccessible::ComboBox)
    { }
    QString text(QAccessible::Text t) const override
    {
        const auto* list = static_cast<const QComboBox*>(widget());
        if (t == QAccessible::Name)
            return list->accessibleName();
        if (t == QAccessible::Value)
            return list->currentText();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* NamedListFactory(const QString& className, QObject* object)
{
    if (className == u"QComboBox" && object && object->property(NamedListProperty).toBool())
        return new NamedListAccessible(static_cast<QComboBox*>(object));
    return nullptr;
}

} // namespace

PreviewerWindow::PreviewerWindow(const common::ProgramServices& services, QWidget* parent)
    : QMainWindow(parent)
    , m_dialogs(services.dialogs)
    , m_shell(services.shell)
{
    buildControls(services.makePreview ? services.makePreview : common::MakeBrowserView);

    common::PageProgram program;
    program.kind = common::PageProgram::Kind::Previewer;
    program.pageFileName = PageFileName();
    program.caption = MessageCaption();
    program.pageMissing = [](const QString& pagePath) { return PageMissing(pagePath); };
    program.writeNewPage = [this](const QString& pagePath) {
        m_postLines = NewPagePostLines();
        writePostPage(pagePath);
    };
    program.writeEmptiedPage = [this](const QString& pagePath) {
        m_postLines = EmptyPostLines();
        writePostPage(pagePath);
    };
    common::PageControls controls;
    controls.preview = m_preview.get();
    controls.pagePathBox = m_pagePathBox;
    controls.paragraphCounter = m_paragraphCounter;
    controls.editBox = m_editBox;
    controls.clipboardBox = m_clipboardBox;
    m_page =
        std::make_unique<common::PageOperations>(std::move(program), controls, m_dialogs, m_shell);

    // page buttons -> page operations
    connect(m_deleteButton, &QPushButton::clicked, this, [this] { m_page->pageRelease(); });
    connect(m_openInBrowserButton, &QPushButton::clicked, this,
            [this] { m_page->openPageInBrowser(); });
    connect(m_reloadButton, &QPushButton::clicked, this, [this] { m_page->reload(); });
    // action buttons -> conversion, read-back, page operations
    connect(m_convertButton, &QPushButton::clicked, this, &PreviewerWindow::convert);
    connect(m_readBackButton, &QPushButton::clicked, this, &PreviewerWindow::readPostBack);
    connect(m_clearButton, &QPushButton::clicked, this, [this] { m_page->clear(); });
    connect(m_selectAllButton, &QPushButton::clicked, this, [this] { m_page->selectAll(); });
    connect(m_copyButton, &QPushButton::clicked, this, [this] { m_page->copy(); });
    connect(m_cutButton, &QPushButton::clicked, this, [this] {
        const QString before = common::BoxText(*m_editBox);
        m_page->cut();
        convertChangedPost(before);
    });
    connect(m_pasteButton, &QPushButton::clicked, this, [this] {
        const QString before = common::BoxText(*m_editBox);
        m_page->paste();
        convertChangedPost(before);
    });
    // tag buttons and lists -> the end of the post
    for (int i = 0; i < int(m_tagButtons.size()); ++i)
        connect(m_tagButtons[i], &QPushButton::clicked, this, [this, i] { onTagButtonClicked(i); });
    connect(m_sizeList, &QComboBox::activated, this, &PreviewerWindow::onSizeChosen);
    connect(m_colourList, &QComboBox::activated, this, &PreviewerWindow::onColourChosen);
    // editing box's key releases -> conversion
    m_typedKeys = new common::TypedKeyFilter(*m_editBox, [this](int) { convertTypedPost(); });
    // After the key filter, so that a Ctrl+Tab that leaves is not typing.
    common::LetCtrlTabLeave(*m_editBox);
    // a failed page write -> the same write a little later
    m_writeAgain = new QTimer(this);
    m_writeAgain->setInterval(5000);
    connect(m_writeAgain, &QTimer::timeout, this, [this] { writePostPage(m_page->pagePath()); });

    loadPage(services.folder);
    // The post is what the user came to write, not the page path above it.
    m_editBox->setFocus();
}

PreviewerWindow::~PreviewerWindow() = default;

QString PreviewerWindow::pagePath() const
{
    return m_page->pagePath();
}

void PreviewerWindow::nameControls()
{
    // What a screen reader says of each control: what it is, never its group's title, its
    // current value or a caption that is only a letter.
    const std::array<QString, 5> tagNames {QStringLiteral("Έντονα"), QStringLiteral("Πλάγια"),
                                           QStringLiteral("Υπογράμμιση"),
                                           QStringLiteral("Παράθεση"), QStringLiteral("Σύνδεσμος")};
    for (size_t i = 0; i < m_tagButtons.size(); ++i)
        m_tagButtons[i]->setAccessibleName(tagNames[i]);
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(NamedListFactory);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    for (QComboBox* list : {m_sizeList, m_colourList})
        list->setProperty(NamedListProperty, true);
    m_sizeList->setAccessibleName(QStringLiteral("Μέγεθος γραμμάτων"));
    m_colourList->setAccessibleName(QStringLiteral("Χρώμα γραμμάτων"));
    // The lists are editable: the box typed into is a control of its own.
    m_sizeList->lineEdit()->setAccessibleName(QStringLiteral("Μέγεθος γραμμάτων, πληκτρολόγηση"));
    m_colourList->lineEdit()->setAccessibleName(QStringLiteral("Χρώμα γραμμάτων, πληκτρολόγηση"));
    m_preview->widget()->setAccessibleName(QStringLiteral("Προεπισκόπηση σελίδας"));
    m_pagePathBox->setAccessibleName(QStringLiteral("Διαδρομή σελίδας"));
    m_openInBrowserButton->setAccessibleName(QStringLiteral("Άνοιγμα σελίδας σε φυλλομετρητή"));
    m_deleteButton->setAccessibleName(QStringLiteral("Σβήσιμο σελίδας"));
    m_reloadButton->setAccessibleName(QStringLiteral("Ανανέωση προεπισκόπησης"));
    m_convertButton->setAccessibleName(QStringLiteral("Μετατροπή"));
    m_readBackButton->setAccessibleName(QStringLiteral("Επεξεργασία σελίδας"));
    m_clearButton->setAccessibleName(QStringLiteral("Καθαρισμός"));
    m_selectAllButton->setAccessibleName(QStringLiteral("Επιλογή Όλων"));
    m_copyButton->setAccessibleName(QStringLiteral("Αντιγραφή"));
    m_cutButton->setAccessibleName(QStringLiteral("Αποκοπή"));
    m_pasteButton->setAccessibleName(QStringLiteral("Επικόλληση"));
    m_editBox->setAccessibleName(QStringLiteral("Κείμενο ανάρτησης"));
}

void PreviewerWindow::turnOffPageScripts()
{
    // A post is text, but a page file may come from anywhere: the page's own scripts never run
    // in the preview. The browser's own scripts (scrolling, updating the page in place) run in
    // their world of their own, which this leaves on; and loading a page never takes the focus
    // from the editing box.
    auto* browser = qobject_cast<common::Browser*>(m_preview->widget());
    if (!browser)
        return;
    QWebEngineSettings* settings = browser->view()->page()->settings();
    settings->setAttribute(QWebEngineSettings::JavascriptEnabled, false);
    settings->setAttribute(QWebEngineSettings::FocusOnNavigationEnabled, false);
}

void PreviewerWindow::buildControls(const common::BrowserMaker& makePreview)
{
    setObjectName(QStringLiteral("previewerWindow"));
    setWindowTitle(MessageCaption());
    auto* central = new QWidget(this);

    auto button = [](const QString& caption, QWidget* parent, const QString& objectName) {
        return common::Named(new QPushButton(caption, parent), objectName);
    };

    m_previewGroup = new QGroupBox(QStringLiteral("Προεπισκόπηση"), central);
    common::Named(m_previewGroup, QStringLiteral("previewGroup"));
    m_preview = makePreview(m_previewGroup);
    common::Named(m_preview->widget(), QStringLiteral("preview"));
    auto* previewLayout = new QVBoxLayout(m_previewGroup);
    previewLayout->addWidget(m_preview->widget());

    m_pageGroup = new QGroupBox(QStringLiteral("Σελίδα Επεξεργασίας"), central);
    common::Named(m_pageGroup, QStringLiteral("pageGroup"));
    m_pagePathBox = new QLineEdit(m_pageGroup);
    common::Named(m_pagePathBox, QStringLiteral("pagePathBox"));
    m_openInBrowserButton =
        button(QStringLiteral("Iexplorer"), m_pageGroup, QStringLiteral("openInBrowserButton"));
    m_deleteButton = button(QStringLiteral("Σβήσιμο"), m_pageGroup, QStringLiteral("deleteButton"));
    m_reloadButton =
        button(QStringLiteral("Ανανέωση"), m_pageGroup, QStringLiteral("reloadButton"));
    auto* pageButtons = new QHBoxLayout;
    for (QPushButton* b : {m_openInBrowserButton, m_deleteButton, m_reloadButton})
        pageButtons->addWidget(b);
    auto* pageLayout = new QVBoxLayout(m_pageGroup);
    pageLayout->addWidget(m_pagePathBox);
    pageLayout->addLayout(pageButtons);

    m_actionGroup = new QGroupBox(QStringLiteral("Ενέργεια"), central);
    common::Named(m_actionGroup, QStringLiteral("actionGroup"));
    m_convertButton =
        button(QStringLiteral("Μετατροπή"), m_actionGroup, QStringLiteral("convertButton"));
    m_readBackButton =
        button(QStringLiteral("Επεξεργασία"), m_actionGroup, QStringLiteral("readBackButton"));
    m_clearButton =
        button(QStringLiteral("Καθαρισμός"), m_actionGroup, QStringLiteral("clearButton"));
    m_selectAllButton =
        button(QStringLiteral("Επιλογή Όλων"), m_actionGroup, QStringLiteral("selectAllButton"));
    m_copyButton = button(QStringLiteral("Αντιγραφή"), m_actionGroup, QStringLiteral("copyButton"));
    m_cutButton = button(QStringLiteral("Αποκοπή"), m_actionGroup, QStringLiteral("cutButton"));
    m_pasteButton =
        button(QStringLiteral("Επικόλληση"), m_actionGroup, QStringLiteral("pasteButton"));
    m_sizeList = new QComboBox(m_actionGroup);
    common::Named(m_sizeList, QStringLiteral("sizeList"));
    m_colourList = new QComboBox(m_actionGroup);
    common::Named(m_colourList, QStringLiteral("colourList"));
    for (QComboBox* combo : {m_sizeList, m_colourList}) {
        combo->setEditable(true);
        // The lists are fixed: text typed into them is never added as an item.
        combo->setInsertPolicy(QComboBox::NoInsert);
    }
    m_sizeList->setMinimumContentsLength(2);
    m_colourList->setMinimumContentsLength(9);
    const QStringList tagCaptions = TagButtonCaptions();
    for (int i = 0; i < int(m_tagButtons.size()); ++i) {
        m_tagButtons[i] =
            button(tagCaptions[i], m_actionGroup, QStringLiteral("tagButton%1").arg(i));
        m_tagButtons[i]->setMinimumWidth(common::TwipsToPixels(i < 3 ? 375 : 495));
        m_tagButtons[i]->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    }
    m_tagButtons[0]->setStyleSheet(QStringLiteral("font-weight: bold"));
    m_tagButtons[1]->setStyleSheet(QStringLiteral("font-style: italic"));
    m_tagButtons[2]->setStyleSheet(QStringLiteral("text-decoration: underline"));

    // The nine swatches lie on one another; the one filled with its colour is the one seen.
    const int side = common::TwipsToPixels(255);
    auto* swatches = new QWidget(m_actionGroup);
    common::Named(swatches, QStringLiteral("Swatches"));
    swatches->setFixedSize(side, side);
    for (int i = 0; i < int(m_swatches.size()); ++i) {
        m_swatches[i] = new QFrame(swatches);
        common::Named(m_swatches[i], QStringLiteral("swatch%1").arg(i));
        m_swatches[i]->setFrameStyle(QFrame::Box | QFrame::Plain);
        m_swatches[i]->setLineWidth(1);
        m_swatches[i]->setGeometry(0, 0, side, side);
    }

    // The hidden channel of the clipboard buttons.
    m_clipboardBox = new QPlainTextEdit(m_actionGroup);
    common::Named(m_clipboardBox, QStringLiteral("clipboardBox"));
    m_clipboardBox->hide();

    auto* actionRow = new QHBoxLayout;
    for (QPushButton* b : {m_convertButton, m_readBackButton, m_clearButton, m_selectAllButton})
        actionRow->addWidget(b);
    auto* tagRow = new QHBoxLayout;
    tagRow->addWidget(m_sizeList);
    for (QPushButton* b : m_tagButtons)
        tagRow->addWidget(b);
    tagRow->addWidget(m_colourList);
    tagRow->addWidget(swatches);
    tagRow->addStretch();
    auto* left = new QVBoxLayout;
    left->addLayout(actionRow);
    left->addLayout(tagRow);
    left->addStretch();
    auto* clipboardColumn = new QVBoxLayout;
    clipboardColumn->setSpacing(2);
    for (QPushButton* b : {m_copyButton, m_cutButton, m_pasteButton})
        clipboardColumn->addWidget(b);
    auto* actionLayout = new QHBoxLayout(m_actionGroup);
    actionLayout->addLayout(left);
    actionLayout->addSpacing(8);
    actionLayout->addLayout(clipboardColumn);

    m_paragraphCounter = new QLabel(QStringLiteral("Παράγραφοι = "), central);
    common::Named(m_paragraphCounter, QStringLiteral("paragraphCounter"));
    m_paragraphCounter->setMinimumWidth(
        std::max(common::TwipsToPixels(2415),
                 m_paragraphCounter->fontMetrics().horizontalAdvance(
                     common::ParagraphCounterCaption(99999)) +
                     8));

    m_editingGroup = new QGroupBox(QStringLiteral("Επεξεργασία"), central);
    common::Named(m_editingGroup, QStringLiteral("editingGroup"));
    m_editBox = new QPlainTextEdit(m_editingGroup);
    common::Named(m_editBox, QStringLiteral("editBox"));
    QFont boxFont = m_editBox->font();
    boxFont.setFamilies({QStringLiteral("Arial Greek"), QStringLiteral("Arial"),
                         QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    m_editBox->setFont(boxFont);
    auto* editLayout = new QVBoxLayout(m_editingGroup);
    editLayout->addWidget(m_editBox);

    // The counter under the page group rather than beside the action group, so that the window
    // still fits a screen 800 pixels wide.
    auto* pageColumn = new QVBoxLayout;
    pageColumn->addWidget(m_pageGroup);
    pageColumn->addWidget(m_paragraphCounter);
    pageColumn->addStretch();
    auto* middle = new QHBoxLayout;
    middle->addLayout(pageColumn);
    middle->addWidget(m_actionGroup);
    middle->addStretch();
    auto* layout = new QVBoxLayout(central);
    // The heights of the preview and the editing box as designed: 5655 and 2895 twips.
    layout->addWidget(m_previewGroup, 5655);
    layout->addLayout(middle);
    layout->addWidget(m_editingGroup, 2895);
    setCentralWidget(central);
    nameControls();
    turnOffPageScripts();

    QAction* info = menuBar()->addAction(QStringLiteral("Πληροφορίες"));
    info->setObjectName(QStringLiteral("aboutAction"));
    // menu -> about window
    connect(info, &QAction::triggered, this, &PreviewerWindow::showAboutWindow);

    common::ResizeToFitScreen(*this,
                              QSize(common::TwipsToPixels(12864),
                                    common::TwipsToPixels(9600) + menuBar()->sizeHint().height()));
    // "Iexplorer", made first, takes the I; the quote button has no letter of its own. Q types
    // no Greek letter, so it is free on every layout.
    m_tagButtons[1]->setShortcut(QKeySequence(Qt::ALT | Qt::Key_I));
    m_tagButtons[3]->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Q));
    common::GiveAltShortcuts(*this);
}

void PreviewerWindow::loadPage(const QString& appFolder)
{
    m_page->openPageAtLoad(appFolder);
    // The tag tables are constant: there is nothing to build before the lists.
    fillMarkupLists();
    readPostBack();
}

void PreviewerWindow::fillMarkupLists()
{
    m_sizeList->addItems(SizeListItems());
    m_sizeList->setCurrentIndex(0);
    m_colourList->addItems(ColourNames());
    m_colourList->setCurrentIndex(0);
    const QList<quint32> colours = SwatchColours();
    for (int i = 0; i < int(m_swatches.size()); ++i) {
        QPalette palette = m_swatches[i]->palette();
        palette.setColor(QPalette::Window, QColor::fromRgb(colours[i]));
        palette.setColor(QPalette::WindowText, Qt::black); // the border
        m_swatches[i]->setPalette(palette);
    }
    showSwatch(0);
}

void PreviewerWindow::convert()
{
    const QString post = common::BoxToEngine(common::BoxText(*m_editBox));
    const QString pagePath = m_page->pagePath();
    if (post.isEmpty()) {
        const common::Answer answer =
            m_dialogs.message(EmptyPostQuestion(pagePath), MessageCaption(),
                              common::Buttons::OkCancel, common::Icon::None);
        m_typedKeys->setPressedElsewhere();
        if (answer != common::Answer::Ok)
            return;
        m_postLines = EmptyPostLines();
    } else {
        ConvertedPost converted = ConvertPostText(post);
        m_paragraphCounter->setText(common::ParagraphCounterCaption(converted.lineCount));
        m_postLines = std::move(converted.postLines);
    }
    writePostPage(pagePath);
    if (caretAtEnd())
        m_preview->refreshAtEnd();
    else
        m_preview->refresh();
}

void PreviewerWindow::convertChangedPost(const QString& before)
{
    const QString post = common::BoxText(*m_editBox);
    if (post != before && !post.isEmpty())
        convert();
}

void PreviewerWindow::convertTypedPost()
{
    // A question here would take the keys the user goes on typing: while the post is empty the
    // page stays as it is, until the user empties it on purpose ("Μετατροπή", "Σβήσιμο").
    if (!common::BoxText(*m_editBox).isEmpty())
        convert();
}

bool PreviewerWindow::caretAtEnd() const
{
    return m_editBox->textCursor().blockNumber() >= m_editBox->document()->blockCount() - 2;
}

void PreviewerWindow::readPostBack()
{
    const PostReadBack post = LoadPostFromPage(m_page->pagePath());
    m_paragraphCounter->setText(common::ParagraphCounterCaption(post.count));
    if (post.count == 0)
        return;
    m_editBox->clear();
    m_editBox->setPlainText(common::EngineToBox(post.text));
    m_preview->navigate(m_page->pagePath());
}

void PreviewerWindow::onTagButtonClicked(int index)
{
    const QString before = common::BoxText(*m_editBox);
    setPost(AddTagButtonPair(before, index));
    convertChangedPost(before);
}

void PreviewerWindow::onSizeChosen()
{
    const QString before = common::BoxText(*m_editBox);
    setPost(AddSizePair(before, m_sizeList->currentText()));
    convertChangedPost(before);
}

void PreviewerWindow::onColourChosen()
{
    const QString before = common::BoxText(*m_editBox);
    const ColourChoice choice = ChooseColour(before, m_colourList->currentText());
    showSwatch(choice.swatch);
    setPost(choice.post);
    convertChangedPost(before);
}

void PreviewerWindow::showAboutWindow()
{
    common::AboutWindow::openOrRaise(m_about, m_shell, common::AboutPictureFolders(), this);
}

void PreviewerWindow::writePostPage(const QString& pagePath)
{
    if (!m_page->mayWritePage())
        return;
    if (const std::optional<QString> failure = WritePostPageOrReason(pagePath, m_postLines)) {
        // The keys go on to the editing box and stay there: the post is written whole at the
        // next try.
        if (!m_writeAgain->isActive())
            m_page->showNotice(common::PageNotWrittenNotice(pagePath, *failure));
        m_writeAgain->start();
        return;
    }
    if (m_writeAgain->isActive()) {
        m_writeAgain->stop();
        m_page->showNotice(QString());
    }
}

void PreviewerWindow::showSwatch(int index)
{
    for (int i = 0; i < int(m_swatches.size()); ++i)
        m_swatches[i]->setAutoFillBackground(i == index);
    for (QFrame* swatch : m_swatches)
        swatch->update();
}

void PreviewerWindow::setPost(const QString& post)
{
    // The commands only ever add a tag pair at the end: it is typed in there, so that the
    // editing box keeps its undo history, and the caret waits between the two tags.
    const QString old = common::BoxText(*m_editBox);
    if (post.size() <= old.size() || !post.startsWith(old)) {
        if (post != old)
            m_editBox->setPlainText(post);
        return;
    }
    const QString added = post.mid(old.size());
    QTextCursor cursor(m_editBox->document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(added);
    // The Return that chose a list's item is released in the box: not typing.
    m_typedKeys->setPressedElsewhere(!m_editBox->hasFocus());
    const qsizetype closing = added.lastIndexOf(QStringLiteral("[/"));
    if (closing > 0)
        cursor.setPosition(cursor.position() - int(added.size() - closing));
    m_editBox->setTextCursor(cursor);
    m_editBox->setFocus();
}

} // namespace marlet
