// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "common/testing/shared_text.h"
#include "greeklish/engine/kept_text.h"
#include "greeklish/engine/transliteration.h"
#include "reference.h"

#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Builds a string of exactly `length` characters, each drawn uniformly from the alphabet.
// bounded(n) yields an index from 0 to n - 1. The alphabet mixes Latin letters, digits, CR/LF,
// punctuation and Greek letters with accents, diaereses, a breathing and an iota subscript. Random
// text therefore meets the k/p/o pairs, final sigma, 8, semicolons and fragments of emoticons and
// links. The caller's generator advances with each draw, so one seed always yields the same
// sequence of texts.
QString RandomText(QRandomGenerator& random, qsizetype length)
{
    // Static, so the alphabet is built once and shared by every call.
    static const QString alphabet =
        u"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789 \r\n!:.,;?'"
        u"ΑΆΒΓΔΕΈΖΗΉΘΙΊΪΚΛΜΝΞΟΌΠΡΣΤΥΎΫΦΧΨΩΏαάβγδεέζηήθιίϊΐκλμνξοόπρσςτυύϋΰφχψωώᾅἀ"_s;
    QString text;
    for (qsizetype i = 0; i < length; ++i)
        text += alphabet.at(random.bounded(int(alphabet.size())));
    return text;
}

} // namespace

// QtTest runs each slot that has a matching _data slot once per row of the table that slot fills,
// fetching the row's columns by name. Slots without a _data partner run once.
class EngineTests : public QObject
{
    Q_OBJECT
private slots:
    void toGreek_data();
    void toGreek();
    void toGreeklish_data();
    void toGreeklish();
    void keptText_data();
    void keptText();
    void keptTextInEveryDirection_data();
    void keptTextInEveryDirection();
    void elot743_data();
    void elot743();
    void linearOnTheWorstShapes_data();
    void linearOnTheWorstShapes();
    void roundTripKeepsLetters();
    void matchesReferenceOnRandomText();
    void matchesReferenceOnRealText();
    void noLengthLimit();
};

// Each row is checked against both the engine and the reference, so this table pins both
// transliterations to the same output.
void EngineTests::toGreek_data()
{
    QTest::addColumn<QString>("greeklish");
    QTest::addColumn<QString>("greek");
    QTest::newRow("h is eta, no accents") << u"kalimera kalhmera"_s << u"καλιμερα καλημερα"_s;
    QTest::newRow("final s before space") << u"logos "_s << u"λογος "_s;
    QTest::newRow("final s at the very end") << u"logos"_s << u"λογος"_s;
    QTest::newRow("final s before comma") << u"logos,"_s << u"λογος,"_s;
    // An s is final before anything that is neither a letter, a mark nor an 8: a quote, bracket,
    // hyphen, digit, tab or CR/LF all end the word.
    QTest::newRow("final s before any sign that is not a letter")
        << u"logos? (logos) \"logos\" 'logos' logos-logos logos1 as\nb as\tb as\r\n"_s
        << u"λογος? (λογος) \"λογος\" 'λογος' λογος-λογος λογος1 ας\nβ ας\tβ ας\r\n"_s;
    QTest::newRow("final s before every listed sign")
        << u"as! as: as. as; as\r\n"_s << u"ας! ας: ας. ας; ας\r\n"_s;
    // A following letter of any script keeps σ, including Greek letters with or without accents
    // and the 8 that stands for theta ("as8ma" gives ασθμα).
    QTest::newRow("medial s before a letter of any kind")
        << u"asb aSb as8ma asα asά"_s << u"ασβ αΣβ ασθμα ασα ασά"_s;
    QTest::newRow("ks ps ou pairs") << u"ksenos psari ouranos"_s << u"ξενος ψαρι ουρανος"_s;
    QTest::newRow("capital with small second letter forms the pair")
        << u"Psomi Ksero Ouranos"_s << u"Ψομι Ξερο Ουρανος"_s;
    QTest::newRow("8 before small letter") << u"8eos"_s << u"θεος"_s;
    QTest::newRow("8 before capital") << u"8EOS"_s << u"ΘΕΟΣ"_s;
    // 180 and 2008 come back untouched because FindKeptText takes them as numbers. The lone 8 has
    // nothing after it and becomes Θ. In "88" each 8 sees a character whose upper case is itself,
    // so both become Θ. "8a" sees a small letter and gives θα.
    QTest::newRow("a number stays, 8s alone are theta")
        << u"180 2008 8 88 8a"_s << u"180 2008 Θ ΘΘ θα"_s;
    QTest::newRow("8 alone and at the end") << u"8 8"_s << u"Θ Θ"_s;
    QTest::newRow("8 before a Greek small letter") << u"8α"_s << u"θα"_s;
    QTest::newRow("8 before a small letter with iota subscript") << u"8ῃ 8ᾧ"_s << u"θῃ θᾧ"_s;
    // ΐ has no single-character capital, so its simple upper case is itself. The rule reads it as
    // a capital and gives Θ.
    QTest::newRow("8 before a letter without a one-character capital") << u"8ΐ"_s << u"Θΐ"_s;
    QTest::newRow("u alone is theta") << u"ulh"_s << u"θλη"_s;
    // Only a capital O, K or P starts a pair. In "oU" the U stands alone and, like u, becomes a
    // theta, giving οΘ. In "kS" the k and S convert separately.
    QTest::newRow("small then capital is no pair") << u"OU Ou oU Ks kS"_s << u"ΟΥ Ου οΘ Ξ κΣ"_s;
    QTest::newRow("capital pairs") << u"KSENOS PSARI"_s << u"ΞΕΝΟΣ ΨΑΡΙ"_s;
    // The small q maps to a space, while the capital Q has no Greek letter and passes through.
    QTest::newRow("q is a space, Q stays") << u"aqb Q"_s << u"α β Q"_s;
    QTest::newRow("c w v") << u"c C w v W V"_s << u"ψ Ψ ω ω Ω Ω"_s;
    QTest::newRow("Greek text is kept") << u"Καλημέρα, Ἀθῆναι 8"_s << u"Καλημέρα, Ἀθῆναι Θ"_s;
    QTest::newRow("pair at the end") << u"ps"_s << u"ψ"_s;
    QTest::newRow("empty") << QString() << QString();
}

