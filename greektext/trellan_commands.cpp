// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "greektext/cli.h"

#include "trellan/state/state_file.h"
#include "trellan/tags/id3_tag.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>

namespace greektext {
namespace {

// The one flag both commands take: without it they read and print JSON, and with it they read JSON
// and write.
const QString WriteFlag = QStringLiteral("--write");

// Writes every field under the key PlayerState reads it from, so the printed JSON can be fed back
// to --write; flags become an array of booleans and the playlist an array of strings.
QJsonObject StateToJson(const trellan::StateFileContent& content)
{
    QJsonArray played;
    for (bool flag : content.playedFlags)
        played.append(flag);
    QJsonObject object;
    object.insert(u"drive", content.drive);
    object.insert(u"folder", content.folder);
    object.insert(u"currentIndex", content.currentIndex);
    object.insert(u"startPosition", content.startPosition);
    object.insert(u"currentEntry", content.currentEntry);
    object.insert(u"volume", content.volumeLevel);
    object.insert(u"shuffle", content.shuffleOn);
    object.insert(u"preview", content.previewOn);
    // The load takes a stored 0 as the start value.
    object.insert(u"previewSeconds", content.previewSeconds == 0 ? 10 : content.previewSeconds);
    object.insert(u"played", played);
    object.insert(u"subfolders", content.subfoldersOn);
    object.insert(u"allToggle", content.allToggle);
    object.insert(u"replayMode", content.replayMode);
    object.insert(u"playList", QJsonArray::fromStringList(content.playList));
    object.insert(u"videoMode", content.videoMode);
    return object;
}

// Reads the keys of an object into their places; the first problem ends it with a message.
class JsonFields
{
public:
    // Holds a reference, so the object must outlive these fields; each reader leaves its target
    // untouched when the key is absent, so a missing key keeps the value the target already had.
    explicit JsonFields(const QJsonObject& object)
        : m_object(object)
    { }

    void text(QStringView key, QString* value)
    {
        const QJsonValue field = m_object.value(key);
        // Once a problem is recorded, every later call returns at once, so the message names the
        // first bad key in call order.
        if (field.isUndefined() || !m_problem.isEmpty())
            return;
        if (!field.isString())
            return fail(key, u"a string");
        *value = field.toString();
    }

    void integer(QStringView key, int* value, int low, int high)
    {
        const QJsonValue field = m_object.value(key);
        if (field.isUndefined() || !m_problem.isEmpty())
            return;
        // A non-number gives NaN, which the isDouble test turns away; whole numbers in range pass,
        // so with -32768 to 32767 the value 12 is taken while 2.5 and 40000 fail.
        const double number = field.toDouble(std::nan(""));
        if (!field.isDouble() || number != std::floor(number) || number < low || number > high)
            return fail(key, QStringLiteral("a whole number from %1 to %2").arg(low).arg(high));
        *value = int(number);
    }

    void boolean(QStringView key, bool* value)
    {
        const QJsonValue field = m_object.value(key);
        if (field.isUndefined() || !m_problem.isEmpty())
            return;
        if (!field.isBool())
            return fail(key, u"true or false");
        *value = field.toBool();
    }

    void texts(QStringView key, QStringList* value)
    {
        const QJsonValue field = m_object.value(key);
        if (field.isUndefined() || !m_problem.isEmpty())
            return;
        QStringList list;
        // A non-array reads as an empty array, so this loop passes and the isArray test below
        // rejects it; every item must be a string before any is copied, so a failed list leaves
        // the target as it was.
        for (const QJsonValue item : field.toArray()) {
            if (!item.isString())
                return fail(key, u"an array of strings");
        }
        if (!field.isArray())
            return fail(key, u"an array of strings");
        for (const QJsonValue item : field.toArray())
            list.append(item.toString());
        *value = list;
    }

