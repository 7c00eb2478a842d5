// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "common/testing/bench_data.h"
#include "marlet/engine/forum_tags.h"
#include "marlet/engine/post_page.h"
#include "reference.h"

#include <QRandomGenerator>
#include <QTemporaryDir>

#include <vector>

namespace {

// 10 MB of forum post: Greek lines with bold, italic, colours, sizes, quotes and links.
const QString& GeneratedPost()
{
    // Built once on first use and kept for the whole run, so every benchmark that uses it shares
    // the same text and pays for building it only once.
    static const QString text = [] {
        const QStringList words {
            QStringLiteral("καλημέρα"), QStringLiteral("σε"),         QStringLiteral("όλους,"),
            QStringLiteral("Άρη"),      QStringLiteral("“φίλε”"),     QStringLiteral("το"),
            QStringLiteral("θέμα"),     QStringLiteral("είναι"),      QStringLiteral("5 €."),
            QStringLiteral("και"),      QStringLiteral("ευχαριστώ!"), QStringLiteral("ναι")};
        const QList<std::pair<QString, QString>> tags {
            {QStringLiteral("[b]"), QStringLiteral("[/b]")},
            {QStringLiteral("[i]"), QStringLiteral("[/i]")},
            {QStringLiteral("[color=red]"), QStringLiteral("[/color]")},
            {QStringLiteral("[color=blue]"), QStringLiteral("[/color]")},
            {QStringLiteral("[size=5]"), QStringLiteral("[/size]")},
            {QStringLiteral("[quote]"), QStringLiteral("[/quote]")},
            {QStringLiteral("[url=http://forum.gr]"), QStringLiteral("[/url]")}};
        // A fixed seed gives the same post on every run, so timings from different runs compare.
        QRandomGenerator random(7);
        QString piece;
        while (piece.size() < 200000) {
            QString line;
            // QRandomGenerator::bounded(4, 14) excludes 14, so each line has 4 to 13 words.
            for (int n = random.bounded(4, 14); n > 0; --n) {
                const QString& word = words[random.bounded(int(words.size()))];
                // One word in four on average is wrapped in one tag pair; the closer follows that
                // single word, so every generated pair is closed and never crosses another.
                if (random.bounded(4) == 0) {
                    const auto& tag = tags[random.bounded(int(tags.size()))];
                    line += tag.first + word + tag.second + u' ';
                } else {
                    line += word + u' ';
                }
            }
            // Lines end in CR LF, the separator Lines() splits on and the page joins with.
            piece += line + QStringLiteral("\r\n");
        }
        return bench::Grow(piece, 10'000'000);
    }();
    return text;
}

// QString::split keeps empty parts, so text ending in CR LF gives a last, empty line.
std::vector<QString> Lines(const QString& text)
{
    std::vector<QString> lines;
    for (const QString& line : text.split(QStringLiteral("\r\n")))
        lines.push_back(line);
    return lines;
}

// The post's page body as read back: its lines with the tags replaced, joined by CR LF.
const QString& GeneratedHtml()
{
    static const QString html =
        marlet::ConvertPostText(GeneratedPost()).postLines.join(QStringLiteral("\r\n"));
    return html;
}

const QString& NewTestament()
{
    // The shared file's LF endings become CR LF, so Lines() can split it like the generated post.
    static const QString text =
        bench::SharedText("polytonic_nt.txt").replace(u'\n', QStringLiteral("\r\n"));
    return text;
}

template<typename Convert>
void EachLine(benchmark::State& state, Convert convert, const QString& text)
{
    // Only this per-line path checks for an empty text; Whole() would time an empty string.
    if (text.isEmpty()) {
        state.SkipWithError("shared texts absent");
        return;
    }
    // The text is split before timing, so only the conversions are measured.
    const std::vector<QString> lines = Lines(text);
    for (auto _ : state) {
        for (const QString& line : lines)
            benchmark::DoNotOptimize(convert(line));
    }
    // The bytes are counted on the whole text, as in Whole(), so whole and per-line runs report
    // comparable rates.
    bench::CountBytes(state, text);
}

template<typename Convert>
void Whole(benchmark::State& state, Convert convert, const QString& text)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(convert(text));
    bench::CountBytes(state, text);
}

// These wrappers give the templates a plain function taking const QString&, the type of text they
// are handed.
QString TagsToHtml(const QString& line)
{
    return marlet::TagsToHtml(line);
}
QString EarlierHtmlToTags(const QString& text)
{
    return marlet::EarlierHtmlToTags(text);
}

// A megabyte of the worst shapes for the tags: openers that never close (each waits on the
// stack), closers that cross a deep stack, and code openers without their closer.
QString WorstShape(const QString& piece)
{
    // The piece is repeated as many whole times as fit in 1,048,576 characters: "[quote]" has 7,
    // so 149,796 copies make 1,048,572 characters.
    return piece.repeated((1 << 20) / piece.size());
}

