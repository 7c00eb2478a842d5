// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#pragma once

#include <QLabel>
#include <QPointer>
#include <QStringList>
#include <QWidget>

class QGroupBox;
class QMovie;
class QPushButton;
class QTimer;

namespace common {

class Shell;

/// A label that reports clicks.
class ClickableLabel : public QLabel
{
    Q_OBJECT
public:
    using QLabel::QLabel;
signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

/// The about window every program shows: a picture, a blinking link to the makers' address and
/// an OK button. It deletes itself when closed, so each opening loads it afresh.
class AboutWindow : public QWidget
{
    Q_OBJECT
public:
    /// `pictureFolders`: where to look, in order, for the picture file "program".
    AboutWindow(Shell& shell, const QStringList& pictureFolders, QWidget* parent = nullptr);

    /// Whether the picture file is shown (false: the stored picture).
    bool showsPictureFile() const { return m_showsFile; }
    /// Whether the picture shown is animated.
    bool animated() const { return m_movie != nullptr; }
    QColor linkColor() const;

    static const QColor Blue;
    static const QColor Magenta;

    /// The window's stored picture, shown when no picture file can be.
    static QPixmap storedPicture();

    /// Shows the about window without blocking `parent`, creating it first when it is not open.
    static AboutWindow* openOrRaise(QPointer<AboutWindow>& slot, Shell& shell,
                                    const QStringList& pictureFolders, QWidget* parent);

private:
    void loadPicture(const QStringList& pictureFolders);
    void blinkLink();
    void openMakerAddress();
    void setLinkColor(const QColor& color);

    Shell& m_shell;
    QGroupBox* m_frame;
    QTimer* m_blinkTimer;
    QPushButton* m_okButton;
    QLabel* m_picture;
    ClickableLabel* m_makerLink;
    QMovie* m_movie = nullptr;
    bool m_showsFile = false;
};

/// The folders where a program looks for its about picture: the executable's folder, then the
/// program's folder when that is another one.
QStringList AboutPictureFolders();

} // namespace common
