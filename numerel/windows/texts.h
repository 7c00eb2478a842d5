// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#pragma once

#include <QString>

namespace numerel {

/// The caption of the window's messages.
QString MessageCaption();

/// The passage the search area shows at start: Revelation 1:1-3 in modern Greek.
QString SamplePassage();

/// The text of the information box.
QString InformationText();

/// The help text of the correspondences window.
QString CorrespondencesHelp();

/// The caption under the numerals chart.
QString StandInsCaption();

} // namespace numerel
