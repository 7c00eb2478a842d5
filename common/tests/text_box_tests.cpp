// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "common/widgets/text_box.h"

#include <QPlainTextEdit>
#include <QTest>
#include <QTextCursor>

using namespace Qt::StringLiterals;

class TextBoxTests : public QObject
{
    Q_OBJECT
private slots:
    void keepsNoBreakSpacesAndGivesLineFeeds();
};

// BoxText must hand back exactly what was typed, with no-break spaces kept and line breaks as line
// feeds, where the box's plain accessor gives something else.
void TextBoxTests::keepsNoBreakSpacesAndGivesLineFeeds()
{
    QPlainTextEdit box;
    const QString typed = u"ὁ\u00A0λόγος\nκαὶ\u00A0ὁ\n\nτέλος"_s;
    box.setPlainText(typed);
    QCOMPARE(common::BoxText(box), typed);
    QVERIFY(box.toPlainText() != typed); // what the box's own accessor would give

    QTextCursor cursor = box.textCursor();
    cursor.setPosition(2);
    // Positions 2 to 12 cover "λόγος", the line break, "καὶ" and the no-break space after it,
    // which is ten characters or typed.mid(2, 10), with the break read as a line feed.
    cursor.setPosition(12, QTextCursor::KeepAnchor);
    QCOMPARE(common::SelectedText(cursor), typed.mid(2, 10));
}

QTEST_MAIN(TextBoxTests)
#include "text_box_tests.moc"
