// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "common/widgets/about_window.h"

#include "common/core/app_folder.h"
#include "common/core/maker.h"
#include "common/core/version.h"
#include "common/widgets/secondary_window.h"
#include "common/widgets/shell.h"

#include <QFileInfo>
#include <QGroupBox>
#include <QImageReader>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QMovie>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace common {

// blinkLink compares the link's colour with these two exactly, so the colour set first must be one
// of them.
const QColor AboutWindow::Blue(0x00, 0x00, 0xFF);
const QColor AboutWindow::Magenta(0xFF, 0x00, 0xFF);

void ClickableLabel::mouseReleaseEvent(QMouseEvent* event)
{
    QLabel::mouseReleaseEvent(event);
    // A click counts only when the left button is released inside the label, so a press dragged
    // off it does nothing. QLabel's own handling runs first.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

AboutWindow::AboutWindow(Shell& shell, const QStringList& pictureFolders, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , m_shell(shell)
{
    // Closing frees the window, and the QPointer slot of openOrRaise turns null with it, so the
    // next opening builds a new window.
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("aboutWindow"));
    setWindowTitle(QString());

    m_frame = new QGroupBox(this);
    m_frame->setObjectName(QStringLiteral("frame"));
    m_picture = new QLabel(m_frame);
    m_picture->setObjectName(QStringLiteral("picture"));
    m_picture->setAlignment(Qt::AlignCenter);
    // The address is both the link's text and what openMakerAddress opens.
    m_makerLink = new ClickableLabel(QString::fromUtf16(MakerAddress), m_frame);
    m_makerLink->setObjectName(QStringLiteral("makerLink"));
    m_makerLink->setCursor(Qt::PointingHandCursor);
    QFont font(QStringLiteral("Tahoma"));
    font.setBold(true);
    font.setUnderline(true);
    m_makerLink->setFont(font);
    m_makerLink->setAlignment(Qt::AlignCenter);
    m_okButton = new QPushButton(QStringLiteral("Εντάξει - O.K."), m_frame);
    m_okButton->setObjectName(QStringLiteral("okButton"));
    // The OK button is the default, so Enter presses it.
    m_okButton->setDefault(true);
    m_blinkTimer = new QTimer(this);
    m_blinkTimer->setObjectName(QStringLiteral("blinkTimer"));
    // The link swaps colour every 600 ms, so a full blue-magenta-blue round takes 1200 ms.
    m_blinkTimer->setInterval(600);

    auto* inner = new QVBoxLayout(m_frame);
    // With stretch 1, the picture takes any height to spare.
    inner->addWidget(m_picture, 1, Qt::AlignHCenter);
    inner->addWidget(m_makerLink);
    inner->addWidget(new QLabel(QStringLiteral("Έκδοση ") + SuiteVersion(), m_frame), 0,
                     Qt::AlignHCenter);
    inner->addWidget(m_okButton, 0, Qt::AlignHCenter);
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(m_frame);

    // m_blinkTimer -> link colour; m_makerLink -> makers' address; m_okButton -> close
    connect(m_blinkTimer, &QTimer::timeout, this, &AboutWindow::blinkLink);
    connect(m_makerLink, &ClickableLabel::clicked, this, &AboutWindow::openMakerAddress);
    connect(m_okButton, &QPushButton::clicked, this, &AboutWindow::close);

    // The link is set to Blue before the timer starts, so the first timeout turns it magenta.
    setLinkColor(Blue);
    loadPicture(pictureFolders);
    m_blinkTimer->start();
}

// The colour is kept only in the label's palette, and setLinkColor writes that same role.
QColor AboutWindow::linkColor() const
{
    return m_makerLink->palette().color(QPalette::WindowText);
}

void AboutWindow::setLinkColor(const QColor& color)
{
    QPalette palette = m_makerLink->palette();
    palette.setColor(QPalette::WindowText, color);
    m_makerLink->setPalette(palette);
}

// Drawn on a 116x97 pixmap. The gradient fills every pixel, and the frame is inset 2 pixels on
// each side (2 + 112 + 2 = 116, 2 + 93 + 2 = 97). The big letters take the band from 4 to 64 and
// the small word the band from 62 to 92.
QPixmap AboutWindow::storedPicture()
{
    QPixmap pixmap(116, 97);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, 97);
    sky.setColorAt(0, QColor(0x1F, 0x4E, 0x9A));
    sky.setColorAt(1, QColor(0xE8, 0xF0, 0xFF));
    p.fillRect(pixmap.rect(), sky);
    p.setPen(QPen(QColor(0xD4, 0xA0, 0x17), 2));
    p.drawRect(QRectF(2, 2, 112, 93));
    QFont big(QStringLiteral("DejaVu Serif"));
    big.setPixelSize(48);
    big.setBold(true);
    p.setFont(big);
    p.setPen(Qt::white);
    p.drawText(QRect(0, 4, 116, 60), Qt::AlignCenter, QStringLiteral("Αω"));
    QFont small(QStringLiteral("DejaVu Serif"));
    small.setPixelSize(14);
    p.setFont(small);
    p.setPen(QColor(0x1F, 0x2E, 0x5A));
    p.drawText(QRect(0, 62, 116, 30), Qt::AlignCenter, QStringLiteral("ἑλληνικά"));
    return pixmap;
}

