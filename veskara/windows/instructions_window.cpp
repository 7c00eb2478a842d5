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

// Lays the three groups out on a sheet, wraps the sheet in a scroll area, sets the window's size
// and then calls fillWindow, which needs the layer pictures and the help box already made.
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

    // This group sits beside the keyboard group, or under it on a narrow screen; its picture fills
    // it through a vertical layout.
    m_markKeysGroup = new QGroupBox(u"Αντιστοιχεία Πλήκτρων για τα πολυτονικά σημεία"_s, sheet);
    m_markKeysGroup->setObjectName(u"markKeysGroup"_s);
    m_markKeysPicture = new MarkKeysPicture(m_markKeysGroup);
    m_markKeysPicture->setObjectName(u"markKeysPicture"_s);
    auto* marks = new QVBoxLayout(m_markKeysGroup);
    marks->addWidget(m_markKeysPicture);

    m_keyboardGroup = new QGroupBox(u"Διάταξη Ελληνικού Πολυτονικού Πληκτρολογίου"_s, sheet);
    m_keyboardGroup->setObjectName(u"keyboardGroup"_s);
    // Layouts skip hidden widgets, so the one cell holds whichever picture showLayer leaves
    // visible.
    auto* pictures = new QGridLayout;
    for (int i = 0; i < 4; ++i) {
        // KeyboardLayer(i) ties picture i to the layer of that value, and the button made with
        // caption i in the next loop shows it, so the captions must keep the order of the layer
        // values.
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
    // The stretch after the four buttons keeps them together at the left of the row.
    buttons->addStretch();
    auto* keyboard = new QVBoxLayout(m_keyboardGroup);
    // With stretch 1 the pictures take all the spare height in the group, and the buttons keep
    // their own.
    keyboard->addLayout(pictures, 1);
    keyboard->addLayout(buttons);

    m_helpGroup = new QGroupBox(u"Οδηγίες"_s, sheet);
    m_helpGroup->setObjectName(u"helpGroup"_s);
    m_helpBox = new QPlainTextEdit(m_helpGroup);
    m_helpBox->setObjectName(u"helpBox"_s);
    auto* help = new QVBoxLayout(m_helpGroup);
    help->addWidget(m_helpBox);

    auto* top = new QHBoxLayout;
    // The keyboard and the mark keys share the row's spare width 5 to 4.
    top->addWidget(m_keyboardGroup, 5);
    top->addWidget(m_markKeysGroup, 4);
    auto* layout = new QVBoxLayout(sheet);
    // The row of pictures and the help group share the sheet's spare height 3 to 2.
    layout->addLayout(top, 3);
    layout->addWidget(m_helpGroup, 2);
    // On a narrow screen the keyboard and the mark keys go one above the other.
    if (layout->minimumSize().width() > screen()->availableGeometry().width())
        top->setDirection(QBoxLayout::TopToBottom);

    // With setWidgetResizable the sheet is stretched to fill the viewport but never shrunk below
    // its minimum size; below that the scroll bars appear.
    auto* scroller = new QScrollArea(this);
    scroller->setObjectName(u"scroller"_s);
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setWidgetResizable(true);
    scroller->setWidget(sheet);
    auto* outer = new QVBoxLayout(this);
    // Zero margins let the scroll area fill the whole window.
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scroller);
    // 1180 by 720 is the size asked for; common::ResizeToFitScreen settles the size the window
    // really gets.
    common::ResizeToFitScreen(*this, QSize(1180, 720));

    fillWindow();
}

// Hides pictures 1 to 3 but never picture 0, so each new window opens on the first layer, the one
// the first button shows. The help text goes through common::EngineToBox before the box shows it,
// since helpText keeps its CR LF and lone CR breaks.
void InstructionsWindow::fillWindow()
{
    for (int i = 1; i < 4; ++i) {
        m_layerPictures[i]->setVisible(false);
        m_layerPictures[i]->setFrameStyle(QFrame::Box | QFrame::Plain);
    }
    m_helpBox->setPlainText(common::EngineToBox(helpText()));
}

// Hiding all four before showing one leaves exactly one picture visible whatever was shown before,
// with no record of the current layer. The index comes from the button loop, 0 to 3.
void InstructionsWindow::showLayer(int index)
{
    for (KeyboardPicture* picture : m_layerPictures)
        picture->setVisible(false);
    m_layerPictures[index]->setVisible(true);
}

