// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "common/testing/shared_text.h"
#include "greeklish/engine/transliteration.h"
#include "reference.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

QString RandomText(QRandomGenerator& random, qsizetype length)
{
    static const QString alphabet =
        u"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789 \r\n!:.,;?'"
        u"ΑΆΒΓΔΕΈΖΗΉΘΙΊΪΚΛΜΝΞΟΌΠΡΣΤΥΎΫΦΧΨΩΏαάβγδεέζηήθιίϊΐκλμνξοόπρσςτυύϋΰφχψωώᾅἀ"_s;
    QString text;
    for (qsizetype i = 0; i < length; ++i)
        text += alphabet.at(random.bounded(int(alphabet.size())));
    return text;
}

} // namespace

class EngineTests : public QObject
{
    Q_OBJECT
private slots:
    void toGreek_data();
    void toGreek();
    void toGreeklish_data();
    void toGreeklish();
    void roundTripKeepsLetters();
    void matchesReferenceOnRandomText();
    void matchesReferenceOnRealText();
    void noLengthLimit();
};

void EngineTests::toGreek_data()
{
    QTest::addColumn<QString>("greeklish");
    QTest::addColumn<QString>("greek");
    QTest::newRow("h is eta, no accents") << u"kalimera kalhmera"_s << u"καλιμερα καλημερα"_s;
    QTest::newRow("final s before space") << u"logos "_s << u"λογος "_s;
    QTest::newRow("s at the very end stays medial") << u"logos"_s << u"λογοσ"_s;
    QTest::newRow("final s before comma") << u"logos,"_s << u"λογος,"_s;
    QTest::newRow("question mark is not a word end") << u"logos?"_s << u"λογοσ?"_s;
    QTest::newRow("final s before every listed sign")
        << u"as! as: as. as; as\r\n"_s << u"ας! ας: ας. ας; ας\r\n"_s;
    QTest::newRow("line feed alone is not a word end") << u"as\nb"_s << u"ασ\nβ"_s;
    QTest::newRow("ks ps ou pairs") << u"ksenos psari ouranos"_s << u"ξενος ψαρι ουρανοσ"_s;
    QTest::newRow("8 before small letter") << u"8eos"_s << u"θεοσ"_s;
    QTest::newRow("8 before capital") << u"8EOS"_s << u"ΘΕΟΣ"_s;
    QTest::newRow("8 in a number") << u"180"_s << u"1Θ0"_s;
    QTest::newRow("8 alone and at the end") << u"8 8"_s << u"Θ Θ"_s;
    QTest::newRow("8 before a Greek small letter") << u"8α"_s << u"θα"_s;
    QTest::newRow("8 before a small letter with iota subscript") << u"8ῃ 8ᾧ"_s << u"θῃ θᾧ"_s;
    QTest::newRow("8 before a letter without a one-character capital") << u"8ΐ"_s << u"Θΐ"_s;
    QTest::newRow("u alone is theta") << u"ulh"_s << u"θλη"_s;
    QTest::newRow("mixed-case pairs are no pairs") << u"OU Ou oU Ks kS"_s << u"ΟΥ Οθ οΘ Κς κΣ"_s;
    QTest::newRow("capital pairs") << u"KSENOS PSARI"_s << u"ΞΕΝΟΣ ΨΑΡΙ"_s;
    QTest::newRow("q is a space, Q stays") << u"aqb Q"_s << u"α β Q"_s;
    QTest::newRow("c w v") << u"c C w v W V"_s << u"ψ Ψ ω ω Ω Ω"_s;
    QTest::newRow("Greek text is kept") << u"Καλημέρα, Ἀθῆναι 8"_s << u"Καλημέρα, Ἀθῆναι Θ"_s;
    QTest::newRow("pair at the end") << u"ps"_s << u"ψ"_s;
    QTest::newRow("empty") << QString() << QString();
}

void EngineTests::toGreek()
{
    QFETCH(QString, greeklish);
    QFETCH(QString, greek);
    QCOMPARE(greeklish::ToGreek(greeklish), greek);
    QCOMPARE(greeklish::reference::ToGreek(greeklish), greek);
}

