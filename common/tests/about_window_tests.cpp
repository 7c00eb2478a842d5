// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "common/core/maker.h"
#include "common/core/version.h"
#include "common/testing/scripted_dialogs.h"
#include "common/widgets/about_window.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QMovie>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

// Each test builds an AboutWindow on a RecordingShell, so a clicked link is only recorded.
class AboutWindowTests : public QObject
{
    Q_OBJECT
private slots:
    void pictureFile_data();
    void pictureFile();
    void animatedPictureAnimates();
    void linkBlinksFromBlue();
    void linkOpensMakersAddressThroughTheShell();
    void okClosesAndReopeningLoadsAfresh();
    void showsTheSuiteVersion();
};

// Each row gives the bytes written as the file "program" in a temporary folder, and whether the
// window should show that file rather than its own picture.
void AboutWindowTests::pictureFile_data()
{
    QTest::addColumn<QByteArray>("content"); // empty: no file
    QTest::addColumn<bool>("showsFile");
    // A 40x30 red image is encoded to PNG in memory, so the "picture present" row carries real PNG
    // bytes of a known size.
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray png;
    {
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
    }
    QTest::newRow("picture present") << png << true;
    QTest::newRow("picture missing") << QByteArray() << false;
    // A non-empty file that no image reader accepts must fall back just as a missing one does.
    QTest::newRow("not a picture") << QByteArray("plain text, not an image") << false;
}

void AboutWindowTests::pictureFile()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, showsFile);
    QTemporaryDir dir;
    // An empty content writes no file at all. The QFile closes at the end of this block, before
    // the window reads the folder.
    if (!content.isEmpty()) {
        QFile file(dir.filePath(u"program"_s));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    common::RecordingShell shell;
    auto* form = new common::AboutWindow(shell, {dir.path()});
    QCOMPARE(form->showsPictureFile(), showsFile);
    auto* picture = form->findChild<QLabel*>(u"picture"_s);
    QVERIFY(picture);
    // 116x97 is the size expected of the window's own picture whenever the file is not shown.
    const QSize expected = showsFile ? QSize(40, 30) : QSize(116, 97);
    QCOMPARE(picture->pixmap().size(), expected);
    delete form;
}

void AboutWindowTests::animatedPictureAnimates()
{
    // Without a GIF reader the file could not load at all, so the test is skipped.
    if (!QMovie::supportedFormats().contains("gif"))
        QSKIP("no GIF reader");
    // A 1x1 GIF of two frames, red then blue, written out by hand.
    const QByteArray gif = QByteArray::fromHex("47494638396101000100800000ff00000000ff"
                                               "21ff0b4e45545343415045322e300301000000"
                                               "21f904000a0000002c0000000001000100000202440100"
                                               "21f904000a0000002c00000000010001000002024c0100"
                                               "3b");
    QTemporaryDir dir;
    QFile file(dir.filePath(u"program"_s));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(gif);
    // The file is closed before the window is made, so its bytes are on disk when the window reads
    // them.
    file.close();
    common::RecordingShell shell;
    common::AboutWindow form(shell, {dir.path()});
    QVERIFY(form.showsPictureFile());
    QVERIFY(form.animated());
}

// The link starts blue, and the 600 ms timer flips it between blue and magenta at each timeout.
// Each tick is awaited for up to 2000 ms.
void AboutWindowTests::linkBlinksFromBlue()
{
    common::RecordingShell shell;
    common::AboutWindow form(shell, {});
    QCOMPARE(form.linkColor(), common::AboutWindow::Blue);
    auto* timer = form.findChild<QTimer*>(u"blinkTimer"_s);
    QVERIFY(timer);
    QCOMPARE(timer->interval(), 600);
    QVERIFY(timer->isActive());
    QSignalSpy ticks(timer, &QTimer::timeout);
    QVERIFY(ticks.wait(2000));
    QCOMPARE(form.linkColor(), common::AboutWindow::Magenta);
    QVERIFY(ticks.wait(2000));
    QCOMPARE(form.linkColor(), common::AboutWindow::Blue);
}

// The label must show MakerAddress in bold and underlined. One left click must hand exactly that
// address, once, to the shell.
void AboutWindowTests::linkOpensMakersAddressThroughTheShell()
{
    common::RecordingShell shell;
    common::AboutWindow form(shell, {});
    form.show();
    auto* link = form.findChild<QLabel*>(u"makerLink"_s);
    QVERIFY(link);
    QCOMPARE(link->text(), QString::fromUtf16(common::MakerAddress));
    QVERIFY(link->font().bold() && link->font().underline());
    QTest::mouseClick(link, Qt::LeftButton);
    QCOMPARE(shell.opened, QList<QUrl> {QUrl(QString::fromUtf16(common::MakerAddress))});
    QVERIFY(shell.opened.first().host().endsWith(u"example.org"_s));
}

// openOrRaise keeps the open window in slot. The OK click is posted through singleShot so that it
// runs from the event loop. QTRY_VERIFY then waits until the window's deletion clears the
// QPointer. A fresh window must start its blink from blue again.
void AboutWindowTests::okClosesAndReopeningLoadsAfresh()
{
    common::RecordingShell shell;
    QPointer<common::AboutWindow> slot;
    QWidget owner;
    common::AboutWindow* first = common::AboutWindow::openOrRaise(slot, shell, {}, &owner);
    QCOMPARE(common::AboutWindow::openOrRaise(slot, shell, {}, &owner), first); // open: shown again
    auto* ok = first->findChild<QPushButton*>(u"okButton"_s);
    QCOMPARE(ok->text(), u"Εντάξει - O.K."_s);
    QTimer::singleShot(0, ok, &QPushButton::click);
    QTRY_VERIFY(slot.isNull()); // deleted on close
    common::AboutWindow* second = common::AboutWindow::openOrRaise(slot, shell, {}, &owner);
    QVERIFY(second);
    QCOMPARE(second->linkColor(), common::AboutWindow::Blue);
}

// The test collects every label's text and needs one to be exactly "Έκδοση " followed by
// SuiteVersion(). On failure, all the texts are printed joined by '|'.
void AboutWindowTests::showsTheSuiteVersion()
{
    common::RecordingShell shell;
    common::AboutWindow form(shell, {});
    QStringList texts;
    for (const QLabel* label : form.findChildren<QLabel*>())
        texts.append(label->text());
    QVERIFY2(texts.contains(u"Έκδοση "_s + common::SuiteVersion()), qPrintable(texts.join(u'|')));
}

// QTEST_MAIN creates the application object that the widgets need before the tests run.
QTEST_MAIN(AboutWindowTests)
#include "about_window_tests.moc"
