// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "common/browser/browser.h"

#include <QDir>
#include <QFile>
#include <QJSEngine>
#include <QJSValue>
#include <QTest>

using namespace Qt::StringLiterals;
using common::PageScript;

Q_DECLARE_METATYPE(common::PageScript)

namespace {

const QString SourceFolder = QStringLiteral(GREEKSUITE_SOURCE_DIR "/common/browser/scripts");
const QString ResourceFolder = u":/common/browser/scripts"_s;

/// The value of the script as the browser splices it into its own expressions, or the error
/// that keeps it from being one: the script runs inside a function made for the purpose, which
/// only yields it, so that nothing of the page (document, window) is needed.
QJSValue ScriptValue(QJSEngine& engine, const QString& script, const QString& file)
{
    const QJSValue yield =
        engine.evaluate(u"(function () { return (\n"_s + script + u"\n); })"_s, file, 0);
    return yield.isError() ? yield : QJSValue(yield).call();
}

QString Problem(const QJSValue& value)
{
    return u"%1 (line %2)"_s.arg(value.toString(), value.property(u"lineNumber"_s).toString());
}

} // namespace

class BrowserScriptsTests : public QObject
{
    Q_OBJECT
private slots:
    void everyScriptFileIsBuiltInAndRun();
    void scriptIsAnExpressionOfItsKind_data();
    void scriptIsAnExpressionOfItsKind();
    void brokenScriptIsCaught_data();
    void brokenScriptIsCaught();
};

void BrowserScriptsTests::everyScriptFileIsBuiltInAndRun()
{
    // The first use of a script registers the resources.
    QVERIFY(!common::PageScriptText(PageScript::LineGroups).isEmpty());
    const QStringList inFolder = QDir(SourceFolder).entryList({u"*.js"_s}, QDir::Files);
    QVERIFY2(!inFolder.isEmpty(), qPrintable(SourceFolder));
    const QStringList built = QDir(ResourceFolder).entryList(QDir::Files);
    QStringList run;
    for (const auto& [script, file] : common::PageScriptFiles())
        run.append(file);
    // A file missing from the .qrc or from common::PageScriptFiles() would never reach a page.
    for (const QString& file : inFolder) {
        QVERIFY2(built.contains(file), qPrintable(file + u" is not in browser_scripts.qrc"_s));
        QVERIFY2(run.contains(file), qPrintable(file + u" is not in PageScriptFiles()"_s));
    }
    for (const QString& file : built + run)
        QVERIFY2(inFolder.contains(file), qPrintable(file + u" is not in "_s + SourceFolder));
}

void BrowserScriptsTests::scriptIsAnExpressionOfItsKind_data()
{
    QTest::addColumn<PageScript>("script");
    // What the browser and the other script call of it; none: it is called itself.
    QTest::addColumn<QStringList>("functions");
    QTest::newRow("line groups") << PageScript::LineGroups
                                 << QStringList {u"groupAll"_s, u"regroups"_s, u"update"_s,
                                                 u"children"_s, u"changed"_s};
    QTest::newRow("patch page") << PageScript::PatchPage << QStringList();
}

void BrowserScriptsTests::scriptIsAnExpressionOfItsKind()
{
    QFETCH(PageScript, script);
    QFETCH(QStringList, functions);
    QString file;
    for (const auto& [each, name] : common::PageScriptFiles()) {
        if (each == script)
            file = name;
    }
    QVERIFY(!file.isEmpty());

    // What runs is the file as written, less its last line end.
    QFile source(SourceFolder + u'/' + file);
    QVERIFY(source.open(QIODevice::ReadOnly));
    const QString text = common::PageScriptText(script);
    QCOMPARE(text + u'\n', QString::fromUtf8(source.readAll()));

    QJSEngine engine;
    const QJSValue value = ScriptValue(engine, text, file);
    QVERIFY2(!value.isError(), qPrintable(Problem(value)));
    if (functions.isEmpty())
        QVERIFY(value.isCallable());
    for (const QString& function : functions)
        QVERIFY2(value.property(function).isCallable(), qPrintable(function));
}

void BrowserScriptsTests::brokenScriptIsCaught_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<int>("line");
    QTest::newRow("unclosed call") << u"(function () {\n    f(1;\n})"_s << 2;
    QTest::newRow("member without value") << u"{\n    fewest: 64,\n    least:\n}"_s << 4;
    QTest::newRow("statements, not an expression") << u"const a = 1;\na"_s << 1;
    QTest::newRow("regular expression left open") << u"(x) => /[a-z/.test(x)"_s << 1;
}

void BrowserScriptsTests::brokenScriptIsCaught()
{
    QFETCH(QString, script);
    QFETCH(int, line);
    QJSEngine engine;
    const QJSValue value = ScriptValue(engine, script, u"broken.js"_s);
    QVERIFY(value.isError());
    QCOMPARE(value.property(u"name"_s).toString(), u"SyntaxError"_s);
    // The line counts from the script's own first line, as an editor shows it.
    QCOMPARE(value.property(u"lineNumber"_s).toInt(), line);
}

QTEST_GUILESS_MAIN(BrowserScriptsTests)
#include "browser_scripts_tests.moc"
