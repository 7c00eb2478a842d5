// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "veskara/windows/instructions_window.h"

#include "common/core/line_breaks.h"
#include "common/core/maker.h"
#include "common/widgets/window_setup.h"
#include "veskara/windows/keyboard_picture.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace veskara {

InstructionsWindow::InstructionsWindow(QWidget* parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(u"instructionsWindow"_s);
    setWindowTitle(u"Οδηγίες Χρήσης"_s);
    setAttribute(Qt::WA_DeleteOnClose);

    // Everything lies on one sheet in a scroll area: on a screen too small for the pictures and
    // the help text the window still fits, and the rest is a scroll away.
    auto* sheet = new QWidget;
    sheet->setObjectName(u"sheet"_s);

    m_markKeysGroup =
        new QGroupBox(u"Αντιστοιχεία Πλήκτρων Windows Xp για τα πολυτονικά σημεία"_s, sheet);
    m_markKeysGroup->setObjectName(u"markKeysGroup"_s);
    m_markKeysPicture = new MarkKeysPicture(m_markKeysGroup);
    m_markKeysPicture->setObjectName(u"markKeysPicture"_s);
    auto* marks = new QVBoxLayout(m_markKeysGroup);
    marks->addWidget(m_markKeysPicture);

    m_keyboardGroup =
        new QGroupBox(u"Διάταξη Ελληνικού Πολυτονικού Πληκτρολογίου Windows XP"_s, sheet);
    m_keyboardGroup->setObjectName(u"keyboardGroup"_s);
    auto* pictures = new QGridLayout;
    for (int i = 0; i < 4; ++i) {
        m_layerPictures[i] = new KeyboardPicture(KeyboardLayer(i), m_keyboardGroup);
        m_layerPictures[i]->setObjectName(u"layerPicture%1"_s.arg(i));
        pictures->addWidget(m_layerPictures[i], 0, 0); // all four in one place
    }
    const QString captions[] = {u"Κανονικό"_s, u"Κεφαλαία"_s, u"Shift"_s, u"Alt Gr"_s};
    auto* buttons = new QHBoxLayout;
    for (int i = 0; i < 4; ++i) {
        m_layerButtons[i] = new QPushButton(captions[i], m_keyboardGroup);
        m_layerButtons[i]->setObjectName(u"layerButton%1"_s.arg(i));
        buttons->addWidget(m_layerButtons[i]);
        // buttons -> the picture of their layer
        connect(m_layerButtons[i], &QPushButton::clicked, this, [this, i] { showLayer(i); });
    }
    buttons->addStretch();
    auto* keyboard = new QVBoxLayout(m_keyboardGroup);
    keyboard->addLayout(pictures, 1);
    keyboard->addLayout(buttons);

    m_helpGroup = new QGroupBox(u"Οδηγίες"_s, sheet);
    m_helpGroup->setObjectName(u"helpGroup"_s);
    m_helpBox = new QPlainTextEdit(m_helpGroup);
    m_helpBox->setObjectName(u"helpBox"_s);
    auto* help = new QVBoxLayout(m_helpGroup);
    help->addWidget(m_helpBox);

    auto* top = new QHBoxLayout;
    top->addWidget(m_keyboardGroup, 5);
    top->addWidget(m_markKeysGroup, 4);
    auto* layout = new QVBoxLayout(sheet);
    layout->addLayout(top, 3);
    layout->addWidget(m_helpGroup, 2);
    // On a narrow screen the keyboard and the mark keys go one above the other.
    if (layout->minimumSize().width() > screen()->availableGeometry().width())
        top->setDirection(QBoxLayout::TopToBottom);

    auto* scroller = new QScrollArea(this);
    scroller->setObjectName(u"scroller"_s);
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setWidgetResizable(true);
    scroller->setWidget(sheet);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scroller);
    common::ResizeToFitScreen(*this, QSize(1180, 720));

    fillWindow();
}

void InstructionsWindow::fillWindow()
{
    for (int i = 1; i < 4; ++i) {
        m_layerPictures[i]->setVisible(false);
        m_layerPictures[i]->setFrameStyle(QFrame::Box | QFrame::Plain);
    }
    m_helpBox->setPlainText(common::EngineToBox(helpText()));
}

