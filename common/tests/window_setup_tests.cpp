// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "common/widgets/keyboard_style.h"
#include "common/widgets/window_setup.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QRect>
#include <QScreen>
#include <QSignalSpy>
#include <QStyleFactory>
#include <QTest>
#include <QWidget>

#include <memory>

// Tests for sizing windows to their screen and for the Alt shortcuts given to buttons, with the
// Greek-to-Latin key mapping that lets those shortcuts work on a Latin keyboard layout.
class WindowSetupTests : public QObject
{
    Q_OBJECT
private slots:
    void fittingSize_data();
    void fittingSize();
    void windowFitsItsScreen();
    void buttonsGetAltShortcuts();
    void greekLettersOnLatinKeys_data();
    void greekLettersOnLatinKeys();
    void altShortcutsOnAnyLayout();
    void shortcutLetterIsUnderlined();
    void altAloneOpensTheMenuBar();
};

// Each row gives the size a window asks for, the screen's available area and the size FittingSize
// must return.
void WindowSetupTests::fittingSize_data()
{
    QTest::addColumn<QSize>("wanted");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QSize>("fitting");
    // Every row leaves 10x30 for the window's frame.
    QTest::newRow("room enough: as wanted")
        << QSize(640, 520) << QRect(0, 0, 1366, 740) << QSize(640, 520);
    // The height is 740 less 30 for the frame, which leaves 710. The width 1220 is within 1366
    // less 10, so it stays.
    QTest::newRow("too tall for 1366x768 with a panel")
        << QSize(1220, 900) << QRect(0, 28, 1366, 740) << QSize(1220, 710);
    // Both sides are cut: 800 - 10 = 790 and 600 - 30 = 570.
    QTest::newRow("too wide and too tall")
        << QSize(1220, 900) << QRect(0, 0, 800, 600) << QSize(790, 570);
    // Only the area's size counts, not where it starts: 1000 fits in 1024 - 10, and 500 fits in
    // 768 - 30.
    QTest::newRow("a screen beside another")
        << QSize(1000, 500) << QRect(1366, 0, 1024, 768) << QSize(1000, 500);
}

void WindowSetupTests::fittingSize()
{
    QFETCH(QSize, wanted);
    QFETCH(QRect, available);
    QFETCH(QSize, fitting);
    // The frame is passed in, so the expected sizes do not depend on the platform's window
    // decorations.
    QCOMPARE(common::FittingSize(wanted, available, QSize(10, 30)), fitting);
}

void WindowSetupTests::windowFitsItsScreen()
{
    QWidget window;
    const QRect available = window.screen()->availableGeometry();
    // This asks for 400x300 more than the screen has, so both sides must be cut.
    common::ResizeToFitScreen(window, available.size() + QSize(400, 300));
    QVERIFY(window.width() < available.width());
    QVERIFY(window.height() < available.height());
    // Cut down to the screen, it stands inside it, frame and all.
    QVERIFY(available.contains(QRect(window.pos(), window.size() + QSize(0, 20))));
    // A size that fits is kept as asked.
    common::ResizeToFitScreen(window, QSize(200, 100));
    QCOMPARE(window.size(), QSize(200, 100));
}

QTEST_MAIN(WindowSetupTests)
void WindowSetupTests::buttonsGetAltShortcuts()
{
    QWidget window;
    auto* own = new QPushButton(QStringLiteral("Αντιγραφή"), &window);
    // It is set before GiveAltShortcuts, so the letters handed out must go round it.
    own->setShortcut(QKeySequence(Qt::ALT | Qt::Key(0x391))); // Alt+Α, set by the window
    auto* convert = new QPushButton(QStringLiteral("Μετατροπή"), &window);
    auto* translate = new QPushButton(QStringLiteral("Μετάφραση"), &window);
    auto* search = new QPushButton(QStringLiteral("Εύρεση σε"), &window);
    auto* again = new QPushButton(QStringLiteral("Ανανέωση"), &window);
    auto* symbols = new QPushButton(QStringLiteral("\" \""), &window);
    auto* option = new QCheckBox(QStringLiteral("Ορθογραφικό"), &window);
    // convert, made before translate, keeps Μ, so an earlier button wins a letter that a later one
    // also wants.
    common::GiveAltShortcuts(window);

    // The expected key code is the capital letter's own Unicode value.
    auto alt = [](char16_t letter) { return QKeySequence(Qt::ALT | Qt::Key(letter)); };
    QCOMPARE(own->shortcut(), alt(u'Α'));
    QCOMPARE(convert->shortcut(), alt(u'Μ'));
    QCOMPARE(translate->shortcut(), alt(u'Ε')); // Μ is taken
    QCOMPARE(search->shortcut(), alt(u'Υ')); // Ε taken; ύ is typed as υ
    QCOMPARE(again->shortcut(), alt(u'Ν')); // Α taken by the window's own
    QVERIFY(symbols->shortcut().isEmpty()); // no letter to take
    // The check box gets a shortcut just as the push buttons do.
    QCOMPARE(option->shortcut(), alt(u'Ο'));
    // The captions stay as they were.
    QCOMPARE(translate->text(), QStringLiteral("Μετάφραση"));
}

