// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "trellan/windows/listening_menu.h"

#include "common/widgets/window_setup.h"
#include "trellan/sequencer/sequencer.h"
#include "trellan/sequencer/sleep_timer.h"
#include "trellan/state/player_settings.h"

#include <QAction>
#include <QActionGroup>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>

#include <optional>

namespace trellan {

namespace {

// The one caption of the sleep submenu, also the tooltip and accessible name of the time-left
// label; refreshSleepLeft adds the time left to it in the submenu's title.
const QString SleepMenuCaption = QStringLiteral("Χρονοδιακόπτης ύπνου - Sleep Timer");

// Adds a checkable item to the menu and to the group; a QActionGroup is exclusive by default, so
// checking one item of a submenu unchecks the others there.
QAction* AddChoice(QMenu* menu, QActionGroup* group, const QString& caption, const QString& name)
{
    QAction* action = menu->addAction(caption);
    action->setObjectName(name);
    action->setCheckable(true);
    group->addAction(action);
    return action;
}

} // namespace

// m_settings is loaded in the initializer list and applied to the sequencer before anything is
// built, because buildMenu checks the rewind item from m_sequencer.rewindSeconds(). The later
// setSpeed needs both the box and the Slower and Faster items, so it follows buildBar and
// buildMenu; the sequencer was given that speed just before, so the call mainly puts the box and
// the two items in step.
ListeningMenu::ListeningMenu(Sequencer& sequencer, const QString& settingsPath, QWidget* window)
    : QObject(window)
    , m_sequencer(sequencer)
    , m_settingsPath(settingsPath)
    , m_settings(LoadPlayerSettings(settingsPath))
{
    m_sequencer.setSpeed(m_settings.speed);
    m_sequencer.setRewindSeconds(m_settings.rewindSeconds);
    buildBar(window);
    buildMenu(window);
    setSpeed(m_settings.speed);
    // With the sequencer's timer off, both the new text and m_sleepLeftShown are empty, so this
    // returns at once and the label stays hidden.
    refreshSleepLeft();
}

void ListeningMenu::buildBar(QWidget* window)
{
    m_bar = new QWidget(window);
    // Every speed offered, slowest first.
    m_speedBox = common::Named(new QComboBox, QStringLiteral("speedBox"));
    // Each item's data is its speed as a double: setSpeed finds the item by it, and the box's
    // handler reads it back.
    for (int steps = 0; steps < SpeedChoices; ++steps) {
        const double speed = SteppedSpeed(SlowestSpeed, steps);
        m_speedBox->addItem(SpeedText(speed), speed);
    }
    m_speedBox->setMaxVisibleItems(SpeedChoices);
    m_speedBox->setToolTip(QStringLiteral("Ταχύτητα - Speed"));
    m_speedBox->setAccessibleName(m_speedBox->toolTip());
    m_sleepLeftLabel = common::Named(new QLabel, QStringLiteral("sleepLeftLabel"));
    m_sleepLeftLabel->setToolTip(SleepMenuCaption);
    m_sleepLeftLabel->setAccessibleName(SleepMenuCaption);
    // Shown only while the timer is set.
    m_sleepLeftLabel->hide();
    // No margins, so the bar adds no space of its own beside the position bar; the label stands
    // left of the box.
    auto* layout = new QHBoxLayout(m_bar);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_sleepLeftLabel);
    layout->addWidget(m_speedBox);

    // speed box -> players
    connect(m_speedBox, &QComboBox::activated, this,
            [this](int index) { setSpeed(m_speedBox->itemData(index).toDouble()); });
}

