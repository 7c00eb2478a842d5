// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "common/widgets/dialogs.h"
#include "common/widgets/greek_standard_texts.h"

#include <QApplication>
#include <QFileSystemModel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;
using common::Buttons;

Q_DECLARE_METATYPE(common::Buttons)

/// The message boxes the programs show, built as the real dialogs build them (never shown), with
/// Qt's texts made Greek as every program does at start. The tests run under the C locale.
class StandardDialogsTests : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void buttonsReadInGreek_data();
    void buttonsReadInGreek();
    void fileDialogReadsInGreek();
    void aNoticeLeavesTheProgramGoingOn();
    void aChoiceNamesItsAnswers();
};

void StandardDialogsTests::initTestCase()
{
    common::InstallGreekStandardTexts(*QCoreApplication::instance());
}

void StandardDialogsTests::buttonsReadInGreek_data()
{
    QTest::addColumn<Buttons>("buttons");
    QTest::addColumn<QStringList>("texts"); // in the box's order, mnemonics left out
    QTest::addColumn<QString>("escape"); // the button that answers a box closed without a choice
    QTest::newRow("yes no cancel")
        << Buttons::YesNoCancel << QStringList {u"Ναι"_s, u"Όχι"_s, u"Άκυρο"_s} << u"Άκυρο"_s;
    QTest::newRow("yes no") << Buttons::YesNo << QStringList {u"Ναι"_s, u"Όχι"_s} << u"Όχι"_s;
    QTest::newRow("ok cancel") << Buttons::OkCancel << QStringList {u"Εντάξει"_s, u"Άκυρο"_s}
                               << u"Άκυρο"_s;
    QTest::newRow("ok") << Buttons::Ok << QStringList {u"Εντάξει"_s} << u"Εντάξει"_s;
}

void StandardDialogsTests::buttonsReadInGreek()
{
    QFETCH(Buttons, buttons);
    QFETCH(QStringList, texts);
    QFETCH(QString, escape);

    const auto box =
        common::MakeMessageBox(u"Σβήσιμο;"_s, u"Veskara"_s, buttons, common::Icon::None, nullptr);
    QStringList shown;
    for (QAbstractButton* button : box->buttons())
        shown.append(button->text().remove(u'&'));
    // The platform decides the buttons' order; their texts are what matters here.
    shown.sort();
    texts.sort();
    QCOMPARE(shown, texts);
    QCOMPARE(box->escapeButton()->text().remove(u'&'), escape);
}

void StandardDialogsTests::fileDialogReadsInGreek()
{
    // The file dialog's side panel and its list's date column, which Qt's translation leaves in
    // English or makes too long for the heading.
    QFileSystemModel model;
    QCOMPARE(model.myComputer().toString(), u"Υπολογιστής"_s);
    QCOMPARE(model.headerData(3, Qt::Horizontal).toString(), u"Τροποποίηση"_s);
    QCOMPARE(model.headerData(0, Qt::Horizontal).toString(), u"Όνομα"_s);
}

void StandardDialogsTests::aNoticeLeavesTheProgramGoingOn()
{
    QWidget window;
    window.show();
    common::WidgetDialogs dialogs(&window);
    dialogs.notice(u"Τέλος"_s, u"Trellan"_s, common::Icon::Information);
    // Returned at once, with the box standing and nothing modal: the window goes on working.
    QMessageBox* box = window.findChild<QMessageBox*>();
    QVERIFY(box);
    QVERIFY(box->isVisible());
    QCOMPARE(box->text(), u"Τέλος"_s);
    QVERIFY(!QApplication::activeModalWidget());
    QVERIFY(window.close());
    // OK closes the box and frees it.
    const QPointer<QMessageBox> standing(box);
    box->button(QMessageBox::Ok)->click();
    QTRY_VERIFY(standing.isNull());
}

void StandardDialogsTests::aChoiceNamesItsAnswers()
{
    QWidget window;
    window.show();
    common::WidgetDialogs dialogs(&window);
    QStringList shown;
    // The box is modal: it is read and answered from the event loop it runs.
    QTimer::singleShot(0, &window, [&shown] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        for (QAbstractButton* button : box->buttons())
            shown.append(button->text().remove(u'&'));
        box->button(QMessageBox::No)->click();
    });
    QCOMPARE(dialogs.choose(u"Σβήσιμο;"_s, u"Marlet"_s, u"Όλη"_s, u"Περιεχόμενο"_s),
             common::Answer::No);
    QStringList named {u"Όλη"_s, u"Περιεχόμενο"_s, u"Άκυρο"_s};
    shown.sort();
    named.sort();
    QCOMPARE(shown, named);
}

QTEST_MAIN(StandardDialogsTests)
#include "standard_dialogs_tests.moc"
