// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "veskara/windows/form2.h"

#include "common/core/line_breaks.h"
#include "common/core/maker.h"
#include "veskara/windows/keyboard_picture.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace veskara {

// Builds a separate top-level window: the picture of the mark keys, four keyboard pictures sharing
// one grid cell with a button for each, and the help text. Form_Load then leaves only the first
// picture visible.
Form2::Form2(QWidget* parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(u"Form2"_s);
    setWindowTitle(u"Οδηγίες Χρήσης"_s);
    // Closing deletes the window; Form1's QPointer m_instructions then becomes null, and
    // info_Click builds a new window.
    setAttribute(Qt::WA_DeleteOnClose);

    Frame4 = new QGroupBox(u"Αντιστοιχεία Πλήκτρων Windows Xp για τα πολυτονικά σημεία"_s, this);
    Frame4->setObjectName(u"Frame4"_s);
    Picture5 = new MarkKeysPicture(Frame4);
    Picture5->setObjectName(u"Picture5"_s);
    auto* marks = new QVBoxLayout(Frame4);
    marks->addWidget(Picture5);

    Frame1 = new QGroupBox(u"Διάταξη Ελληνικού Πολυτονικού Πληκτρολογίου Windows XP"_s, this);
    Frame1->setObjectName(u"Frame1"_s);
    auto* pictures = new QGridLayout;
    // Each picture draws KeyboardLayer(i) for i from 0 to 3, and all four share cell 0,0;
    // visibility alone decides which one shows.
    for (int i = 0; i < 4; ++i) {
        Picture4[i] = new KeyboardPicture(KeyboardLayer(i), Frame1);
        Picture4[i]->setObjectName(u"Picture4_%1"_s.arg(i));
        pictures->addWidget(Picture4[i], 0, 0); // all four in one place
    }
    // The caption order matches the layer indices the buttons pass to Command2_Click: Shift is 2
    // and Alt Gr is 3.
    const QString captions[] = {u"Κανονικό"_s, u"Κεφαλαία"_s, u"Shift"_s, u"Alt Gr"_s};
    auto* buttons = new QHBoxLayout;
    for (int i = 0; i < 4; ++i) {
        Command2[i] = new QPushButton(captions[i], Frame1);
        Command2[i]->setObjectName(u"Command2_%1"_s.arg(i));
        buttons->addWidget(Command2[i]);
        // buttons -> the picture of their layer
        connect(Command2[i], &QPushButton::clicked, this, [this, i] { Command2_Click(i); });
    }
    buttons->addStretch();
    auto* keyboard = new QVBoxLayout(Frame1);
    keyboard->addLayout(pictures, 1);
    keyboard->addLayout(buttons);

    Frame2 = new QGroupBox(u"Οδηγίες"_s, this);
    Frame2->setObjectName(u"Frame2"_s);
    TextBox1 = new QPlainTextEdit(Frame2);
    TextBox1->setObjectName(u"TextBox1"_s);
    auto* help = new QVBoxLayout(Frame2);
    help->addWidget(TextBox1);

    auto* top = new QHBoxLayout;
    // The top row takes 3 parts of the height and the help 2; in the top row, the keyboard gets 5
    // parts of the width and the marks 4.
    top->addWidget(Frame1, 5);
    top->addWidget(Frame4, 4);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 3);
    layout->addWidget(Frame2, 2);
    resize(1180, 720);

    Form_Load();
}

void Form2::Form_Load()
{
    // Pictures 1 to 3 are hidden, so at the start only layer 0 shows in the shared cell.
    for (int i = 1; i < 4; ++i) {
        Picture4[i]->setVisible(false);
        Picture4[i]->setFrameStyle(QFrame::Box | QFrame::Plain);
    }
    // The help text goes through EngineToBox before it fills the box, as Form1 does with converted
    // text.
    TextBox1->setPlainText(common::EngineToBox(HelpText()));
}

// Hides all four pictures and then shows the chosen one, so exactly one stays visible; the Shift
// button, index 2, shows Picture4[2].
void Form2::Command2_Click(int index)
{
    for (KeyboardPicture* picture : Picture4)
        picture->setVisible(false);
    Picture4[index]->setVisible(true);
}

// Builds the help text from pieces: breakLine ends a line, and gap also leaves an empty line. The
// text gives the purpose and the fonts, then how to install a font and use the letters elsewhere,
// then one heading for each group of the main window with a line for each of its controls.
QString Form2::HelpText()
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
    // Within a group, each entry ends with breakLine and the last one with gap, so an empty line
    // separates the groups.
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
        gap;
    text += u"ΜΟΝΟΤΟΝΙΚΟ"_s + gap;
    text += u"ΜΟΝΟΤΟΝΙΚΟ = Μετατρέπει τους αντιγραμμένους στην μνήμη των Windows και από "
            u"οποιοδήποτε πρόγραμμα πολυτονικούς χαρακτήρες, σε μονοτονικούς για επικόλληση σε "
            u"εφαρμογές που δεν τα υποστηρίζουν."_s +
        breakLine;
    text += u"ΜΕΤΑΦΡΑΣΗ = Μετατρέπει τους αντιγραμμένους στην μνήμη των Windows και από "
            u"οποιοδήποτε πρόγραμμα πολυτονικούς χαρακτήρες σε σημεία του προγράμματος Veskara"_s;
    text += u", ώστε να τους στείλετε σε άλλον χρήστη του προγράμματος."_s + breakLine;
    text += u"ΑΝΤΙΓΡΑΦΗ = Αντιγράφει τα περιεχόμενα (μονοτονικά ή της σήμανσης Veskara), στην "
            u"μνήμη των Windows για επικόλληση σε άλλα προγράμματα."_s +
        breakLine;
    return text;
}

} // namespace veskara