// Each row pairs a capital Greek letter with the Latin key at its place on the Greek layout, and 0
// means no Latin key is given.
void WindowSetupTests::greekLettersOnLatinKeys_data()
{
    QTest::addColumn<QChar>("greek");
    QTest::addColumn<int>("latin");
    QTest::newRow("Α") << QChar(u'Α') << int(Qt::Key_A);
    // Θ, Ψ and Ω show that the mapping follows key places, not the look of the letters.
    QTest::newRow("Θ") << QChar(u'Θ') << int(Qt::Key_U);
    QTest::newRow("Ξ") << QChar(u'Ξ') << int(Qt::Key_J);
    QTest::newRow("Σ, after the place of ς") << QChar(u'Σ') << int(Qt::Key_S);
    QTest::newRow("Τ") << QChar(u'Τ') << int(Qt::Key_T);
    QTest::newRow("Ψ") << QChar(u'Ψ') << int(Qt::Key_C);
    QTest::newRow("Ω") << QChar(u'Ω') << int(Qt::Key_V);
    // Only capital Greek letters are mapped, so a Latin capital, a small Greek letter and this
    // row's code all give 0.
    QTest::newRow("a Latin letter") << QChar(u'M') << 0;
    QTest::newRow("a small letter") << QChar(u'μ') << 0;
    QTest::newRow("no capital final sigma") << QChar(char16_t(0x3A2)) << 0;
}

void WindowSetupTests::greekLettersOnLatinKeys()
{
    QFETCH(QChar, greek);
    QFETCH(int, latin);
    QCOMPARE(common::LatinKeyOfGreekLetter(greek), latin);
}

void WindowSetupTests::altShortcutsOnAnyLayout()
{
    QWidget window;
    auto* monotonic = new QPushButton(QStringLiteral("Μονοτονικό"), &window);
    auto* theta = new QPushButton(QStringLiteral("Θέμα"), &window);
    auto* shift = new QPushButton(QStringLiteral("Shift"), &window);
    auto* sigma = new QPushButton(QStringLiteral("Σβήσιμο"), &window);
    monotonic->move(0, 0);
    theta->move(0, 40);
    shift->move(0, 80);
    sigma->move(0, 120);
    common::GiveAltShortcuts(window);
    window.show();
    // Alt shortcuts fire only in an active window, so the key presses wait for it.
    QVERIFY(QTest::qWaitForWindowActive(&window));

    struct Press
    {
        Qt::Key key;
        QPushButton* button;
    };
    // With the US layout active the keys come as Latin letters: Alt+M is where Μ is on the
    // Greek layout, Alt+U where Θ is. Alt+S stays the Latin button's own.
    const Press presses[] = {{Qt::Key_M, monotonic}, {Qt::Key_U, theta}, {Qt::Key_S, shift}};
    for (const Press& press : presses) {
        // A new spy for each press, so each count starts at zero.
        QSignalSpy clicked(press.button, &QPushButton::clicked);
        // The key goes to the window, not the button, so the button is reached only through its
        // shortcut.
        QTest::keyClick(&window, press.key, Qt::AltModifier);
        QTRY_COMPARE(clicked.count(), 1);
    }
    QSignalSpy sigmaClicked(sigma, &QPushButton::clicked);
    // Here the key comes as the Greek layout sends it, key Σ with text σ. It must still reach
    // Σβήσιμο, while Alt+S above went to the Latin button.
    QTest::sendKeyEvent(QTest::Click, &window, Qt::Key(u'Σ'), QStringLiteral("σ"), Qt::AltModifier);
    QTRY_COMPARE(sigmaClicked.count(), 1);
    // A disabled button is not pressed by its Latin key either.
    monotonic->setEnabled(false);
    QSignalSpy notClicked(monotonic, &QPushButton::clicked);
    QTest::keyClick(&window, Qt::Key_M, Qt::AltModifier);
    // A click that should never come cannot be waited for with QTRY, so a fixed pause gives any
    // late click time to arrive.
    QTest::qWait(200);
    QCOMPARE(notClicked.count(), 0);
}

