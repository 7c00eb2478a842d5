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
};

/// The freedesktop.org form: a desktop entry in $XDG_CONFIG_HOME/autostart/ (~/.config when the
/// variable is unset or not absolute) that runs the executable by its absolute path.
class XdgAutostart : public SessionAutostart
{
public:
    XdgAutostart(const QString& programName, const QString& executablePath);

    bool isEnabled() const override;
    std::optional<QString> setEnabled(bool enabled) override;

    /// The full path of the entry, whether it exists or not.
    QString entryPath() const;
    /// The entry's text as written.
    QString entryText() const;

private:
    QString m_programName;
    QString m_executablePath;
};

/// The executable's path as one argument of a desktop entry's Exec key: quoted, with the
/// characters that quoting and the key's own escapes reserve escaped.
QString QuotedExecArgument(const QString& path);

} // namespace trellan
