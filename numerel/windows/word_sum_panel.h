// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#pragma once

#include "numerel/engine/letters.h"

#include <QObject>

class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QWidget;

namespace numerel {

/// The word area ("Εισαγωγή"): the word box and the sum of its words, kept as they are typed,
/// also written in Greek numerals beside it (empty where the sum has none: 0, or a million and
/// more),
/// the sum's button and the stigma button, which chooses how the stigma ς' is written (% or ΣΤ)
/// for the sum and the searches. A double click in the word box empties it.
class WordSumPanel : public QObject
{
    Q_OBJECT
public:
    /// Makes the word group in `area`.
    WordSumPanel(QWidget* area, QObject* parent);

    QGroupBox* group() const { return m_wordGroup; }
    QPlainTextEdit* wordBox() const { return m_wordBox; }
    QPushButton* stigmaButton() const { return m_stigmaButton; }
    QPushButton* sumButton() const { return m_sumButton; }
    QLineEdit* sumBox() const { return m_sumBox; }
    QLineEdit* greekNumeralBox() const { return m_greekNumeralBox; }
    StigmaMode stigmaMode() const { return m_stigmaMode; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void refreshSum();
    void onStigmaClicked();

    StigmaMode m_stigmaMode = StigmaMode::Off;
    QGroupBox* m_wordGroup;
    QGroupBox* m_stigmaGroup;
    QPushButton* m_stigmaButton;
    QPlainTextEdit* m_wordBox;
    QPushButton* m_sumButton;
    QLineEdit* m_sumBox;
    QLineEdit* m_greekNumeralBox;
};

} // namespace numerel
