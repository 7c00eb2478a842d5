// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#pragma once

#include <QDBusConnection>
#include <QLatin1String>
#include <QString>
#include <QStringList>

namespace trellan {

/// The player's names on the session bus: the MPRIS name it is reached by, and its own interface
/// through which a later start hands over its files.
inline constexpr QLatin1String PlayerServiceName("org.mpris.MediaPlayer2.trellan");
inline constexpr QLatin1String PlayerObjectPath("/org/mpris/MediaPlayer2");
inline constexpr QLatin1String
    PlayerFilesInterface("org.example.greek_writing_suite.trellan.Files");

/// The local file a "file" URI names; empty for any other address, a file on another host
/// included.
QString LocalFileOfUri(const QString& uri);

/// The files named on the command line (after the program's name), as absolute paths: relative
/// ones are taken from currentFolder, and "file" URIs as the files they name. Options (words
/// starting with "-") are passed over, except after "--".
QStringList FilesFromArguments(const QStringList& arguments, const QString& currentFolder);

/// When a player runs on connection, hands it the files, or asks it to raise its window when
/// there are none. A player that is still starting is given a few seconds to answer. Returns
/// whether a running player took them; false without a bus or a player.
bool HandToRunningPlayer(QDBusConnection connection, const QStringList& files);

/// What a start of the player found on the session bus.
enum class StartRole {
    /// The player's name is now this process's: it runs as the one player.
    OnlyPlayer,
    /// Another player runs and took the files (or was asked to raise its window): this start
    /// ends.
    HandedOver,
    /// No bus, or a running player that did not answer in time: this one runs on its own.
    OnItsOwn,
};

/// Claims the player's name on connection, or, when another player holds it, hands the files to
/// that player. Asking for the name settles which of two starts at the same moment is the
/// player.
StartRole ClaimOrHandOver(QDBusConnection connection, const QStringList& files);

} // namespace trellan
