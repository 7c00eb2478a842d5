// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "common/widgets/greek_standard_texts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QLibraryInfo>
#include <QTranslator>

using namespace Qt::StringLiterals;

namespace common {
namespace {

/// The texts of Qt's standard buttons and file dialog, keyed by Qt's context and English text.
class StandardTextsTranslator : public QTranslator
{
public:
    using QTranslator::QTranslator;

    // No .qm file is ever loaded into this translator, so the base class would report it empty; it
    // answers false because its table below always holds entries.
    bool isEmpty() const override { return false; }

    // The disambiguation and plural count are ignored, so an English text has one Greek form per
    // context whatever the count.
    QString translate(const char* context, const char* sourceText, const char* = nullptr,
                      int = -1) const override
    {
        // The key is the context, the 0x1F unit separator, then the source text: "QFileDialog" and
        // "Back" give "QFileDialog\x1fBack". A text not in the table gives a null QString, which
        // Qt takes as no translation, so the next translator or the English text is used.
        return TranslatedTexts.value(QString::fromLatin1(context) + u'\x1f' +
                                     QString::fromLatin1(sourceText));
    }

private:
    static QHash<QString, QString> makeTexts()
    {
        // Context and English stay Latin-1 char pointers, as Qt passes them to translate; the
        // Greek side needs a QString literal because it is not Latin-1.
        const struct
        {
            const char* context;
            const char* english;
            QString greek;
        } entries[] = {
            {"QPlatformTheme", "OK", u"Εντάξει"_s},
            {"QPlatformTheme", "&Yes", u"&Ναι"_s},
            {"QPlatformTheme", "&No", u"Ό&χι"_s},
            {"QPlatformTheme", "Cancel", u"Άκυρο"_s},
            {"QPlatformTheme", "Open", u"Άνοιγμα"_s},
            {"QPlatformTheme", "Save", u"Αποθήκευση"_s},
            {"QPlatformTheme", "Close", u"Κλείσιμο"_s},
            {"QPlatformTheme", "Help", u"Βοήθεια"_s},
            {"QPlatformTheme", "Apply", u"Εφαρμογή"_s},
            {"QPlatformTheme", "Yes to &All", u"Ναι σε &όλα"_s},
            {"QPlatformTheme", "N&o to All", u"Όχι σε ό&λα"_s},
            {"QFileDialog", "Look in:", u"Αναζήτηση σε:"_s},
            {"QFileDialog", "File &name:", u"Ό&νομα αρχείου:"_s},
            {"QFileDialog", "Files of type:", u"Αρχεία τύπου:"_s},
            {"QFileDialog", "&Open", u"Ά&νοιγμα"_s},
            {"QFileDialog", "Open", u"Άνοιγμα"_s},
            {"QFileDialog", "Back", u"Πίσω"_s},
            {"QFileDialog", "Forward", u"Εμπρός"_s},
            {"QFileDialog", "Parent Directory", u"Γονικός φάκελος"_s},
            {"QFileDialog", "Create New Folder", u"Νέος φάκελος"_s},
            {"QFileDialog", "List View", u"Προβολή λίστας"_s},
            {"QFileDialog", "Detail View", u"Προβολή λεπτομερειών"_s},
            {"QFileDialog", "Recent Places", u"Πρόσφατες θέσεις"_s},
            {"QFileDialog", "Show &hidden files", u"Εμφάνιση &κρυφών αρχείων"_s},
            {"QFileDialog", "&Rename", u"&Μετονομασία"_s},
            {"QFileDialog", "&Delete", u"&Διαγραφή"_s},
            {"QFileDialog", "&New Folder", u"&Νέος φάκελος"_s},
            {"QFileDialog", "All Files (*)", u"Όλα τα αρχεία (*)"_s},
            {"QFileSystemModel", "Name", u"Όνομα"_s},
            {"QFileSystemModel", "Size", u"Μέγεθος"_s},
            {"QFileSystemModel", "Type", u"Τύπος"_s},
            {"QFileSystemModel", "Date Modified", u"Ημερομηνία τροποποίησης"_s},
            {"QInputDialog", "OK", u"Εντάξει"_s},
            {"QInputDialog", "Cancel", u"Άκυρο"_s},
        };
        // Keys are joined exactly as in translate, or no lookup would match. "OK", "Cancel" and
        // "Open" appear under two contexts each and so make distinct keys; a repeated context and
        // text would keep only the last entry.
        QHash<QString, QString> texts;
        for (const auto& entry : entries) {
            texts.insert(QString::fromLatin1(entry.context) + u'\x1f' +
                             QString::fromLatin1(entry.english),
                         entry.greek);
        }
        return texts;
    }

    // Built once, during static initialization, before any translate call can read it.
    static inline const QHash<QString, QString> TranslatedTexts = makeTexts();
};

} // namespace

QString QtGreekTranslationFile()
{
    // Only the installed Qt's translations folder is looked in; no other copy of qtbase_el.qm is
    // searched for.
    const QString path =
        QDir(QLibraryInfo::path(QLibraryInfo::TranslationsPath)).filePath(u"qtbase_el.qm"_s);
    // An empty path stands for "not installed", which InstallGreekStandardTexts turns into a false
    // result.
    return QFileInfo::exists(path) ? path : QString();
}

bool InstallGreekStandardTexts(QCoreApplication& app)
{
    // Installed first, so that Qt's own translation, when there is one, is asked before it.
    QCoreApplication::installTranslator(new StandardTextsTranslator(&app));
    // The table translator is already installed at this point, so the standard texts are Greek
    // even when this returns false.
    const QString file = QtGreekTranslationFile();
    if (file.isEmpty())
        return false;
    // Parented to app so that the application owns and deletes it.
    auto* qt = new QTranslator(&app);
    if (!qt->load(file)) {
        // A file that exists but does not load is dropped at once, never installed, and reported
        // as not found.
        delete qt;
        return false;
    }
    QCoreApplication::installTranslator(qt);
    return true;
}

} // namespace common