void ListeningMenu::buildMenu(QWidget* window)
{
    m_menu = new QMenu(QStringLiteral("Ακρόαση - Listening"), window);
    m_menu->setObjectName(QStringLiteral("listeningMenu"));
    // A text box keeps Ctrl and the arrows for moving by words.
    m_previousAction = m_menu->addAction(QStringLiteral("Προηγούμενο - Previous"));
    m_previousAction->setObjectName(QStringLiteral("previousAction"));
    m_previousAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Left));
    m_nextAction = m_menu->addAction(QStringLiteral("Επόμενο - Next"));
    m_nextAction->setObjectName(QStringLiteral("nextAction"));
    m_nextAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Right));
    // Added to the window as well, so Ctrl+Left and Ctrl+Right act with the menu closed; the menu
    // only forwards them as signals.
    window->addActions({m_previousAction, m_nextAction});
    connect(m_previousAction, &QAction::triggered, this, &ListeningMenu::previousRequested);
    connect(m_nextAction, &QAction::triggered, this, &ListeningMenu::nextRequested);
    m_menu->addSeparator();
    m_slowerAction = m_menu->addAction(QStringLiteral("Πιο αργά - Slower"));
    m_slowerAction->setObjectName(QStringLiteral("slowerAction"));
    m_slowerAction->setShortcut(QKeySequence(Qt::Key_BracketLeft));
    m_fasterAction = m_menu->addAction(QStringLiteral("Πιο γρήγορα - Faster"));
    m_fasterAction->setObjectName(QStringLiteral("fasterAction"));
    m_fasterAction->setShortcut(QKeySequence(Qt::Key_BracketRight));
    m_normalSpeedAction = m_menu->addAction(QStringLiteral("Κανονική ταχύτητα - Normal Speed"));
    m_normalSpeedAction->setObjectName(QStringLiteral("normalSpeedAction"));
    m_normalSpeedAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));
    // The menu may never be opened: its keys work from the whole window.
    window->addActions({m_slowerAction, m_fasterAction, m_normalSpeedAction});
    m_menu->addSeparator();

    m_sleepMenu = m_menu->addMenu(SleepMenuCaption);
    m_sleepMenu->setObjectName(QStringLiteral("sleepMenu"));
    // One exclusive group holds Off, every minute choice and End of File, so one of them is
    // checked at a time.
    auto* sleepChoices = new QActionGroup(this);
    m_sleepOffAction = AddChoice(m_sleepMenu, sleepChoices, QStringLiteral("Όχι - Off"),
                                 QStringLiteral("sleepOffAction"));
    // Item i of m_sleepMinuteActions is made for SleepMinuteChoices[i]; chooseSleep relies on that
    // pairing to find the minutes.
    for (size_t i = 0; i < SleepMinuteChoices.size(); ++i) {
        const int minutes = SleepMinuteChoices[i];
        m_sleepMinuteActions[i] = AddChoice(m_sleepMenu, sleepChoices,
                                            QStringLiteral("%1 λεπτά - %1 minutes").arg(minutes),
                                            QStringLiteral("sleep%1Action").arg(minutes));
    }
    m_sleepEndOfFileAction =
        AddChoice(m_sleepMenu, sleepChoices, QStringLiteral("Στο τέλος του αρχείου - End of File"),
                  QStringLiteral("sleepEndOfFileAction"));
    m_sleepOffAction->setChecked(true);

    m_rewindMenu = m_menu->addMenu(QStringLiteral("Συνέχιση λίγο πιο πίσω - Resume Earlier"));
    m_rewindMenu->setObjectName(QStringLiteral("rewindMenu"));
    auto* rewindChoices = new QActionGroup(this);
    // Each rewind item is checked only if its seconds equal what the sequencer holds, loaded from
    // the settings in the constructor; a kept value not among the choices leaves none checked.
    for (size_t i = 0; i < RewindSetting.choices.size(); ++i) {
        const int seconds = RewindSetting.choices[i];
        m_rewindActions[i] = AddChoice(m_rewindMenu, rewindChoices,
                                       QStringLiteral("%1 δευτερόλεπτα - %1 seconds").arg(seconds),
                                       QStringLiteral("rewind%1Action").arg(seconds));
        m_rewindActions[i]->setChecked(seconds == m_sequencer.rewindSeconds());
        // menu -> sequencer
        connect(m_rewindActions[i], &QAction::triggered, this,
                [this, seconds] { chooseRewind(seconds); });
    }

    // menu -> sequencer
    connect(m_slowerAction, &QAction::triggered, this,
            [this] { setSpeed(SteppedSpeed(speed(), -1)); });
    // Slower and Faster step from the sequencer's current speed, not from the box; setSpeed
    // disables them at SlowestSpeed and FastestSpeed.
    connect(m_fasterAction, &QAction::triggered, this,
            [this] { setSpeed(SteppedSpeed(speed(), 1)); });
    connect(m_normalSpeedAction, &QAction::triggered, this, [this] { setSpeed(1.0); });
    connect(sleepChoices, &QActionGroup::triggered, this, &ListeningMenu::chooseSleep);
}