// The same row must come out of both the engine and the reference.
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
    // Ω and Ώ both give V, and ω and ώ give w, so accents are lost but case is not.
    QTest::newRow("omega") << u"Ωμέγα ωμέγα Ώ"_s << u"Vmega wmega V"_s;
    QTest::newRow("diaeresis alone") << u"προϊόν"_s << u"proion"_s;
    QTest::newRow("diaeresis with accent and capitals") << u"ΐ ΰ Ϊ Ϋ ϋ ῒ ῢ"_s << u"i y I Y y i y"_s;
    QTest::newRow("both sigmas") << u"σς Σ"_s << u"ss S"_s;
    QTest::newRow("Latin and digits kept") << u"abc 123 Q\r\n"_s << u"abc 123 Q\r\n"_s;
    QTest::newRow("breathings, accents, iota subscript")
        << u"ὅτι ἐγὼ ἐν τῷ πατρὶ"_s << u"oti egw en tw patri"_s;
    QTest::newRow("capitals with marks") << u"Ἀθῆναι ᾯ Ῥόδος Ἥ"_s << u"A8hnai V Rodos H"_s;
    QTest::newRow("marks of psi and xi letters") << u"ψῦχος ξῖφος"_s << u"psyxos ksifos"_s;
    // ΅ is a spacing mark and U+0308 is a lone combining mark. Neither decomposes to a letter in
    // the table, so both are copied as they are.
    QTest::newRow("spacing marks and decomposed marks kept") << u"΅ ι\u0308"_s << u"΅ i\u0308"_s;
    QTest::newRow("the question mark, typed or Greek")
        << u"Τι κάνεις; Πού\u037E"_s << u"Ti kaneis? Poy?"_s;
    // The emoticon and the link are found as kept text before any semicolon is turned into ?, so
    // their semicolons survive.
    QTest::newRow("a wink and a link keep their semicolon")
        << u"ναι ;) http://a.gr/x;y"_s << u"nai ;) http://a.gr/x;y"_s;
}

