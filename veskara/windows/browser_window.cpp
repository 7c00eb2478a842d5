// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "veskara/windows/browser_window.h"

#include "common/browser/browser.h"
#include "common/widgets/dialogs.h"
#include "common/widgets/window_setup.h"

#include <QComboBox>
#include <QDir>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QUrl>

#include <functional>

using namespace Qt::StringLiterals;

namespace veskara {
namespace {

// The page's margins from the window's edges, as the window has always kept them.
constexpr int WidthMarginTwips = 360;
// placeControls converts these to pixels. The height margin leaves a band above the page for the
// address group.
constexpr int HeightMarginTwips = 1240;
constexpr int LeftTwips = 120;

// Handed to the page as its search address, so the Search button opens the Greek Wikipedia's
// special search page.
const QString SearchAddress = u"https://el.wikipedia.org/wiki/Ειδικό:Αναζήτηση"_s;

} // namespace

// Builds the address group by hand, then creates the page through makePage and gives it the home
// and search addresses. The home page is loaded last, after followAddress is hooked up, so the
// first load already updates the address box.
BrowserWindow::BrowserWindow(common::Dialogs& dialogs, const common::BrowserMaker& makePage,
                             const QString& homePage, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , m_dialogs(dialogs)
    , m_homePage(homePage)
{
    setObjectName(u"browserWindow"_s);
    setWindowTitle(u"Πλοήγηση Διαδικτύου"_s);
    setAttribute(Qt::WA_DeleteOnClose);

    m_addressGroup = new QGroupBox(this);
    m_addressGroup->setObjectName(u"addressGroup"_s);
    m_addressBox = new QComboBox(m_addressGroup);
    m_addressBox->setObjectName(u"addressBox"_s);
    m_addressBox->setEditable(true);
    // Only leaving the box adds its text to the list.
    m_addressBox->setInsertPolicy(QComboBox::NoInsert);
    m_addressBox->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // The window watches the box's events so that eventFilter can catch the box losing focus.
    m_addressBox->installEventFilter(this);
    // Enter -> the typed address
    connect(m_addressBox->lineEdit(), &QLineEdit::returnPressed, this,
            &BrowserWindow::loadTypedAddress);
    m_noticeBox = new QLineEdit(m_addressGroup);
    m_noticeBox->setObjectName(u"noticeBox"_s);
    m_noticeBox->setReadOnly(true);

    // Each command answers whether it could be done; Refresh, Stop and Go always can.
    const struct
    {
        QString caption;
        QString name;
        std::function<bool()> command;
    } commands[] = {
        {u"Πίσω"_s, u"backButton"_s, [this] { return m_page->goBack(); }},
        {u"Μπροστά"_s, u"forwardButton"_s, [this] { return m_page->goForward(); }},
        {u"Ανανέωση"_s, u"refreshButton"_s, [this] { return m_page->refresh(), true; }},
        {u"Σπίτι"_s, u"homeButton"_s, [this] { return m_page->goHome(); }},
        {u"Αναζήτηση"_s, u"searchButton"_s, [this] { return m_page->goSearch(); }},
        {u"Σταμάτα"_s, u"stopButton"_s, [this] { return m_page->stop(), true; }},
        {u"Πήγαινε"_s, u"goButton"_s,
         [this] { return m_page->navigate(m_addressBox->currentText()), true; }},
    };
    auto* row = new QHBoxLayout;
    row->setSpacing(4);
    // Each command is copied into its button's slot by the init-capture, because the array is
    // local and is gone once the constructor returns. A false answer from a command brings up the
    // error dialog.
    for (const auto& [caption, name, command] : commands) {
        auto* button = new QPushButton(caption, m_addressGroup);
        button->setObjectName(name);
        row->addWidget(button);
        // buttons -> browser commands
        connect(button, &QPushButton::clicked, this, [this, command = command] {
            if (!command())
                reportUnreachable();
        });
    }
    // Row 0 holds the address box and the button row; the notice line spans both columns of row 1.
    auto* frame = new QGridLayout(m_addressGroup);
    frame->setContentsMargins(4, 4, 4, 4);
    frame->setVerticalSpacing(4);
    frame->addWidget(m_addressBox, 0, 0);
    frame->addLayout(row, 0, 1);
    frame->addWidget(m_noticeBox, 1, 0, 1, 2);

    m_page = makePage(this);
    m_page->widget()->setObjectName(u"page"_s);
    // The editor's own page is always there to show, and is read without reaching out to
    // the network.
    m_page->setHomeAddress(m_homePage);
    m_page->setSearchAddress(SearchAddress);
    // page -> the address box
    m_page->followAddress([this](const QUrl& address) { followPage(address); });

    // The window has no layout of its own. resizeEvent calls placeControls, which sets the group's
    // and the page's geometry from the window's size.
    setMinimumSize(0, 0);
    common::ResizeToFitScreen(*this, QSize(1000, 720));
    fillAddresses();
    m_page->navigate(m_homePage);
}

BrowserWindow::~BrowserWindow() = default;

QStringList BrowserWindow::fixedAddresses()
{
    return {
        u"https://el.wikipedia.org/"_s, // the Greek Wikipedia
        u"https://www.greek-language.gr/"_s, // the portal of the Centre for the Greek Language
        u"https://el.wiktionary.org/"_s, // the Greek Wiktionary
    };
}

void BrowserWindow::fillAddresses()
{
    // Starts the list from the fixed addresses and shows the home page in the box, matching the
    // navigate call at the end of the constructor.
    m_addresses = fixedAddresses();
    m_addressBox->addItems(m_addresses);
    m_addressBox->setEditText(m_homePage);
    m_noticeBox->setText(
        u"ΠΡΟΣΟΧΗ! Επισκεφτείτε μόνο ασφαλείς ιστοτοποθεσίες με τον συγκεκριμένο πλοηγό!"_s);
}

bool BrowserWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Losing the focus to the list's own popup or to another program is not leaving the box.
    if (watched == m_addressBox && event->type() == QEvent::FocusOut) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason)
            addTypedAddress();
    }
    // The event is never swallowed. The base class's answer lets the box handle its focus-out as
    // usual.
    return QWidget::eventFilter(watched, event);
}

