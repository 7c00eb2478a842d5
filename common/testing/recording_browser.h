// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#pragma once

#include "common/browser/browser_view.h"

#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <memory>

/// What the windows asked of their browsers, in order: "<window> <call> [argument]", the window
/// being the object name of the browser's window ("editorWindow navigate /tmp/x/Veskara.htm").
struct BrowserCalls
{
    QStringList calls;
    /// What the history, home and search commands answer.
    bool canNavigateHistory = true;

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

    QWidget* widget() override { return m_widget; }
    void SetOffline(bool offline) override
    {
        record(offline ? QStringLiteral("offline") : QStringLiteral("online"));
    }
    void Navigate(const QString& pathOrAddress) override
    {
        record(QStringLiteral("navigate ") + pathOrAddress);
    }
    void Refresh() override { record(QStringLiteral("refresh")); }
    void RefreshAtEnd() override { record(QStringLiteral("refresh at end")); }
    bool GoBack() override { return history(QStringLiteral("back")); }
    bool GoForward() override { return history(QStringLiteral("forward")); }
    bool GoHome() override { return history(QStringLiteral("home")); }
    bool GoSearch() override { return history(QStringLiteral("search")); }
    void Stop() override { record(QStringLiteral("stop")); }
    void SetHomeAddress(const QString&) override { }
    void SetSearchAddress(const QString&) override { }
    void SetSize(int width, int height) override
    {
        if (m_widget)
            m_widget->resize(std::max(width, 0), std::max(height, 0));
    }

    /// A maker for the windows that records into `log`.
    static common::BrowserMaker Maker(std::shared_ptr<BrowserCalls> log)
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