    void booleans(QStringView key, std::vector<bool>* value)
    {
        const QJsonValue field = m_object.value(key);
        if (field.isUndefined() || !m_problem.isEmpty())
            return;
        std::vector<bool> list;
        if (!field.isArray())
            return fail(key, u"an array of true or false");
        // Items are checked and copied in one pass into a local list, so a bad item leaves the
        // target unchanged.
        for (const QJsonValue item : field.toArray()) {
            if (!item.isBool())
                return fail(key, u"an array of true or false");
            list.push_back(item.toBool());
        }
        *value = list;
    }

    // True for a key that is present with any value, and used to check the flags' length only when
    // they were given.
    bool has(QStringView key) const { return m_object.contains(key); }
    const QString& problem() const { return m_problem; }
    // Replaces any earlier problem, so callers outside the readers check problem() first; the
    // message reads, for example, "shuffle" must be true or false.
    void fail(QStringView key, QStringView wanted)
    {
        m_problem = u'"' + key.toString() + QStringLiteral("\" must be ") + wanted.toString();
    }

private:
    const QJsonObject& m_object;
    QString m_problem;
};

// Gives nullopt when the input text is unavailable or is not a JSON object; text that parses to an
// array, such as [], gets the same message as unparsable text.
std::optional<QJsonObject> ReadObject(Context& context, const QString& what)
{
    const auto text = context.inputText();
    if (!text)
        return std::nullopt;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text->toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        context.error(QStringLiteral("greektext: the input is not a JSON object of ") + what);
        return std::nullopt;
    }
    return document.object();
}

// Without --write, the input bytes, empty ones included, are decoded and printed as JSON, and the
// result is always Ok; with --write, JSON is read into a state and encoded to binary on the
// output.
int PlayerState(const QStringList& arguments, Context& context)
{
    const auto flags = TakeFlags(arguments, {WriteFlag}, nullptr);
    if (!flags)
        return Usage;
    if (!flags->contains(WriteFlag)) {
        const QByteArray bytes = context.inputBytes();
        const auto content = trellan::DecodeStateFile(bytes);
        context.write(QString::fromUtf8(QJsonDocument(StateToJson(content)).toJson()));
        return Ok;
    }

    const auto object = ReadObject(context, QStringLiteral("a player state"));
    if (!object)
        return Failure;
    trellan::StateFileContent content;
    // Set before reading, so a missing currentIndex writes 0.
    content.currentIndex = 0;
    JsonFields fields(*object);
    // Every integer field is held to the range of a signed 16-bit number.
    constexpr int low = -32768;
    constexpr int high = 32767;
    fields.text(u"drive", &content.drive);
    fields.text(u"folder", &content.folder);
    fields.integer(u"currentIndex", &content.currentIndex, low, high);
    fields.integer(u"startPosition", &content.startPosition, low, high);
    fields.text(u"currentEntry", &content.currentEntry);
    fields.integer(u"volume", &content.volumeLevel, low, high);
    fields.boolean(u"shuffle", &content.shuffleOn);
    fields.boolean(u"preview", &content.previewOn);
    fields.integer(u"previewSeconds", &content.previewSeconds, low, high);
    fields.booleans(u"played", &content.playedFlags);
    fields.boolean(u"subfolders", &content.subfoldersOn);
    fields.boolean(u"allToggle", &content.allToggle);
    fields.integer(u"replayMode", &content.replayMode, low, high);
    fields.texts(u"playList", &content.playList);
    fields.integer(u"videoMode", &content.videoMode, low, high);
    // high + 1 is 32768, the most entries that indexes 0 to 32767 can address.
    if (fields.problem().isEmpty() && content.playList.size() > high + 1)
        fields.fail(u"playList", u"at most 32768 entries long");
    // Flags, when given, must pair with playlist entries one to one; without "played" the check is
    // skipped.
    if (fields.problem().isEmpty() && fields.has(u"played") &&
        content.playedFlags.size() != size_t(content.playList.size()))
        fields.fail(u"played", u"as long as \"playList\"");
    if (!fields.problem().isEmpty()) {
        context.error(QStringLiteral("greektext: ") + fields.problem());
        return Failure;
    }
    // Texts too long for their record are reported on the error stream, but the state is still
    // written and the result stays Ok.
    const QStringList overlong = trellan::OverlongStateTexts(content);
    if (!overlong.isEmpty()) {
        context.error(QStringLiteral("greektext: cut to fit their record: ") +
                      overlong.join(QStringLiteral(", ")));
    }
    // Appended to the byte buffer directly, since write takes text and the encoded state is
    // binary.
    context.out += trellan::EncodeStateFile(content);
    return Ok;
}

// A missing tag becomes JSON null, and a genre byte that GenreIndex does not map gives null for
// both genre and genreName.
QJsonValue TagToJson(const std::optional<trellan::Id3Tag>& tag)
{
    if (!tag)
        return QJsonValue::Null;
    const auto genre = trellan::GenreIndex(tag->genre);
    QJsonObject object;
    object.insert(u"title", tag->title);
    object.insert(u"artist", tag->artist);
    object.insert(u"album", tag->album);
    object.insert(u"year", tag->year);
    object.insert(u"comment", tag->comment);
    object.insert(u"genre", genre ? QJsonValue(*genre) : QJsonValue::Null);
    object.insert(u"genreName", genre ? QJsonValue(trellan::GenreNames[*genre]) : QJsonValue::Null);
    return object;
}

// Expects exactly one path besides the flag; the file is opened and closed at once only to fail
// early with its path, since ReadTag and WriteTag take the path themselves.
int Tag(const QStringList& arguments, Context& context)
{
    QStringList positional;
    const auto flags = TakeFlags(arguments, {WriteFlag}, &positional);
    if (!flags || positional.size() != 1)
        return Usage;
    const QString path = positional[0];
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        context.error(QStringLiteral("greektext: cannot read ") + path);
        return Failure;
    }
    file.close();
    if (!flags->contains(WriteFlag)) {
        const QJsonValue tag = TagToJson(trellan::ReadTag(path));
        // QJsonDocument cannot hold a bare null, so the literal is written by hand.
        if (tag.isNull()) {
            context.write(QStringLiteral("null\n"));
        } else {
            context.write(QString::fromUtf8(QJsonDocument(tag.toObject()).toJson()));
        }
        return Ok;
    }