void BrowserWindow::addTypedAddress()
{
    const QString address = m_addressBox->currentText();
    // The text is listed and loaded as typed, without going through addressToLoad.
    m_addresses.append(address);
    m_addressBox->addItem(address);
    m_addressBox->setEditText(address);
    m_page->navigate(address);
}

void BrowserWindow::loadTypedAddress()
{
    const QString address = addressToLoad(m_addressBox->currentText());
    // Blank or whitespace-only input does nothing.
    if (address.isEmpty())
        return;
    m_addressBox->setEditText(address);
    m_page->navigate(address);
}

void BrowserWindow::followPage(const QUrl& address)
{
    // While the user is typing in the box, address changes from the page do not overwrite the
    // unfinished text.
    if (m_addressBox->hasFocus() && m_addressBox->lineEdit()->isModified())
        return;
    m_addressBox->setEditText(shownAddress(address));
}

QString BrowserWindow::addressToLoad(const QString& typed)
{
    // For "  ~/notes.txt " the trimmed text becomes the home directory plus "/notes.txt". That is
    // an absolute path, so it is returned as a file URL.
    QString text = typed.trimmed();
    if (text.isEmpty())
        return {};
    if (text == u"~"_s || text.startsWith(u"~/"_s))
        text = QDir::homePath() + text.mid(1);
    if (QDir::isAbsolutePath(text))
        return QUrl::fromLocalFile(text).toString();
    // "host:8080/page" has no scheme; "mailto:x" and "about:blank" have one without "//".
    static const QRegularExpression scheme(u"^([A-Za-z][A-Za-z0-9+.-]*):(//)?"_s);
    const QRegularExpressionMatch match = scheme.match(text);
    if (match.hasMatch()) {
        static const QStringList SchemesWithoutSlashes {u"about"_s, u"data"_s, u"file"_s,
                                                        u"mailto"_s};
        if (match.capturedLength(2) > 0 ||
            SchemesWithoutSlashes.contains(match.captured(1), Qt::CaseInsensitive))
            return text;
    }
    // Text with no colon at all, such as "el.wikipedia.org", gets https too.
    return u"https://"_s + text;
}

QString BrowserWindow::shownAddress(const QUrl& address)
{
    // Local files show as plain paths, so a file loaded from "~/notes.txt" reads back as its full
    // path rather than as a file URL.
    return address.isLocalFile() ? address.toLocalFile() : address.toDisplayString();
}

void BrowserWindow::reportUnreachable()
{
    m_dialogs.messageOver(*this, u"Λάθος στην εύρεση της διεύθυνσης URL:\n"_s + m_noticeBox->text(),
                          u"Error"_s, common::Buttons::Ok, common::Icon::Critical);
}

void BrowserWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placeControls();
}

void BrowserWindow::placeControls()
{
    const int left = common::TwipsToPixels(LeftTwips);
    // The group takes the band above the page. Its height is the height margin less twice the left
    // offset, minus two pixels so it stops short of the page's top.
    const int top = common::TwipsToPixels(HeightMarginTwips - 2 * LeftTwips);
    // std::max keeps the group's width from going negative in a very narrow window.
    m_addressGroup->setGeometry(left, 0, std::max(width() - 2 * left, 0), top - 2);
    m_page->widget()->move(left, top);
    // The control clamps at zero, so a window smaller than the margins gives an empty page area.
    m_page->setSize(width() - common::TwipsToPixels(WidthMarginTwips),
                    height() - common::TwipsToPixels(HeightMarginTwips));
}

} // namespace veskara
