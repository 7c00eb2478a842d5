// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "common/dictionary/greek_dictionary.h"
#include "greeklish/engine/greeklish_speller.h"

#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// A few words, enough to show each rule without the system's word list.
std::shared_ptr<const common::GreekDictionary> SmallDictionary()
{
    // Built once on first call and shared as a const pointer by every test that takes it.
    static const auto dictionary = common::GreekDictionary::fromWords(
        {u"καλημέρα"_s, u"τι"_s,     u"τη"_s,      u"κάνεις"_s,  u"θέλω"_s,   u"να"_s,
         u"πάω"_s,      u"στη"_s,    u"θάλασσα"_s, u"πού"_s,     u"που"_s,    u"είσαι"_s,
         u"πότε"_s,     u"ποτέ"_s,   u"θα"_s,      u"έρθεις"_s,  u"δεν"_s,    u"το"_s,
         u"έκανα"_s,    u"η"_s,      u"ή"_s,       u"ναι"_s,     u"όχι"_s,    u"ψωμί"_s,
         u"ξέρω"_s,     u"χρόνια"_s, u"πολλά"_s,   u"και"_s,     u"Αθήνα"_s,  u"αθηνά"_s,
         u"ΗΠΑ"_s,      u"για"_s,    u"θέλεις"_s,  u"όνειρα"_s,  u"όνειρά"_s, u"Γιάννη"_s,
         u"γιάνει"_s,   u"αύριο"_s,  u"μπορώ"_s,   u"ντομάτα"_s, u"αϊτός"_s,  u"ευχαριστώ"_s,
         u"καλήμερα"_s, u"φίλε"_s,   u"φιλέ"_s,    u"μου"_s,     u"καλά"_s,   u"κάλα"_s,
         u"καφέ"_s,     u"ψάρι"_s});
    return dictionary;
}

std::shared_ptr<const common::GreekDictionary> SystemDictionary()
{
    // The lambda runs once on first call, so the word list is loaded at most once per test run.
    static const auto load = [] {
        // QStandardPaths test mode moves the writable locations to test folders, so a cache
        // written here is kept apart from the user's own.
        QStandardPaths::setTestModeEnabled(true);
        return common::LoadGreekDictionary(common::DefaultGreekWordList(),
                                           common::DefaultDictionaryCacheFolder());
    }();
    // May be null when no word list loads, which everydaySentences treats as a reason to skip.
    return load.dictionary;
}

QStringList Words(const QString& text)
{
    // Matches runs of letters only, so punctuation, digits, spaces and marks all split words.
    static const QRegularExpression word(u"\\p{L}+"_s);
    QStringList words;
    for (auto match = word.globalMatch(text); match.hasNext();)
        words << match.next().captured();
    return words;
}

QString WithoutAccents(const QString& text)
{
    // The decomposition moves accents and diaereses into separate marks, and removing every \p{M}
    // then leaves the bare letters, so πού and που compare equal.
    QString bare = text.normalized(QString::NormalizationForm_D);
    bare.remove(QRegularExpression(u"\\p{M}"_s));
    return bare;
}

} // namespace

// Every test except everydaySentences uses the small fixed dictionary, so results do not depend on
// the word list installed on the machine.
class SpellerTests : public QObject
{
    Q_OBJECT

private slots:
    void spells_data();
    void spells();
    void keepsWhatIsNoGreeklish_data();
    void keepsWhatIsNoGreeklish();
    void caseFollowsTheWordsLetters_data();
    void caseFollowsTheWordsLetters();
    void offersTheOtherSpellings();
    void offersOnlyDictionaryWordsWorthAMark_data();
    void offersOnlyDictionaryWordsWorthAMark();
    void linearOnTheWorstShapes_data();
    void linearOnTheWorstShapes();
    void choosingASpellingMovesTheWordsAfter();
    void withoutDictionaryWritesLetterByLetter();
    void everydaySentences();
};

