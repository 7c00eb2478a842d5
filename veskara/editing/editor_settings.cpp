// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "veskara/editing/editor_settings.h"

#include "common/core/app_folder.h"
#include "common/core/regular_file.h"

#include <QSettings>

using namespace Qt::StringLiterals;

namespace veskara {
namespace {

/// A setting of the file: its key, and its value while the file holds none.
template<typename Value>
struct Setting
{
    QString key;
    Value initial;
};

// The slash in the key puts the value under previewSplitter in the INI file's [window] section, as
// QSettings does with IniFormat. The empty array is what previewSplitter() returns until the
// border is first moved.
const Setting<QByteArray> PreviewSplitter {u"window/previewSplitter"_s, QByteArray()};
const Setting<bool> OrthographicMonotonic {u"monotonic/orthographic"_s, false};

template<typename Value>
Value Read(const QSettings& file, const Setting<Value>& setting)
{
    const QVariant value = file.value(setting.key);
    // A key the file lacks gives an invalid QVariant, and so the setting's initial value. A stored
    // value is converted to Value, so the INI text "true" reads back as true for
    // OrthographicMonotonic.
    return value.isValid() ? value.value<Value>() : setting.initial;
}

template<typename Value>
void Write(QSettings& file, const Setting<Value>& setting, const Value& value)
{
    file.setValue(setting.key, value);
    // Syncing after each write puts the value on disk before the setter returns, rather than
    // whenever QSettings would flush it on its own.
    file.sync();
}

} // namespace

const QString EditorSettings::FileName = u"veskara.ini"_s;

EditorSettings::EditorSettings(const QString& folder)
{
    const QString path = common::JoinPath(folder, FileName);
    // QSettings would wait on a FIFO for ever and read a device without end.
    if (const std::optional<QString> refusal = common::RegularFileRefusal(path, MaxFileBytes)) {
        qWarning("%s: %s; the editor starts with its default settings and does not save them",
                 qUtf8Printable(path), qUtf8Printable(*refusal));
        // Without m_file, every accessor reads and writes these members instead, for this run
        // only. m_orthographicMonotonic already starts false, the same as its setting's initial
        // value.
        m_previewSplitter = PreviewSplitter.initial;
        return;
    }
    m_file = std::make_unique<QSettings>(path, QSettings::IniFormat);
}

EditorSettings::~EditorSettings() = default;

QByteArray EditorSettings::previewSplitter() const
{
    return m_file ? Read(*m_file, PreviewSplitter) : m_previewSplitter;
}

void EditorSettings::setPreviewSplitter(const QByteArray& state)
{
    if (m_file)
        Write(*m_file, PreviewSplitter, state);
    else
        m_previewSplitter = state;
}

bool EditorSettings::orthographicMonotonic() const
{
    return m_file ? Read(*m_file, OrthographicMonotonic) : m_orthographicMonotonic;
}

void EditorSettings::setOrthographicMonotonic(bool orthographic)
{
    if (m_file)
        Write(*m_file, OrthographicMonotonic, orthographic);
    else
        m_orthographicMonotonic = orthographic;
}

} // namespace veskara
