// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "trellan/state/state_file.h"

#include "common/core/app_folder.h"
#include "common/core/regular_file.h"
#include "common/core/text_files.h"
#include "common/core/windows1253.h"

#include <QFile>

#include <algorithm>
#include <optional>

namespace trellan {
namespace {

constexpr char Utf8Mark[] = "\xEF\xBB\xBF";

// The code page's undefined bytes read as control characters; they must go back as the same
// bytes, so what fits is what survives the trip.
std::optional<QByteArray> CodePageBytes(const QString& text)
{
    QByteArray bytes = common::ToWindows1253(text);
    if (common::FromWindows1253(bytes) != text)
        return std::nullopt;
    return bytes;
}

// The bytes a text is stored as, before any cut to the record.
QByteArray StoredBytes(const QString& text)
{
    // A text that begins with the mark's three letters ("ο»Ώ") would read back as UTF-8.
    if (auto bytes = CodePageBytes(text); bytes && !bytes->startsWith(Utf8Mark))
        return *bytes;
    return QByteArray(Utf8Mark) + text.toUtf8();
}

// A UTF-8 form cut to the record so that it does not end inside a character.
QByteArray CutUtf8ToRecord(QByteArray bytes)
{
    qsizetype end = StateTextLimit;
    while (end > 3 && (static_cast<unsigned char>(bytes[end]) & 0xC0) == 0x80)
        --end;
    bytes.truncate(end);
    return bytes;
}

// The bytes a text's record holds. A text too long for it keeps as many characters as fit, and
// what is kept is stored as it would be on its own, so that reading and saving it again writes
// the same bytes.
QByteArray RecordBytes(const QString& text)
{
    const QByteArray whole = StoredBytes(text);
    if (whole.size() <= StateTextLimit)
        return whole;
    qsizetype keep = std::min<qsizetype>(StateTextLimit, text.size());
    if (text.at(keep - 1).isHighSurrogate())
        --keep;
    // A beginning that fits the code page keeps a character per byte, even when a character
    // further on does not fit it.
    const QByteArray head = StoredBytes(text.left(keep));
    if (head.size() <= StateTextLimit)
        return head;
    return StoredBytes(common::DecodeUtf8WithoutMark(CutUtf8ToRecord(head)));
}

// The item of an integer record: 16 bits, little-endian, clamped to their range.
void PutInteger(char* record, int value)
{
    const int clamped = std::clamp(value, -32768, 32767);
    const auto bits = static_cast<quint16>(static_cast<qint16>(clamped));
    record[0] = char(bits & 0xFF);
    record[1] = char(bits >> 8);
}

// The item of a text record: its 16-bit length, then its bytes.
std::string TextItem(const QString& value)
{
    const QByteArray bytes = RecordBytes(value);
    std::string item(2 + size_t(bytes.size()), '\0');
    item[0] = char(bytes.size() & 0xFF);
    item[1] = char(bytes.size() >> 8);
    std::copy(bytes.begin(), bytes.end(), item.begin() + 2);
    return item;
}

// Writes the fields of VisitStateFields into their records.
class RecordWriter
{
public:
    explicit RecordWriter(qsizetype records)
        : m_bytes(records * StateRecordSize, '\0')
    { }

    void integer(QStringView /*name*/, int value) { integer(value); }
    void boolean(QStringView /*name*/, bool value) { integer(value ? -1 : 0); }
    void text(QStringView /*name*/, const QString& value) { text(value); }

    void flags(QStringView /*name*/, const std::vector<bool>& flags, const QStringList& list)
    {
        const qsizetype count = list.size();
        integer(int(count) - 1);
        for (qsizetype i = 0; i < count; ++i)
            integer(size_t(i) < flags.size() && flags[size_t(i)] ? -1 : 0);
    }

    void texts(QStringView /*name*/, const QStringList& list)
    {
        for (const QString& entry : list)
            text(entry);
    }

    QByteArray bytes() const { return m_bytes; }
    qsizetype recordsWritten() const { return m_record; }

private:
    void integer(int value) { PutInteger(next(), value); }

    void text(const QString& value)
    {
        const std::string item = TextItem(value);
        std::copy(item.begin(), item.end(), next());
    }

    char* next()
    {
        const qsizetype at = (m_record++) * StateRecordSize;
        if (at + StateRecordSize > m_bytes.size())
            m_bytes.resize(at + StateRecordSize, '\0');
        return m_bytes.data() + at;
    }

