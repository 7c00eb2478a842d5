// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "trellan/state/state_file.h"

#include "common/core/app_folder.h"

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
    void integer(int value)
    {
        const int clamped = std::clamp(value, -32768, 32767);
        const auto bits = static_cast<quint16>(static_cast<qint16>(clamped));
        char* record = next();
        record[0] = char(bits & 0xFF);
        record[1] = char(bits >> 8);
    }

    void text(const QString& value)
    {
        const QByteArray bytes = RecordBytes(value);
        char* record = next();
        record[0] = char(bytes.size() & 0xFF);
        record[1] = char(bytes.size() >> 8);
        std::copy(bytes.begin(), bytes.end(), record + 2);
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
    RecordWriter writer(StateRecordCount(content.playList.size()));
    VisitStateFields(content, writer);
    Q_ASSERT(writer.recordsWritten() == StateRecordCount(content.playList.size()));
    return writer.bytes();
}

int LoadedPreviewSeconds(int stored)
{
    return stored == 0 ? DefaultPreviewSeconds : stored;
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

QString SaveFailedMessage(const QString& path)
{
    return QStringLiteral("Λάθος κατά την αποθήκευση του ") + path +
        QStringLiteral(" - Error saving ") + path;
}

QString OverlongTextsMessage(const QStringList& texts)
{
    const QString names = texts.join(QStringLiteral("\r\n"));
    return QStringLiteral("Πολύ μεγάλα ονόματα, αποθηκεύτηκαν κομμένα - Names too long, saved cut "
                          "short:\r\n") +
        names;
}

SaveOutcome SaveState(PlayerState& state, const PlayerSurface& surface, const QString& path)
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

    QByteArray bytes = EncodeStateFile(content);
    QFile old(path);
    if (old.size() > bytes.size() && old.open(QIODevice::ReadOnly)) {
        old.seek(bytes.size());
        bytes += old.readAll();
    }

    SaveOutcome outcome;
    QStringList messages;
    outcome.saved = common::WriteFileAtomically(path, bytes);
    if (!outcome.saved)
        messages.append(SaveFailedMessage(path));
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
    QByteArray bytes;
    QFile file(path);
    if (file.open(QIODevice::ReadOnly))
        bytes = file.readAll();
    const StateFileContent content = DecodeStateFile(bytes);

    if (!content.drive.isEmpty())
        surface.setDrive(content.drive);
    if (!content.folder.isEmpty())
        surface.setFolder(content.folder);
    state.folderChanged = true;

    state.currentIndex = content.currentIndex;
    state.startPosition = content.startPosition;
    static_cast<StoredOptions&>(state) = content;
    state.volumeLevel = std::clamp(content.volumeLevel, -4000, 0);
    state.previewSeconds = LoadedPreviewSeconds(content.previewSeconds);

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

    LoadOutcome outcome;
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
            outcome.changeReport = ChangeReport(storedCount, currentCount, missed,
                                                content.currentEntry, content.startPosition);
        }
    }
    state.justLoaded = true;
    return outcome;
}

} // namespace trellan