QList<QWidget*> ListeningMenu::barControls() const
{
    return {m_speedBox};
}

double ListeningMenu::speed() const
{
    // Read from the sequencer, which holds the speed in use; m_settings only follows it for
    // saving.
    return m_sequencer.speed();
}

// Everything after the call reads the speed back from the sequencer, which may keep a different
// value than asked for, so the box, the Slower and Faster items and the settings show what was
// actually set.
void ListeningMenu::setSpeed(double speed)
{
    const double before = m_sequencer.speed();
    m_sequencer.setSpeed(speed);
    m_speedBox->setCurrentIndex(m_speedBox->findData(m_sequencer.speed()));
    m_slowerAction->setEnabled(m_sequencer.speed() > SlowestSpeed);
    m_fasterAction->setEnabled(m_sequencer.speed() < FastestSpeed);
    // An unchanged speed writes nothing and emits nothing: Normal Speed at 1.0 already, or
    // choosing the step already shown in the box, stops here.
    if (m_sequencer.speed() == before)
        return;
    m_settings.speed = m_sequencer.speed();
    keepSettings();
    emit speedChanged();
}

// Sets the sequencer's timer from the triggered item; unlike speed and rewind, the sleep choice is
// not written to the settings.
void ListeningMenu::chooseSleep(QAction* choice)
{
    if (choice == m_sleepOffAction) {
        m_sequencer.turnSleepOff();
    } else if (choice == m_sleepEndOfFileAction) {
        m_sequencer.setSleepAtEndOfFile();
    } else {
        for (size_t i = 0; i < m_sleepMinuteActions.size(); ++i) {
            if (choice == m_sleepMinuteActions[i])
                m_sequencer.setSleepMinutes(SleepMinuteChoices[i]);
        }
    }
    // Shown at once rather than at the next tick; with Off, this hides the label and restores the
    // plain caption.
    refreshSleepLeft();
}

void ListeningMenu::chooseRewind(int seconds)
{
    m_sequencer.setRewindSeconds(seconds);
    // Stores the value the sequencer kept, not the requested seconds, so the file matches what
    // plays.
    m_settings.rewindSeconds = m_sequencer.rewindSeconds();
    keepSettings();
}

void ListeningMenu::refreshSleepLeft()
{
    // Empty while the timer is off; SleepLeftText turns the seconds into the text that is compared
    // and shown.
    const std::optional<double> seconds = m_sequencer.sleepSecondsLeft();
    const std::optional<QString> left =
        seconds ? std::optional<QString>(SleepLeftText(*seconds)) : std::nullopt;
    // Ticks come many times a second; the texts change once a second.
    if (left == m_sleepLeftShown)
        return;
    m_sleepLeftShown = left;
    // A moon sign precedes the time left; label and submenu title change together, so the tray
    // menu, which shows the same submenu, carries the time too.
    m_sleepLeftLabel->setText(left ? QStringLiteral("☾ ") + *left : QString());
    m_sleepLeftLabel->setVisible(left.has_value());
    m_sleepMenu->setTitle(left ? SleepMenuCaption + QStringLiteral(" (") + *left + u')'
                               : SleepMenuCaption);
}

// Writes the whole of m_settings on every change and returns nothing to the caller; a failure
// reaches the window only through statusMessage.
void ListeningMenu::keepSettings()
{
    const std::optional<QString> failure = SavePlayerSettings(m_settingsPath, m_settings);
    // Said once a run: every step of the speed would say it again.
    if (failure && !m_saveFailureSaid) {
        // Never reset, so later failures in the same run stay silent.
        m_saveFailureSaid = true;
        emit statusMessage(*failure);
    }
}

} // namespace trellan
