// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#pragma once

#include <QCollator>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>

namespace trellan {

/// Orders file names as the desktop's file manager does: by the rules of a language (the user's,
/// or a neutral one where the user's is the C locale's byte order), ignoring letter case and
/// accents, and numbers by their value ("2" before "10"). Names that still compare equal keep one
/// fixed order.
class FileNameOrder
{
public:
    explicit FileNameOrder(const QLocale& locale = QLocale());
    bool operator()(const QString& a, const QString& b) const;

private:
    QCollator m_collator;
};

/// The names of the files in a folder that match one of the ";"-separated wildcard patterns,
/// ignoring letter case, hidden files left out, in the file manager's order (FileNameOrder).
/// A name that is not UTF-8 is read as windows-1253 (common::DecodeFileName), and its path
/// opens the file.
QStringList FolderFiles(const QString& folder, const QString& pattern,
                        const FileNameOrder& order = FileNameOrder());

/// How far a subfolder scan has got, with the texts the window shows for it.
struct ScanProgress
{
    int folderCount = 0;
    /// "Αναζήτηση - Searching..." and a growing row of dots.
    QString statusText;
    /// The subfolder frame's caption with the count.
    QString frameCaption;
};

/// What a subfolder scan found.
struct ScanResult
{
    /// The scanned folder first, then every folder below it, breadth first, each ending in "/".
    QStringList folders;
    bool cancelled = false;
};

/// Lists a folder and all folders below it, breadth first, in the order the file system gives
/// names; hidden folders and links to folders are left out (a link could lead back up and
/// never end). Names that are not UTF-8 are read as FolderFiles reads them. Runs on any thread:
/// progress is called after each folder, and the scan stops when cancel becomes true.
ScanResult ScanSubfolders(const QString& root,
                          const std::function<void(const ScanProgress&)>& progress = {},
                          const std::atomic_bool* cancel = nullptr);

/// The texts the scan shows when it is done or cancelled.
QString ScanReadyText();
QString SubfolderCaption(int count);

/// Which folders Add and Subtract take their files from.
enum class Scope { One, All, Selected };

/// What Add and Subtract work on: the chosen folder and the subfolder list.
struct FileRequest
{
    Scope scope = Scope::One;
    /// The folder chooser's folder (scope One).
    QString folder;
    /// The subfolder list, every entry (scope All) or the selected ones (scope Selected).
    QStringList subfolders;
    bool subfoldersOn = false;
    /// The file list's wildcard pattern.
    QString pattern;
};

/// The files a request names.
struct GatheredFiles
{
    /// Full paths, folder by folder, each folder's files in the file list's order.
    QStringList paths;
    /// The folder whose files came last: the file list is left showing it.
    QString lastFolder;
    bool cancelled = false;
};

/// The full paths of the files of the request's folders: for scope One the chosen folder; for
/// All and Selected the listed subfolders (Selected only in subfolder mode). Runs on any
/// thread; progress gets the folders done and their number.
GatheredFiles GatherFiles(const FileRequest& request,
                          const std::function<void(int done, int total)>& progress = {},
                          const std::atomic_bool* cancel = nullptr);

} // namespace trellan