QString HtmlToTags(const QString& text)
{
    return marlet::HtmlToTags(text);
}

void TagsToHtml_10MB(benchmark::State& s)
{
    Whole(s, TagsToHtml, GeneratedPost());
}
void TagsToHtml_1MB_unclosed_openers(benchmark::State& s)
{
    Whole(s, TagsToHtml, WorstShape(QStringLiteral("[quote]")));
}
void TagsToHtml_1MB_crossed_closers(benchmark::State& s)
{
    // The first half is 524,288 characters of "[i]" openers, and the cut at that length can end
    // inside one. The second half is "[/b][b]" repeated to the same length.
    Whole(s, TagsToHtml,
          WorstShape(QStringLiteral("[i]")).left(1 << 19) +
              WorstShape(QStringLiteral("[/b][b]")).left(1 << 19));
}
void TagsToHtml_1MB_unclosed_code(benchmark::State& s)
{
    Whole(s, TagsToHtml, WorstShape(QStringLiteral("[code]")));
}
void TagsToHtml_10MB_reference(benchmark::State& s)
{
    // The reference converts one line at a time, so it goes through EachLine().
    EachLine(s, marlet::reference::TagsToHtml, GeneratedPost());
}
void TagsToHtml_NT(benchmark::State& s)
{
    Whole(s, TagsToHtml, NewTestament());
}
void TagsToHtml_NT_reference(benchmark::State& s)
{
    EachLine(s, marlet::reference::TagsToHtml, NewTestament());
}
void HtmlToTags_10MB(benchmark::State& s)
{
    Whole(s, HtmlToTags, GeneratedHtml());
}
// A page of the earlier kind, read back. The reference searches the whole text again after
// every replacement, so its time grows with the square of the length: it gets 100,000
// characters of the same text.
const QString& EarlierHtml()
{
    static const QString html = [] {
        QStringList lines;
        // The first 100,000 characters of the post may end in the middle of a line, and that part
        // line is converted too.
        for (const QString& line : Lines(GeneratedPost().left(100000)))
            lines.append(marlet::reference::TagsToHtml(line));
        return lines.join(QStringLiteral("\r\n"));
    }();
    return html;
}
void EarlierHtmlToTags_100k_reference(benchmark::State& s)
{
    // This benchmark and the next read the same text, so their times compare directly.
    Whole(s, marlet::reference::HtmlToTags, EarlierHtml());
}
void EarlierHtmlToTags_100k(benchmark::State& s)
{
    Whole(s, EarlierHtmlToTags, EarlierHtml());
}

// What a key release costs on a 10 MB post: convert, write the page, and at the next start
// read it back.
void ConvertAndWritePage_10MB(benchmark::State& s)
{
    // The directory and the page written in it are removed when dir goes out of scope at the end
    // of the function.
    QTemporaryDir dir;
    const QString path = marlet::PagePath(dir.path());
    for (auto _ : s)
        marlet::WritePostPage(path, marlet::ConvertPostText(GeneratedPost()).postLines);
    bench::CountBytes(s, GeneratedPost());
}
void LoadPostFromPage_10MB(benchmark::State& s)
{
    QTemporaryDir dir;
    const QString path = marlet::PagePath(dir.path());
    // The page is written once before the loop, so only reading it back is timed.
    marlet::WritePostPage(path, marlet::ConvertPostText(GeneratedPost()).postLines);
    for (auto _ : s)
        benchmark::DoNotOptimize(marlet::LoadPostFromPage(path));
    bench::CountBytes(s, GeneratedPost());
}

} // namespace

// Every benchmark reports its time in milliseconds.
BENCHMARK(TagsToHtml_10MB)->Unit(benchmark::kMillisecond);
BENCHMARK(TagsToHtml_10MB_reference)->Unit(benchmark::kMillisecond);
BENCHMARK(TagsToHtml_NT)->Unit(benchmark::kMillisecond);
BENCHMARK(TagsToHtml_NT_reference)->Unit(benchmark::kMillisecond);
BENCHMARK(HtmlToTags_10MB)->Unit(benchmark::kMillisecond);
BENCHMARK(TagsToHtml_1MB_unclosed_openers)->Unit(benchmark::kMillisecond);
BENCHMARK(TagsToHtml_1MB_crossed_closers)->Unit(benchmark::kMillisecond);
BENCHMARK(TagsToHtml_1MB_unclosed_code)->Unit(benchmark::kMillisecond);
BENCHMARK(EarlierHtmlToTags_100k)->Unit(benchmark::kMillisecond);
BENCHMARK(EarlierHtmlToTags_100k_reference)->Unit(benchmark::kMillisecond);
BENCHMARK(ConvertAndWritePage_10MB)->Unit(benchmark::kMillisecond);
BENCHMARK(LoadPostFromPage_10MB)->Unit(benchmark::kMillisecond);

// The benchmark library supplies main(), which runs the benchmarks registered above.
BENCHMARK_MAIN();