// The stored picture goes in first, so it stays whenever no file is shown. Only the first folder
// holding a file "program" is used. If that file cannot be read, or reads as a null image, later
// folders are not tried.
void AboutWindow::loadPicture(const QStringList& pictureFolders)
{
    m_picture->setPixmap(storedPicture());
    for (const QString& folder : pictureFolders) {
        const QString path = JoinPath(folder, QStringLiteral("program"));
        if (!QFileInfo(path).isFile())
            continue;
        QImageReader reader(path);
        if (!reader.canRead())
            break;
        // Anything but exactly one frame is tried as a movie, and a movie that is not valid falls
        // through to reading a still image.
        if (reader.supportsAnimation() && reader.imageCount() != 1) {
            // The movie is parented to the window, so a kept movie is freed with it, while an
            // invalid one is deleted at once.
            auto* movie = new QMovie(path, QByteArray(), this);
            if (movie->isValid()) {
                m_movie = movie;
                m_picture->setMovie(movie);
                movie->start();
                m_showsFile = true;
                break;
            }
            delete movie;
        }
        // The reader has read nothing yet, since QMovie opened the file on its own.
        const QImage image = reader.read();
        if (!image.isNull()) {
            m_picture->setPixmap(QPixmap::fromImage(image));
            m_showsFile = true;
        }
        break;
    }
}

void AboutWindow::blinkLink()
{
    // Swaps between the two colours, and any other colour turns Blue.
    setLinkColor(linkColor() == Blue ? Magenta : Blue);
}

void AboutWindow::openMakerAddress()
{
    // The address is opened through the shell the window was given, the same address the link
    // shows.
    m_shell.open(QUrl(QString::fromUtf16(MakerAddress)));
}

AboutWindow* AboutWindow::openOrRaise(QPointer<AboutWindow>& slot, Shell& shell,
                                      const QStringList& pictureFolders, QWidget* parent)
{
    // ShowSecondaryWindow is given a way to build the window, and the arguments reach the
    // constructor only when it calls that.
    return ShowSecondaryWindow(slot,
                               [&] { return new AboutWindow(shell, pictureFolders, parent); });
}

QStringList AboutPictureFolders()
{
    QStringList folders {ExecutableFolder()};
    const QString app = AppFolder();
    // The executable's folder comes first, and the program's folder is added only when it differs.
    // When both are the same, the list holds one folder and nothing is searched twice.
    if (app != folders.first())
        folders.append(app);
    return folders;
}

} // namespace common
