// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#pragma once

#include "common/browser/browser_view.h"

#include <QHash>
#include <QPointer>
#include <QStringList>
#include <QUrl>
#include <QWidget>

#include <functional>
#include <memory>

/// What the windows asked of their browsers, in order: "<window> <call> [argument]", the window
/// being the object name of the browser's window ("editorWindow navigate /tmp/x/Veskara.htm").
struct BrowserCalls
{
    QStringList calls;
    /// What the history, home and search commands answer.
    bool canNavigateHistory = true;

    /// Who follows the address shown by each window's browser (followAddress).
    QHash<QString, std::function<void(const QUrl&)>> followers;

    /// As a real browser reports a page it shows (a link followed, history, home): tells the
    /// window's follower, if any, that its browser shows `address` now.
    void showPage(const QString& window, const QUrl& address) const
    {
        if (const auto follower = followers.value(window))
            follower(address);
    }

    /// The calls made by one window's browser, without the window's name.
    QStringList of(const QString& window) const
    {
        QStringList mine;
        for (const QString& call : calls) {
            if (call.startsWith(window + u' '))
                mine.append(call.mid(window.size() + 1));
        }
        return mine;
    }
};

/// A browser that loads nothing: a plain widget, and a record of every call.
class RecordingBrowser : public common::BrowserView
{
public:
    RecordingBrowser(QWidget* parent, std::shared_ptr<BrowserCalls> log)
        : m_widget(new QWidget(parent))
        , m_window(parent->window()->objectName())
        , m_log(std::move(log))
    { }
    ~RecordingBrowser() override { m_log->followers.take(m_window); }

    QWidget* widget() override { return m_widget; }
    void setOffline(bool offline) override
    {
        record(offline ? QStringLiteral("offline") : QStringLiteral("online"));
    }
    void navigate(const QString& pathOrAddress) override
    {
        record(QStringLiteral("navigate ") + pathOrAddress);
    }
    void refresh() override { record(QStringLiteral("refresh")); }
    void refreshAtEnd() override { record(QStringLiteral("refresh at end")); }
    bool goBack() override { return history(QStringLiteral("back")); }
    bool goForward() override { return history(QStringLiteral("forward")); }
    bool goHome() override { return history(QStringLiteral("home")); }
    bool goSearch() override { return history(QStringLiteral("search")); }
    void stop() override { record(QStringLiteral("stop")); }
    void setHomeAddress(const QString&) override { }
    void setSearchAddress(const QString&) override { }
    void setSize(int width, int height) override
    {
        if (m_widget)
            m_widget->resize(std::max(width, 0), std::max(height, 0));
    }

    void followAddress(std::function<void(const QUrl&)> follower) override
    {
        m_log->followers.insert(m_window, std::move(follower));
    }

    /// A maker for the windows that records into `log`.
    static common::BrowserMaker maker(std::shared_ptr<BrowserCalls> log)
    {
        return [log](QWidget* parent) -> std::unique_ptr<common::BrowserView> {
            return std::make_unique<RecordingBrowser>(parent, log);
        };
    }

private:
    void record(const QString& call) { m_log->calls.append(m_window + u' ' + call); }
    bool history(const QString& call)
    {
        record(call);
        return m_log->canNavigateHistory;
    }

    QPointer<QWidget> m_widget;
    QString m_window;
    std::shared_ptr<BrowserCalls> m_log;
};
