// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#pragma once

#include "common/widgets/about_window.h"
#include "common/widgets/program_services.h"

#include <QMainWindow>
#include <QPointer>

class QGroupBox;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace common {
class Shell;
}

namespace greeklish {

/// The converter's window: a source box, a result box, the direction and four buttons.
class ConverterWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit ConverterWindow(const common::ProgramServices& services, QWidget* parent = nullptr);

private:
    void onConvertClicked();
    void onClearClicked();
    void onPasteClicked();
    void onCopyClicked();
    /// Captions the two groups after the direction.
    void showDirection(bool toGreek);
    void showAboutWindow();

    common::Shell& m_shell;
    QGroupBox* m_sourceGroup;
    QGroupBox* m_resultGroup;
    QPlainTextEdit* m_sourceBox;
    QPlainTextEdit* m_resultBox;
    QRadioButton* m_toGreekOption;
    QRadioButton* m_toGreeklishOption;
    QPushButton* m_convertButton;
    QPushButton* m_clearButton;
    QPushButton* m_pasteButton;
    QPushButton* m_copyButton;
    QPointer<common::AboutWindow> m_about;
};

} // namespace greeklish