// Mirrors toGreek: the engine and the reference must give the same Latin text for each row.
void EngineTests::toGreeklish()
{
    QFETCH(QString, greek);
    QFETCH(QString, greeklish);
    QCOMPARE(greeklish::ToGreeklish(greek), greeklish);
    QCOMPARE(greeklish::reference::ToGreeklish(greek), greeklish);
}

void EngineTests::keptText_data()
{
    // Each find as its kind and its text: L link, E e-mail address, F emoticon (face), N number.
    QTest::addColumn<QString>("text");
    // Each expected find is written as its kind letter, a colon and the exact text it covers, in
    // the order found.
    QTest::addColumn<QStringList>("found");
    QTest::newRow("links with a scheme")
        << u"des https://www.google.gr/search?q=test kai HTTP://A.GR ftp://f.org/a mailto:x@y.gr"_s
        << QStringList {u"L:https://www.google.gr/search?q=test"_s, u"L:HTTP://A.GR"_s,
                        u"L:ftp://f.org/a"_s, u"L:mailto:x@y.gr"_s};
    QTest::newRow("www and site names")
        << u"www.in.gr kai google.gr/maps?a=1 kai Skai.COM."_s
        << QStringList {u"L:www.in.gr"_s, u"L:google.gr/maps?a=1"_s, u"L:Skai.COM"_s};
    // Trailing ) , . ! belong to the sentence, but a bracket pair inside the link, as in (c),
    // stays part of it.
    QTest::newRow("a link's closing punctuation is the sentence's")
        << u"(des to http://a.gr/b), h www.a.gr. h http://a.gr/(c)!"_s
        << QStringList {u"L:http://a.gr/b"_s, u"L:www.a.gr"_s, u"L:http://a.gr/(c)"_s};
    QTest::newRow("no site: a word, a dot, a word")
        << u"nai.kala telos.pame e.g. a.gr www. kala.gr2"_s << QStringList {};
    // θ is written 8 in Greeklish: what follows it is kept as what follows a digit, so the
    // Greeklish of a text converts to itself.
    QTest::newRow("no emoticon after a digit or θ")
        << u"8;3 Θ;3 θ:P a;3"_s << QStringList {u"N:3"_s, u"N:3"_s, u"F:;3"_s};
    QTest::newRow("an emoticon after a letter or on its own")
        << u"a;3 ela:P ;3"_s << QStringList {u"F:;3"_s, u"F::P"_s, u"F:;3"_s};
    QTest::newRow("e-mail addresses")
        << u"giorgos@gmail.com, a.b-c+d@mail.example.gr. 2020@site.gr"_s
        << QStringList {u"E:giorgos@gmail.com"_s, u"E:a.b-c+d@mail.example.gr"_s,
                        u"E:2020@site.gr"_s};
    QTest::newRow("no e-mail address: no domain")
        << u"giorgos@gmail @home a@b.c"_s << QStringList {};
    QTest::newRow("emoticons of letters, on their own")
        << u"xD XD xP xDDD, lolxD xDa"_s
        << QStringList {u"F:xD"_s, u"F:XD"_s, u"F:xP"_s, u"F:xDDD"_s};
    QTest::newRow("emoticons of signs")
        << u":P :-) ;) :D =) :'( :))) ela:P <3 </3 ^_^ -_- o_O"_s
        << QStringList {u"F::P"_s,  u"F::-)"_s,  u"F:;)"_s, u"F::D"_s, u"F:=)"_s,
                        u"F::'("_s, u"F::)))"_s, u"F::P"_s, u"F:<3"_s, u"F:</3"_s,
                        u"F:^_^"_s, u"F:-_-"_s,  u"F:o_O"_s};
    QTest::newRow("no emoticon: a letter follows or a digit stands before")
        << u":Pame ;Den 3:P"_s << QStringList {u"N:3"_s};
    // Only the digits of COVID-19 are a number. Dots, commas, colons and slashes between digits
    // join one number, as in 1.000,50.
    QTest::newRow("numbers with their punctuation")
        << u"8:30 12/05/2024 3.50 1,000 1.000,50 180 COVID-19"_s
        << QStringList {u"N:8:30"_s,     u"N:12/05/2024"_s, u"N:3.50"_s, u"N:1,000"_s,
                        u"N:1.000,50"_s, u"N:180"_s,        u"N:19"_s};
    // None of these is a number: 8s alone, 8s around a dot, and 8s or digits inside words are left
    // for the transliteration.
    QTest::newRow("8 alone is theta, in a word too")
        << u"8 88 8.8 8elw a8hna 8a. a830 3ereis 2day"_s << QStringList {};
    QTest::newRow("a time or a price may carry its unit")
        << u"8:30pm 3.5km"_s << QStringList {u"N:8:30"_s, u"N:3.5"_s};
    QTest::newRow("a number's last sign is the sentence's")
        << u"stis 8:30."_s << QStringList {u"N:8:30"_s};
}

