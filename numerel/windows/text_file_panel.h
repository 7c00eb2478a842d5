// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#pragma once

#include <QFutureWatcher>
#include <QObject>
#include <QString>

class QGroupBox;
class QPlainTextEdit;
class QRadioButton;
class QWidget;

namespace common {
class Dialogs;
} // namespace common

namespace numerel {

class JobProgress;

/// The text the search goes through: the choice between the file's text and the word box's
/// (the group "Κείμενο"), the box of the file's text, and the reading of a text file into it.
class TextFilePanel : public QObject
{
    Q_OBJECT
public:
    /// Makes the choice and the file's box in `area`; `wordBox` is the other text to search.
    TextFilePanel(common::Dialogs& dialogs, JobProgress& jobs, QPlainTextEdit& wordBox,
                  QWidget* area, QObject* parent);
    ~TextFilePanel() override;

    QGroupBox* choiceGroup() const { return m_searchedTextGroup; }
    QPlainTextEdit* fileTextBox() const { return m_fileTextBox; }
    QRadioButton* fileTextOption() const { return m_fileTextOption; }
    QRadioButton* wordTextOption() const { return m_wordTextOption; }
    /// The box the search goes through, as the choice stands.
    QPlainTextEdit* searchedBox() const;

    /// Asks for a text file and reads it off the window's thread into the file's box; nothing
    /// while another job runs.
    void openTextFile();

signals:
    /// A reading has ended, with the text shown or the failure reported.
    void fileLoaded();

private:
    void fileDone();

    common::Dialogs& m_dialogs;
    JobProgress& m_jobs;
    QPlainTextEdit& m_wordBox;
    QString m_loadingPath;
    QFutureWatcher<QString> m_reading;

    QGroupBox* m_searchedTextGroup;
    QRadioButton* m_fileTextOption;
    QRadioButton* m_wordTextOption;
    QPlainTextEdit* m_fileTextBox;
};

} // namespace numerel
