// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
// The ID3v1 reader on any 128 bytes: a tag it reads, written again, reads back the same. The
// writer on any file under a size limit that stops it part way: a write that fails leaves the
// file as it was, and one that works changes only the tag.
#include "common/core/text_files.h"
#include "common/core/windows1253.h"
#include "fuzz_support.h"
#include "trellan/tags/id3_tag.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <cstdlib>

#include <sys/resource.h>
#include <unistd.h>

namespace {

void CheckReadBack(QByteArrayView block)
{
    const auto tag = trellan::ParseTag(block);
    if (!tag)
        return;
    fuzzing::Require(tag->title.size() <= 30 && tag->year.size() <= 4 && tag->genre >= 0 &&
                         tag->genre <= 255,
                     "fields within their lengths");
    const trellan::TagEdit edit {tag->title, tag->artist,  tag->album,
                                 tag->year,  tag->comment, trellan::GenreIndex(tag->genre)};
    // A field written as UTF-8 by another tagger may hold a letter that windows-1253, in which
    // the tag is saved, lacks; and a saved field whose windows-1253 bytes happen to be UTF-8
    // beyond ASCII ("Γ©" is "é") is read as UTF-8. Every other tag is saved and read back as it
    // was read.
    const auto savedAsRead = [](const QString& field) {
        const QByteArray bytes = common::ToWindows1253(field);
        const bool ascii =
            std::all_of(bytes.begin(), bytes.end(), [](char c) { return uchar(c) < 0x80; });
        return common::FromWindows1253(bytes) == field &&
            (ascii || common::FirstInvalidUtf8(bytes).has_value());
    };
    if (!savedAsRead(tag->title) || !savedAsRead(tag->artist) || !savedAsRead(tag->album) ||
        !savedAsRead(tag->year) || !savedAsRead(tag->comment))
        return;
    fuzzing::Require(trellan::AlteredTagFields(edit).isEmpty(), "a read tag fits as it is");
    const QByteArray written = trellan::EncodeTag(edit, quint8(tag->genre));
    const auto back = trellan::ParseTag(written);
    fuzzing::Require(back && back->title == tag->title && back->artist == tag->artist &&
                         back->album == tag->album && back->year == tag->year &&
                         back->comment == tag->comment && back->genre == tag->genre,
                     "a tag written again reads back the same");
}

QByteArray Contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The first byte sets how far the file may grow (or, below 64, how much shorter than it is the
// limit lies); the rest is the file.
void CheckWrite(const uint8_t* data, size_t size)
{
    if (size < 1)
        return;
    const QByteArray media = fuzzing::BytesOf(data + 1, size - 1);
    const qint64 limit = std::max<qint64>(0, media.size() + qint64(data[0]) - 64);
    static const QString path =
        QDir::temp().filePath(QStringLiteral("tag_fuzzer.%1.mp3").arg(::getpid()));
    {
        QFile file(path);
        fuzzing::Require(file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
                             file.write(media) == media.size(),
                         "the test file is written");
    }
    trellan::TagEdit edit;
    edit.title = QStringLiteral("Τίτλος");
    edit.genre = 33;

    // A write past the size limit fails with an error instead of ending the process; the
    // fuzzer's own handler of that signal is put back after.
    struct sigaction ignore = {};
    ignore.sa_handler = SIG_IGN;
    struct sigaction savedAction = {};
    ::sigaction(SIGXFSZ, &ignore, &savedAction);
    rlimit saved {};
    ::getrlimit(RLIMIT_FSIZE, &saved);
    rlimit limited = saved;
    limited.rlim_cur = rlim_t(limit);
    ::setrlimit(RLIMIT_FSIZE, &limited);
    const std::optional<QString> failure = trellan::WriteTag(path, edit);
    ::setrlimit(RLIMIT_FSIZE, &saved);
    ::sigaction(SIGXFSZ, &savedAction, nullptr);

    const QByteArray after = Contents(path);
    QFile::remove(path);
    if (failure) {
        fuzzing::Require(after == media, "a failed write leaves the file as it was");
        return;
    }
    const bool tagged = media.size() >= trellan::TagSize &&
        media.sliced(media.size() - trellan::TagSize).startsWith("TAG");
    const qsizetype kept = tagged ? media.size() - trellan::TagSize : media.size();
    fuzzing::Require(after.size() == kept + trellan::TagSize &&
                         after.first(kept) == media.first(kept),
                     "a write changes only the tag");
    const auto back = trellan::ParseTag(after.sliced(kept));
    fuzzing::Require(back && back->title == edit.title && back->genre == 33,
                     "the written tag reads back");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size >= size_t(trellan::TagSize)) {
        CheckReadBack(QByteArrayView(reinterpret_cast<const char*>(data) + size - trellan::TagSize,
                                     trellan::TagSize));
    }
    CheckWrite(data, size);
    return 0;
}
