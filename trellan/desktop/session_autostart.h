// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#pragma once

#include <QString>

#include <optional>

namespace trellan {

/// Whether the player starts with the user's desktop session. One implementation per platform.
class SessionAutostart
{
public:
    virtual ~SessionAutostart() = default;

    /// Whether the player is set to start with the session.
    virtual bool isEnabled() const = 0;

    /// Sets the player to start with the session or not. Returns the message to show the user
    /// when that failed, nothing when it worked.
    virtual std::optional<QString> setEnabled(bool enabled) = 0;

    /// The folder the player starts in with the session, where it finds its state file: the
    /// entry's when the player is set to start, else the one setEnabled(true) would give it.
    virtual QString startFolder() const = 0;
};

/// The freedesktop.org form: a desktop entry in $XDG_CONFIG_HOME/autostart/ (~/.config when the
/// variable is unset or not absolute) that runs the executable by its absolute path in the
/// folder that holds the state file in use (the entry's working-folder key).
class XdgAutostart : public SessionAutostart
{
public:
    XdgAutostart(const QString& programName, const QString& executablePath,
                 const QString& stateFolder);

    bool isEnabled() const override;
    std::optional<QString> setEnabled(bool enabled) override;
    QString startFolder() const override;

    /// The full path of the entry, whether it exists or not.
    QString entryPath() const;
    /// The entry's text as written.
    QString entryText() const;

private:
    QString m_programName;
    QString m_executablePath;
    QString m_stateFolder;
};

/// The executable's path as one argument of a desktop entry's Exec key: quoted, with the
/// characters that quoting and the key's own escapes reserve escaped.
QString QuotedExecArgument(const QString& path);

/// A text as the value of a desktop entry's string key: backslashes, line breaks, tabs and a
/// leading space escaped.
QString DesktopEntryString(const QString& text);

} // namespace trellan
