// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "veskara/windows/form31.h"

#include "common/browser/browser.h"
#include "common/core/maker.h"
#include "common/widgets/dialogs.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace veskara {
namespace {

// The page's margins from the window's edges, as the window has always kept them.
constexpr int WidthMarginTwips = 360;
// Form_Resize puts the page's top at this less twice LeftTwips, TwipsToPixels(1000), and takes all
// of it from the page's height, leaving about 240 twips below the page.
constexpr int HeightMarginTwips = 1240;
constexpr int LeftTwips = 120;

// This is the page GoSearch opens; the constructor hands it to the browser control along with the
// home address.
const QString SearchAddress = u"https://el.wikipedia.org/wiki/Ειδικό:Αναζήτηση"_s;

} // namespace

// WebBrowser1 is made before resize() is called, since Form_Resize, reached through resizeEvent,
// moves and sizes it.
Form31::Form31(common::Dialogs& dialogs, const WebControlMaker& makeBrowser, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , m_dialogs(dialogs)
{
    setObjectName(u"Form31"_s);
    setWindowTitle(u"Πλοήγηση Διαδικτύου"_s);
    setAttribute(Qt::WA_DeleteOnClose);

    Frame1 = new QGroupBox(this);
    Frame1->setObjectName(u"Frame1"_s);
    Combo1 = new QComboBox(Frame1);
    Combo1->setObjectName(u"Combo1"_s);
    Combo1->setEditable(true);
    // Only leaving the box adds its text to the list.
    Combo1->setInsertPolicy(QComboBox::NoInsert);
    Combo1->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // eventFilter watches this box for its focus-out, the one event that adds an address and opens
    // it.
    Combo1->installEventFilter(this);
    Text1 = new QLineEdit(Frame1);
    Text1->setObjectName(u"Text1"_s);
    Text1->setReadOnly(true);

    const QString captions[] = {u"Πίσω"_s,      u"Μπροστά"_s, u"Ανανέωση"_s, u"Σπίτι"_s,
                                u"Αναζήτηση"_s, u"Σταμάτα"_s, u"Πήγαινε"_s};
    auto* row = new QHBoxLayout;
    row->setSpacing(4);
    // The index i is what Command1_Click switches on: 0 back, 1 forward, 2 refresh, 3 home, 4
    // search, 5 stop, 6 go to the box's text.
    for (int i = 0; i < 7; ++i) {
        Command1[i] = new QPushButton(captions[i], Frame1);
        Command1[i]->setObjectName(u"Command1_%1"_s.arg(i));
        row->addWidget(Command1[i]);
        // buttons -> browser commands
        connect(Command1[i], &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
    }
    auto* frame = new QGridLayout(Frame1);
    frame->setContentsMargins(4, 4, 4, 4);
    frame->setVerticalSpacing(4);
    frame->addWidget(Combo1, 0, 0);
    frame->addLayout(row, 0, 1);
    frame->addWidget(Text1, 1, 0, 1, 2);

    WebBrowser1 = makeBrowser(this);
    WebBrowser1->widget()->setObjectName(u"WebBrowser1"_s);
    WebBrowser1->SetHomeAddress(FixedAddresses().first());
    WebBrowser1->SetSearchAddress(SearchAddress);

    setMinimumSize(0, 0);
    resize(1000, 720);
    Form_Load();
}

Form31::~Form31() = default;

QStringList Form31::FixedAddresses()
{
    return {
        u"https://el.wikipedia.org/"_s, // the Greek Wikipedia
        u"https://www.greek-language.gr/"_s, // the portal of the Centre for the Greek Language
        u"https://el.wiktionary.org/"_s, // the Greek Wiktionary
    };
}

// m_addresses and Combo1 both start with the three fixed addresses, while the edit text shows
// common::MakerAddress without adding it to either.
void Form31::Form_Load()
{
    m_addresses = FixedAddresses();
    Combo1->addItems(m_addresses);
    Combo1->setEditText(QString::fromUtf16(common::MakerAddress));
    Text1->setText(
        u"ΠΡΟΣΟΧΗ! Επισκεφτείτε μόνο ασφαλείς ιστοτοποθεσίες με τον συγκεκριμένο πλοηγό!"_s);
}

bool Form31::eventFilter(QObject* watched, QEvent* event)
{
    // Losing the focus to the list's own popup or to another program is not leaving the box.
    if (watched == Combo1 && event->type() == QEvent::FocusOut) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason)
            Combo1_LostFocus();
    }
    // The event always goes on to the base filter, so the box still handles its own focus-out.
    return QWidget::eventFilter(watched, event);
}

// Appends to m_addresses and to the list together, keeping them in step, so text already there is
// added again. setEditText then puts the typed text back in the box.
void Form31::Combo1_LostFocus()
{
    const QString address = Combo1->currentText();
    m_addresses.append(address);
    Combo1->addItem(address);
    Combo1->setEditText(address);
    WebBrowser1->Navigate(address);
}

void Form31::Command1_Click(int index)
{
    // Only back, forward, home and search report a result; refresh, stop and go leave done true
    // and never bring up the message. Any index past 5 goes to the box's text.
    bool done = true;
    switch (index) {
    case 0:
        done = WebBrowser1->GoBack();
        break;
    case 1:
        done = WebBrowser1->GoForward();
        break;
    case 2:
        WebBrowser1->Refresh();
        break;
    case 3:
        done = WebBrowser1->GoHome();
        break;
    case 4:
        done = WebBrowser1->GoSearch();
        break;
    case 5:
        WebBrowser1->Stop();
        break;
    default:
        WebBrowser1->Navigate(Combo1->currentText());
        break;
    }
    if (!done)
        m_dialogs.message(u"Λάθος στην εύρεση της διεύθυνσης URL:\n"_s + Text1->text(), u"Error"_s,
                          common::Buttons::Ok, common::Icon::Critical);
}

void Form31::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    Form_Resize();
}

void Form31::Form_Resize()
{
    // The page starts LeftTwips in and is WidthMarginTwips narrower than the window, so about 240
    // twips stay on its right. The frame spans the width less LeftTwips on each side, clamped at
    // zero, and ends 2 pixels above the page.
    const int left = common::TwipsToPixels(LeftTwips);
    const int top = common::TwipsToPixels(HeightMarginTwips - 2 * LeftTwips);
    Frame1->setGeometry(left, 0, std::max(width() - 2 * left, 0), top - 2);
    WebBrowser1->widget()->move(left, top);
    // The control clamps at zero, so a window smaller than the margins gives an empty page area.
    WebBrowser1->SetSize(width() - common::TwipsToPixels(WidthMarginTwips),
                         height() - common::TwipsToPixels(HeightMarginTwips));
}

} // namespace veskara
