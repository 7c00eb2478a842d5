// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "common/browser/screen_reader.h"

#include <QByteArray>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QVariant>

namespace common {

namespace {

bool BusProperty(QDBusConnection& bus, const QString& name)
{
    QDBusMessage get = QDBusMessage::createMethodCall(
        QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
        QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    get << QStringLiteral("org.a11y.Status") << name;
    const QDBusMessage reply = bus.call(get, QDBus::Block, 500);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return false;
    // The value arrives wrapped in a QDBusVariant and is unwrapped before it is converted to bool.
    return reply.arguments().constFirst().value<QDBusVariant>().variant().toBool();
}

} // namespace

bool ScreenReaderListening()
{
    if (qEnvironmentVariableIntValue("QT_LINUX_ACCESSIBILITY_ALWAYS_ON") != 0)
        return true;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return false;
    // The second property is asked only when the first is false, so this can block for two calls,
    // up to a second.
    return BusProperty(bus, QStringLiteral("ScreenReaderEnabled")) ||
        BusProperty(bus, QStringLiteral("IsEnabled"));
}

void ExposePagesToScreenReaders()
{
    // The static flag lets only the first call ask the bus; later calls return at once, even when
    // the first found no screen reader.
    static bool asked = false;
    if (asked)
        return;
    asked = true;
    if (!ScreenReaderListening())
        return;
    const QByteArray flag = "--force-renderer-accessibility";
    QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    // The flag is already there, so it is not added a second time.
    if (flags.contains(flag))
        return;
    // Appended after a space, so that flags already in the variable are kept.
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", (flags.isEmpty() ? flag : flags + ' ' + flag));
}

} // namespace common
