// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "common/browser/browser.h"
#include "common/testing/scripted_dialogs.h"
#include "common/testing/shown_page_text.h"
#include "veskara/windows/editor_window.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWebEnginePage>
#include <QWebEngineView>

using namespace Qt::StringLiterals;

namespace {
// The page's first words, each letter with its marks as one Greek Extended character.
const QString SampleStart = u"10 ο\u1F50 πιστε\u1F7Bεις \u1F45τι \u1F10γ\u1F7C"_s;
} // namespace

// The editor with its real preview: what the user sees after typing, converting and editing.
class PreviewTests : public QObject
{
    Q_OBJECT
private slots:
    void typedMarkupShowsPolytonicAndComesBack();
};

void PreviewTests::typedMarkupShowsPolytonicAndComesBack()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    common::ScriptedDialogs dialogs;
    common::RecordingShell shell;
    veskara::EditorWindow form({dialogs, shell, dir.path(), common::MakeBrowserView});
    auto* preview = form.findChild<common::Browser*>(u"preview"_s);
    QVERIFY(preview);
    QSignalSpy loads(preview, &common::Browser::loadFinished);
    form.show();

    // The first start shows the sample passage in polytonic letters.
    QTRY_VERIFY_WITH_TIMEOUT(!loads.isEmpty(), 30000);
    QVERIFY(loads.last().first().toBool());
    QTRY_VERIFY_WITH_TIMEOUT(common::testing::ShownPageText(*preview).contains(SampleStart), 10000);

    // Typing "[/_α" and a space shows ᾅ.
    auto* editor = form.findChild<QPlainTextEdit*>(u"editBox"_s);
    editor->clear();
    editor->setFocus();
    QTest::keyClicks(editor, u"[/_"_s);
    QTest::sendKeyEvent(QTest::Click, editor, Qt::Key_unknown, u"α"_s, Qt::NoModifier);
    QTest::keyClick(editor, Qt::Key_Space);
    QTRY_VERIFY_WITH_TIMEOUT(common::testing::ShownPageText(*preview).contains(u"ᾅ"_s), 10000);
    QVERIFY(!common::testing::ShownPageText(*preview).contains(SampleStart));

    // "Επεξεργασία" brings the page back as markup.
    editor->clear();
    form.findChild<QPushButton*>(u"readBackButton"_s)->click();
    QCOMPARE(editor->toPlainText(), u"[/_α "_s);
    QVERIFY(dialogs.shown.isEmpty());
}

QTEST_MAIN(PreviewTests)
#include "preview_tests.moc"
