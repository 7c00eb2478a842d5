// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "trellan/playlist/folder_files.h"

#include "common/core/app_folder.h"
#include "common/core/file_names.h"

#include "trellan/state/player_state.h"

#include <QRegularExpression>

#include <algorithm>
#include <deque>

namespace trellan {

// A locale whose language is C is replaced by English, so names are still collated by a language's
// rules rather than by code values.
FileNameOrder::FileNameOrder(const QLocale& locale)
    : m_collator(locale.language() == QLocale::C ? QLocale(QLocale::English) : locale)
{
    // Case is settled in operator() only when nothing else separates two names; numeric mode
    // compares digit runs by value, so "track2" sorts before "track10".
    m_collator.setCaseSensitivity(Qt::CaseInsensitive);
    m_collator.setNumericMode(true);
}

// The three comparisons give names that the collator calls equal one fixed order, so std::sort
// sees a strict weak ordering. For "a.mp3" and "A.mp3" both the collator and the case-blind
// compare give 0, and the exact compare puts "A.mp3" first because 'A' has the lower code.
bool FileNameOrder::operator()(const QString& a, const QString& b) const
{
    if (const int collated = m_collator.compare(a, b); collated != 0)
        return collated < 0;
    const int ignoringCase = a.compare(b, Qt::CaseInsensitive);
    return ignoringCase != 0 ? ignoringCase < 0 : a < b;
}

namespace {

// Matches names against ";"-separated wildcard patterns, ignoring letter case, each pattern made
// ready once: a folder holds thousands of names.
class NamePatterns
{
public:
    explicit NamePatterns(const QString& pattern)
    {
        static const QRegularExpression wildcards(QStringLiteral("[*?\\[]"));
        // Empty pieces are dropped, so "*.mp3;;*.wav" gives two patterns. "*.mp3" becomes the
        // plain ending ".mp3", while "*.d?r" or "song*" go to fromWildcard, which matches the
        // whole name.
        for (const QString& one : pattern.split(u';', Qt::SkipEmptyParts)) {
            // "*.mp3", nearly every pattern, is an ending.
            if (one.startsWith(u'*') && !one.mid(1).contains(wildcards))
                m_endings.append(one.mid(1));
            else
                m_others.append(QRegularExpression::fromWildcard(one, Qt::CaseInsensitive));
        }
    }
    bool matches(const QString& name) const
    {
        // Endings are tried first, being the cheaper test; a pattern with no pieces matches no
        // name.
        for (const QString& ending : m_endings) {
            if (name.endsWith(ending, Qt::CaseInsensitive))
                return true;
        }
        for (const QRegularExpression& other : m_others) {
            if (other.match(name).hasMatch())
                return true;
        }
        return false;
    }

private:
    QStringList m_endings;
    QList<QRegularExpression> m_others;
};

} // namespace

QStringList FolderFiles(const QString& folder, const QString& pattern, const FileNameOrder& order)
{
    const NamePatterns patterns(pattern);
    QStringList names;
    for (common::FolderEntry& entry : common::ListFolder(folder)) {
        // A folder or device whose name matches is left out; the name is moved because the entry
        // is not used again.
        if (entry.kind == common::FileKind::RegularFile && patterns.matches(entry.name))
            names.append(std::move(entry.name));
    }
    std::sort(names.begin(), names.end(), order);
    return names;
}

QString ScanReadyText()
{
    return QStringLiteral("Έτοιμο - Ready");
}

QString SubfolderCaption(int count)
{
    return QStringLiteral("Υποφάκελοι - Subdirectories :") + SpacedNumber(count);
}

ScanResult ScanSubfolders(const QString& root,
                          const std::function<void(const ScanProgress&)>& progress,
                          const std::atomic_bool* cancel)
{
    ScanResult result;
    // Every folder is listed with one "/" at its end.
    const QString start = common::JoinPath(root, QString());
    std::deque<QString> queue {start};
    result.folders.append(start);
    int tick = 0;
    QString dots;
    ScanProgress report;
    while (!queue.empty()) {
        const QString folder = queue.front();
        queue.pop_front();
        for (const common::FolderEntry& entry : common::ListFolder(folder)) {
            // Cancellation is checked before each entry, so a scan stops even inside a large
            // folder, returning the folders found so far.
            if (cancel && cancel->load()) {
                result.cancelled = true;
                return result;
            }
            if (entry.kind != common::FileKind::Folder || entry.isLink)
                continue;
            // Appending the name and "/" relies on every queued folder already ending in "/", as
            // start does.
            const QString child = folder + entry.name + u'/';
            queue.push_back(child);
            result.folders.append(child);
            // Only folders below the root are counted; the root is never in folderCount.
            ++report.folderCount;
        }
        // One dot is added every second folder; after 165 folders the row is cleared and starts
        // again, so the status text shows at most 82 dots.
        ++tick;
        if (tick % 2 == 0)
            dots += u'.';
        if (tick > 165) {
            dots.clear();
            tick = 0;
        }
        if (progress) {
            report.statusText = QStringLiteral("Αναζήτηση - Searching...") + dots;
            report.frameCaption = SubfolderCaption(report.folderCount);
            progress(report);
        }
    }
    return result;
}

GatheredFiles GatherFiles(const FileRequest& request,
                          const std::function<void(int done, int total)>& progress,
                          const std::atomic_bool* cancel)
{
    GatheredFiles gathered;
    QStringList folders;
    switch (request.scope) {
    case Scope::One:
        folders = {request.folder};
        break;
    case Scope::All:
        folders = request.subfolders;
        break;
    case Scope::Selected:
        // Without subfolder mode, folders stays empty: no paths and no lastFolder.
        if (request.subfoldersOn)
            folders = request.subfolders;
        break;
    }
    for (qsizetype i = 0; i < folders.size(); ++i) {
        if (cancel && cancel->load()) {
            gathered.cancelled = true;
            break;
        }
        for (const QString& name : FolderFiles(folders[i], request.pattern))
            gathered.paths.append(common::JoinPath(folders[i], name));
        // Set only after a folder's files are all appended, so after a cancel it names the last
        // folder finished.
        gathered.lastFolder = folders[i];
        if (progress)
            progress(int(i + 1), int(folders.size()));
    }
    return gathered;
}

} // namespace trellan
