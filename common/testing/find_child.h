// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#pragma once

#include <QObject>
#include <QString>

namespace common {

/// The child of `parent` with the object name `name`. A missing one ends the test run at once
/// with the name, rather than with a null pointer's crash somewhere later.
template<typename T>
T* FindChild(const QObject* parent, const QString& name)
{
    T* child = parent->findChild<T*>(name);
    if (!child)
        qFatal("no child %s of %s", qPrintable(name), qPrintable(parent->objectName()));
    return child;
}

} // namespace common
