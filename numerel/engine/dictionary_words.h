// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#pragma once

#include "common/dictionary/greek_dictionary.h"
#include "numerel/engine/letters.h"

#include <QStringList>

namespace numerel {

/// The dictionary's words whose word sum is `value` (the rules of the live sum, the stigma pair
/// as `mode` says), as the dictionary spells them, in the order of the Greek alphabet.
QStringList DictionaryWordsOfValue(const common::GreekDictionary& dictionary, qint64 value,
                                   StigmaMode mode);

} // namespace numerel
