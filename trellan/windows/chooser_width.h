// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#pragma once

class QComboBox;

namespace trellan {

/// A chooser as wide as its longest entry would set the window's least width: it keeps room for
/// a dozen characters.
void NarrowChooser(QComboBox* chooser);
/// Opens the chooser's list as wide as its entries.
void WidenChooserList(QComboBox* chooser);

} // namespace trellan
