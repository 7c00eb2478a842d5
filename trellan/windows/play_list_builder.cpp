// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "trellan/windows/play_list_builder.h"

#include "common/core/file_names.h"
#include "common/widgets/window_setup.h"
#include "trellan/playlist/completed_list.h"
#include "trellan/playlist/file_types.h"
#include "trellan/playlist/list_building.h"
#include "trellan/state/player_state.h"
#include "trellan/windows/completed_list_window.h"

#include <QFileInfo>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

namespace trellan {

// Returns the Add button's bilingual tooltip, set once in the constructor whether the button is
// enabled or not.
QString AddButtonTip()
{
    return QStringLiteral(
        "Προσθέτει τα αρχεία του φακέλου· ενεργό με «Άλλα - More > Υποφάκελοι - Subdirectories» "
        "(Ctrl+U). Ένα αρχείο προστίθεται και παίζει με διπλό κλικ ή Enter στη λίστα αρχείων - "
        "Adds the folder's files; enabled by \"Άλλα - More > Υποφάκελοι - Subdirectories\" "
        "(Ctrl+U). A double-click or Return on a file of the file list adds it and plays it");
}

// The message line, search box and search button get no layout here; the window places them
// through the getters.
PlayListBuilder::PlayListBuilder(PlayerState& state, const CompletedList& completed,
                                 CompletedListWindow& completedWindow, const FileSource& source,
                                 QObject* parent)
    : QObject(parent)
    , m_state(state)
    , m_completed(completed)
    , m_completedWindow(completedWindow)
    , m_source(source)
{
    m_subfolderGroup = common::Named(new QGroupBox(QStringLiteral("Υποφάκελοι - Subdirectories")),
                                     QStringLiteral("subfolderGroup"));
    m_subfolderList = common::Named(new QListWidget, QStringLiteral("subfolderList"));
    m_subfolderList->setSelectionMode(QAbstractItemView::MultiSelection);
    m_subfolderList->setUniformItemSizes(true);
    // Room for three rows and the frame on both sides: with a font 16 pixels high and a frame of
    // 1, the list is at least 50 pixels tall.
    m_subfolderList->setMinimumHeight(m_subfolderList->fontMetrics().height() * 3 +
                                      2 * m_subfolderList->frameWidth());
    m_subfolderList->setAccessibleName(QStringLiteral("Λίστα υποφακέλων"));
    // Messages have a line of their own: none of them ever replaces what the user typed to
    // search for.
    m_messageLine = common::Named(new QLineEdit, QStringLiteral("messageLine"));
    m_messageLine->setReadOnly(true);
    m_messageLine->setAccessibleName(QStringLiteral("Γραμμή μηνυμάτων"));
    m_searchBox = common::Named(new QLineEdit, QStringLiteral("searchBox"));
    m_searchBox->setPlaceholderText(QStringLiteral("Κείμενο - Text"));
    m_searchBox->setAccessibleName(QStringLiteral("Κείμενο αναζήτησης στα αρχεία της λίστας"));
    m_searchBox->setClearButtonEnabled(true);
    m_searchButton = common::Named(new QPushButton(QStringLiteral("Αναζήτηση - Εύρεση")),
                                   QStringLiteral("searchButton"));
    // Return in the box searches as the button does.
    connect(m_searchBox, &QLineEdit::returnPressed, m_searchButton, &QPushButton::click);
    auto* subfolderLayout = new QVBoxLayout(m_subfolderGroup);
    subfolderLayout->addWidget(m_subfolderList, 1);

    m_scopeGroup = common::Named(new QGroupBox(QStringLiteral("Υποφάκελοι - Subdirectories")),
                                 QStringLiteral("scopeGroup"));
    // The three radio buttons end up with the group box as parent, so Qt keeps one checked; One is
    // the default, and chosenScope falls back to it.
    m_scopeOneButton = common::Named(new QRadioButton(QStringLiteral("Έναν - One")),
                                     QStringLiteral("scopeOneButton"));
    m_scopeOneButton->setChecked(true);
    m_scopeAllButton = common::Named(new QRadioButton(QStringLiteral("Όλους - All")),
                                     QStringLiteral("scopeAllButton"));
    m_scopeSelectedButton =
        common::Named(new QRadioButton(QStringLiteral("Επιλεγμένους - Selected")),
                      QStringLiteral("scopeSelectedButton"));
    m_addButton = common::Named(new QPushButton(QStringLiteral("Πρόσθεσε Αρχεία - Add Files")),
                                QStringLiteral("addButton"));
    // Disabled, it says how it is enabled; a file of the file list is added by a double-click
    // or Return in any mode.
    m_addButton->setToolTip(AddButtonTip());
    m_subtractButton =
        common::Named(new QPushButton(QStringLiteral("Αφαίρεσε Αρχεία - Subtract files")),
                      QStringLiteral("subtractButton"));
    m_allNoneButton = common::Named(new QPushButton(QStringLiteral("Όλοι - All")),
                                    QStringLiteral("allNoneButton"));
    m_cancelSearchButton =
        common::Named(new QPushButton(QStringLiteral("Ακύρωση Αναζήτησης - Cancel Search")),
                      QStringLiteral("cancelSearchButton"));
    // One column: side by side the two-language captions would make the window wider than
    // a small screen.
    auto* scopeLayout = new QVBoxLayout(m_scopeGroup);
    for (QWidget* control : std::initializer_list<QWidget*> {
             m_scopeOneButton, m_scopeAllButton, m_scopeSelectedButton, m_addButton,
             m_subtractButton, m_allNoneButton, m_cancelSearchButton})
        scopeLayout->addWidget(control);

    // These controls follow the subfolder mode at the start; Cancel is then turned off again,
    // since no search runs yet. Subtract is not among them and stays enabled in either mode.
    for (QWidget* control : std::initializer_list<QWidget*> {m_allNoneButton, m_cancelSearchButton,
                                                             m_addButton, m_subfolderList})
        control->setEnabled(m_state.subfoldersOn);
    m_cancelSearchButton->setEnabled(false);

    connect(m_allNoneButton, &QPushButton::clicked, this, &PlayListBuilder::onAllNoneClicked);
    connect(m_addButton, &QPushButton::clicked, this, &PlayListBuilder::onAddClicked);
    connect(m_subtractButton, &QPushButton::clicked, this, &PlayListBuilder::onSubtractClicked);
    connect(m_cancelSearchButton, &QPushButton::clicked, this, &PlayListBuilder::cancelSearch);
    connect(m_searchButton, &QPushButton::clicked, this, &PlayListBuilder::onSearchClicked);
}

QList<QWidget*> PlayListBuilder::scopeControls() const
{
    return {m_scopeOneButton, m_scopeAllButton, m_scopeSelectedButton, m_addButton,
            m_subtractButton, m_allNoneButton,  m_cancelSearchButton};
}

PlayListBuilder::~PlayListBuilder()
{
    // Raises the cancel flag, then waits for the scan or Add worker and for every drop listing, so
    // no worker is left running with this object gone; the drop listings are not cancelled, only
    // waited for.
    cancelSearch();
    m_searchWork.waitForFinished();
    for (QFuture<void>& work : m_dropWork)
        work.waitForFinished();
}

void PlayListBuilder::showStatus(const QString& text)
{
    m_messageLine->setText(text);
    // A long message shows its beginning, not its end.
    m_messageLine->setCursorPosition(0);
}

void PlayListBuilder::cancelSearch()
{
    // m_cancel is null until the first search starts; after a search ends it still points at that
    // finished search's flag, so setting it then does nothing.
    if (m_cancel)
        *m_cancel = true;
}

void PlayListBuilder::enableSubfolderControls(bool addEnabled)
{
    // List and All/None follow the mode, while Add takes the caller's value; setSearching later
    // recomputes Add from the mode and whether a search runs.
    m_subfolderList->setEnabled(m_state.subfoldersOn);
    m_allNoneButton->setEnabled(m_state.subfoldersOn);
    m_addButton->setEnabled(addEnabled);
}

void PlayListBuilder::scanAndSelectAll()
{
    // The All/None step selects what the scan finds, so it waits for the scan.
    connect(this, &PlayListBuilder::searchFinished, this, &PlayListBuilder::onAllNoneClicked,
            Qt::SingleShotConnection);
    // If the scan is not due, it does not start and m_searching stays false, so All/None runs at
    // once instead of waiting.
    scanSubfoldersIfDue();
    if (!m_searching)
        onAllNoneClicked();
}

void PlayListBuilder::onAllNoneClicked()
{
    // Flips each row's selection rather than setting it, and flips allToggle, whose value picks
    // the caption: with allToggle true the button reads None.
    m_state.allToggle = !m_state.allToggle;
    m_allNoneButton->setText(m_state.allToggle ? QStringLiteral("Κανένας - None")
                                               : QStringLiteral("Όλοι - All"));
    for (int row = 0; row < m_subfolderList->count(); ++row) {
        QListWidgetItem* folder = m_subfolderList->item(row);
        folder->setSelected(!folder->isSelected());
    }
}

void PlayListBuilder::onSearchClicked()
{
    // Searches the play list against the completed entries for the box's text; rows are selected
    // only on a match, but the message and the completed-list window are always shown.
    const SearchOutcome found =
        SearchPlayList(m_state.playList, m_completed.entries(), m_searchBox->text());
    if (found.matched)
        m_completedWindow.selectRows(found.positions);
    showStatus(found.message);
    m_completedWindow.show();
}

Scope PlayListBuilder::chosenScope() const
{
    if (m_scopeAllButton->isChecked())
        return Scope::All;
    if (m_scopeSelectedButton->isChecked())
        return Scope::Selected;
    return Scope::One;
}

// Builds the request from the chosen folder, the mode, the file type's pattern and the subfolder
// rows: for rows a, b, c with only b selected, All takes a, b and c, while One and Selected take
// only b.
FileRequest PlayListBuilder::fileRequest(Scope scope) const
{
    FileRequest request;
    request.scope = scope;
    request.folder = m_source.chosenFolder();
    request.subfoldersOn = m_state.subfoldersOn;
    request.pattern = m_source.pattern();
    for (int row = 0; row < m_subfolderList->count(); ++row) {
        const QListWidgetItem* folder = m_subfolderList->item(row);
        if (scope == Scope::All || folder->isSelected())
            request.subfolders << folder->text();
    }
    return request;
}

void PlayListBuilder::onAddClicked()
{
    // Refused while a scan or another Add over subfolders runs; setSearching also disables the
    // button then.
    if (m_searching)
        return;
    m_state.newPick = 0;
    m_state.startPosition = 0;
    const FileRequest request = fileRequest(chosenScope());
    // finish changes m_state and the list, so it runs on the window's thread: directly for One,
    // posted back from the worker otherwise.
    const auto finish = [this](const GatheredFiles& gathered) {
        const ListChange added = AppendFiles(m_state, gathered.paths);
        if (added.message)
            showStatus(*added.message);
        if (!gathered.lastFolder.isEmpty())
            emit filesAddedFrom(gathered.lastFolder);
        emit playListChanged();
    };
    // One is gathered on the window's thread at once, with no worker and no cancel flag.
    if (request.scope == Scope::One) {
        finish(GatherFiles(request));
        return;
    }
    showStatus(AddingFromSubfoldersText());
    // setSearching(true) makes a fresh cancel flag before the worker copies m_cancel, so Cancel
    // stops this Add and not an older search.
    setSearching(true);
    m_searchWork = QtConcurrent::run([this, request, finish, cancel = m_cancel] {
        const GatheredFiles gathered = GatherFiles(request, {}, cancel.get());
        QMetaObject::invokeMethod(
            this,
            [this, gathered, finish] {
                // Marked finished before finish runs, so searchFinished and the buttons' state
                // come before playListChanged.
                setSearching(false);
                finish(gathered);
            },
            Qt::QueuedConnection);
    });
}

void PlayListBuilder::onSubtractClicked()
{
    if (m_searching)
        return;
    m_state.newPick = 0;
    m_state.startPosition = 0;
    const Scope scope = chosenScope();
    QStringList paths;
    // The subfolder message shows only for Selected with the mode on, and is replaced if
    // SubtractFiles returns a message.
    if (scope == Scope::Selected && m_state.subfoldersOn)
        showStatus(SubtractingFromSubfoldersText());
    // All gathers nothing: SubtractFiles gets the scope with an empty list. One and Selected
    // gather synchronously, on the window's thread.
    if (scope != Scope::All)
        paths = GatherFiles(fileRequest(scope)).paths;
    const ListChange removed = SubtractFiles(m_state, scope, paths);
    if (removed.message)
        showStatus(*removed.message);
    emit playListChanged();
}

void PlayListBuilder::scanSubfoldersIfDue()
{
    // Nothing happens unless the folder changed since the last scan and the subfolder mode is on;
    // folderChanged is cleared only when a scan starts.
    if (!m_state.folderChanged || !m_state.subfoldersOn)
        return;
    if (m_searching) {
        // The running scan is for a folder no longer chosen: the next one starts when it ends.
        *m_cancel = true;
        connect(this, &PlayListBuilder::searchFinished, this, &PlayListBuilder::scanSubfoldersIfDue,
                Qt::SingleShotConnection);
        return;
    }
    m_state.folderChanged = false;
    // Old rows are cleared before the worker starts; the new ones arrive only when the scan ends,
    // all at once.
    m_subfolderList->clear();
    setSearching(true);
    m_searchWork = QtConcurrent::run([this, root = m_source.chosenFolder(), cancel = m_cancel] {
        // Each step is posted to the window's thread, since the worker does not touch the widgets
        // itself.
        const auto progress = [this](const ScanProgress& step) {
            QMetaObject::invokeMethod(
                this,
                [this, step] {
                    showStatus(step.statusText);
                    m_subfolderGroup->setTitle(step.frameCaption);
                },
                Qt::QueuedConnection);
        };
        const ScanResult found = ScanSubfolders(root, progress, cancel.get());
        QMetaObject::invokeMethod(
            this,
            [this, found] {
                m_subfolderList->addItems(found.folders);
                // The caption gets one less than the number of folders found: for five folders it
                // is passed 4.
                m_subfolderGroup->setTitle(SubfolderCaption(int(found.folders.size()) - 1));
                showStatus(ScanReadyText());
                setSearching(false);
            },
            Qt::QueuedConnection);
    });
}

// The only place m_searching changes; every start creates a new cancel flag, and every end emits
// searchFinished, which the single-shot connections of scanAndSelectAll and scanSubfoldersIfDue
// wait for.
void PlayListBuilder::setSearching(bool searching)
{
    m_searching = searching;
    if (searching)
        m_cancel = std::make_shared<std::atomic_bool>(false);
    m_cancelSearchButton->setEnabled(searching);
    // Add needs both no search running and the subfolder mode on; Subtract needs only no search.
    m_addButton->setEnabled(!searching && m_state.subfoldersOn);
    m_subtractButton->setEnabled(!searching);
    if (!searching)
        emit searchFinished();
}

bool PlayListBuilder::addDropped(const QList<QUrl>& urls)
{
    QStringList paths;
    for (const QUrl& url : urls) {
        // The address keeps the bytes of a name that is not UTF-8.
        if (url.isLocalFile())
            paths << common::LocalPathOfUrl(url);
    }
    // Only non-local addresses, or none at all, return false; the caller then knows nothing was
    // taken.
    if (paths.isEmpty())
        return false;
    addPaths(paths, {});
    return true;
}

void PlayListBuilder::addOpened(const QStringList& paths, std::function<void(int)> then)
{
    addPaths(paths, std::move(then));
}

// Without a folder among the paths, the files are added at once; then receives the first index
// DropFiles reports, and a null then is skipped.
void PlayListBuilder::addPaths(const QStringList& paths, std::function<void(int)> then)
{
    const auto finish = [this, paths, then](const DroppedFolders& folders) {
        const DropOutcome added = DropFiles(m_state, paths, &folders);
        showStatus(added.message);
        emit playListChanged();
        if (then)
            then(added.firstIndex);
    };
    if (!NamesAFolder(paths)) {
        finish({});
        return;
    }
    // A folder is listed off the window's thread, as Add's folders are; the list takes its files
    // when the listing is done.
    m_dropWork.append(QtConcurrent::run([this, paths, finish] {
        const DroppedFolders folders = ListDroppedFolders(paths);
        QMetaObject::invokeMethod(
            this, [finish, folders] { finish(folders); }, Qt::QueuedConnection);
    }));
}

} // namespace trellan