void EngineTests::keptText()
{
    QFETCH(QString, text);
    QFETCH(QStringList, found);
    QStringList got;
    for (const greeklish::KeptText& kept : greeklish::FindKeptText(text)) {
        // The kind's integer value indexes "LEFN", so the letters in the data column follow the
        // kinds' numeric order.
        const char kind = "LEFN"[int(kept.kind)];
        got << QString(QLatin1Char(kind)) + u':' + text.mid(kept.start, kept.length);
    }
    QCOMPARE(got, found);
}

void EngineTests::keptTextInEveryDirection_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("greek");
    QTest::newRow("the faults met: link, address, emoticons, time")
        << u"https://www.google.gr/search?q=test giorgos@gmail.com xD :P 8:30 ksero"_s
        << u"https://www.google.gr/search?q=test giorgos@gmail.com xD :P 8:30 ξερο"_s;
    // "evro" becomes εωρο because v maps to ω, while the date, the price and the thousands pass
    // through untouched.
    QTest::newRow("dates, prices, thousands") << u"stis 12/05/2024 me 3.50 kai 1,000 evro"_s
                                              << u"στις 12/05/2024 με 3.50 και 1,000 εωρο"_s;
    QTest::newRow("a word's final sigma before what is kept")
        << u"logos:) as xD"_s << u"λογος:) ας xD"_s;
}

void EngineTests::keptTextInEveryDirection()
{
    QFETCH(QString, text);
    QFETCH(QString, greek);
    // Kept text must stay the same in both engines.
    QCOMPARE(greeklish::ToGreek(text), greek);
    QCOMPARE(greeklish::reference::ToGreek(text), greek);
    // Towards Latin letters the Greek words change, and the kept text comes back as it was.
    QCOMPARE(greeklish::ToGreeklish(greek), text.replace(u"evro"_s, u"ewro"_s));
}