void SpellerTests::spells_data()
{
    QTest::addColumn<QString>("greeklish");
    QTest::addColumn<QString>("greek");
    QTest::newRow("by sound") << u"kalimera, ti kanis? thelo na pao sti thalasa."_s
                              << u"καλημέρα, τι κάνεις; θέλω να πάω στη θάλασσα."_s;
    // Both spellings of Greeklish, by sound and by letter shape, must lead to the same Greek
    // sentence.
    QTest::newRow("by letter shape") << u"kalhmera, ti kaneis? 8elw na paw sth 8alassa."_s
                                     << u"καλημέρα, τι κάνεις; θέλω να πάω στη θάλασσα."_s;
    // The letters follow the Greek keyboard's places: u for θ, v for ω, c for ψ, j for ξ.
    QTest::newRow("keyboard table")
        << u"uelv na pav sth ualassa, cvmi, jerv"_s << u"θέλω να πάω στη θάλασσα, ψωμί, ξέρω"_s;
    QTest::newRow("capital first and capitals")
        << u"Kalimera, KALIMERA, THELW"_s << u"Καλημέρα, ΚΑΛΗΜΕΡΑ, ΘΕΛΩ"_s;
    // The dictionary word αϊτός gives its diaeresis to the capitals, and the capitals drop the
    // accent.
    QTest::newRow("capitals keep the diaeresis") << u"AITOS aitos"_s << u"ΑΪΤΟΣ αϊτός"_s;
    QTest::newRow("b and d at the start") << u"boro, domata"_s << u"μπορώ, ντομάτα"_s;
    QTest::newRow("ke, u for ou, av")
        << u"xronia polla ke avrio, pu ise?"_s << u"χρόνια πολλά και αύριο, πού είσαι;"_s;
    QTest::newRow("ef for ευ") << u"efxaristo"_s << u"ευχαριστώ"_s;
    // The same word pote gives πότε in the question and ποτέ in the statement, since a ? ahead of
    // it marks the question.
    QTest::newRow("asking form opens a question")
        << u"pote tha ertheis? den to ekana pote."_s << u"πότε θα έρθεις; δεν το έκανα ποτέ."_s;
    QTest::newRow("relative που outside a question")
        << u"to psomi pou thelo"_s << u"το ψωμί που θέλω"_s;
    QTest::newRow("asking form after a verb of knowing")
        << u"den ksero pou, ksero pote"_s << u"δεν ξέρω πού, ξέρω πότε"_s;
    QTest::newRow("article after a preposition")
        << u"gia ti thalasa, ti theleis"_s << u"για τη θάλασσα, τι θέλεις"_s;
    QTest::newRow("or between two answers") << u"nai h oxi? h athina"_s << u"ναι ή όχι; η αθηνά"_s;
    QTest::newRow("a name for a capital")
        << u"h Athina, h athina, o Gianni, giani"_s << u"η Αθήνα, η αθηνά, ο Γιάννη, γιάνει"_s;
    QTest::newRow("one accent before two") << u"onira"_s << u"όνειρα"_s;
    // Words not in the dictionary are written letter by letter, without accents, and take ς at
    // their end.
    QTest::newRow("not in the dictionary: letter by letter, final sigma")
        << u"skylos, xyz, thalassas"_s << u"σκυλος, χυζ, θαλασσας"_s;
    // Unlike the plain transliteration, no Latin letter may remain: c and q become κ, j becomes
    // τζ. Digits and the hyphen stay.
    QTest::newRow("no Latin letter is left: c and q are κ, j is τζ")
        << u"ciao abc COVID-19 jazz Quiz"_s << u"κιαο αβκ ΚΟΒΙΔ-19 τζαζζ Κουιζ"_s;
    QTest::newRow("c by the dictionary: ψ or κ") << u"cari, cafe"_s << u"ψάρι, καφέ"_s;
    QTest::newRow("u for ou after a comma opens a question") << u"nai, pu?"_s << u"ναι, πού;"_s;
    QTest::newRow("numbers and the 8 in them stay") << u"180 8a 2008"_s << u"180 θα 2008"_s;
    QTest::newRow("? inside a word stays") << u"ti?x"_s << u"τι?χ"_s;
    // An apostrophe after s keeps the medial σ.
    QTest::newRow("apostrophe keeps the medial sigma") << u"s' agapo"_s << u"σ' αγαπο"_s;
    QTest::newRow("Greek and other text kept") << u"Γειά — 42 ;)"_s << u"Γειά — 42 ;)"_s;
}

