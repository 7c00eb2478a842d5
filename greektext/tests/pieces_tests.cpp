// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "common/dictionary/greek_dictionary.h"
#include "greektext/cli.h"

#include <QFile>
#include <QStandardPaths>
#include <QTest>

using namespace Qt::StringLiterals;

// The input is read in pieces: whatever the piece size, from one byte up, every command writes
// what it writes when the whole input is one piece, and reports a bad input at the same byte.
class PiecesTests : public QObject
{
    Q_OBJECT
private slots:
    void everyPieceSizeGivesTheSameOutput_data();
    void everyPieceSizeGivesTheSameOutput();
    void searchListsFindsAcrossPieces();
    void invalidInputIsFoundAtTheSameByte_data();
    void invalidInputIsFoundAtTheSameByte();
    void aFailedReadGivesTheReason();
};

namespace {

// Characters of one to four bytes, every kind of line break (a CR LF too, which a piece may
// cut in two), empty lines, a mark inside the text, markup and Greeklish, HTML fragments that
// open on one line and close on another, Beta Code, numbers with 8 and words whose value is
// searched for.
QByteArray EveryKindOfCharacter()
{
    return QStringLiteral(u"\uFEFFKalhmera! 8elw na paw stin agora? \r\n"
                          u"[/_α [)=ι ]εν &#8069; Ἄνδρα μοι ἔννεπε, ᾯ ῒ ΰ\r\n"
                          u"\n"
                          u"\r"
                          u"ΑΒΓ ΔΕ Σταυρός \U0001D11E 💡 €–“ x8 18a gia ti doyleia h oxi\n"
                          u"<font size=\"5\">a <b>b</b>\r\n"
                          u"<font color=red>c</font>\r"
                          u"</font></font> [b]d[/b] [color=red]e\r\n"
                          u"f[/color] [size=5]g[/size]\n"
                          u"*)/andra moi e)/nnepe w(= s1 s2 j # e)n a)rxh=|\r\n"
                          u"\u00A0 ξέρω πού πας; καὶ ἰδού, φωνὴ\r\n"
                          u"ΑΒΓ\nΔΕ")
        .toUtf8();
}

} // namespace

void PiecesTests::everyPieceSizeGivesTheSameOutput_data()
{
    QTest::addColumn<QStringList>("arguments");
    for (const QStringList& arguments : QList<QStringList> {
             {u"to-greek"_s},
             {u"to-greeklish"_s},
             {u"isopsephy"_s},
             {u"isopsephy"_s, u"--stigma"_s},
             {u"search"_s, u"9"_s},
             {u"search"_s, u"15"_s},
             {u"search"_s, u"777"_s, u"--stigma"_s},
             {u"search"_s, u"1271"_s},
             {u"markup-to-refs"_s},
             {u"refs-to-markup"_s},
             {u"markup-to-unicode"_s},
             {u"unicode-to-markup"_s},
             {u"monotonic"_s},
             {u"monotonic"_s, u"--orthographic"_s},
             {u"to-betacode"_s},
             {u"from-betacode"_s},
             {u"bbcode-to-html"_s},
             {u"html-to-bbcode"_s},
             {u"to-greek"_s, u"--spell"_s},
         })
        QTest::newRow(qPrintable(arguments.join(u' '))) << arguments;
}

void PiecesTests::everyPieceSizeGivesTheSameOutput()
{
    QFETCH(QStringList, arguments);
    if (arguments.contains(u"--spell"_s)) {
        if (!QFile::exists(common::DefaultGreekWordList()))
            QSKIP("The Greek word list (hunspell-el) is not installed");
        QStandardPaths::setTestModeEnabled(true);
    }
    const QByteArray input = EveryKindOfCharacter();
    const greektext::Outcome whole = greektext::RunOn(arguments, input, input.size());
    QCOMPARE(whole.status, 0);
    QVERIFY(!whole.out.isEmpty());
    for (qint64 size = 1; size < input.size(); ++size) {
        const greektext::Outcome pieces = greektext::RunOn(arguments, input, size);
        QCOMPARE(pieces.status, whole.status);
        if (pieces.out != whole.out)
            QFAIL(qPrintable(u"pieces of %1 bytes:\n"_s.arg(size) + pieces.out));
        QCOMPARE(pieces.err, whole.err);
    }
}

void PiecesTests::searchListsFindsAcrossPieces()
{
    // Many lines of one find each, read a few at a time: every find listed once, with its
    // position in the whole text and the context around it from the lines before and after.
    QByteArray input;
    for (int line = 0; line < 300; ++line)
        input += QStringLiteral(u"ο λόγος ΑΒΓ ΔΕ και %1\r\n").arg(line).toUtf8();
    const greektext::Outcome whole = greektext::RunOn({u"search"_s, u"9"_s}, input, input.size());
    QCOMPARE(whole.out.count(u"\r\n\r\n"_s), 300);
    const qsizetype last = QString::fromUtf8(input).lastIndexOf(u"ΔΕ"_s) + 1;
    QVERIFY(whole.out.contains(u"(%1-2 )"_s.arg(last)));
    for (const qint64 size : {1, 7, 64, 1000, 4096})
        QCOMPARE(greektext::RunOn({u"search"_s, u"9"_s}, input, size).out, whole.out);
}

void PiecesTests::invalidInputIsFoundAtTheSameByte_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<qsizetype>("offset");
    QTest::newRow("a lone continuation byte") << QByteArray("abc\r\nδε\x80z\n") << qsizetype(9);
    QTest::newRow("a character cut at the end") << QByteArray("abc\nδ\xF0\x9F\x92") << qsizetype(6);
    QTest::newRow("an overlong form after a mark") << QByteArray("\xEF\xBB\xBF"
                                                                 "a\xC0\xAF")
                                                   << qsizetype(4);
    QTest::newRow("a surrogate") << QByteArray("ab\r\xED\xA0\x80") << qsizetype(3);
}

void PiecesTests::invalidInputIsFoundAtTheSameByte()
{
    QFETCH(QByteArray, input);
    QFETCH(qsizetype, offset);
    const QString message =
        u"greektext: the input is not valid UTF-8 (at byte offset %1)\n"_s.arg(offset);
    for (qint64 size = 1; size <= input.size(); ++size) {
        const greektext::Outcome run = greektext::RunOn({u"to-greeklish"_s}, input, size);
        QCOMPARE(run.status, int(greektext::Failure));
        QCOMPARE(run.err, message);
    }
}

void PiecesTests::aFailedReadGivesTheReason()
{
    // The lines read before the failure are written; the message names the system's reason.
    bool first = true;
    greektext::Context context(
        [&first](char* data, qint64 capacity) {
            if (!first)
                return greektext::InputRead {0, u"Input/output error"_s};
            first = false;
            const QByteArray line("kala\nkal");
            const qint64 size = std::min<qint64>(capacity, line.size());
            std::copy_n(line.constData(), size, data);
            return greektext::InputRead {size, std::nullopt};
        },
        {}, 64);
    QCOMPARE(greektext::Run({u"to-greek"_s}, context), int(greektext::Failure));
    QCOMPARE(context.out, QByteArray("καλα\n"));
    QCOMPARE(context.err,
             QByteArray("greektext: cannot read standard input: Input/output error\n"));
}

QTEST_GUILESS_MAIN(PiecesTests)
#include "pieces_tests.moc"
