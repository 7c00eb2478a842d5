// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#pragma once

#include "common/browser/browser_view.h"

#include <QObject>

#include <memory>

class QGroupBox;
class QLayout;
class QSplitter;

namespace veskara {

/// The preview of the page ("Προεπισκόπηση") above the boxes, and the border between them that
/// the user moves: the preview takes what the boxes leave, never less than a third of the
/// window as it opens.
class PreviewPane : public QObject
{
    Q_OBJECT
public:
    /// The preview group, made by `makePreview` inside `parent`.
    PreviewPane(const common::BrowserMaker& makePreview, QWidget* parent);
    ~PreviewPane() override;

    common::BrowserView& preview() const { return *m_preview; }

    /// Puts the boxes' layout under the preview, in an area that scrolls where the screen is too
    /// low for all of them: the splitter to place in the window.
    QSplitter* splitAbove(QLayout* boxes);

    /// Puts the border where `state` (QSplitter::saveState()) left it; without one, or with one
    /// that does not fit, the boxes get the height they need of the window's `height` below its
    /// menu bar, and the preview the rest.
    void restorePlace(const QByteArray& state, int height, int menuBarHeight);

signals:
    /// The user moved the border; `state` is where it is now (QSplitter::saveState()).
    void placeMoved(const QByteArray& state);

private:
    QWidget* m_parent;
    QGroupBox* m_previewGroup = nullptr;
    std::unique_ptr<common::BrowserView> m_preview;
    QSplitter* m_splitter = nullptr;
};

} // namespace veskara
