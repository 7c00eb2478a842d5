// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "trellan/windows/tag_panel.h"

#include "common/widgets/dialogs.h"
#include "common/widgets/window_setup.h"
#include "trellan/tags/id3_tag.h"
#include "trellan/windows/chooser_width.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>

namespace trellan {

// Builds every box once, before any accessor is used; only the tag group's boxes go into the form
// layout here, so the caller must place the title box through titleBox().
TagPanel::TagPanel(common::Dialogs& dialogs, QObject* parent)
    : QObject(parent)
    , m_dialogs(dialogs)
{
    m_titleBox = common::Named(new QLineEdit, QStringLiteral("titleBox"));
    m_titleBox->setAccessibleName(QStringLiteral("Τίτλος"));
    m_tagGroup = common::Named(new QGroupBox, QStringLiteral("tagGroup"));
    m_artistBox = common::Named(new QLineEdit, QStringLiteral("artistBox"));
    m_artistBox->setAccessibleName(QStringLiteral("Καλλιτέχνης"));
    m_albumBox = common::Named(new QLineEdit, QStringLiteral("albumBox"));
    m_albumBox->setAccessibleName(QStringLiteral("Άλμπουμ"));
    m_yearBox = common::Named(new QLineEdit, QStringLiteral("yearBox"));
    m_yearBox->setAccessibleName(QStringLiteral("Έτος"));
    m_commentBox = common::Named(new QLineEdit, QStringLiteral("commentBox"));
    m_commentBox->setAccessibleName(QStringLiteral("Σχόλια"));
    // NoInsert keeps a typed genre out of the list, so the items stay exactly GenreNames and an
    // item's index stays the genre number that saveTagsTo writes; index -1 shows no genre.
    m_genreBox = common::Named(new QComboBox, QStringLiteral("genreBox"));
    m_genreBox->setEditable(true);
    m_genreBox->setInsertPolicy(QComboBox::NoInsert);
    m_genreBox->addItems(GenreNames);
    m_genreBox->setCurrentIndex(-1);
    m_genreBox->setAccessibleName(QStringLiteral("Είδος μουσικής"));
    // Editable: the box typed into is a control of its own.
    m_genreBox->lineEdit()->setAccessibleName(QStringLiteral("Είδος μουσικής, πληκτρολόγηση"));
    NarrowChooser(m_genreBox);
    WidenChooserList(m_genreBox);

    // Passing the group makes this the group's layout; its rows follow the order of tagControls(),
    // and the two must be kept in step.
    auto* layout = new QFormLayout(m_tagGroup);
    layout->addRow(QStringLiteral("Καλλιτέχνης - Artist"), m_artistBox);
    layout->addRow(QStringLiteral("Άλμπουμ - Album"), m_albumBox);
    layout->addRow(QStringLiteral("Έτος - Year"), m_yearBox);
    layout->addRow(QStringLiteral("Σχόλια - Comment"), m_commentBox);
    layout->addRow(QStringLiteral("Είδος - Genre"), m_genreBox);
}

QList<QWidget*> TagPanel::tagControls() const
{
    return {m_artistBox, m_albumBox, m_yearBox, m_commentBox, m_genreBox};
}

void TagPanel::clear()
{
    // The genre box is not a QLineEdit, so it is reset apart by choosing no item.
    for (QLineEdit* box : {m_titleBox, m_artistBox, m_albumBox, m_yearBox, m_commentBox})
        box->clear();
    m_genreBox->setCurrentIndex(-1);
}

void TagPanel::showTagOf(const QString& file)
{
    // Boxes are filled only after a tag was read, so a failed read never mixes this file's fields
    // with the last file's.
    const std::optional<Id3Tag> tag = ReadTag(file);
    if (!tag)
        return;
    m_titleBox->setText(tag->title);
    m_artistBox->setText(tag->artist);
    m_albumBox->setText(tag->album);
    m_yearBox->setText(tag->year);
    m_commentBox->setText(tag->comment);
    // A genre that GenreIndex cannot place gives -1, which empties the genre box instead of
    // keeping the previous file's.
    m_genreBox->setCurrentIndex(GenreIndex(tag->genre).value_or(-1));
}

void TagPanel::saveTagsTo(const QString& file, const QStringList& openFiles)
{
    // No player may have the file open while its last bytes change.
    for (const QString& open : openFiles) {
        // The first open file that refuses stops the save with one message; nothing is asked or
        // written.
        if (const auto refusal = RefuseTagSave(file, open)) {
            m_dialogs.notice(*refusal, TagSaveErrorTitle(), common::Icon::Critical);
            return;
        }
    }
    // Braces fill TagEdit's members in declared order, so these six values must follow it; the
    // genre starts empty.
    TagEdit edit {m_titleBox->text(), m_artistBox->text(),  m_albumBox->text(),
                  m_yearBox->text(),  m_commentBox->text(), std::nullopt};
    // Only a name matching a list item gives an index; any other typed text leaves the tag's genre
    // empty.
    const int genre = m_genreBox->findText(m_genreBox->currentText(), Qt::MatchExactly);
    if (genre >= 0)
        edit.genre = genre;
    const QList<TagFieldName> altered = AlteredTagFields(edit);
    // A question comes only when fields were reported; any answer but Yes returns before the file
    // is touched.
    if (!altered.isEmpty() &&
        m_dialogs.message(AlteredTagFieldsQuestion(altered), TagSaveTitle(), common::Buttons::YesNo,
                          common::Icon::Question) != common::Answer::Yes)
        return;
    if (const auto failure = WriteTag(file, edit))
        m_dialogs.notice(*failure, TagSaveErrorTitle(), common::Icon::Critical);
}

} // namespace trellan
