// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "veskara/windows/browser_window.h"

#include "common/browser/browser.h"
#include "common/core/maker.h"
#include "common/widgets/dialogs.h"
#include "common/widgets/window_setup.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <functional>

using namespace Qt::StringLiterals;

namespace veskara {
namespace {

// The page's margins from the window's edges, as the window has always kept them.
constexpr int WidthMarginTwips = 360;
constexpr int HeightMarginTwips = 1240;
constexpr int LeftTwips = 120;

const QString SearchAddress = u"https://el.wikipedia.org/wiki/Ειδικό:Αναζήτηση"_s;

} // namespace

BrowserWindow::BrowserWindow(common::Dialogs& dialogs, const common::BrowserMaker& makePage,
                             QWidget* parent)
    : QWidget(parent, Qt::Window)
    , m_dialogs(dialogs)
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
    m_addressBox->installEventFilter(this);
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
    auto* frame = new QGridLayout(m_addressGroup);
    frame->setContentsMargins(4, 4, 4, 4);
    frame->setVerticalSpacing(4);
    frame->addWidget(m_addressBox, 0, 0);
    frame->addLayout(row, 0, 1);
    frame->addWidget(m_noticeBox, 1, 0, 1, 2);

    m_page = makePage(this);
    m_page->widget()->setObjectName(u"page"_s);
    m_page->setHomeAddress(fixedAddresses().first());
    m_page->setSearchAddress(SearchAddress);

    setMinimumSize(0, 0);
    common::ResizeToFitScreen(*this, QSize(1000, 720));
    fillAddresses();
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
    m_addresses = fixedAddresses();
    m_addressBox->addItems(m_addresses);
    m_addressBox->setEditText(QString::fromUtf16(common::MakerAddress));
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
    return QWidget::eventFilter(watched, event);
}

void BrowserWindow::addTypedAddress()
{
    const QString address = m_addressBox->currentText();
    m_addresses.append(address);
    m_addressBox->addItem(address);
    m_addressBox->setEditText(address);
    m_page->navigate(address);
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
    const int top = common::TwipsToPixels(HeightMarginTwips - 2 * LeftTwips);
    m_addressGroup->setGeometry(left, 0, std::max(width() - 2 * left, 0), top - 2);
    m_page->widget()->move(left, top);
    // The control clamps at zero, so a window smaller than the margins gives an empty page area.
    m_page->setSize(width() - common::TwipsToPixels(WidthMarginTwips),
                    height() - common::TwipsToPixels(HeightMarginTwips));
}

} // namespace veskara