void WindowSetupTests::shortcutLetterIsUnderlined()
{
    // The letter is matched through its accent: Alt+Υ falls on ύ, the second character, so the
    // index is 1. An empty shortcut gives -1.
    QCOMPARE(common::ShortcutLetterIndex(QStringLiteral("Εύρεση σε"),
                                         QKeySequence(Qt::ALT | Qt::Key(u'Υ'))),
             1);
    QCOMPARE(common::ShortcutLetterIndex(QStringLiteral("Εύρεση"), QKeySequence()), -1);

    // The caption keeps its text, and the button looks as one whose caption carries the
    // mnemonic '&' before the same letter.
    // Made before the window, so that it outlives the buttons that draw with it.
    const auto style =
        std::make_unique<common::KeyboardStyle>(QStyleFactory::create(QStringLiteral("Fusion")));
    QWidget window;
    window.setStyle(style.get());
    auto* given = new QPushButton(QStringLiteral("Μετάφραση"), &window);
    // Set by hand on a caption with no '&', as GiveAltShortcuts would set it.
    given->setShortcut(QKeySequence(Qt::ALT | Qt::Key(u'Ε')));
    auto* mnemonic = new QPushButton(QStringLiteral("Μ&ετάφραση"), &window);
    auto* plain = new QPushButton(QStringLiteral("Μετάφραση"), &window);
    for (QPushButton* button : {given, mnemonic, plain}) {
        // A widget's style does not pass to its children, so each button is given the style too.
        button->setStyle(style.get());
        // All three have the same size, so their grabs compare pixel by pixel.
        button->resize(160, 32);
    }
    QCOMPARE(given->text(), QStringLiteral("Μετάφραση"));
    const QImage underlined = given->grab().toImage();
    QCOMPARE(underlined, mnemonic->grab().toImage());
    // plain differs, so the match with mnemonic comes from the underline and not from equal
    // captions alone.
    QVERIFY(underlined != plain->grab().toImage());
}

void WindowSetupTests::altAloneOpensTheMenuBar()
{
    // The style is set for the whole application before the window exists, so the menu bar is
    // built under it.
    QApplication::setStyle(new common::KeyboardStyle);
    QMainWindow window;
    QAction* file = window.menuBar()->addMenu(QStringLiteral("Αρχείο"))->menuAction();
    window.menuBar()->addMenu(QStringLiteral("Βοήθεια"));
    window.setCentralWidget(new QLineEdit);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // Focus starts in the line edit, so the menu bar must take it from there.
    window.centralWidget()->setFocus();

    // Alt is pressed and released with no key in between, and the press carries AltModifier as a
    // real one does.
    QTest::keyPress(&window, Qt::Key_Alt, Qt::AltModifier);
    QTest::keyRelease(&window, Qt::Key_Alt);
    // The first menu's title becomes active, and its action is the one kept from addMenu.
    QTRY_COMPARE(window.menuBar()->activeAction(), file);
    QVERIFY(window.menuBar()->hasFocus());
    // The title the keyboard is on is drawn highlighted, and Escape gives the keys back.
    const QImage highlighted = window.menuBar()->grab().toImage();
    // Escape goes to the menu bar, since it holds the keyboard.
    QTest::keyClick(window.menuBar(), Qt::Key_Escape);
    QTRY_VERIFY(!window.menuBar()->hasFocus());
    // Compared with the grab taken before Escape, the highlight is gone.
    QVERIFY(window.menuBar()->grab().toImage() != highlighted);
}

#include "window_setup_tests.moc"