// Only the engine's ToElot743 is checked; the reference has no ELOT 743 form.
void EngineTests::elot743_data()
{
    QTest::addColumn<QString>("greek");
    QTest::addColumn<QString>("latin");
    // The letters one to one.
    QTest::newRow("letters") << u"Καλημέρα Ψωμί Ξέρω Αθήνα Χανιά Ζωή Βόλος Φίλιππος Δελφοί"_s
                             << u"Kalimera Psomi Xero Athina Chania Zoi Volos Filippos Delfoi"_s;
    QTest::newRow("η ι υ ω and the pairs of vowels read as written")
        << u"ήλιος ύπνος ώρα είναι καιρός οικία υιός"_s
        << u"ilios ypnos ora einai kairos oikia yios"_s;
    QTest::newRow("final sigma") << u"Λόγος λόγος;"_s << u"Logos logos?"_s;
    // αυ, ευ, ηυ: v before vowels and voiced consonants, f before voiceless ones and at the end.
    QTest::newRow("αυ ευ ηυ before a vowel")
        << u"Ευαγγελία ευεξία αυλή Παύλος"_s << u"Evangelia evexia avli Pavlos"_s;
    QTest::newRow("αυ ευ ηυ before a voiced consonant")
        << u"αύριο αυγό Εύβοια ευλογία ηύρα ευμενής αυνός"_s
        << u"avrio avgo Evvoia evlogia ivra evmenis avnos"_s;
    QTest::newRow("αυ ευ ηυ before θ κ ξ π σ τ φ χ ψ")
        << u"αυθεντικός αυκ αύξηση ευπρεπής αυστηρός αυτός ευφυής ευχαριστώ ηυξημένος"_s
        << u"afthentikos afk afxisi efprepis afstiros aftos effyis efcharisto ifximenos"_s;
    QTest::newRow("αυ ευ at a word's end") << u"ταυ, Ευ."_s << u"taf, Ef."_s;
    // An accent on the first vowel, or a diaeresis on υ whether precomposed or combining, stops
    // αυ/ευ being read as one pair, so υ gives y.
    QTest::newRow("a mark parts the pair")
        << u"άυλος αϋπνία ευ\u0308 Μαΐου προϋπόθεση"_s << u"aylos aypnia ey Maiou proypothesi"_s;
    QTest::newRow("ου") << u"ουρανός Ούζο ΟΥΖΟ Ουζερί"_s << u"ouranos Ouzo OUZO Ouzeri"_s;
    // γ before γ, ξ, χ is n; γκ stays gk.
    QTest::newRow("γγ γκ γξ γχ") << u"Άγγελος αγκάθι Γκάνα σφίγξ έλεγχος ΑΓΓΕΛΟΣ"_s
                                 << u"Angelos agkathi Gkana sfinx elenchos ANGELOS"_s;
    // μπ: b at a word's start and end, mp inside.
    QTest::newRow("μπ") << u"μπαμπάς Μπάμπης ΜΠΑΜΠΑΣ κλαμπ Μπ"_s
                        << u"bampas Bampis BAMPAS klab B"_s;
    QTest::newRow("ντ stays nt") << u"ντομάτα Αντώνης"_s << u"ntomata Antonis"_s;
    // A capital's second Latin letter follows the word's case.
    QTest::newRow("capitals of th ch ps") << u"Θεσσαλονίκη ΘΕΣΣΑΛΟΝΙΚΗ Χ ΧΘΕΣ Ψ. ΑΨΑ ΑΨ"_s
                                          << u"Thessaloniki THESSALONIKI Ch CHTHES Ps. APSA APS"_s;
    QTest::newRow("capital pairs")
        << u"ΑΥΤΟΣ Αυτός ΕΥΧΑΡΙΣΤΩ ΑΥΡΙΟ"_s << u"AFTOS Aftos EFCHARISTO AVRIO"_s;
    QTest::newRow("polytonic and decomposed marks dropped")
        << u"Ἀθῆναι αὐτός ᾠδή αυ\u0301ριο α\u0301υλος"_s << u"Athinai aftos odi avrio aylos"_s;
    QTest::newRow("question mark and ano teleia")
        << u"Τι; Πού\u037E ναι\u0387 όχι"_s << u"Ti? Pou? nai; ochi"_s;
    QTest::newRow("other text kept")
        << u"Latin 2026, http://α.gr/x;y :P"_s << u"Latin 2026, http://α.gr/x;y :P"_s;
}

void EngineTests::elot743()
{
    QFETCH(QString, greek);
    QFETCH(QString, latin);
    QCOMPARE(greeklish::ToElot743(greek), latin);
}

// Each row wraps a long repetition of piece between start and end. The end is often the sign that
// would complete or break what the run almost forms.
void EngineTests::linearOnTheWorstShapes_data()
{
    // The shapes that would make a converter read again what it has read: long runs of one
    // sign or letter, of marks, of what almost is a link, an address, an emoticon or a number.
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("piece");
    QTest::addColumn<QString>("end");
    QTest::newRow("one letter") << QString() << u"a"_s << QString();
    QTest::newRow("8 after 8") << QString() << u"8"_s << u"a"_s;
    QTest::newRow("question marks") << u"http://"_s << u"?"_s << QString();
    QTest::newRow("semicolons") << u":"_s << u";"_s << u")"_s;
    QTest::newRow("a mailbox without its @") << QString() << u"a."_s << u"@"_s;
    QTest::newRow("@ after @") << QString() << u"a@"_s << QString();
    QTest::newRow("a host without its domain") << QString() << u"a-"_s << u".c"_s;
    QTest::newRow("a number of 8s") << QString() << u"8."_s << u"8"_s;
    QTest::newRow("a mouth repeated, then a letter") << u"x"_s << u"D"_s << u"a"_s;
    QTest::newRow("an emoticon repeated") << QString() << u":P "_s << QString();
    QTest::newRow("a link's brackets") << u"www."_s << u"("_s << u")"_s;
    QTest::newRow("marks after a letter") << u"μ"_s << u"\u0301"_s << u"π"_s;
    QTest::newRow("Greek vowel pairs") << u"α"_s << u"υ\u0308"_s << QString();
    QTest::newRow("μπ") << QString() << u"μπ"_s << QString();
}