    QByteArray m_bytes;
    qsizetype m_record = 0;
};

// Collects the items of every record but the list's entries, which it only counts.
class RecordsBesideList
{
public:
    void integer(QStringView /*name*/, int value) { integer(value); }
    void boolean(QStringView /*name*/, bool value) { integer(value ? -1 : 0); }
    void text(QStringView /*name*/, const QString& value)
    {
        m_records.push_back({m_record++, TextItem(value)});
    }

    void flags(QStringView /*name*/, const std::vector<bool>& flags, const QStringList& list)
    {
        const qsizetype count = std::min<qsizetype>(list.size(), MaxPlayListEntries);
        m_records.reserve(size_t(StateFixedRecords + count));
        integer(int(count) - 1);
        for (qsizetype i = 0; i < count; ++i)
            integer(size_t(i) < flags.size() && flags[size_t(i)] ? -1 : 0);
    }

    void texts(QStringView /*name*/, const QStringList& list)
    {
        m_record += std::min<qsizetype>(list.size(), MaxPlayListEntries);
    }

    std::vector<StateRecord> take() { return std::move(m_records); }

private:
    void integer(int value)
    {
        std::string item(2, '\0');
        PutInteger(item.data(), value);
        m_records.push_back({m_record++, std::move(item)});
    }

    std::vector<StateRecord> m_records;
    qsizetype m_record = 0;
};

// Reads the fields of VisitStateFields from their records.
class RecordReader
{
public:
    explicit RecordReader(QByteArrayView bytes)
        : m_bytes(bytes)
    { }

    void integer(QStringView /*name*/, int& value) { value = integer(); }
    void boolean(QStringView /*name*/, bool& value) { value = integer() != 0; }
    void text(QStringView /*name*/, QString& value) { value = text(); }

    void flags(QStringView /*name*/, std::vector<bool>& flags, const QStringList& /*list*/)
    {
        const int lastIndex = integer();
        // The flags must start inside the file: a last index beyond that is corrupt, and
        // reading it as written would only produce empty entries.
        const qsizetype room = std::max<qsizetype>(0, recordsInFile() - m_record);
        m_listLength = std::min<qsizetype>(lastIndex < 0 ? 0 : lastIndex + 1, room);
        flags.clear();
        flags.reserve(size_t(m_listLength));
        for (qsizetype i = 0; i < m_listLength; ++i)
            flags.push_back(integer() != 0);
    }

    void texts(QStringView /*name*/, QStringList& list)
    {
        list.clear();
        list.reserve(m_listLength);
        for (qsizetype i = 0; i < m_listLength; ++i)
            list.append(text());
    }

private:
    int integer()
    {
        const qsizetype at = (m_record++) * StateRecordSize;
        if (at + 2 > m_bytes.size())
            return 0;
        const auto low = static_cast<unsigned char>(m_bytes[at]);
        const auto high = static_cast<unsigned char>(m_bytes[at + 1]);
        return static_cast<qint16>(static_cast<quint16>(low | (high << 8)));
    }

    QString text()
    {
        const qsizetype at = (m_record++) * StateRecordSize;
        if (at + 2 > m_bytes.size())
            return QString();
        const auto low = static_cast<unsigned char>(m_bytes[at]);
        const auto high = static_cast<unsigned char>(m_bytes[at + 1]);
        const int length = low | (high << 8);
        if (length > StateTextLimit || at + 2 + length > m_bytes.size())
            return QString();
        const QByteArrayView stored = m_bytes.sliced(at + 2, length);
        if (stored.startsWith(Utf8Mark))
            return common::DecodeUtf8WithoutMark(stored);
        return common::FromWindows1253(stored);
    }

    // Records the file has, counting one cut short at the end.
    qsizetype recordsInFile() const
    {
        return (m_bytes.size() + StateRecordSize - 1) / StateRecordSize;
    }

