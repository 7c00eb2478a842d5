// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "veskara/editing/editor_settings.h"

#include "common/core/app_folder.h"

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

const Setting<QByteArray> PreviewSplitter {u"window/previewSplitter"_s, QByteArray()};
const Setting<bool> OrthographicMonotonic {u"monotonic/orthographic"_s, false};

template<typename Value>
Value Read(const QSettings& file, const Setting<Value>& setting)
{
    const QVariant value = file.value(setting.key);
    return value.isValid() ? value.value<Value>() : setting.initial;
}

template<typename Value>
void Write(QSettings& file, const Setting<Value>& setting, const Value& value)
{
    file.setValue(setting.key, value);
    file.sync();
}

} // namespace

const QString EditorSettings::FileName = u"veskara.ini"_s;

EditorSettings::EditorSettings(const QString& folder)
    : m_file(std::make_unique<QSettings>(common::JoinPath(folder, FileName), QSettings::IniFormat))
{ }

EditorSettings::~EditorSettings() = default;

QByteArray EditorSettings::previewSplitter() const
{
    return Read(*m_file, PreviewSplitter);
}

void EditorSettings::setPreviewSplitter(const QByteArray& state)
{
    Write(*m_file, PreviewSplitter, state);
}

bool EditorSettings::orthographicMonotonic() const
{
    return Read(*m_file, OrthographicMonotonic);
}

void EditorSettings::setOrthographicMonotonic(bool orthographic)
{
    Write(*m_file, OrthographicMonotonic, orthographic);
}

} // namespace veskara