void EngineTests::linearOnTheWorstShapes()
{
    QFETCH(QString, start);
    QFETCH(QString, piece);
    QFETCH(QString, end);
    // Integer division keeps the text near one million characters. For ":P " of length 3 there are
    // 333,333 copies, 999,999 characters plus start and end.
    const QString text = start + piece.repeated(1'000'000 / piece.size()) + end; // 1 MB
    QElapsedTimer timer;
    timer.start();
    // The results are discarded; only the total time of the four passes is measured.
    greeklish::FindKeptText(text);
    greeklish::ToGreek(text);
    greeklish::ToGreeklish(text);
    greeklish::ToElot743(text);
    // A second or two for a linear reading even in a build without optimisation; one that
    // reads the text again at each character takes hours.
    QVERIFY2(timer.elapsed() < 10000, qPrintable(QString::number(timer.elapsed())));
}

// Round trip Greek → Greeklish → Greek. Θεός becomes 8eos and returns as θεος, because the e after
// the 8 is small. ; becomes ? and stays ?. ΐ in προΐόν returns as ι, and CR/LF passes through both
// ways.
void EngineTests::roundTripKeepsLetters()
{
    // Letters come back, accents and diaereses go, and θ comes back as Θ or θ by what follows.
    const QString greek = u"Ο Θεός είναι ξένος, ψυχή; ΨΥΧΗ ΞΕΝΟΣ. Ωμέγα ωραίο προΐόν\r\n"_s;
    const QString back = greeklish::ToGreek(greeklish::ToGreeklish(greek));
    QCOMPARE(back, u"Ο θεος ειναι ξενος, ψυχη? ΨΥΧΗ ΞΕΝΟΣ. Ωμεγα ωραιο προιον\r\n"_s);
    // An 8 with nothing after it always reads as the capital.
    QCOMPARE(greeklish::ToGreek(u"8"_s), u"Θ"_s);
}

void EngineTests::matchesReferenceOnRandomText()
{
    // A fixed seed makes the 300 texts the same on every run, so a mismatch can be reproduced.
    QRandomGenerator random(20261213);
    for (int round = 0; round < 300; ++round) {
        // Lengths run from 1 to 199, since bounded(1, 200) excludes 200.
        const QString text = RandomText(random, random.bounded(1, 200));
        QCOMPARE(greeklish::ToGreek(text), greeklish::reference::ToGreek(text));
        QCOMPARE(greeklish::ToGreeklish(text), greeklish::reference::ToGreeklish(text));
    }
}

void EngineTests::matchesReferenceOnRealText()
{
    // SharedText gives an empty string when the file cannot be found, which makes the test skip
    // rather than fail.
    QString text = common::SharedText(u"polytonic_nt.txt"_s);
    if (text.isEmpty())
        QSKIP("the shared Greek texts are not beside this source tree");
    // At most 200,000 characters keep the run short. Turning LF into CRLF puts CR before every
    // line break.
    text = text.left(200000).replace(u'\n', u"\r\n"_s);
    const QString latin = greeklish::ToGreeklish(text);
    QCOMPARE(latin, greeklish::reference::ToGreeklish(text));
    // The Greek direction is fed the engine's own Latin output, so it meets 8s, pairs and kept
    // text as ToGreeklish writes them.
    QCOMPARE(greeklish::ToGreek(latin), greeklish::reference::ToGreek(latin));
}

void EngineTests::noLengthLimit()
{
    // 17 characters repeated 10,000 times give 170,000 characters in one call.
    const QString text = u"logos kai ksenos "_s.repeated(10000); // 170,000 characters
    const QString greek = greeklish::ToGreek(text);
    QCOMPARE(greek, u"λογος και ξενος "_s.repeated(10000));
    // The Greek output must convert back exactly, so final ς returns as s and ξ returns as ks.
    QCOMPARE(greeklish::ToGreeklish(greek), u"logos kai ksenos "_s.repeated(10000));
}

QTEST_GUILESS_MAIN(EngineTests)
#include "engine_tests.moc"
