// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
// The player's state file reader on any bytes: it never reads more entries than the file has
// room for, and what it read saves and reads back the same.
#include "trellan/state/state_file.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const trellan::StateFileContent content = trellan::DecodeStateFile(bytes);
    if (content.playList.size() > qsizetype(size) / trellan::StateRecordSize)
        std::abort();
    if (content.playedFlags.size() != size_t(content.playList.size()))
        std::abort();
    const QByteArray saved = trellan::EncodeStateFile(content);
    if (saved.size() !=
        trellan::StateRecordCount(content.playList.size()) * trellan::StateRecordSize)
        std::abort();
    if (trellan::EncodeStateFile(trellan::DecodeStateFile(saved)) != saved)
        std::abort();
    return 0;
}
