// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "trellan/desktop/session_autostart.h"

#include "common/core/regular_file.h"
#include "common/core/text_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace trellan {

namespace {

// Read at every call, so entryPath follows the variable as it is at that moment; an empty or
// relative value falls back to the home folder's .config.
QString ConfigHome()
{
    const QString configured = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (!configured.isEmpty() && QDir::isAbsolutePath(configured))
        return configured;
    return QDir::homePath() + QStringLiteral("/.config");
}

// The operation's words end in a space and run straight into the path; the reason follows on a
// line of its own after a CR LF.
QString FailureText(const QString& operation, const QString& path, const QString& reason)
{
    return operation + path + QStringLiteral("\r\n") + reason;
}

// The value of a string key as DesktopEntryString wrote it.
QString UnescapedDesktopEntryString(QStringView value)
{
    QString text;
    // A backslash that is the very last character is kept as it is. After any other backslash, s,
    // n, t and r give a space, a line feed, a tab and a carriage return, and every other character
    // stands for itself, so a doubled backslash gives one. Example: the value \sa\\b reads as "
    // a\b".
    for (qsizetype i = 0; i < value.size(); ++i) {
        if (value[i] != u'\\' || i + 1 == value.size()) {
            text += value[i];
            continue;
        }
        const QChar escaped = value[++i];
        text += escaped == u's' ? QChar(u' ')
            : escaped == u'n'   ? QChar(u'\n')
            : escaped == u't'   ? QChar(u'\t')
            : escaped == u'r'   ? QChar(u'\r')
                                : escaped;
    }
    return text;
}

// Matched only at the very start of a line with nothing between the key and the equals sign, the
// form entryText writes.
const QString WorkingFolderKey = QStringLiteral("Path=");

} // namespace

// Only a space at index 0 becomes \s; later spaces stay. Example: " a\b" is written as \sa\\b,
// which UnescapedDesktopEntryString turns back into " a\b".
QString DesktopEntryString(const QString& text)
{
    QString escaped;
    escaped.reserve(text.size() + 8);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\\')
            escaped += QStringLiteral("\\\\");
        else if (c == u'\n')
            escaped += QStringLiteral("\\n");
        else if (c == u'\t')
            escaped += QStringLiteral("\\t");
        else if (c == u'\r')
            escaped += QStringLiteral("\\r");
        else if (c == u' ' && i == 0)
            escaped += QStringLiteral("\\s");
        else
            escaped += c;
    }
    return escaped;
}

QString QuotedExecArgument(const QString& path)
{
    // Inside double quotes the Exec key reserves " ` $ and \, each escaped with a backslash;
    // the key's value is then a string, whose own escaping doubles every backslash again.
    // A % is a field code anywhere and becomes %%.
    QString quoted;
    quoted.reserve(path.size() + 8);
    // Example: /x/a$b%c becomes /x/a\\$b%%c, and each backslash in the path becomes four.
    for (const QChar c : path) {
        if (c == u'"' || c == u'`' || c == u'$')
            quoted += QStringLiteral("\\\\") + c;
        else if (c == u'\\')
            quoted += QStringLiteral("\\\\\\\\");
        else if (c == u'%')
            quoted += QStringLiteral("%%");
        else
            quoted += c;
    }
    // The quotes are added even when no character needed escaping.
    return u'"' + quoted + u'"';
}

// Both paths are made absolute once, against the current folder at construction, so the Exec and
// Path keys written later do not depend on the folder the session starts in.
XdgAutostart::XdgAutostart(const QString& programName, const QString& executablePath,
                           const QString& stateFolder)
    : m_programName(programName)
    , m_executablePath(QFileInfo(executablePath).absoluteFilePath())
    , m_stateFolder(QFileInfo(stateFolder).absoluteFilePath())
{ }

// The program name goes into the file name as it is.
QString XdgAutostart::entryPath() const
{
    return ConfigHome() + QStringLiteral("/autostart/") + m_programName +
        QStringLiteral(".desktop");
}

QString XdgAutostart::entryText() const
{
    // Name and Icon take the program name as it is; Exec is quoted by QuotedExecArgument and Path
    // is escaped by DesktopEntryString, which startFolder undoes when it reads the entry back.
    return QStringLiteral("[Desktop Entry]\n"
                          "Type=Application\n"
                          "Name=%1\n"
                          "Exec=%2\n"
                          "Path=%3\n"
                          "Icon=%1\n"
                          "Terminal=false\n"
                          "X-GNOME-Autostart-enabled=true\n")
        .arg(m_programName, QuotedExecArgument(m_executablePath),
             DesktopEntryString(m_stateFolder));
}

QString XdgAutostart::startFolder() const
{
    // Read on the window's thread at every start: a FIFO or a link to a device in its place must
    // neither hold the window nor fill the memory.
    constexpr qint64 LargestEntry = 64 * 1024;
    const common::FileRead entry = common::ReadRegularFile(entryPath(), LargestEntry);
    // On any read failure, a missing entry included, the folder that setEnabled(true) would write
    // is returned.
    if (!entry.failure) {
        const QStringList lines = QString::fromUtf8(entry.bytes).split(u'\n');
        // The first line that starts with the key wins, so an entry written by entryText gives
        // back exactly the folder it was written with.
        for (const QString& line : lines) {
            if (line.startsWith(WorkingFolderKey))
                return UnescapedDesktopEntryString(QStringView(line).mid(WorkingFolderKey.size()));
        }
    }
    return m_stateFolder;
}

bool XdgAutostart::isEnabled() const
{
    // Only the entry's existence counts; its contents are not read.
    return QFileInfo::exists(entryPath());
}

std::optional<QString> XdgAutostart::setEnabled(bool enabled)
{
    const QString path = entryPath();
    if (!enabled) {
        QFile entry(path);
        // A missing entry counts as success, so disabling twice returns nothing both times.
        if (!entry.exists() || entry.remove())
            return std::nullopt;
        return FailureText(QStringLiteral("Λάθος κατά την διαγραφή του "), path,
                           entry.errorString());
    }

    const QString folder = QFileInfo(path).absolutePath();
    // mkpath also succeeds when the folder already exists; it gives no reason of its own, hence
    // the fixed two-language text.
    if (!QDir().mkpath(folder))
        return FailureText(QStringLiteral("Λάθος κατά την δημιουργία του "), folder,
                           QStringLiteral("Ο φάκελος δεν δημιουργήθηκε - The folder could not be "
                                          "created"));
    // A reason from the write ends up on the message's second line, after the entry's path.
    if (const auto reason = common::WriteFileAtomicallyOrReason(path, entryText().toUtf8()))
        return FailureText(QStringLiteral("Λάθος κατά την δημιουργία του "), path, *reason);
    return std::nullopt;
}

} // namespace trellan
