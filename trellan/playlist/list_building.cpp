// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "trellan/playlist/list_building.h"

#include "common/core/app_folder.h"

#include "trellan/playlist/file_types.h"

#include <QFileInfo>
#include <QSet>

namespace trellan {
namespace {

QSet<QString> PathSet(const QStringList& paths)
{
    return QSet<QString>(paths.begin(), paths.end());
}

} // namespace

QString AddingFromSubfoldersText()
{
    return QStringLiteral(
        "Προστείθονται αρχεία από υποφακέλους - Adding files from subdirectories");
}

QString SubtractingFromSubfoldersText()
{
    return QStringLiteral("Αφαιρέθηκαν αρχεία από επιλεγμένους υποφακέλους - Added files from "
                          "selected subdirectories");
}

ListChange AppendFiles(PlayerState& state, const QStringList& paths)
{
    state.newPick = 0;
    state.startPosition = 0;
    QSet<QString> present = PathSet(state.playList);
    ListChange change;
    for (const QString& path : paths) {
        if (present.contains(path))
            continue;
        present.insert(path);
        state.playList.append(path);
        ++change.count;
    }
    ClearPlayedFlags(state);
    change.message = QStringLiteral("Αριθμός αρχείων που Προστέθηκαν - Number of Added files :") +
        SpacedNumber(change.count);
    return change;
}

ListChange SubtractFiles(PlayerState& state, Scope scope, const QStringList& paths)
{
    state.newPick = 0;
    state.startPosition = 0;
    ListChange change;
    if (scope == Scope::All) {
        change.count = int(state.playList.size());
        state.playList.clear();
        ResetPass(state);
        return change;
    }
    const QSet<QString> removed = PathSet(paths);
    QStringList kept;
    kept.reserve(state.playList.size());
    for (const QString& entry : std::as_const(state.playList)) {
        if (removed.contains(entry))
            ++change.count;
        else
            kept.append(entry);
    }
    state.playList = std::move(kept);
    ResetPass(state);
    change.message =
        QStringLiteral("Αριθμός αρχείων που Αφαιρέθηκαν - Number of Subtracted files :") +
        SpacedNumber(change.count);
    return change;
}

DropOutcome DropFiles(PlayerState& state, const QStringList& dropped)
{
    QSet<QString> present = PathSet(state.playList);
    DropOutcome outcome;
    const auto add = [&](const QString& path) {
        if (present.contains(path))
            return;
        present.insert(path);
        state.playList.append(path);
        ++outcome.count;
    };
    const QString addedText =
        QStringLiteral("Αριθμός Προστιθέμενων Αρχείων - Number of Added files = ");
    for (const QString& item : dropped) {
        const QString path = item.trimmed();
        const QFileInfo info(path);
        if (info.isDir()) {
            for (const QString& name : FolderFiles(path, PatternForFileType(AllFileTypes)))
                add(common::JoinPath(path, name));
        } else if (IsMediaFile(path)) {
            add(path);
        } else {
            outcome.message = QStringLiteral("Άκυρο Αρχείο - Invalid File");
            continue;
        }
        outcome.message = addedText + SpacedNumber(outcome.count);
    }
    if (outcome.count > 0)
        ResetPass(state);
    return outcome;
}

} // namespace trellan