    QByteArrayView m_bytes;
    qsizetype m_record = 0;
    qsizetype m_listLength = 0;
};

} // namespace

QByteArray EncodeStateFile(const StateFileContent& content)
{
    // A longer list would not read back: its last index does not fit the record.
    if (content.playList.size() > MaxPlayListEntries) {
        StateFileContent fitting = content;
        fitting.playList = content.playList.first(MaxPlayListEntries);
        return EncodeStateFile(fitting);
    }
    RecordWriter writer(StateRecordCount(content.playList.size()));
    VisitStateFields(content, writer);
    Q_ASSERT(writer.recordsWritten() == StateRecordCount(content.playList.size()));
    return writer.bytes();
}

std::vector<StateRecord> StateRecordsBesideList(const StateFileContent& content)
{
    RecordsBesideList records;
    VisitStateFields(content, records);
    return records.take();
}

int LoadedPreviewSeconds(int stored)
{
    return stored == 0 ? DefaultPreviewSeconds : std::clamp(stored, 2, 60);
}

QStringList OverlongStateTexts(const StateFileContent& content)
{
    // The texts of the content, each named once, that do not fit their record.
    struct OverlongTexts
    {
        QStringList found;
        void integer(QStringView, int) { }
        void boolean(QStringView, bool) { }
        void flags(QStringView, const std::vector<bool>&, const QStringList&) { }
        void text(QStringView, const QString& text)
        {
            if (StoredBytes(text).size() > StateTextLimit && !found.contains(text))
                found.append(text);
        }
        void texts(QStringView name, const QStringList& list)
        {
            for (const QString& entry : list)
                text(name, entry);
        }
    } overlong;
    VisitStateFields(content, overlong);
    return overlong.found;
}

StateFileContent DecodeStateFile(QByteArrayView bytes)
{
    RecordReader reader(bytes);
    StateFileContent content;
    VisitStateFields(content, reader);
    return content;
}

QString StateFilePath(const QString& folder)
{
    return common::JoinPath(folder, QString::fromUtf16(StateFileName));
}

QString SaveFailedMessage(const QString& path, const QString& reason)
{
    return QStringLiteral("Λάθος κατά την αποθήκευση του ") + path +
        QStringLiteral(" - Error saving ") + path + QStringLiteral(": ") + reason;
}

QString StateUnreadableMessage(const QString& path, const QString& reason)
{
    return QStringLiteral("Η θέση της προηγούμενης φοράς δεν μπορεί να αποκατασταθεί από το ") +
        path +
        QStringLiteral(" και το αρχείο δεν θα αλλάξει - The last place cannot be restored "
                       "from ") +
        path + QStringLiteral(", and the file will be left as it is: ") + reason;
}

QString OverlongTextsMessage(const QStringList& texts)
{
    // Thousands of names would make a box higher than any screen: a few show what happened.
    constexpr int Shown = 5;
    QString message =
        QStringLiteral("Πολύ μεγάλα ονόματα, αποθηκεύτηκαν κομμένα - Names too long, saved cut "
                       "short:") +
        SpacedNumber(texts.size()) + QStringLiteral("\r\n") +
        texts.mid(0, Shown).join(QStringLiteral("\r\n"));
    if (texts.size() > Shown) {
        const QString more = SpacedNumber(texts.size() - Shown);
        message += QStringLiteral("\r\n… και άλλα") + more + QStringLiteral(" - … and") + more +
            QStringLiteral(" more");
    }
    return message;
}

StateFileContent StateToSave(PlayerState& state, const PlayerSurface& surface)
{
    state.currentIndex = surface.currentEntry();
    state.startPosition = RoundHalfEven(surface.playingPosition());

    StateFileContent content;
    content.drive = surface.drive();
    content.folder = surface.folder();
    content.currentIndex = state.currentIndex;
    content.startPosition = state.startPosition;
    if (state.currentIndex >= 0 && state.currentIndex < state.playList.size())
        content.currentEntry = state.playList[state.currentIndex];
    static_cast<StoredOptions&>(content) = state;
    content.playedFlags = state.playedFlags;
    content.playList = state.playList;
    return content;
}

std::optional<QString> WriteWholeStateFile(const QString& path, const StateFileContent& content,
                                           qint64* bytesWritten)
{
    QByteArray bytes = EncodeStateFile(content);
    const common::FileRead old = common::ReadRegularFile(path, MaxStateFileSize);
    if (old.failure && !old.missing)
        return old.failure;
    if (old.bytes.size() > bytes.size())
        bytes += old.bytes.sliced(bytes.size());
    if (bytesWritten)
        *bytesWritten = bytes.size();
    return common::WriteFileAtomicallyOrReason(path, bytes);
}

SaveOutcome SaveState(PlayerState& state, const PlayerSurface& surface, const QString& path)
{
    const StateFileContent content = StateToSave(state, surface);
    const std::optional<QString> failure = WriteWholeStateFile(path, content);
    SaveOutcome outcome;
    QStringList messages;
    outcome.saved = !failure;
    if (failure)
        messages.append(SaveFailedMessage(path, *failure));
    const QStringList overlong = OverlongStateTexts(content);
    if (!overlong.isEmpty())
        messages.append(OverlongTextsMessage(overlong));
    if (!messages.isEmpty())
        outcome.message = messages.join(QStringLiteral("\r\n\r\n"));
    return outcome;
}

QString ChangeReport(int storedCount, int currentCount, std::optional<int> missed,
                     const QString& savedEntry, int savedPosition)
{
    const int difference = currentCount - storedCount;
    QString greek = QStringLiteral("Ο αριθμός των αρχείων του καταλόγου άλλαξε από") +
        SpacedNumber(storedCount) + QStringLiteral(" σε") + SpacedNumber(currentCount) +
        QStringLiteral(", διαφορά") + SpacedNumber(difference) + QStringLiteral(" αρχείων.");
    QString english = QStringLiteral("\r\nThe number of files presented in the currend folder has "
                                     "been changed from") +
        SpacedNumber(storedCount) + QStringLiteral(" to") + SpacedNumber(currentCount) +
        QStringLiteral(", difference is") + SpacedNumber(difference) + QStringLiteral(" files.");
    if (missed) {
        greek += QStringLiteral(" Προσπεράστηκαν ") + SpacedNumber(*missed) +
            QStringLiteral(" αρχεία.\r\n");
        english += SpacedNumber(*missed) + QStringLiteral(" files have been missed.");
    } else {
        greek += QStringLiteral(" Το αρχείο που αναπαράχθηκε την τελευταία φορά ήταν το ") +
            savedEntry + QStringLiteral(" και ο χρόνος αναπαραγωγής διήρκησε ") +
            SpacedNumber(savedPosition / 3600) + u':' + SpacedNumber((savedPosition % 3600) / 60) +
            u':' + SpacedNumber(savedPosition % 60) + QStringLiteral(" δευτερόλεπτα.\r\n");
        english += QStringLiteral(" The file that was last time reproduced was ") + savedEntry;
    }
    return greek + english;
}

LoadOutcome LoadState(PlayerState& state, PlayerSurface& surface, const QString& path)
{
    LoadOutcome outcome;
    const common::FileRead read = common::ReadRegularFile(path, MaxStateFileSize);
    if (read.failure && !read.missing)
        outcome.unreadable = StateUnreadableMessage(path, *read.failure);
    const StateFileContent content = DecodeStateFile(read.bytes);
    if (!read.failure)
        outcome.stored = content;

    if (!content.drive.isEmpty())
        surface.setDrive(content.drive);
    if (!content.folder.isEmpty())
        surface.setFolder(content.folder);
    state.folderChanged = true;

    // The file is outside input: each value is brought within what the windows can set.
    static_cast<StoredOptions&>(state) = content;
    state.currentIndex = std::max(content.currentIndex, -1);
    state.startPosition = std::max(content.startPosition, 0);
    state.volumeLevel = std::clamp(content.volumeLevel, -4000, 0);
    state.previewSeconds = LoadedPreviewSeconds(content.previewSeconds);
    state.replayMode = std::clamp(content.replayMode, int(NoReplay), int(ReplayAll));
    state.videoMode = std::clamp(content.videoMode, int(HideVideo), int(ShowVideo));

    state.playList.clear();
    std::vector<bool> flags;
    for (qsizetype i = 0; i < content.playList.size(); ++i) {
        const QString& entry = content.playList[i];
        if (entry.isEmpty() || entry == u" ")
            continue;
        state.playList.append(entry);
        flags.push_back(content.playedFlags[size_t(i)]);
    }
    state.playedFlags = std::move(flags);

    const auto makeCurrent = [&state, &surface](int index) {
        const bool valid = index >= 0 && index < state.playList.size();
        surface.setCurrentEntry(valid ? index : -1);
        if (valid)
            state.currentFile = state.playList[index];
    };
    makeCurrent(state.currentIndex);

    const int storedCount = int(content.playList.size());
    const int currentCount = int(state.playList.size());
    if (!content.currentEntry.isEmpty() && storedCount != currentCount) {
        const int found = int(state.playList.indexOf(content.currentEntry));
        std::optional<int> missed;
        if (found >= 0) {
            makeCurrent(found);
            missed = found > state.currentIndex ? found - state.currentIndex : 0;
            // The resume plays the entry that was playing, not the one now at its old index.
            state.currentIndex = found;
        } else {
            state.startPosition = 0;
            state.currentIndex = std::min(state.currentIndex, storedCount - 1);
        }
        if (!state.shuffleOn) {
            outcome.changeReport =
                ChangeReport(storedCount, currentCount, missed, content.currentEntry,
                             std::max(content.startPosition, 0));
        }
    }
    state.justLoaded = true;
    return outcome;
}

} // namespace trellan