void SpellerTests::spells()
{
    QFETCH(QString, greeklish);
    QFETCH(QString, greek);
    greeklish::GreeklishSpeller speller(SmallDictionary());
    QCOMPARE(speller.toGreek(greeklish), greek);
}

void SpellerTests::keepsWhatIsNoGreeklish_data()
{
    QTest::addColumn<QString>("greeklish");
    QTest::addColumn<QString>("greek");
    QTest::newRow("link, address, emoticons, numbers")
        << u"thelo https://www.google.gr/search?q=test giorgos@gmail.com xD :P 8:30 3.50 1,000"_s
        << u"θέλω https://www.google.gr/search?q=test giorgos@gmail.com xD :P 8:30 3.50 1,000"_s;
    QTest::newRow("a ? in a link is no question mark")
        << u"pou http://a.gr/?q=1 kala."_s << u"που http://a.gr/?q=1 καλά."_s;
    QTest::newRow("a wink is no question mark") << u"kala ;)"_s << u"καλά ;)"_s;
    QTest::newRow("English words that read as no Greek word")
        << u"Hello, ti kaneis? OK thanks"_s << u"Hello, τι κάνεις; OK thanks"_s;
    QTest::newRow("English among English words")
        << u"I love you to the moon"_s << u"I love you to the moon"_s;
    QTest::newRow("Greeklish among Greeklish words")
        << u"to psomi, file mou"_s << u"το ψωμί, φίλε μου"_s;
    QTest::newRow("the same word in both")
        << u"the file is great, file mou"_s << u"the file is great, φίλε μου"_s;
    // On a line by itself a word is Greek only if it is a common Greek word: file and to are, the
    // is not.
    QTest::newRow("alone: Greek when it is a common Greek word")
        << u"file\nto\nthe"_s << u"φίλε\nτο\nthe"_s;
}

void SpellerTests::keepsWhatIsNoGreeklish()
{
    QFETCH(QString, greeklish);
    QFETCH(QString, greek);
    greeklish::GreeklishSpeller speller(SmallDictionary());
    // spell returns both the text and the word list; toGreek gives only the text.
    const auto spelled = speller.spell(greeklish);
    QCOMPARE(spelled.text, greek);
    // What stays as written is no word to mark.
    for (const greeklish::SpelledWord& word : spelled.words) {
        const QString shown = spelled.text.mid(word.start, word.length);
        // A span that still holds an ASCII letter was kept as written, such as English or a link,
        // so it must not be in the word list.
        QVERIFY2(!shown.contains(QRegularExpression(u"[A-Za-z]"_s)), qPrintable(shown));
    }
}

void SpellerTests::caseFollowsTheWordsLetters_data()
{
    QTest::addColumn<QString>("greeklish");
    QTest::addColumn<QString>("greek");
    QTest::newRow("8 has no case") << u"8elw\nKala\n"_s << u"θέλω\nΚαλά\n"_s;
    QTest::newRow("8 at a sentence's start of a text with capitals")
        << u"8a. Kai. 8a"_s << u"θα. Και. θα"_s;
    // The case of the letters after the 8 decides its own case: 8Elw gives Θέλω, while 8a stays
    // small.
    QTest::newRow("the letters after 8 decide") << u"8Elw 8ELW 8A 8a"_s << u"Θέλω ΘΕΛΩ ΘΑ θα"_s;
    QTest::newRow("one capital letter is a capital first") << u"H Athina"_s << u"Η Αθήνα"_s;
    // With no space after the comma, o,ti is the one word ό,τι. The capitals still follow the case
    // of the letters.
    QTest::newRow("o,ti is one word") << u"o,ti 8es, O,ti, O,TI"_s << u"ό,τι θες, Ό,τι, Ο,ΤΙ"_s;
    QTest::newRow("o, ti are two") << u"o, ti"_s << u"ο, τι"_s;
}

