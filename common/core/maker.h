// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#pragma once

namespace common {

/// The makers' web address, shown and opened by every program's about window. A placeholder on
/// the documentation domain until the suite has a home page of its own.
inline constexpr char16_t MakerAddress[] = u"https://greek-writing-suite.example.org/";

} // namespace common
