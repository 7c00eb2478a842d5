// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
// The ID3v1 reader on any 128 bytes: a tag it reads, written again, reads back the same.
#include "trellan/tags/id3_tag.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < size_t(trellan::TagSize))
        return 0;
    const QByteArrayView block(reinterpret_cast<const char*>(data) + size - trellan::TagSize,
                               trellan::TagSize);
    const auto tag = trellan::ParseTag(block);
    if (!tag)
        return 0;
    if (tag->title.size() > 30 || tag->year.size() > 4 || tag->genre < 0 || tag->genre > 255)
        std::abort();
    const trellan::TagEdit edit {tag->title, tag->artist,  tag->album,
                                 tag->year,  tag->comment, trellan::GenreIndex(tag->genre)};
    const QByteArray written = trellan::EncodeTag(edit, quint8(tag->genre));
    const auto back = trellan::ParseTag(written);
    if (!back || back->title != tag->title || back->artist != tag->artist ||
        back->album != tag->album || back->year != tag->year || back->comment != tag->comment ||
        back->genre != tag->genre)
        std::abort();
    return 0;
}
