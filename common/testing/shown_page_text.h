// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#pragma once

#include "common/browser/browser.h"

#include <QString>
#include <QTest>
#include <QVariant>
#include <QWebEnginePage>
#include <QWebEngineView>

namespace common::testing {

/// The text the browser shows, as its engine gives it once the page has loaded; "(no answer)"
/// when the engine does not answer within ten seconds.
inline QString ShownPageText(common::Browser& browser)
{
    QString text;
    bool done = false;
    browser.view()->page()->toPlainText([&](const QString& result) {
        text = result;
        done = true;
    });
    if (!QTest::qWaitFor([&] { return done; }, 10000))
        return QStringLiteral("(no answer)");
    return text;
}

/// Runs `script` in the page and gives its answer; an empty value when the engine does not
/// answer within ten seconds.
inline QVariant Evaluate(QWebEnginePage* page, const QString& script)
{
    QVariant answer;
    bool done = false;
    page->runJavaScript(script, [&](const QVariant& result) {
        answer = result;
        done = true;
    });
    QTest::qWaitFor([&] { return done; }, 10000);
    return answer;
}

} // namespace common::testing
