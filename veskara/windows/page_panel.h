// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#pragma once

#include <QObject>

class QGroupBox;
class QLineEdit;
class QWidget;

namespace veskara {

/// The page group ("Σελίδα Επεξεργασίας"): the page's path, and the buttons that reload the page,
/// delete it ("Σβήσιμο") and open it in the user's own browser ("Iexplorer").
class PagePanel : public QObject
{
    Q_OBJECT
public:
    explicit PagePanel(QWidget* parent);

    QGroupBox* group() const { return m_group; }
    QLineEdit* pathBox() const { return m_pathBox; }

signals:
    void reloadClicked();
    void deleteClicked();
    void openInBrowserClicked();

private:
    QGroupBox* m_group;
    QLineEdit* m_pathBox;
};

} // namespace veskara
