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

/// The local file a "file" URI names, its path cleaned ("/a/%2e%2e/b" is "/b"); empty for any
/// other address, a file on another host included.
QString LocalFileOfUri(const QString& uri);

/// A command line split as the toolkit and the player read it.
struct CommandLine
{
    /// The toolkit's own options ("-platform offscreen", "--style=fusion", "-reverse"), each
    /// with its value, in their order: the toolkit takes them before the program sees its
    /// arguments.
    QStringList toolkitOptions;
    /// The files named, as absolute, cleaned paths.
    QStringList files;
    /// --state-in-data-folder: the player keeps its state in its per-user data folder
    /// (StateDataFolder) instead of the folder it is started in, as a start from the desktop's
    /// menu does.
    bool stateInDataFolder = false;
};

/// The player's own folder under the user's data folder, where a start from the desktop's menu
/// keeps the state: $XDG_DATA_HOME/greek-writing-suite/trellan (~/.local/share/... by default).
QString StateDataFolder();

/// Splits the command line (after the program's name): the toolkit's options, as the toolkit
/// takes them, up to "--"; every other word not starting with "-" names a file, taken from
/// currentFolder when relative, and "file" URIs name their files. Other options are passed over,
/// and after "--" every word names a file.
CommandLine ReadCommandLine(const QStringList& arguments, const QString& currentFolder);

/// The files named on the command line (ReadCommandLine's files).
QStringList FilesFromArguments(const QStringList& arguments, const QString& currentFolder);

/// The arguments the launcher starts the player with: the toolkit's options, then "--" and the
/// files, so that a file named like an option is never taken for one.
QStringList PlayerArguments(const CommandLine& commandLine);

/// How long a start waits for the running player before it says that it waits.
constexpr int HandOverNoticeMs = 3000;

/// What a hand-over to a running player came to.
enum class HandOver {
    /// The player took the files (or was asked to raise its window), or refused them and said
    /// why in its window.
    Taken,
    /// No player holds the name (no bus, or the player has ended): nothing was handed over.
    NoPlayer,
    /// A player holds the name but the call failed for another reason (failure says which):
    /// this start must end without becoming a player.
    Failed,
};

/// When a player runs on connection, hands it the files, or asks it to raise its window when
/// there are none. As long as the player holds its name it is waited for, however long it
/// takes (a player still starting, a busy or stopped one): after HandOverNoticeMs the wait is
/// said on standard error, once.
HandOver HandToRunningPlayer(QDBusConnection connection, const QStringList& files,
                             QString* failure = nullptr);

/// What a start of the player found on the session bus.
enum class StartRole {
    /// The player's name is now this process's: it runs as the one player.
    OnlyPlayer,
    /// Another player runs and took the files (or was asked to raise its window): this start
    /// ends.
    HandedOver,
    /// Another player holds the name but could not be handed the files: this start ends too.
    HandOverFailed,
    /// No bus: this one runs on its own.
    OnItsOwn,
};

/// Claims the player's name on connection, or, when another player holds it, hands the files to
/// that player, however long it takes: while the name is held, this start never becomes a
/// player. Asking for the name settles which of two starts at the same moment is the player;
/// a player that ends while it is waited for leaves the name to this start.
StartRole ClaimOrHandOver(QDBusConnection connection, const QStringList& files,
                          QString* failure = nullptr);

} // namespace trellan
