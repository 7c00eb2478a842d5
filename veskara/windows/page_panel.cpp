// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "veskara/windows/page_panel.h"

#include "common/widgets/window_setup.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;
using common::Named;

namespace veskara {

// Builds the page group box under the parent: the path box fills the top row of a three-column
// grid, and the reload, delete and browser buttons sit in the three cells below it. The buttons
// are kept only as children of the group; each one's clicked signal is forwarded to the panel's
// own signal of the same name, so the window connects to the panel.
PagePanel::PagePanel(QWidget* parent)
    : QObject(parent)
{
    m_group = Named(new QGroupBox(u"Σελίδα Επεξεργασίας"_s, parent), u"pageGroup"_s);
    m_pathBox = Named(new QLineEdit(m_group), u"pagePathBox"_s);
    auto* reloadButton = Named(new QPushButton(u"Ανανέωση"_s, m_group), u"reloadButton"_s);
    auto* deleteButton = Named(new QPushButton(u"Σβήσιμο"_s, m_group), u"deleteButton"_s);
    auto* openInBrowserButton =
        Named(new QPushButton(u"Iexplorer"_s, m_group), u"openInBrowserButton"_s);
    m_pathBox->setAccessibleName(u"Διαδρομή σελίδας"_s);
    openInBrowserButton->setAccessibleName(u"Άνοιγμα σελίδας στον φυλλομετρητή"_s);
    auto* layout = new QGridLayout(m_group);
    // Spanning all three columns gives the path box the width of the button row below it.
    layout->addWidget(m_pathBox, 0, 0, 1, 3);
    layout->addWidget(reloadButton, 1, 0);
    layout->addWidget(deleteButton, 1, 1);
    layout->addWidget(openInBrowserButton, 1, 2);

    // buttons -> the window's page operations
    connect(reloadButton, &QPushButton::clicked, this, &PagePanel::reloadClicked);
    connect(deleteButton, &QPushButton::clicked, this, &PagePanel::deleteClicked);
    connect(openInBrowserButton, &QPushButton::clicked, this, &PagePanel::openInBrowserClicked);
}

} // namespace veskara
