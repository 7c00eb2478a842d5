// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "common/widgets/about_window.h"

#include "common/core/app_folder.h"
#include "common/core/maker.h"
#include "common/core/version.h"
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

const QColor Form3::Blue(0x00, 0x00, 0xFF);
const QColor Form3::Magenta(0xFF, 0x00, 0xFF);

void ClickableLabel::mouseReleaseEvent(QMouseEvent* event)
{
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

Form3::Form3(Shell& shell, const QStringList& pictureFolders, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , m_shell(shell)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(QString());

    Frame3 = new QGroupBox(this);
    Frame3->setObjectName(QStringLiteral("Frame3"));
    Picture3 = new QLabel(Frame3);
    Picture3->setObjectName(QStringLiteral("Picture3"));
    Picture3->setAlignment(Qt::AlignCenter);
    Label1 = new ClickableLabel(QString::fromUtf16(MakerAddress), Frame3);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setCursor(Qt::PointingHandCursor);
    QFont font(QStringLiteral("Tahoma"));
    font.setBold(true);
    font.setUnderline(true);
    Label1->setFont(font);
    Label1->setAlignment(Qt::AlignCenter);
    Command1 = new QPushButton(QStringLiteral("Εντάξει - O.K."), Frame3);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setDefault(true);
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(600);

    auto* inner = new QVBoxLayout(Frame3);
    inner->addWidget(Picture3, 1, Qt::AlignHCenter);
    inner->addWidget(Label1);
    inner->addWidget(new QLabel(QStringLiteral("Έκδοση ") + SuiteVersion(), Frame3), 0,
                     Qt::AlignHCenter);
    inner->addWidget(Command1, 0, Qt::AlignHCenter);
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(Frame3);

    // Timer1 -> link colour; Label1 -> makers' address; Command1 -> close
    connect(Timer1, &QTimer::timeout, this, &Form3::Timer1_Timer);
    connect(Label1, &ClickableLabel::clicked, this, &Form3::Label1_Click);
    connect(Command1, &QPushButton::clicked, this, &Form3::Command1_Click);

    setLinkColor(Blue);
    Form_Load(pictureFolders);
    Timer1->start();
}

QColor Form3::linkColor() const
{
    return Label1->palette().color(QPalette::WindowText);
}

void Form3::setLinkColor(const QColor& color)
{
    QPalette palette = Label1->palette();
    palette.setColor(QPalette::WindowText, color);
    Label1->setPalette(palette);
}

QPixmap Form3::StoredPicture()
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

void Form3::Form_Load(const QStringList& pictureFolders)
{
    Picture3->setPixmap(StoredPicture());
    for (const QString& folder : pictureFolders) {
        const QString path = JoinPath(folder, QStringLiteral("program"));
        if (!QFileInfo(path).isFile())
            continue;
        QImageReader reader(path);
        if (!reader.canRead())
            break;
        if (reader.supportsAnimation() && reader.imageCount() != 1) {
            auto* movie = new QMovie(path, QByteArray(), this);
            if (movie->isValid()) {
                m_movie = movie;
                Picture3->setMovie(movie);
                movie->start();
                m_showsFile = true;
                break;
            }
            delete movie;
        }
        const QImage image = reader.read();
        if (!image.isNull()) {
            Picture3->setPixmap(QPixmap::fromImage(image));
            m_showsFile = true;
        }
        break;
    }
}

void Form3::Timer1_Timer()
{
    setLinkColor(linkColor() == Blue ? Magenta : Blue);
}

void Form3::Label1_Click()
{
    m_shell.open(QUrl(QString::fromUtf16(MakerAddress)));
}

void Form3::Command1_Click()
{
    close();
}

Form3* Form3::Open(QPointer<Form3>& slot, Shell& shell, const QStringList& pictureFolders,
                   QWidget* parent)
{
    if (!slot)
        slot = new Form3(shell, pictureFolders, parent);
    slot->show();
    slot->raise();
    slot->activateWindow();
    return slot;
}

QStringList AboutPictureFolders()
{
    QStringList folders {ExecutableFolder()};
    const QString app = AppFolder();
    if (app != folders.first())
        folders.append(app);
    return folders;
}

} // namespace common