void SpellerTests::caseFollowsTheWordsLetters()
{
    QFETCH(QString, greeklish);
    QFETCH(QString, greek);
    greeklish::GreeklishSpeller speller(SmallDictionary());
    QCOMPARE(speller.toGreek(greeklish), greek);
}

void SpellerTests::offersTheOtherSpellings()
{
    greeklish::GreeklishSpeller speller(SmallDictionary());
    // Three words come out: the question word, the dictionary word and the unknown xyz. ? becomes
    // ; and the word before it takes the asking form first.
    const auto spelled = speller.spell(u"Pou? thalasa xyz"_s);
    QCOMPARE(spelled.text, u"Πού; θάλασσα χυζ"_s);
    QCOMPARE(spelled.words.size(), 3);
    QCOMPARE(spelled.words[0].spellings, (QStringList {u"Πού"_s, u"Που"_s}));
    QCOMPARE(spelled.text.mid(spelled.words[1].start, spelled.words[1].length), u"θάλασσα"_s);
    QCOMPARE(spelled.words[1].spellings, QStringList {u"θάλασσα"_s});
    QVERIFY(spelled.words[2].spellings.isEmpty());
    // Πού; and θάλασσα fill positions 0 to 11 and a space fills 12, so χυζ starts at 13. An
    // unknown word has no spellings to offer.
    QCOMPARE(spelled.words[2].start, 13);
}

void SpellerTests::offersOnlyDictionaryWordsWorthAMark_data()
{
    QTest::addColumn<QString>("greeklish");
    QTest::addColumn<QStringList>("spellings");
    // A rare word that differs from the common one only in its accents is no choice.
    QTest::newRow("καλημέρα, not καλήμερα") << u"kalimera"_s << QStringList {u"καλημέρα"_s};
    QTest::newRow("φίλε, not φιλέ") << u"file mou"_s << QStringList {u"φίλε"_s};
    QTest::newRow("two common words") << u"pou"_s << QStringList {u"που"_s, u"πού"_s};
    QTest::newRow("neither common") << u"athina"_s << QStringList {u"αθηνά"_s, u"Αθήνα"_s};
    // In capitals που and πού both become ΠΟΥ, so only one spelling is left.
    QTest::newRow("capitals make one of two") << u"POU"_s << QStringList {u"ΠΟΥ"_s};
}

void SpellerTests::offersOnlyDictionaryWordsWorthAMark()
{
    QFETCH(QString, greeklish);
    QFETCH(QStringList, spellings);
    greeklish::GreeklishSpeller speller(SmallDictionary());
    const auto spelled = speller.spell(greeklish);
    QVERIFY(!spelled.words.isEmpty());
    QCOMPARE(spelled.words.first().spellings, spellings);
}

void SpellerTests::choosingASpellingMovesTheWordsAfter()
{
    greeklish::GreeklishSpeller speller(SmallDictionary());
    auto spelled = speller.spell(u"to psomi pou, thalasa"_s);
    QCOMPARE(spelled.text, u"το ψωμί που, θάλασσα"_s);
    // Index 2 is the third word. The chosen spelling goes first in its list, and the text is
    // rewritten in place.
    greeklish::ChooseSpelling(spelled, 2, u"πού"_s);
    QCOMPARE(spelled.text, u"το ψωμί πού, θάλασσα"_s);
    QCOMPARE(spelled.words[2].spellings, (QStringList {u"πού"_s, u"που"_s}));
    // A spelling from outside the dictionary is accepted too. ψωμάκι is two characters longer than
    // ψωμί, so each later word's start must move by two.
    greeklish::ChooseSpelling(spelled, 1, u"ψωμάκι"_s);
    QCOMPARE(spelled.text, u"το ψωμάκι πού, θάλασσα"_s);
    QCOMPARE(spelled.text.mid(spelled.words[3].start, spelled.words[3].length), u"θάλασσα"_s);
    QCOMPARE(spelled.text.mid(spelled.words[2].start, spelled.words[2].length), u"πού"_s);
}

