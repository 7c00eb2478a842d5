// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "trellan/playlist/folder_files.h"

#include "common/core/app_folder.h"

#include "trellan/state/player_state.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <deque>

#include <dirent.h>
#include <sys/stat.h>

namespace trellan {

FileNameOrder::FileNameOrder(const QLocale& locale)
    : m_collator(locale.language() == QLocale::C ? QLocale(QLocale::English) : locale)
{
    m_collator.setCaseSensitivity(Qt::CaseInsensitive);
    m_collator.setNumericMode(true);
}

bool FileNameOrder::operator()(const QString& a, const QString& b) const
{
    if (const int collated = m_collator.compare(a, b); collated != 0)
        return collated < 0;
    const int ignoringCase = a.compare(b, Qt::CaseInsensitive);
    return ignoringCase != 0 ? ignoringCase < 0 : a < b;
}

QStringList FolderFiles(const QString& folder, const QString& pattern, const FileNameOrder& order)
{
    QDir dir(folder);
    dir.setNameFilters(pattern.split(u';', Qt::SkipEmptyParts));
    dir.setFilter(QDir::Files);
    dir.setSorting(QDir::Unsorted);
    QStringList names = dir.entryList();
    // A name the toolkit could not decode stands for no file: opening it would fail.
    names.removeIf([&dir](const QString& name) {
        return name.contains(QChar::ReplacementCharacter) && !QFileInfo::exists(dir.filePath(name));
    });
    std::sort(names.begin(), names.end(), order);
    return names;
}

bool NameReachesFile(const QString& path, const QByteArray& encodedPath)
{
    return QFile::encodeName(path) == encodedPath;
}

int CountUnnamableFiles(const QString& folder, const QString& pattern)
{
    DIR* listing = ::opendir(QFile::encodeName(folder).constData());
    if (!listing)
        return 0;
    const QStringList patterns = pattern.split(u';', Qt::SkipEmptyParts);
    int count = 0;
    while (const dirent* entry = ::readdir(listing)) {
        const QByteArray bytes(entry->d_name);
        if (bytes.startsWith('.'))
            continue;
        const QString name = QFile::decodeName(bytes);
        if (NameReachesFile(name, bytes) || !QDir::match(patterns, name))
            continue;
        struct stat status
        { };
        if (::fstatat(::dirfd(listing), entry->d_name, &status, 0) == 0 && S_ISREG(status.st_mode))
            ++count;
    }
    ::closedir(listing);
    return count;
}

QString UnnamableFilesText(int count)
{
    return QStringLiteral("Παραλείφθηκαν") + SpacedNumber(count) +
        QStringLiteral(" αρχεία με όνομα που δεν είναι UTF-8 - ") + QString::number(count) +
        QStringLiteral(" files left out: their names are not UTF-8");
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
        QDirIterator names(folder, QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks);
        while (names.hasNext()) {
            if (cancel && cancel->load()) {
                result.cancelled = true;
                return result;
            }
            names.next();
            const QString child = folder + names.fileName() + u'/';
            queue.push_back(child);
            result.folders.append(child);
            ++report.folderCount;
        }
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
        gathered.unnamable += CountUnnamableFiles(folders[i], request.pattern);
        gathered.lastFolder = folders[i];
        if (progress)
            progress(int(i + 1), int(folders.size()));
    }
    return gathered;
}

} // namespace trellan
