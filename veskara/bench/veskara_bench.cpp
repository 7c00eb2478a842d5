// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "common/testing/bench_data.h"
#include "reference.h"
#include "veskara/engine/conversions.h"
#include "veskara/engine/markup_tables.h"
#include "veskara/page/page_document.h"

#include <QRandomGenerator>
#include <QTemporaryDir>

namespace {

// The New Testament in its three forms, one verse a paragraph; the acute as oxia, as the keys
// have it.
struct Forms
{
    // Parallel lists: entry i of each comes from the same paragraph, the markup built from unicode
    // and the references from that markup.
    QStringList unicode;
    QStringList markup;
    QStringList references;
};

// Each precomposed tonos vowel becomes the oxia vowel at the same position in the second string,
// e.g. U+03AC becomes U+1F71; other characters pass unchanged.
QString TonosToOxia(QString text)
{
    const QString tonos = QStringLiteral("\u03AC\u03AD\u03AE\u03AF\u03CC\u03CD\u03CE");
    const QString oxia = QStringLiteral("\u1F71\u1F73\u1F75\u1F77\u1F79\u1F7B\u1F7D");
    for (QChar& c : text) {
        const qsizetype at = tonos.indexOf(c);
        if (at >= 0)
            c = oxia[at];
    }
    return text;
}

// References come from the markup just built, so the three forms stay aligned and any change in
// ToMarkup also changes the reference inputs.
Forms Build(const QString& unicodeText)
{
    Forms forms;
    forms.unicode = veskara::SplitParagraphs(unicodeText);
    for (const QString& paragraph : forms.unicode) {
        forms.markup << veskara::ToMarkup(paragraph);
        forms.references << veskara::MarkupToReferences(forms.markup.last());
    }
    return forms;
}

const Forms& NewTestament()
{
    // Built once on first use; a missing shared file yields empty lists, which Measure turns into
    // a skipped benchmark rather than a run on nothing.
    static const Forms forms = [] {
        const QString text = bench::SharedText("polytonic_nt.txt");
        // Line breaks become CR LF before splitting, the same separator Measure joins paragraphs
        // with when it counts bytes.
        return text.isEmpty() ? Forms()
                              : Build(TonosToOxia(text).replace(u'\n', QStringLiteral("\r\n")));
    }();
    return forms;
}

// 10 MB of random polytonic verses: every letter key, plain letters, punctuation and spaces.
const Forms& Generated()
{
    static const Forms forms = [] {
        QStringList pieces;
        for (int row = 0; row < veskara::LetterRowCount; ++row)
            pieces << veskara::ReferencesToCharacters(veskara::MarkupRef(row));
        const QString plain = QStringLiteral("αβγδεζηθικλμνξοπρστυφχψω ,.·’");
        // Each plain character goes in three times, so it is drawn three times as often as a
        // single letter-key piece.
        for (const QChar c : plain)
            pieces << QString(c) << QString(c) << QString(c);
        // A fixed seed gives the same text on every run, so timings from different runs can be
        // compared.
        QRandomGenerator random(11);
        QString verse;
        QString text;
        // Verses are at least 150 characters, since the last piece may push one past it, each
        // ended by CR LF, until the block reaches 200000 characters; this block is then handed to
        // bench::Grow.
        while (text.size() < 200000) {
            verse.clear();
            while (verse.size() < 150)
                verse += pieces[random.bounded(int(pieces.size()))];
            text += verse + QStringLiteral("\r\n");
        }
        return Build(bench::Grow(text, 10'000'000));
    }();
    return forms;
}

// Enough paragraphs from the start for the slow reference.
QStringList Slice(const QStringList& paragraphs, qsizetype characters)
{
    QStringList slice;
    qsizetype n = 0;
    // Whole paragraphs are taken until the count reaches the limit, so a slice may exceed it by up
    // to one paragraph; with 120-character paragraphs and a limit of 300000, exactly 2500 are
    // taken.
    for (const QString& p : paragraphs) {
        if (n >= characters)
            break;
        slice << p;
        n += p.size();
    }
    return slice;
}

template<typename Convert>
void Measure(benchmark::State& state, Convert convert, const QStringList& paragraphs)
{
    if (paragraphs.isEmpty()) {
        state.SkipWithError("shared texts absent");
        return;
    }
    // Each paragraph is converted in its own call, as ConvertEditorText does, not the whole text
    // at once.
    for (auto _ : state) {
        for (const QString& paragraph : paragraphs)
            benchmark::DoNotOptimize(convert(paragraph));
    }
    // Bytes are counted on the paragraphs joined by CR LF, so the separators count as input too.
    bench::CountBytes(state, paragraphs.join(QStringLiteral("\r\n")));
}

// Characters, not bytes, since Slice counts QString sizes.
constexpr qsizetype ReferenceSlice = 300000;

// Converting the name to this pointer type picks the one-argument QStringView form where the
// converter is overloaded; the QString argument is viewed, not copied.
QString Fast(QString (*f)(QStringView), const QString& s)
{
    return f(s);
}

// Each use defines and registers four benchmarks: the fast converter on the New Testament and on
// the generated text, and the reference one on the first ReferenceSlice characters of each; field
// names the form the converter reads.
#define VESKARA_BENCH(Name, fast, slow, field)                                                     \
    void Name##_NT(benchmark::State& s)                                                            \
    {                                                                                              \
        Measure(                                                                                   \
            s, [](const QString& p) { return Fast(fast, p); }, NewTestament().field);              \
    }                                                                                              \
    void Name##_NT_reference(benchmark::State& s)                                                  \
    {                                                                                              \
        Measure(s, slow, Slice(NewTestament().field, ReferenceSlice));                             \
    }                                                                                              \
    void Name##_10MB(benchmark::State& s)                                                          \
    {                                                                                              \
        Measure(                                                                                   \
            s, [](const QString& p) { return Fast(fast, p); }, Generated().field);                 \
    }                                                                                              \
    void Name##_10MB_reference(benchmark::State& s)                                                \
    {                                                                                              \
        Measure(s, slow, Slice(Generated().field, ReferenceSlice));                                \
    }                                                                                              \
    BENCHMARK(Name##_NT)->Unit(benchmark::kMillisecond);                                           \
    BENCHMARK(Name##_NT_reference)->Unit(benchmark::kMillisecond);                                 \
    BENCHMARK(Name##_10MB)->Unit(benchmark::kMillisecond);                                         \
    BENCHMARK(Name##_10MB_reference)->Unit(benchmark::kMillisecond);

VESKARA_BENCH(MarkupToReferences, veskara::MarkupToReferences,
              veskara::reference::MarkupToReferences, markup)
VESKARA_BENCH(ReferencesToMarkup, veskara::ReferencesToMarkup,
              veskara::reference::ReferencesToMarkup, references)
VESKARA_BENCH(ToMarkup, veskara::ToMarkup, veskara::reference::ToMarkup, unicode)
VESKARA_BENCH(ToMonotonic, veskara::ToMonotonic, veskara::reference::ToMonotonic, unicode)

// The work of one conversion in the editor: a 100 KB markup text split into paragraphs,
// converted and written as a new page.
void EditorTextToPage_100KB(benchmark::State& state)
{
    // Generated markup paragraphs are gathered until at least 100000 UTF-8 bytes, counting two for
    // each CR LF; the last paragraph may carry it past that mark.
    QString text;
    qsizetype bytes = 0;
    for (const QString& paragraph : Generated().markup) {
        if (bytes >= 100'000)
            break;
        text += paragraph + QStringLiteral("\r\n");
        bytes += paragraph.toUtf8().size() + 2;
    }
    QTemporaryDir dir;
    const QString page = veskara::PagePath(dir.path());
    // Each pass repeats the split, the per-paragraph conversion and a whole new page write, so
    // file output is part of the time; a failed write marks the run skipped.
    for (auto _ : state) {
        QStringList paragraphs = veskara::SplitParagraphs(text);
        for (QString& paragraph : paragraphs)
            paragraph = veskara::MarkupToReferences(paragraph);
        if (!veskara::WriteNewPage(page, paragraphs, veskara::PageFont::Athena).ok)
            state.SkipWithError("page not written");
    }
    bench::CountBytes(state, text);
}
BENCHMARK(EditorTextToPage_100KB)->Unit(benchmark::kMillisecond);

// The worst shapes, measured at the sizes of bench::WorstShapeSizes.

// One word of one oxia letter, each decomposed and composed again.
QString OxiaWord(qsizetype bytes)
{
    return bench::Grow(QStringLiteral("\u1F71"), bytes);
}

// Signs before one letter, each of which might begin its key.
QString SignsBeforeALetter(qsizetype bytes)
{
    // 'α' takes two bytes in UTF-8, hence bytes - 2 for the run of '['.
    return bench::Grow(QStringLiteral("["), bytes - 2) + QStringLiteral("α");
}

// Question-mark references that complete one another once the last ";" is put back.
QString QuestionMarkReferences(qsizetype bytes)
{
    // The closing ';' is one byte, hence bytes - 1.
    return bench::Grow(QStringLiteral("&#894"), bytes - 1) + QStringLiteral(";");
}

QString MonotonicByRules(QStringView text)
{
    // Only orthographic is set; the other options keep the values MonotonicOptions gives them.
    veskara::MonotonicOptions options;
    options.orthographic = true;
    return veskara::ToMonotonic(text, options);
}

void ToMonotonicByRules_NT(benchmark::State& state)
{
    // Read raw, unlike NewTestament(): no tonos-to-oxia change and no splitting, one call on the
    // whole text.
    const QString text = bench::SharedText("polytonic_nt.txt");
    if (text.isEmpty()) {
        state.SkipWithError("shared texts absent");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(MonotonicByRules(text));
    bench::CountBytes(state, text);
}
BENCHMARK(ToMonotonicByRules_NT)->Unit(benchmark::kMillisecond);

void ToMonotonicByRules_letterWithMarks(benchmark::State& state)
{
    bench::MeasureShape(state, MonotonicByRules, bench::LetterWithMarks);
}
BENCHMARK(ToMonotonicByRules_letterWithMarks)->Apply(bench::WorstShapeSizes);

void ToMonotonicByRules_oxiaWord(benchmark::State& state)
{
    bench::MeasureShape(state, MonotonicByRules, OxiaWord);
}
BENCHMARK(ToMonotonicByRules_oxiaWord)->Apply(bench::WorstShapeSizes);

void ToMonotonic_letterWithMarks(benchmark::State& state)
{
    // The lambda calls ToMonotonic with its default options, set against the orthographic run
    // above.
    bench::MeasureShape(
        state, [](const QString& text) { return veskara::ToMonotonic(text); },
        bench::LetterWithMarks);
}
BENCHMARK(ToMonotonic_letterWithMarks)->Apply(bench::WorstShapeSizes);

void ToMarkup_letterWithMarks(benchmark::State& state)
{
    bench::MeasureShape(state, veskara::ToMarkup, bench::LetterWithMarks);
}
BENCHMARK(ToMarkup_letterWithMarks)->Apply(bench::WorstShapeSizes);

void MarkupToReferences_signsBeforeALetter(benchmark::State& state)
{
    bench::MeasureShape(state, veskara::MarkupToReferences, SignsBeforeALetter);
}
BENCHMARK(MarkupToReferences_signsBeforeALetter)->Apply(bench::WorstShapeSizes);

void ReferencesToMarkup_questionMarkReferences(benchmark::State& state)
{
    bench::MeasureShape(state, veskara::ReferencesToMarkup, QuestionMarkReferences);
}
BENCHMARK(ReferencesToMarkup_questionMarkReferences)->Apply(bench::WorstShapeSizes);

} // namespace

BENCHMARK_MAIN();
