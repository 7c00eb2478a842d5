// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "common/page/page_texts.h"

using namespace Qt::StringLiterals;

namespace common {

QString ParagraphCounterCaption(qsizetype paragraphs)
{
    return u"Παράγραφοι = "_s + QString::number(paragraphs);
}

QString PageReleaseQuestion(const QString& pagePath)
{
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

QString DeleteFailedMessage(const QString& pagePath)
{
    return u"Λάθος κατά την διαγραφή του "_s + pagePath;
}

QString NoBrowserMessage(const QString& pagePath)
{
    return u"Δεν μπορούσα να βρω μια εφαρμογή.....κάντε διπλό κλίκ στο αρχείο \""_s + pagePath +
        u"\""_s;
}

} // namespace common
