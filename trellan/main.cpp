// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "common/core/file_names.h"
#include "common/widgets/application.h"
#include "common/widgets/dialogs.h"
#include "common/widgets/shell.h"
#include "trellan/desktop/mpris_service.h"
#include "trellan/desktop/session_autostart.h"
#include "trellan/desktop/single_instance.h"
#include "trellan/desktop/termination_signals.h"
#include "trellan/playback/mpv_player.h"
#include "trellan/playback/video_window.h"
#include "trellan/windows/player_window.h"
#include "trellan/windows/tray_icon.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDir>

#include <cstdio>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    common::StartProgram(app, QStringLiteral("trellan"));

    // One player per session, with one state file: a second start (a file manager's "Open
    // with", a double-click) hands its files to the running player and ends.
    // The toolkit has taken its own options out of the arguments already.
    const QStringList files =
        trellan::FilesFromArguments(common::DecodedArguments(argc, argv), QDir::currentPath());
    QString handOverFailure;
    switch (trellan::ClaimOrHandOver(QDBusConnection::sessionBus(), files, &handOverFailure)) {
    case trellan::StartRole::HandedOver:
        return 0;
    case trellan::StartRole::HandOverFailed:
        // A second player would overwrite the running one's state file when it ends.
        std::fprintf(stderr, "trellan: %s\n", handOverFailure.toLocal8Bit().constData());
        return 1;
    case trellan::StartRole::OnlyPlayer:
    case trellan::StartRole::OnItsOwn:
        break;
    }

    // The window hides into the tray; only ending the program ends it.
    QApplication::setQuitOnLastWindowClosed(false);

    common::WidgetDialogs dialogs;
    common::DesktopShell shell;
    // The state file lives in the folder the player is started in: the session starts it there.
    trellan::XdgAutostart autostart(QStringLiteral("trellan"),
                                    QCoreApplication::applicationFilePath(), QDir::currentPath());
    trellan::MpvPlayer mainPlayer;
    // Made once and hidden between uses: the sequencer keeps its player for the whole run.
    trellan::VideoWindow videoWindow;
    trellan::PlayerWindow window(
        {dialogs, shell, autostart, mainPlayer, *videoWindow.player(), QDir::currentPath()});
    dialogs.setParent(&window);
    videoWindow.followCaption(&window);

    // players -> window
    QObject::connect(&mainPlayer, &trellan::MpvPlayer::statusMessage, &window,
                     &trellan::PlayerWindow::showStatus);
    QObject::connect(videoWindow.player(), &trellan::MpvPlayer::statusMessage, &window,
                     &trellan::PlayerWindow::showStatus);
    // window <-> video window
    QObject::connect(&window, &trellan::PlayerWindow::showVideoWindowRequested, &videoWindow,
                     [&videoWindow, &window, toldNoPicture = false]() mutable {
                         // Said once a run: every later video would otherwise wipe a message
                         // about a file passed over from the status line.
                         if (!videoWindow.showsPicture() && !toldNoPicture) {
                             window.showStatus(trellan::VideoCannotBeShownText());
                             toldNoPicture = true;
                         }
                         videoWindow.show();
                         // A picture that starts behind the main window is not seen.
                         videoWindow.raise();
                         videoWindow.fitToVideo();
                     });
    QObject::connect(&videoWindow, &trellan::VideoWindow::closed, &window,
                     &trellan::PlayerWindow::videoWindowClosed);
    QObject::connect(&window, &trellan::PlayerWindow::programEnding, &videoWindow, &QWidget::hide);

    trellan::TrayIcon tray(window.windowIcon(), window.trayMenu());
    // tray -> window
    QObject::connect(&tray, &trellan::TrayIcon::toggleWindowRequested, &window,
                     &trellan::PlayerWindow::toggleShown);
    // window -> tray
    QObject::connect(&window, &trellan::PlayerWindow::trayTipRequested, &tray,
                     &trellan::TrayIcon::setTip);
    QObject::connect(&window, &trellan::PlayerWindow::programEnding, &tray,
                     &trellan::TrayIcon::remove);

    trellan::MprisService mpris(window);
    // window -> desktop's player widgets
    QObject::connect(&window, &trellan::PlayerWindow::playbackChanged, &mpris,
                     &trellan::MprisService::notifyPlaybackChanged);
    QObject::connect(&window, &trellan::PlayerWindow::volumeChanged, &mpris,
                     &trellan::MprisService::notifyPlaybackChanged);
    QObject::connect(&window, &trellan::PlayerWindow::positionMoved, &mpris,
                     &trellan::MprisService::notifySeeked);

    // desktop session -> window: the session's end saves like any other end
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &window,
                     &trellan::PlayerWindow::endProgram);
    QObject::connect(&app, &QCoreApplication::aboutToQuit, &window,
                     &trellan::PlayerWindow::endProgram);
    // kill, Ctrl+C, a closed terminal or a session that ends without asking: the same end
    trellan::TerminationSignals termination;
    QObject::connect(&termination, &trellan::TerminationSignals::terminationRequested, &window,
                     &trellan::PlayerWindow::quitProgram);

    window.start();
    // Asked to end while a box of the start was open: the end is done, and a main loop started
    // now would wait for a request that has already come.
    if (window.isEnding())
        return 0;
    // Offered once the state is read: files handed over by a later start join the list read.
    mpris.registerOn(QDBusConnection::sessionBus());
    if (!files.isEmpty())
        window.openFiles(files);
    return QApplication::exec();
}
