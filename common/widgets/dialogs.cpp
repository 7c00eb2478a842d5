// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "common/widgets/dialogs.h"

#include <QAbstractButton>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>

namespace common {

// Builds the box without showing it, so the caller chooses between exec and show and owns the box
// until then.
std::unique_ptr<QMessageBox> MakeMessageBox(const QString& text, const QString& caption,
                                            Buttons buttons, Icon icon, QWidget* parent)
{
    auto made = std::make_unique<QMessageBox>(parent);
    QMessageBox& box = *made;
    box.setWindowTitle(caption);
    box.setText(text);
    switch (icon) {
    case Icon::None:
        box.setIcon(QMessageBox::NoIcon);
        break;
    case Icon::Information:
        box.setIcon(QMessageBox::Information);
        break;
    case Icon::Exclamation:
        // Exclamation maps to Qt's Warning icon.
        box.setIcon(QMessageBox::Warning);
        break;
    case Icon::Critical:
        box.setIcon(QMessageBox::Critical);
        break;
    case Icon::Question:
        box.setIcon(QMessageBox::Question);
        break;
    }
    QMessageBox::StandardButtons standard;
    // Ok is kept as the escape button for Buttons::Ok, where closing the box answers OK.
    QMessageBox::StandardButton escape = QMessageBox::Ok;
    switch (buttons) {
    case Buttons::Ok:
        standard = QMessageBox::Ok;
        break;
    case Buttons::OkCancel:
        standard = QMessageBox::Ok | QMessageBox::Cancel;
        escape = QMessageBox::Cancel;
        break;
    case Buttons::YesNo:
        standard = QMessageBox::Yes | QMessageBox::No;
        escape = QMessageBox::No;
        break;
    case Buttons::YesNoCancel:
        standard = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
        escape = QMessageBox::Cancel;
        break;
    }
    box.setStandardButtons(standard);
    box.setEscapeButton(escape);
    return made;
}

Answer WidgetDialogs::message(const QString& text, const QString& caption, Buttons buttons,
                              Icon icon)
{
    return ask(m_parent, text, caption, buttons, icon);
}

Answer WidgetDialogs::messageOver(QWidget& window, const QString& text, const QString& caption,
                                  Buttons buttons, Icon icon)
{
    return ask(&window, text, caption, buttons, icon);
}

void WidgetDialogs::notice(const QString& text, const QString& caption, Icon icon)
{
    // The box is released from the unique_ptr and Qt frees it on close. Being non-modal, it lets
    // this call return at once with the box still standing.
    QMessageBox* box = MakeMessageBox(text, caption, Buttons::Ok, icon, m_parent).release();
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::NonModal);
    box->show();
}

Answer WidgetDialogs::choose(const QString& text, const QString& caption, const QString& yes,
                             const QString& no)
{
    // Only Yes and No are renamed, and Cancel keeps its standard text.
    return ask(m_parent, text, caption, Buttons::YesNoCancel, Icon::None, yes, no);
}

Answer WidgetDialogs::ask(QWidget* parent, const QString& text, const QString& caption,
                          Buttons buttons, Icon icon, const QString& yes, const QString& no)
{
    const std::unique_ptr<QMessageBox> box = MakeMessageBox(text, caption, buttons, icon, parent);
    // A name is ignored when it is empty or when the box has no such button, as with Buttons::Ok.
    if (!yes.isEmpty() && box->button(QMessageBox::Yes))
        box->button(QMessageBox::Yes)->setText(yes);
    if (!no.isEmpty() && box->button(QMessageBox::No))
        box->button(QMessageBox::No)->setText(no);
    // Runs the box's own event loop until it is answered or closed.
    box->exec();
    const QMessageBox::StandardButton escape = box->standardButton(box->escapeButton());
    QAbstractButton* clicked = box->clickedButton();
    // When no button was clicked, the escape button stands in for it.
    switch (clicked ? box->standardButton(clicked) : escape) {
    case QMessageBox::Ok:
        return Answer::Ok;
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    // Cancel, and any other button, falls here and is answered by the escape button. For
    // YesNoCancel, a click on Cancel finds the escape button Cancel and gives Answer::Cancel.
    default:
        return escape == QMessageBox::No
            ? Answer::No
            : (escape == QMessageBox::Ok ? Answer::Ok : Answer::Cancel);
    }
}

QString WidgetDialogs::input(const QString& prompt, const QString& caption, const QString& initial)
{
    bool ok = false;
    const QString text =
        QInputDialog::getText(m_parent, caption, prompt, QLineEdit::Normal, initial, &ok);
    // A cancelled prompt gives an empty string, just as an empty entry that is accepted does.
    return ok ? text : QString();
}

QString WidgetDialogs::openFile(const QString& caption, const QString& filter)
{
    // No starting folder is given, and a cancelled dialog gives an empty name.
    return QFileDialog::getOpenFileName(m_parent, caption, QString(), filter);
}

} // namespace common
