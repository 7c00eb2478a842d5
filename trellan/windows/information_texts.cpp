// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "trellan/windows/information_texts.h"

namespace trellan {

QString MessageBoxCaption()
{
    // The player's name, shown as every message box's title.
    return QStringLiteral("Trellan");
}

QString GreekInformation()
{
    // The adjacent literals join at compile time into one string. "\r\n\r\n" ends the text's line
    // and leaves an empty line before the closing greeting.
    return QStringLiteral(
        "Το πρόγραμμα αυτό παρουσιάζει μια απλή ιδιατερότητα. Παίζει όλα τα αρχεία πολυμέσων "
        "ενός φακέλου το ένα μετά το άλλο, με τη σειρά ή τυχαία, και θυμάται τον τελευταίο "
        "φάκελο και το τελευταίο αρχείο, ώστε την επόμενη φορά που θα ανοίξει να συνεχίσει από "
        "εκεί που σταμάτησε, στο ίδιο αρχείο και στο ίδιο δευτερόλεπτο. Αυτό βοηθά όταν ένας "
        "φάκελος έχει πολλά αρχεία, όταν βλέπετε μεγάλες ταινίες ή ακούτε μεγάλες μίξεις "
        "μουσικής ή ομιλίες, που σπάνια τελειώνουν σε μία φορά: δεν χρειάζεται να θυμάστε πού "
        "μείνατε. Επιπλέον, στην Προεπισκόπιση παίζει μόνο λίγα δευτερόλεπτα από κάθε αρχείο και "
        "όχι ολόκληρο."
        "\r\n\r\n"
        "Καλή ακρόαση!");
}

QString EnglishInformation()
{
    // Built the same way as the Greek text, with the same empty line before the closing line, so
    // both texts can be shown in the same manner.
    return QStringLiteral(
        "This program has a simply usefull function as utility. It plays every media file of a "
        "folder one after the other, in order or at random, and remembers the last folder and "
        "the last file, so that the next time it starts it goes on where it stopped, at the "
        "same file and the same second. That helps with folders of many files, with long films "
        "and with long mixes of music or speeches, which are seldom heard in one sitting: there "
        "is no need to remember where you were. Besides, it can reproduce in Preview Mode just "
        "some seconds of every file and not all of it."
        "\r\n\r\n"
        "Enjoy listening!");
}

} // namespace trellan