void EngineTests::toGreeklish_data()
{
    QTest::addColumn<QString>("greek");
    QTest::addColumn<QString>("greeklish");
    QTest::newRow("accents dropped") << u"Καλημέρα"_s << u"Kalhmera"_s;
    QTest::newRow("small psi is ps") << u"ψυχή"_s << u"psyxh"_s;
    QTest::newRow("capital psi is C") << u"ΨΥΧΗ"_s << u"CYXH"_s;
    QTest::newRow("theta is 8") << u"Θεός θ"_s << u"8eos 8"_s;
    QTest::newRow("xi") << u"ξένος ΞΕΝΟΣ"_s << u"ksenos KSENOS"_s;
    QTest::newRow("omega") << u"Ωμέγα ωμέγα Ώ"_s << u"Vmega wmega V"_s;
    QTest::newRow("diaeresis alone") << u"προϊόν"_s << u"proion"_s;
    QTest::newRow("diaeresis with accent and capitals") << u"ΐ ΰ Ϊ Ϋ ϋ ῒ ῢ"_s << u"i y I Y y i y"_s;
    QTest::newRow("both sigmas") << u"σς Σ"_s << u"ss S"_s;
    QTest::newRow("Latin and digits kept") << u"abc 123 Q\r\n"_s << u"abc 123 Q\r\n"_s;
    QTest::newRow("breathings, accents, iota subscript")
        << u"ὅτι ἐγὼ ἐν τῷ πατρὶ"_s << u"oti egw en tw patri"_s;
    QTest::newRow("capitals with marks") << u"Ἀθῆναι ᾯ Ῥόδος Ἥ"_s << u"A8hnai V Rodos H"_s;
    QTest::newRow("marks of psi and xi letters") << u"ψῦχος ξῖφος"_s << u"psyxos ksifos"_s;
    QTest::newRow("spacing marks and decomposed marks kept") << u"΅ ι\u0308"_s << u"΅ i\u0308"_s;
}

void EngineTests::toGreeklish()
{
    QFETCH(QString, greek);
    QFETCH(QString, greeklish);
    QCOMPARE(greeklish::ToGreeklish(greek), greeklish);
    QCOMPARE(greeklish::reference::ToGreeklish(greek), greeklish);
}

void EngineTests::roundTripKeepsLetters()
{
    // Letters come back, accents and diaereses go, and θ comes back as Θ or θ by what follows.
    const QString greek = u"Ο Θεός είναι ξένος, ψυχή; ΨΥΧΗ ΞΕΝΟΣ. Ωμέγα ωραίο προΐόν\r\n"_s;
    const QString back = greeklish::ToGreek(greeklish::ToGreeklish(greek));
    QCOMPARE(back, u"Ο θεος ειναι ξενος, ψυχη; ΨΥΧΗ ΞΕΝΟΣ. Ωμεγα ωραιο προιον\r\n"_s);
    QCOMPARE(greeklish::ToGreek(u"8"_s), u"Θ"_s);
}

void EngineTests::matchesReferenceOnRandomText()
{
    QRandomGenerator random(20261213);
    for (int round = 0; round < 300; ++round) {
        const QString text = RandomText(random, random.bounded(1, 200));
        QCOMPARE(greeklish::ToGreek(text), greeklish::reference::ToGreek(text));
        QCOMPARE(greeklish::ToGreeklish(text), greeklish::reference::ToGreeklish(text));
    }
}

void EngineTests::matchesReferenceOnRealText()
{
    QString text = common::SharedText(u"polytonic_nt.txt"_s);
    if (text.isEmpty())
        QSKIP("the shared Greek texts are not beside this source tree");
    text = text.left(200000).replace(u'\n', u"\r\n"_s);
    const QString latin = greeklish::ToGreeklish(text);
    QCOMPARE(latin, greeklish::reference::ToGreeklish(text));
    QCOMPARE(greeklish::ToGreek(latin), greeklish::reference::ToGreek(latin));
}

void EngineTests::noLengthLimit()
{
    const QString text = u"logos kai ksenos "_s.repeated(10000); // 170,000 characters
    const QString greek = greeklish::ToGreek(text);
    QCOMPARE(greek, u"λογος και ξενος "_s.repeated(10000));
    QCOMPARE(greeklish::ToGreeklish(greek), u"logos kai ksenos "_s.repeated(10000));
}

QTEST_GUILESS_MAIN(EngineTests)
#include "engine_tests.moc"