    const auto object = ReadObject(context, QStringLiteral("a tag"));
    if (!object)
        return Failure;
    trellan::TagEdit edit;
    JsonFields fields(*object);
    fields.text(u"title", &edit.title);
    fields.text(u"artist", &edit.artist);
    fields.text(u"album", &edit.album);
    fields.text(u"year", &edit.year);
    fields.text(u"comment", &edit.comment);
    // An absent or null genre leaves edit.genre unset; a null would otherwise fail integer() as
    // not a number.
    if (!object->value(u"genre").isNull() && !object->value(u"genre").isUndefined()) {
        int genre = 0;
        // On a bad genre the problem is set, and the check below returns before the 0 left in
        // genre is used.
        fields.integer(u"genre", &genre, 0, 255);
        edit.genre = genre;
    }
    if (!fields.problem().isEmpty()) {
        context.error(QStringLiteral("greektext: ") + fields.problem());
        return Failure;
    }
    // WriteTag gives a message only on failure.
    if (const auto failed = trellan::WriteTag(path, edit)) {
        context.error(QStringLiteral("greektext: ") + *failed);
        return Failure;
    }
    return Ok;
}

} // namespace

// Each entry holds the command's name, its usage, a description and the function that runs it.
std::vector<Command> PlayerCommands()
{
    return {{QStringLiteral("player-state"), QStringLiteral("[--write]"),
             QStringLiteral("the player's state file as JSON, or from JSON"), PlayerState},
            {QStringLiteral("tag"), QStringLiteral("FILE [--write]"),
             QStringLiteral("a media file's ID3v1 tag as JSON, or from JSON"), Tag}};
}

} // namespace greektext
