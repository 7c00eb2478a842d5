// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "veskara/windows/action_panel.h"

#include "common/widgets/window_setup.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>

using namespace Qt::StringLiterals;
using common::Named;

namespace veskara {

// The panel is a plain QObject parented to the given widget, so it is deleted along with that
// widget. The group box it builds hangs off the same parent and is reached only through group().
ActionPanel::ActionPanel(QWidget* parent)
    : QObject(parent)
{
    m_group = Named(new QGroupBox(u"Ενέργεια"_s, parent), u"actionGroup"_s);
    auto* convertButton = Named(new QPushButton(u"Μετατροπή"_s, m_group), u"convertButton"_s);
    auto* readBackButton = Named(new QPushButton(u"Επεξεργασία"_s, m_group), u"readBackButton"_s);
    auto* clearButton = Named(new QPushButton(u"Καθαρισμός"_s, m_group), u"clearButton"_s);
    auto* pasteButton = Named(new QPushButton(u"Επικόλληση"_s, m_group), u"pasteButton"_s);
    auto* copyButton = Named(new QPushButton(u"Αντιγραφή"_s, m_group), u"copyButton"_s);
    auto* copyUnicodeButton =
        Named(new QPushButton(u"Αντιγραφή Unicode"_s, m_group), u"copyUnicodeButton"_s);
    // Only the Unicode and Beta Code copies carry tooltips; these tell apart the three copy
    // buttons.
    copyUnicodeButton->setToolTip(
        u"Αντιγράφει το κείμενο με πολυτονικά γράμματα Unicode, χωρίς τη σελίδα"_s);
    auto* copyBetaCodeButton =
        Named(new QPushButton(u"Αντιγραφή Beta Code"_s, m_group), u"copyBetaCodeButton"_s);
    copyBetaCodeButton->setToolTip(
        u"Αντιγράφει το κείμενο σε Beta Code, με λατινικούς χαρακτήρες"_s);
    // Each one's own name for a screen reader: "Επεξεργασία" and "Αντιγραφή" are captions of other
    // controls too.
    readBackButton->setAccessibleName(u"Επεξεργασία σελίδας"_s);
    clearButton->setAccessibleName(u"Καθαρισμός κειμένου"_s);
    copyButton->setAccessibleName(u"Αντιγραφή σήμανσης"_s);
    // A three-column grid: convert, read-back and clear fill the first row, and paste and the two
    // copies fill the second. The Beta Code copy sits alone in the third column of the third row,
    // under the Unicode copy.
    auto* layout = new QGridLayout(m_group);
    layout->addWidget(convertButton, 0, 0);
    layout->addWidget(readBackButton, 0, 1);
    layout->addWidget(clearButton, 0, 2);
    layout->addWidget(pasteButton, 1, 0);
    layout->addWidget(copyButton, 1, 1);
    layout->addWidget(copyUnicodeButton, 1, 2);
    layout->addWidget(copyBetaCodeButton, 2, 2);

    // buttons -> the window's commands
    connect(convertButton, &QPushButton::clicked, this, &ActionPanel::convertClicked);
    // Each clicked signal is forwarded straight to a signal of the panel, so the window connects
    // to the panel and never reaches the buttons. The clicked flag is dropped because the panel's
    // signals take no arguments.
    connect(readBackButton, &QPushButton::clicked, this, &ActionPanel::readBackClicked);
    connect(clearButton, &QPushButton::clicked, this, &ActionPanel::clearClicked);
    connect(pasteButton, &QPushButton::clicked, this, &ActionPanel::pasteClicked);
    connect(copyButton, &QPushButton::clicked, this, &ActionPanel::copyClicked);
    connect(copyUnicodeButton, &QPushButton::clicked, this, &ActionPanel::copyUnicodeClicked);
    connect(copyBetaCodeButton, &QPushButton::clicked, this, &ActionPanel::copyBetaCodeClicked);
}

} // namespace veskara