// Builds the text by appending passages in reading order. breakLine ends an entry, gap (a blank
// line) ends a heading or a section's last entry, and a passage that begins with a space carries
// on the paragraph before it.
QString InstructionsWindow::helpText()
{
    const QString breakLine = u"\r\n"_s;
    const QString gap = u"\r\n\r\n"_s;
    QString text;
    // 1. For whom, and what it needs.
    text += u"Το πρόγραμμα Veskara φτιάχτηκε για τους επισκέπτες του ιστοτόπου "_s +
        QString::fromUtf16(common::MakerAddress) + u'.';
    // Begins with a space, so it continues the opening paragraph; it lists the key for each mark
    // and ends with an example of marks typed before a vowel.
    text += u" Παρέχει ένα απλό τρόπο για να γράφει κανείς πολυτονικά Ελληνικά, ανεξαρτήτως "
            u"πληκτρολογίου: τα σημεία γράφονται πριν από το φωνήεν με πλήκτρα που έχει κάθε "
            u"πληκτρολόγιο, [ δασεία, ] ψιλή, / οξεία, \\ βαρεία, - περισπωμένη, _ υπογεγραμμένη, "
            u".. διαλυτικά, * άνω τελεία (π.χ. [/_α για ᾅ)."_s +
        breakLine;
    // 2. The fonts.
    text += u"Η σελίδα ζητά τη γραμματοσειρά ISO Athena ή ISO Palatino Linotype, όποια "
            u"επιλέξετε. Όπου αυτές λείπουν, η προεπισκόπηση και ο πλοηγός του προγράμματος "
            u"δείχνουν τα πολυτονικά γράμματα με τη γραμματοσειρά GFS Didot ή, αν λείπει κι "
            u"αυτή, με τη DejaVu Serif: και τις δύο τις εγκαθιστά μαζί του το πακέτο του "
            u"προγράμματος (πακέτα fonts-gfs-didot και fonts-dejavu-core). Μια άλλη πολυτονική "
            u"γραμματοσειρά που "
            u"κατεβάσατε θα την εγκαταστήσετε εύκολα, εφόσον κάνετε τα εξής:"_s +
        gap;
    // Coming after gap, this passage on installing a downloaded font starts a paragraph of its
    // own.
    text += u"Ανοίξτε το αρχείο της γραμματοσειράς (.ttf ή .otf) με διπλό κλικ στον διαχειριστή "
            u"αρχείων και πιέστε Εγκατάσταση στην προβολή γραμματοσειρών που ανοίγει, ή "
            u"αντιγράψτε το στον φάκελο .local/share/fonts του προσωπικού σας φακέλου (~/.local/"
            u"share/fonts). Τα προγράμματα που θα ανοίξετε από εκεί και πέρα τη βρίσκουν."_s;
    // 3. The letters in other programs, and the keyboard layout of the pictures.
    text += u" Για να χρησιμοποιήσετε τους πολυτονικούς χαρακτήρες που πληκτρολογήσατε σε ένα "
            u"άλλο πρόγραμμα, πιέστε Αντιγραφή Unicode και επικολλήστε τους εκεί (Ctrl+V), ή "
            u"ανοίξτε την σελίδα επεξεργασίας στον φυλλομετρητή σας με το κουμπί Iexplorer, "
            u"επιλέξτε το κείμενο, αντιγράψτε το και επικολλήστε το στο άλλο πρόγραμμα, όπου θα "
            u"ορίσετε ως γραμματοσειρά του μια πολυτονική, όπως την GFS Didot ή την DejaVu "
            u"Serif."_s;
    // This is the last passage of the opening; each section heading that follows stands on a line
    // of its own with a blank line after it.
    text += u" Οι εικόνες δείχνουν την ελληνική πολυτονική διάταξη πληκτρολογίου, με την οποία "
            u"γράφονται πολυτονικά σε κάθε πρόγραμμα χωρίς σήμανση. Για να την έχετε, προσθέστε "
            u"στις ρυθμίσεις πληκτρολογίου της επιφάνειας εργασίας σας (Ρυθμίσεις, Πληκτρολόγιο "
            u"ή Περιοχή και γλώσσα, Πηγές εισόδου ή Διατάξεις) τη διάταξη Ελληνικά "
            u"(πολυτονικά), και αλλάζετε διάταξη με τον συνδυασμό πλήκτρων που ορίζεται εκεί "
            u"(συνήθως Super+Space ή Alt+Shift). Σε αυτή τη διάταξη μερικά σημεία βρίσκονται σε "
            u"άλλα πλήκτρα από όσα δείχνουν οι εικόνες: η προβολή της διάταξης στις ίδιες "
            u"ρυθμίσεις δείχνει πού. Για τη σήμανση του Veskara αρκεί οποιαδήποτε διάταξη, και η "
            u"απλή ελληνική."_s +
        u"\r\r\r\r"_s;
    // 4. to 8. The controls of the main window.
    text += u"ΣΕΛΙΔΑ ΕΠΕΞΕΡΓΑΣΙΑΣ"_s + gap;
    // Each section has a heading in capitals and then its entries, mostly one per button as
    // CAPTION = what it does; this first one describes the editing page itself.
    text += u"Η σελίδα επεξεργασίας είναι το αρχείο Veskara.htm στον φάκελο του προγράμματος· "
            u"η διαδρομή του φαίνεται πάνω από τα κουμπιά της."_s +
        breakLine;
    text += u"IEXPLORER = Ανοίγει το αρχείο επεξεργασίας στον φυλλομετρητή σας, αυτόν που έχει "
            u"οριστεί προεπιλεγμένος στην επιφάνεια εργασίας, ώστε να μπορεί να γίνει αποθήκευσή "
            u"του, εκτύπωσή του ή αποστολή του με το ηλεκτρονικό ταχυδρομείο"_s +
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
        u"ΠΡΟΣΑΡΤΗΣΗ = Προσαρτά τα γραφόμενα στην σελίδα επεξεργασίας διατηρώντας τα παλιά"_s + gap;
    text += u"ΕΝΕΡΓΕΙΑ"_s + gap;
    text += u"ΜΕΤΑΤΡΟΠΗ = Μετατρέπει τα γραφόμενα σε πολυτονικούς χαρακτήρες"_s + breakLine;
    text += u"ΕΠΕΞΕΡΓΑΣΙΑ = Μετατρέπει τους πολυτονικούς χαρακτήρες σε γραφόμενα"_s + breakLine;
    text += u"ΚΑΘΑΡΙΣΜΟΣ = Αδειάζει τα γραφόμενα"_s + breakLine;
    text += u"ΕΠΙΚΟΛΛΗΣΗ = Επικολλά γραφόμενα, που πιθανόν έστειλε άλλος χρήστης με την σήμανση "
            u"Veskara, στο πλαίσιο των γραφομένων"_s +
        breakLine;
    // This entry is split over two appends; the second begins with a space and carries the
    // breakLine, so both make one line of the box.
    text += u"ΑΝΤΙΓΡΑΦΗ = Αντιγράφει τα γραφόμενα της σήμανσης Veskara στην μνήμη (το πρόχειρο "
            u"της επιφάνειας εργασίας) για αποστολή σε παραλήπτη."_s;
    text += u" Ο παραλήπτης τα επικολλά στο δικό του πρόγραμμα και πιέζει Μετατροπή, για να "
            u"δει ξανά τους πολυτονικούς χαρακτήρες."_s +
        breakLine;
    text += u"ΑΝΤΙΓΡΑΦΗ UNICODE = Αντιγράφει τα γραφόμενα στην μνήμη ως πολυτονικά γράμματα "
            u"Unicode, χωρίς τη σελίδα, για επικόλληση σε οποιοδήποτε πρόγραμμα: επεξεργαστή "
            u"κειμένου, ηλεκτρονικό ταχυδρομείο, ιστοσελίδα."_s +
        breakLine;
    // The Beta Code entry is the last of its section, so gap rather than breakLine follows it,
    // before the next heading.
    text += u"ΑΝΤΙΓΡΑΦΗ BETA CODE = Αντιγράφει τα γραφόμενα στην μνήμη σε Beta Code, τη γραφή με "
            u"λατινικούς χαρακτήρες των ψηφιακών βιβλιοθηκών (π.χ. *)/andra moi e)/nnepe για "
            u"Ἄνδρα μοι ἔννεπε). Ό,τι δεν γράφεται σε Beta Code (λατινικά γράμματα, σύμβολα του "
            u"Beta Code) αντιγράφεται όπως είναι, και ένα μήνυμα λέει πόσοι χαρακτήρες ήταν."_s +
        gap;
    text += u"ΜΟΝΟΤΟΝΙΚΟ"_s + gap;
    text += u"ΜΟΝΟΤΟΝΙΚΟ = Μετατρέπει τους αντιγραμμένους στην μνήμη από οποιοδήποτε "
            u"πρόγραμμα πολυτονικούς χαρακτήρες, σε μονοτονικούς για επικόλληση σε εφαρμογές "
            u"που δεν τα υποστηρίζουν."_s +
        breakLine;
    text += u"ΟΡΘΟΓΡΑΦΙΚΟ = Με το σημάδι, το μονοτονικό ακολουθεί τους κανόνες του μονοτονικού "
            u"συστήματος: οι μονοσύλλαβες λέξεις χάνουν τον τόνο τους, εκτός από το διαζευκτικό "
            u"ή, τα ερωτηματικά πού και πώς και το ό,τι."_s +
        breakLine;
    // As with the copy entry above, the sentence runs on into the next append, which adds the line
    // break.
    text += u"ΜΕΤΑΦΡΑΣΗ = Μετατρέπει τους αντιγραμμένους στην μνήμη από οποιοδήποτε πρόγραμμα "
            u"πολυτονικούς χαρακτήρες σε σημεία του προγράμματος Veskara"_s;
    text += u", ώστε να τους στείλετε σε άλλον χρήστη του προγράμματος."_s + breakLine;
    text += u"ΑΠΟ BETA CODE = Μετατρέπει κείμενο σε Beta Code, αντιγραμμένο στην μνήμη από μια "
            u"ψηφιακή βιβλιοθήκη, σε σημεία του προγράμματος Veskara και το προσθέτει στα "
            u"γραφόμενα εκεί που βρίσκεται ο δρομέας, ώστε να φανεί αμέσως στην προεπισκόπηση. "
            u"Διαβάζει και τα πεζά και τα κεφαλαία: τα σημεία ) ( / \\ = + | ακολουθούν το "
            u"μικρό γράμμα, ενώ το κεφαλαίο γράφεται με αστερίσκο και τα σημεία του ανάμεσα "
            u"(*)/a για Ἄ). Ό,τι δεν διαβάζεται ως Beta Code μένει όπως ήταν, και ένα μήνυμα "
            u"λέει πόσο."_s +
        breakLine;
    // This second copy entry belongs to the section under the monotonic heading and closes it with
    // gap.
    text += u"ΑΝΤΙΓΡΑΦΗ = Αντιγράφει τα περιεχόμενα (μονοτονικά ή της σήμανσης Veskara), στην "
            u"μνήμη για επικόλληση σε άλλα προγράμματα."_s +
        gap;
    // 9. The other windows of the menu.
    text += u"ΜΕΝΟΥ"_s + gap;
    // The entries for the menu's other windows follow the same CAPTION = text pattern.
    text += u"ΕΙΚΟΝΙΚΟ ΠΛΗΚΤΡΟΛΟΓΙΟ = Όλοι οι πολυτονικοί χαρακτήρες με τον αριθμό τους, για "
            u"αντιγραφή. Τα κουμπιά των σημείων κρατούν στον κατάλογο μόνο τα γράμματα που τα "
            u"φέρουν, και το Όλα τους δείχνει ξανά όλους. Διπλό κλικ ή Enter σε μια γραμμή γράφει "
            u"τη σήμανσή της στα γραφόμενα, εκεί που βρίσκεται ο δρομέας."_s +
        breakLine;
    text += u"ΠΛΟΗΓΗΣΗ ΔΙΑΔΙΚΤΥΟΥ = Ένας μικρός πλοηγός, που ανοίγει στη σελίδα επεξεργασίας "
            u"(και σε αυτήν γυρίζει το Σπίτι). Γράψτε μια διεύθυνση και πιέστε Enter ή "
            u"Πήγαινε."_s +
        breakLine;
    // The text ends with breakLine after its last entry.
    return text;
}

} // namespace veskara
