// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

class QSettings;

namespace veskara {

/// The editor's own settings file, "veskara.ini" beside its page in the program's folder (an
/// INI file). Each setting is declared once in editor_settings.cpp, with its key and the value
/// it has while the file holds none; a value is written to the file as soon as it is set. A
/// settings file that is not a regular file (a FIFO, a device, a folder) or is larger than any
/// the editor writes is never opened: the defaults are used, the values set are kept only while
/// the program runs, and the error stream says so.
class EditorSettings
{
public:
    static const QString FileName; // "veskara.ini"

    /// The settings file in the folder.
    explicit EditorSettings(const QString& folder);
    ~EditorSettings();
    EditorSettings(const EditorSettings&) = delete;
    EditorSettings& operator=(const EditorSettings&) = delete;

    /// Where the user left the border between the preview and the boxes below it, as
    /// QSplitter::saveState() gives it; empty until the border is moved for the first time.
    QByteArray previewSplitter() const;
    void setPreviewSplitter(const QByteArray& state);

    /// Whether "Μονοτονικό" follows the monotonic system's rules ("Ορθογραφικό"); false at first.
    bool orthographicMonotonic() const;
    void setOrthographicMonotonic(bool orthographic);

    /// The largest settings file the editor reads.
    static constexpr qint64 MaxFileBytes = 1024 * 1024;

private:
    std::unique_ptr<QSettings> m_file; // none when the file was refused
    // The values while there is no file.
    QByteArray m_previewSplitter;
    bool m_orthographicMonotonic = false;
};

} // namespace veskara
