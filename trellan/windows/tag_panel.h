// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#pragma once

#include <QObject>
#include <QStringList>

class QComboBox;
class QGroupBox;
class QLineEdit;
class QWidget;

namespace common {
class Dialogs;
} // namespace common

namespace trellan {

/// The boxes of a file's ID3v1 tag (the title box sits in the title group, the others in the
/// tag group) and the saving of what they hold.
class TagPanel : public QObject
{
    Q_OBJECT
public:
    TagPanel(common::Dialogs& dialogs, QObject* parent);

    QLineEdit* titleBox() const { return m_titleBox; }
    /// Artist, album, year, comment and genre.
    QGroupBox* tagGroup() const { return m_tagGroup; }
    /// The tag group's boxes in the order shown.
    QList<QWidget*> tagControls() const;

    void clear();
    /// Shows the file's tag; a file without one leaves the boxes as they are.
    void showTagOf(const QString& file);
    /// Writes the boxes into the file's tag, after asking about fields that do not fit. A file
    /// one of openFiles names is refused: its player holds it open.
    void saveTagsTo(const QString& file, const QStringList& openFiles);

private:
    common::Dialogs& m_dialogs;
    QGroupBox* m_tagGroup = nullptr;
    QLineEdit* m_titleBox = nullptr;
    QLineEdit* m_artistBox = nullptr;
    QLineEdit* m_albumBox = nullptr;
    QLineEdit* m_yearBox = nullptr;
    QLineEdit* m_commentBox = nullptr;
    QComboBox* m_genreBox = nullptr;
};

} // namespace trellan