void InstructionsWindow::showLayer(int index)
{
    for (KeyboardPicture* picture : m_layerPictures)
        picture->setVisible(false);
    m_layerPictures[index]->setVisible(true);
}

QString InstructionsWindow::helpText()
{
    const QString breakLine = u"\r\n"_s;
    const QString gap = u"\r\n\r\n"_s;
    QString text;
    // 1. For whom, and what it needs.
    text += u"Το πρόγραμμα Veskara φτιάχτηκε για τους επισκέπτες του ιστοτόπου "_s +
        QString::fromUtf16(common::MakerAddress) + u'.';
    text += u" Παρέχει ένα απλό τρόπο για να γράφει κανείς πολυτονικά Ελληνικά, ανεξαρτήτου "
            u"πληκτρολογίου, με την προϋπόθεση πως στο σύστημά του υπάρχει εγκατεστημένη η "
            u"γραμματοσειρά"_s;
    text += u" ISO Athena ή ISO Palatino Linotype."_s + breakLine;
    // 2. The fonts.
    text += u"Αν δεν έχετε αυτές τις γραμματοσειρές, μπορείτε να τις βρείτε στο διαδίκτυο, σε "
            u"ιστοτόπους που διαθέτουν πολυτονικές γραμματοσειρές. Ως τότε η προεπισκόπηση "
            u"δείχνει τα πολυτονικά γράμματα με μια άλλη γραμματοσειρά του συστήματος που τα "
            u"έχει. Την γραμματοσειρά που κατεβάσατε θα την εγκαταστήσετε εύκολα, εφόσον κάνετε "
            u"τα εξής:"_s +
        gap;
    text += u"Πηγαίνετε Έναρξη, Πίνακας Ελέγχου, Γραμματοσειρές, Αρχείο, Εγκατάσταση νέας "
            u"γραμματοσειράς και αφού βρείτε την διαδρομή π.χ. C:\\ όπου αποθηκεύσατε την "
            u"γραμματοσειρά"_s;
    text += u" και την επιλέξετε στο παράθυρο διαλόγου, όπως φαίνεται στην εικόνα, πιέστε ΟΚ."_s;
    // 3. The letters in other programs.
    text += u" Για να χρησιμοποιήσετε τους πολυτονικούς χαρακτήρες που πληκτρολογήσατε σε ένα "
            u"άλλο πρόγραμμα, ανοίξτε την σελίδα επεξεργασίας με το κουμπί Iexplorer, επιλέξτε "
            u"το κείμενο, αντιγράψτε το και επικολλήστε το στο άλλο πρόγραμμα, όπου θα ορίσετε "
            u"ως γραμματοσειρά του την Athena ή την Palatino Linotype"_s +
        u"\r\r\r\r"_s;
    // 4. to 8. The controls of the main window.
    text += u"ΣΕΛΙΔΑ ΕΠΕΞΕΡΓΑΣΙΑΣ"_s + gap;
    text += u"IEXPLORER = Ανοίγει το αρχείο επεξεργασίας με τον Internet Explorer ώστε να μπορεί "
            u"να γίνει αποθήκευση του ή αποστολή του με το ηλεκτρονικό ταχυδρομείο"_s +
        breakLine;
    text += u"ΣΒΗΣΙΜΟ = Σβήνει εντελώς την σελίδα επεξεργασίας ή το περιεχόμενό της"_s + breakLine;
    text += u"ΑΝΑΝΕΩΣΗ = Ξαναφορτώνει στο παράθυρο επεξεργασίας την σελίδα"_s + gap;
    text += u"ΓΡΑΜΜΑΤΟΣΕΙΡΑ ISO"_s + gap;
    text += u"ATHENA = Επιλογή της γραμματοσειράς πολυτονικών ISO Athena"_s + breakLine;
    text +=
        u"PALATINO LINOTYPE = Επιλογή της γραμματοσειράς πολυτονικών ISO Palatino Linotype"_s + gap;
    text += u"ΜΕΘΟΔΟΣ"_s + gap;
    text += u"ΝΕΑ = Δημιουργεί νέα σελίδα"_s + breakLine;
    text +=
        u"ΠΡΟΣΑΡΤΙΣΗ = Προσαρτά τα γραφόμενα στην σελίδα επεξεργασίας διατηρώντας τα παλιά"_s + gap;
    text += u"ΕΝΕΡΓΕΙΑ"_s + gap;
    text += u"ΜΕΤΑΤΡΟΠΗ = Μετατρέπει τα γραφόμενα σε πολυτονικούς χαρακτήρες"_s + breakLine;
    text += u"ΕΠΕΞΕΡΓΑΣΙΑ = Μετατρέπει τους πολυτονικούς χαρακτήρες σε γραφόμενα"_s + breakLine;
    text += u"ΚΑΘΑΡΙΣΜΟΣ = Αδειάζει τα γραφόμενα"_s + breakLine;
    text += u"ΕΠΙΚΟΛΛΗΣΗ = Επικολλά γραφόμενα, που πιθανόν έστειλε άλλος χρήστης με την σήμανση "
            u"Veskara, στο πλαίσιο των γραφομένων"_s +
        breakLine;
    text += u"ΑΝΤΙΓΡΑΦΗ = Αντιγράφει τα γραφόμενα της σήμανσης Veskara στην μνήμη των Windows για "
            u"αποστολή σε παραλήπτη."_s;
    text += u" Ο παραλήπτης τα επικολλά στο δικό του πρόγραμμα και πιέζει Μετατροπή, για να "
            u"δει ξανά τους πολυτονικούς χαρακτήρες."_s +
        breakLine;
    text += u"ΑΝΤΙΓΡΑΦΗ BETA CODE = Αντιγράφει τα γραφόμενα στην μνήμη σε Beta Code, τη γραφή με "
            u"λατινικούς χαρακτήρες των ψηφιακών βιβλιοθηκών (π.χ. *)/andra moi e)/nnepe για "
            u"Ἄνδρα μοι ἔννεπε)."_s +
        gap;
    text += u"ΜΟΝΟΤΟΝΙΚΟ"_s + gap;
    text += u"ΜΟΝΟΤΟΝΙΚΟ = Μετατρέπει τους αντιγραμμένους στην μνήμη των Windows και από "
            u"οποιοδήποτε πρόγραμμα πολυτονικούς χαρακτήρες, σε μονοτονικούς για επικόλληση σε "
            u"εφαρμογές που δεν τα υποστηρίζουν."_s +
        breakLine;
    text += u"ΜΕΤΑΦΡΑΣΗ = Μετατρέπει τους αντιγραμμένους στην μνήμη των Windows και από "
            u"οποιοδήποτε πρόγραμμα πολυτονικούς χαρακτήρες σε σημεία του προγράμματος Veskara"_s;
    text += u", ώστε να τους στείλετε σε άλλον χρήστη του προγράμματος."_s + breakLine;
    text += u"ΑΠΟ BETA CODE = Μετατρέπει κείμενο σε Beta Code, αντιγραμμένο στην μνήμη από μια "
            u"ψηφιακή βιβλιοθήκη, σε σημεία του προγράμματος Veskara και το προσθέτει στα "
            u"γραφόμενα εκεί που βρίσκεται ο δρομέας, ώστε να φανεί αμέσως στην προεπισκόπηση. "
            u"Διαβάζει και τα πεζά και τα κεφαλαία: τα σημεία ) ( / \\ = + | ακολουθούν το "
            u"μικρό γράμμα, ενώ το κεφαλαίο γράφεται με αστερίσκο και τα σημεία του ανάμεσα "
            u"(*)/a για Ἄ)."_s +
        breakLine;
    text += u"ΑΝΤΙΓΡΑΦΗ = Αντιγράφει τα περιεχόμενα (μονοτονικά ή της σήμανσης Veskara), στην "
            u"μνήμη των Windows για επικόλληση σε άλλα προγράμματα."_s +
        breakLine;
    return text;
}

} // namespace veskara
