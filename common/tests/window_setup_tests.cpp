// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "common/widgets/window_setup.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRect>
#include <QScreen>
#include <QTest>
#include <QWidget>

class WindowSetupTests : public QObject
{
    Q_OBJECT
private slots:
    void fittingSize_data();
    void fittingSize();
    void windowFitsItsScreen();
    void buttonsGetAltShortcuts();
};

void WindowSetupTests::fittingSize_data()
{
    QTest::addColumn<QSize>("wanted");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QSize>("fitting");
    // Every row leaves 10x30 for the window's frame.
    QTest::newRow("room enough: as wanted")
        << QSize(640, 520) << QRect(0, 0, 1366, 740) << QSize(640, 520);
    QTest::newRow("too tall for 1366x768 with a panel")
        << QSize(1220, 900) << QRect(0, 28, 1366, 740) << QSize(1220, 710);
    QTest::newRow("too wide and too tall")
        << QSize(1220, 900) << QRect(0, 0, 800, 600) << QSize(790, 570);
    QTest::newRow("a screen beside another")
        << QSize(1000, 500) << QRect(1366, 0, 1024, 768) << QSize(1000, 500);
}

void WindowSetupTests::fittingSize()
{
    QFETCH(QSize, wanted);
    QFETCH(QRect, available);
    QFETCH(QSize, fitting);
    QCOMPARE(common::FittingSize(wanted, available, QSize(10, 30)), fitting);
}

void WindowSetupTests::windowFitsItsScreen()
{
    QWidget window;
    const QRect available = window.screen()->availableGeometry();
    common::ResizeToFitScreen(window, available.size() + QSize(400, 300));
    QVERIFY(window.width() < available.width());
    QVERIFY(window.height() < available.height());
    // Cut down to the screen, it stands inside it, frame and all.
    QVERIFY(available.contains(QRect(window.pos(), window.size() + QSize(0, 20))));
    common::ResizeToFitScreen(window, QSize(200, 100));
    QCOMPARE(window.size(), QSize(200, 100));
}

QTEST_MAIN(WindowSetupTests)
void WindowSetupTests::buttonsGetAltShortcuts()
{
    QWidget window;
    auto* own = new QPushButton(QStringLiteral("Αντιγραφή"), &window);
    own->setShortcut(QKeySequence(Qt::ALT | Qt::Key(0x391))); // Alt+Α, set by the window
    auto* convert = new QPushButton(QStringLiteral("Μετατροπή"), &window);
    auto* translate = new QPushButton(QStringLiteral("Μετάφραση"), &window);
    auto* search = new QPushButton(QStringLiteral("Εύρεση σε"), &window);
    auto* again = new QPushButton(QStringLiteral("Ανανέωση"), &window);
    auto* symbols = new QPushButton(QStringLiteral("\" \""), &window);
    auto* option = new QCheckBox(QStringLiteral("Ορθογραφικό"), &window);
    common::GiveAltShortcuts(window);

    auto alt = [](char16_t letter) { return QKeySequence(Qt::ALT | Qt::Key(letter)); };
    QCOMPARE(own->shortcut(), alt(u'Α'));
    QCOMPARE(convert->shortcut(), alt(u'Μ'));
    QCOMPARE(translate->shortcut(), alt(u'Ε')); // Μ is taken
    QCOMPARE(search->shortcut(), alt(u'Υ')); // Ε taken; ύ is typed as υ
    QCOMPARE(again->shortcut(), alt(u'Ν')); // Α taken by the window's own
    QVERIFY(symbols->shortcut().isEmpty()); // no letter to take
    QCOMPARE(option->shortcut(), alt(u'Ο'));
    // The captions stay as they were.
    QCOMPARE(translate->text(), QStringLiteral("Μετάφραση"));
}

#include "window_setup_tests.moc"
