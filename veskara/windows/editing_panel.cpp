// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "veskara/windows/editing_panel.h"

#include "common/core/line_breaks.h"
#include "common/page/page_texts.h"
#include "common/widgets/text_box.h"
#include "common/widgets/window_setup.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using common::Named;

namespace veskara {
namespace {

/// The legend of the markup signs, cut into list items after each comma.
const QString SignLegend =
    u"[ για δασεία,] για ψιλή,/ για οξεία,\\ για βαρεία,../ για διαλυτικά οξεία,..\\ για "
    u"διαλυτικά βαρεία,- για περισπωμένη,_ για υπογεγραμμένη,* για άνω τελεία,<b> </b> για αρχή "
    u"και τέλος έντονα,<i> </i> για αρχή και τέλος πλάγια,<u> </u> για αρχή και τέλος "
    u"υπογράμμισης."_s;

} // namespace

EditingPanel::EditingPanel(QWidget* parent)
    : QObject(parent)
{
    m_editingGroup = Named(new QGroupBox(u"Επεξεργασία"_s, parent), u"editingGroup"_s);
    m_editBox = Named(new QPlainTextEdit(m_editingGroup), u"editBox"_s);
    QFont editorFont = m_editBox->font();
    editorFont.setPointSize(editorFont.pointSize() + 2);
    m_editBox->setFont(editorFont);
    m_paragraphCounter = Named(new QLabel(common::ParagraphCounterCaption(0), m_editingGroup),
                               u"paragraphCounter"_s);
    auto* writingOrderLabel =
        Named(new QLabel(u"Σειρά Γραφής: Πνεύμα, Τόνος, Υπογεγραμμένη, Φωνήεν"_s, m_editingGroup),
              u"writingOrderLabel"_s);
    // Wrapped when the window is narrow, so that it fits a screen 800 pixels wide, into room for
    // two lines whatever its width: a height that follows the width would make the scroll area
    // below the preview ask for the boxes' full height, and scroll where they fit.
    writingOrderLabel->setWordWrap(true);
    writingOrderLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // (after the wrapping and the alignment, which set the label's own policy)
    QSizePolicy fixedLines = writingOrderLabel->sizePolicy();
    fixedLines.setHeightForWidth(false);
    writingOrderLabel->setSizePolicy(fixedLines);
    writingOrderLabel->setMinimumHeight(2 * writingOrderLabel->fontMetrics().lineSpacing());
    auto* labels = new QHBoxLayout;
    labels->addWidget(m_paragraphCounter);
    labels->addStretch();
    labels->addWidget(writingOrderLabel, 1);
    auto* editor = new QVBoxLayout(m_editingGroup);
    editor->addWidget(m_editBox, 1);
    editor->addLayout(labels);

    m_signLegendGroup =
        Named(new QGroupBox(u"Συνδυασμοί Χαρακτήρων"_s, parent), u"signLegendGroup"_s);
    m_signList = Named(new QListWidget(m_signLegendGroup), u"signList"_s);
    auto* legend = new QVBoxLayout(m_signLegendGroup);
    legend->addWidget(m_signList);
    fillSignList();

    // editing box -> key releases
    m_typedKeys = new common::TypedKeyFilter(*m_editBox, [this](int key) {
        if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter)
            emit conversionKeyTyped();
    });
    // After the key filter, so that a Ctrl+Tab that leaves is not typing.
    common::LetCtrlTabLeave(*m_editBox);

    m_editBox->setAccessibleName(u"Κείμενο σήμανσης"_s);
    m_signList->setAccessibleName(u"Κατάλογος συνδυασμών χαρακτήρων"_s);
}

QString EditingPanel::text() const
{
    return common::BoxToEngine(common::BoxText(*m_editBox));
}

void EditingPanel::showParagraphCount(qsizetype paragraphs)
{
    m_paragraphCounter->setText(common::ParagraphCounterCaption(paragraphs));
}

void EditingPanel::keyPressedElsewhere()
{
    m_typedKeys->setPressedElsewhere();
}

void EditingPanel::fillSignList()
{
    QStringView rest = SignLegend;
    while (!rest.isEmpty()) {
        const qsizetype comma = rest.indexOf(u',');
        const qsizetype length = comma < 0 ? rest.size() : comma + 1;
        m_signList->addItem(rest.left(length).toString());
        rest = rest.mid(length);
    }
}

} // namespace veskara