void SpellerTests::withoutDictionaryWritesLetterByLetter()
{
    // With no dictionary there are no accents and no choices. Each letter maps by itself: o gives
    // ο, ? gives ;, s at a word's end gives ς.
    greeklish::GreeklishSpeller speller(nullptr);
    QCOMPARE(speller.toGreek(u"Kalhmera, ti kaneis? Psomi."_s), u"Καλημερα, τι κανεις; Ψομι."_s);
}

void SpellerTests::everydaySentences()
{
    const auto dictionary = SystemDictionary();
    // SystemDictionary gives null when the word list cannot be loaded.
    if (!dictionary)
        QSKIP("The Greek word list (hunspell-el) is not installed");
    QFile file(
        QStringLiteral(GREEKSUITE_SOURCE_DIR "/greeklish/tests/data/everyday_greeklish.tsv"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    greeklish::GreeklishSpeller speller(dictionary);
    qsizetype words = 0, exact = 0, withoutAccents = 0, sentences = 0;
    // Each line holds a Greeklish sentence and its Greek, split by a tab. Empty lines and lines
    // starting with # are skipped.
    for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        const QStringList pair = line.split(u'\t');
        QCOMPARE(pair.size(), 2);
        ++sentences;
        // Words are compared by position. got.value(i) gives an empty string when the output has
        // fewer words, which counts as a miss.
        const QStringList got = Words(speller.toGreek(pair[0]));
        const QStringList wanted = Words(pair[1]);
        for (qsizetype i = 0; i < wanted.size(); ++i) {
            const QString word = got.value(i);
            ++words;
            exact += word == wanted[i];
            // Counts a word as right when only its accents differ, so this share is never below
            // the exact share.
            withoutAccents += WithoutAccents(word) == WithoutAccents(wanted[i]);
            if (word != wanted[i])
                qInfo().noquote() << pair[0] << "|" << word << "for" << wanted[i];
        }
    }
    // Both shares are percentages of the words expected across all sentences.
    const double exactShare = 100.0 * exact / words;
    const double bareShare = 100.0 * withoutAccents / words;
    qInfo("%lld sentences, %lld words: %.1f %% exact, %.1f %% ignoring accents", sentences, words,
          exactShare, bareShare);
    // The floors reached; a change that lowers them fails here.
    QVERIFY2(exactShare >= 97.5, qPrintable(QString::number(exactShare)));
    QVERIFY2(bareShare >= 98.5, qPrintable(QString::number(bareShare)));
}

void SpellerTests::linearOnTheWorstShapes_data()
{
    QTest::addColumn<QString>("piece");
    QTest::addColumn<QString>("end");
    // Each piece is repeated up to about one million characters and followed by the end string.
    QTest::newRow("question marks") << u"?"_s << u"a"_s;
    QTest::newRow("one long word") << u"a"_s << QString();
    QTest::newRow("one short word") << u"to "_s << u"the"_s;
    QTest::newRow("English and Greek by turns") << u"file the "_s << u"mou"_s;
    QTest::newRow("o,ti") << u"o,ti,"_s << QString();
    // A single ? follows 250,000 copies of "pou ", so the form of each earlier word hangs on a
    // sign at the far end.
    QTest::newRow("a question's words") << u"pou "_s << u"?"_s;
    QTest::newRow("emoticons") << u"xD :P "_s << QString();
}

void SpellerTests::linearOnTheWorstShapes()
{
    QFETCH(QString, piece);
    QFETCH(QString, end);
    // For "file the " of 9 characters there are 111,111 copies plus "mou".
    const QString text = piece.repeated(1'000'000 / piece.size()) + end; // 1 MB
    greeklish::GreeklishSpeller speller(SmallDictionary());
    QElapsedTimer timer;
    timer.start();
    // The result is discarded; only the time of one spell over the whole text is measured, with a
    // 20-second limit.
    speller.spell(text);
    // Seconds at most for a linear reading even without optimisation; one that reads the text
    // again at each character takes hours.
    QVERIFY2(timer.elapsed() < 20000, qPrintable(QString::number(timer.elapsed())));
}

QTEST_GUILESS_MAIN(SpellerTests)
#include "speller_tests.moc"
