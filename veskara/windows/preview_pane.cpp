// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "veskara/windows/preview_pane.h"

#include "common/widgets/window_setup.h"

#include <QGroupBox>
#include <QScrollArea>
#include <QSplitter>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using common::Named;

namespace veskara {
namespace {

/// The least height of the preview: a third of a window on a screen 600 pixels high.
constexpr int PreviewMinimumHeight = 180;

} // namespace

PreviewPane::PreviewPane(const common::BrowserMaker& makePreview, QWidget* parent)
    : QObject(parent)
    , m_parent(parent)
{
    m_previewGroup = Named(new QGroupBox(u"Προεπισκόπηση"_s, parent), u"previewGroup"_s);
    m_preview = makePreview(m_previewGroup);
    m_preview->widget()->setObjectName(u"preview"_s);
    m_preview->widget()->setAccessibleName(u"Προεπισκόπηση σελίδας"_s);
    auto* layout = new QVBoxLayout(m_previewGroup);
    layout->addWidget(m_preview->widget());
}

PreviewPane::~PreviewPane() = default;

QSplitter* PreviewPane::splitAbove(QLayout* boxesLayout)
{
    // The user moves the border between the preview and the boxes below it.
    // Where the screen is too low for all the boxes and a third of it for the preview, the boxes
    // scroll.
    auto* boxesArea = Named(new QScrollArea(m_parent), u"boxesArea"_s);
    boxesArea->setFrameShape(QFrame::NoFrame);
    // A frame, not a control: Tab goes to the boxes in it, which it scrolls into view.
    boxesArea->setFocusPolicy(Qt::NoFocus);
    boxesArea->setWidgetResizable(true);
    boxesArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* boxes = new QWidget(boxesArea);
    boxesLayout->setContentsMargins(0, 0, 0, 0);
    boxes->setLayout(boxesLayout);
    boxesArea->setWidget(boxes);
    boxesArea->setMinimumWidth(boxes->minimumSizeHint().width());
    m_splitter = Named(new QSplitter(Qt::Vertical, m_parent), u"previewSplitter"_s);
    m_splitter->addWidget(m_previewGroup);
    m_splitter->addWidget(boxesArea);
    m_splitter->setChildrenCollapsible(false);
    // A taller or lower window changes the preview's height; the boxes keep theirs.
    m_splitter->setStretchFactor(0, 1);
    m_splitter->setStretchFactor(1, 0);
    // On a low screen the preview still gets a third of the height.
    m_previewGroup->setMinimumHeight(PreviewMinimumHeight);

    // splitter -> whoever keeps its place
    connect(m_splitter, &QSplitter::splitterMoved, this,
            [this] { emit placeMoved(m_splitter->saveState()); });
    return m_splitter;
}

void PreviewPane::restorePlace(const QByteArray& state, int height, int menuBarHeight)
{
    // The preview never gets less than a third of the window as it opens.
    m_previewGroup->setMinimumHeight(std::max(PreviewMinimumHeight, (height + 2) / 3));
    if (!state.isEmpty() && m_splitter->restoreState(state))
        return;
    // At first the boxes get the height they need and the preview all the rest, but never less
    // than a third of the window.
    QWidget* boxes = static_cast<QScrollArea*>(m_splitter->widget(1))->widget();
    boxes->ensurePolished();
    const int all = height - menuBarHeight;
    const int boxesHeight = std::min(boxes->sizeHint().height(), all - all / 3);
    m_splitter->setSizes({all - boxesHeight, boxesHeight});
}

} // namespace veskara
