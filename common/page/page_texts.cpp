// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "common/page/page_texts.h"

using namespace Qt::StringLiterals;

namespace common {

// QString::number writes the count in plain decimal with no grouping, so 12 gives "Παράγραφοι =
// 12".
QString ParagraphCounterCaption(qsizetype paragraphs)
{
    return u"Παράγραφοι = "_s + QString::number(paragraphs);
}

QString PageReleaseQuestion(const QString& pagePath)
{
    // The path sits between straight double quotes, and the sentence names the three answers whose
    // buttons PageReleaseWholeButton and PageReleaseContentButton label.
    return u"Θέλετε να σβήσετε ολόκληρη την σελίδα \""_s + pagePath +
        u"\" ή το περιεχόμενό της; Ναι για όλη, όχι για το περιεχόμενο, Ακύρωση για έξοδο..."_s;
}

QString PageReleaseWholeButton()
{
    return u"Ναι: όλη η σελίδα"_s;
}

QString PageReleaseContentButton()
{
    return u"Όχι: μόνο το περιεχόμενο"_s;
}

// Unlike the other path messages, the path here is not put between quotes.
QString DeleteFailedMessage(const QString& pagePath)
{
    return u"Λάθος κατά την διαγραφή του "_s + pagePath;
}

QString NoBrowserMessage(const QString& pagePath)
{
    return u"Δεν μπορούσα να βρω μια εφαρμογή.....κάντε διπλό κλίκ στο αρχείο \""_s + pagePath +
        u"\""_s;
}

QString PageInUseMessage(const QString& pagePath, qint64 otherProcess)
{
    // Any otherProcess of 0 or below leaves the process id out; 4321 gives "(διεργασία 4321)" at
    // the end of the holder phrase.
    const QString holder = otherProcess > 0
        ? u"σε άλλο παράθυρο του προγράμματος (διεργασία %1)"_s.arg(otherProcess)
        : u"σε άλλο παράθυρο του προγράμματος"_s;
    return u"Η σελίδα \""_s + pagePath + u"\" είναι ήδη ανοιχτή "_s + holder +
        u". Για να μη γράφουν δύο παράθυρα την ίδια σελίδα, εδώ ανοίγει μόνο για ανάγνωση: "
        u"ό,τι γράψετε σε αυτό το παράθυρο δεν αποθηκεύεται στη σελίδα."_s;
}

// The reason is inserted as given, without quotes, between the path and the closing sentence.
QString PageRefusedMessage(const QString& pagePath, const QString& reason)
{
    return u"Η σελίδα \""_s + pagePath + u"\" δεν διαβάζεται ούτε γράφεται: "_s + reason +
        u". Ανοίγει μόνο για ανάγνωση."_s;
}

QString ReadOnlyPageNotice(const QString& pagePath)
{
    return u"Μόνο για ανάγνωση: ό,τι γράφετε δεν αποθηκεύεται στη σελίδα \""_s + pagePath +
        u"\"."_s;
}

// Here the reason is set in parentheses right after the path.
QString PageNotWrittenNotice(const QString& pagePath, const QString& reason)
{
    return u"Η σελίδα \""_s + pagePath + u"\" δεν γράφεται ("_s + reason +
        u"). Ό,τι γράφετε κρατιέται και θα γραφτεί μόλις γίνει δυνατό."_s;
}

} // namespace common
