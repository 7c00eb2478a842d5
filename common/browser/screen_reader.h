// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#pragma once

namespace common {

/// Whether a screen reader listens on the desktop's accessibility bus (the bus says so, or
/// Qt's accessibility is forced on with QT_LINUX_ACCESSIBILITY_ALWAYS_ON). Asks the session
/// bus, waiting at most half a second; without a session bus, false.
bool ScreenReaderListening();

/// The browser engine builds the accessibility tree of its pages (the text a screen reader
/// reads out) only when told so as it starts. Tells it when a screen reader listens; call it
/// before the first page or profile is made. Later calls do nothing.
void ExposePagesToScreenReaders();

} // namespace common
