// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "greektext/cli.h"

#include "common/core/regular_file.h"

#include "trellan/state/state_file.h"
#include "trellan/tags/id3_tag.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>

namespace greektext {
namespace {

// Both commands take this option to switch from printing JSON to reading it.
const QString WriteOption = QStringLiteral("--write");

// The state file's fields as JSON, each under its field's name.
struct StateJsonWriter
{
    QJsonObject object;
    void text(QStringView name, const QString& value) { object.insert(name, value); }
    void integer(QStringView name, int value) { object.insert(name, value); }
    void boolean(QStringView name, bool value) { object.insert(name, value); }
    // The list argument is ignored; the flags become a JSON array of booleans in their stored
    // order.
    void flags(QStringView name, const std::vector<bool>& flags, const QStringList& /*list*/)
    {
        QJsonArray array;
        for (bool flag : flags)
            array.append(flag);
        object.insert(name, array);
    }
    void texts(QStringView name, const QStringList& list)
    {
        object.insert(name, QJsonArray::fromStringList(list));
    }
};

// content is taken by value, so previewSeconds can be replaced by what LoadedPreviewSeconds gives
// without touching the caller's copy.
QJsonObject StateToJson(trellan::StateFileContent content)
{
    // Shown as the load takes it.
    content.previewSeconds = trellan::LoadedPreviewSeconds(content.previewSeconds);
    StateJsonWriter writer;
    trellan::VisitStateFields(content, writer);
    return writer.object;
}

// Reads the keys of an object into their places; the first problem ends it with a message.
class JsonFields
{
public:
    // Only a reference to the object is kept, so a JsonFields must not outlive the object it was
    // built from.
    explicit JsonFields(const QJsonObject& object)
        : m_object(object)
    { }

    void text(QStringView key, QString* value)
    {
        const QJsonValue field = m_object.value(key);
        // In every reader, a missing key or a problem already recorded leaves the value untouched,
        // so only the first problem is ever reported.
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
        // A non-number gives NaN here, but isDouble rejects it first. Example with the range
        // -32768 to 32767: 3.5 fails because its floor is 3, and 40000 fails the upper bound.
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
        // toArray on a value that is not an array gives an empty array, so this loop passes and
        // the isArray check below rejects it. The value is replaced only when every item is a
        // string.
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
        // A list that is built only partly is dropped on the first item that is not a boolean,
        // leaving the value untouched.
        std::vector<bool> list;
        if (!field.isArray())
            return fail(key, u"an array of true or false");
        for (const QJsonValue item : field.toArray()) {
            if (!item.isBool())
                return fail(key, u"an array of true or false");
            list.push_back(item.toBool());
        }
        *value = list;
    }

    bool has(QStringView key) const { return m_object.contains(key); }
    const QString& problem() const { return m_problem; }
    // Overwrites any earlier problem. PlayerState also calls it after the visit. Example:
    // "playList" must be at most 32768 entries long.
    void fail(QStringView key, QStringView wanted)
    {
        m_problem = u'"' + key.toString() + QStringLiteral("\" must be ") + wanted.toString();
    }

private:
    const QJsonObject& m_object;
    QString m_problem;
};

// The state file's fields from JSON: a field that is missing keeps its value, every integer is
// one the file's 16 bits hold.
struct StateJsonReader
{
    JsonFields& fields;
    // The range of a signed 16-bit integer.
    static constexpr int Low = -32768;
    static constexpr int High = 32767;
    void text(QStringView name, QString& value) { fields.text(name, &value); }
    void integer(QStringView name, int& value) { fields.integer(name, &value, Low, High); }
    void boolean(QStringView name, bool& value) { fields.boolean(name, &value); }
    // The list argument is ignored.
    void flags(QStringView name, std::vector<bool>& flags, const QStringList& /*list*/)
    {
        fields.booleans(name, &flags);
    }
    void texts(QStringView name, QStringList& list) { fields.texts(name, &list); }
};

std::optional<QJsonObject> ReadObject(Context& context, const QString& what)
{
    // When inputText gives nothing, this returns without a message of its own. A JSON array or a
    // scalar at the top level is rejected like text that does not parse.
    const auto text = context.inputText();
    if (!text)
        return std::nullopt;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text->toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        Fail(context, QStringLiteral("the input is not a JSON object of ") + what);
        return std::nullopt;
    }
    return document.object();
}

int PlayerState(const Arguments& arguments, Context& context)
{
    if (!arguments.has(WriteOption)) {
        // Without --write, the input's bytes are decoded and printed as indented JSON; no decoding
        // failure is checked here.
        const QByteArray bytes = context.inputBytes();
        const auto content = trellan::DecodeStateFile(bytes);
        context.write(QString::fromUtf8(QJsonDocument(StateToJson(content)).toJson()));
        return Ok;
    }

    const auto object = ReadObject(context, QStringLiteral("a player state"));
    if (!object)
        return Failure;
    trellan::StateFileContent content;
    // A JSON without currentIndex gives 0.
    content.currentIndex = 0;
    JsonFields fields(*object);
    StateJsonReader reader {fields};
    trellan::VisitStateFields(content, reader);
    // High + 1 is 32768 entries, so every index, 0 to 32767, fits in 16 bits.
    if (fields.problem().isEmpty() && content.playList.size() > StateJsonReader::High + 1)
        fields.fail(u"playList", u"at most 32768 entries long");
    // Checked only when the key was given. Example: a playList of three entries with playedFlags
    // [true] fails.
    if (fields.problem().isEmpty() && fields.has(u"playedFlags") &&
        content.playedFlags.size() != size_t(content.playList.size()))
        fields.fail(u"playedFlags", u"as long as \"playList\"");
    if (!fields.problem().isEmpty())
        return Fail(context, fields.problem());
    const QStringList overlong = trellan::OverlongStateTexts(content);
    // The overlong texts are reported through Fail, but the state is still encoded and the command
    // returns Ok.
    if (!overlong.isEmpty())
        Fail(context, QStringLiteral("cut to fit their record: ") + overlong.join(u", "));
    // The encoded bytes are appended to out directly instead of going through write, which takes
    // text.
    context.out += trellan::EncodeStateFile(content);
    return Ok;
}

// No tag gives JSON null. When GenreIndex finds no index for the tag's genre, both genre and
// genreName are null.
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

int Tag(const Arguments& arguments, Context& context)
{
    const QString path = arguments.operands[0];
    // Only a regular file: a FIFO or a device would hold the command for ever.
    QFile file;
    // The file is opened only to check that it is a regular, readable file, and it is closed at
    // once; only the path is passed on after that.
    if (const auto reason = common::OpenRegularFile(file, path, QIODevice::ReadOnly))
        return Fail(context,
                    QStringLiteral("cannot read ") + path + QStringLiteral(": ") + *reason);
    file.close();
    if (!arguments.has(WriteOption)) {
        const QJsonValue tag = TagToJson(trellan::ReadTag(path));
        if (tag.isNull()) {
            // Ends in a line break, as the indented JSON of a tag does.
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
    // A key that is missing leaves that field of edit as it was built.
    fields.text(u"title", &edit.title);
    fields.text(u"artist", &edit.artist);
    fields.text(u"album", &edit.album);
    fields.text(u"year", &edit.year);
    fields.text(u"comment", &edit.comment);
    // A genre that is null or missing leaves edit.genre unset. Any other value must be a whole
    // number from 0 to 255: 300 fails, and so does "x". edit.genre is set even when the check
    // fails, but the problem check below returns before anything is written.
    if (!object->value(u"genre").isNull() && !object->value(u"genre").isUndefined()) {
        int genre = 0;
        fields.integer(u"genre", &genre, 0, 255);
        edit.genre = genre;
    }
    if (!fields.problem().isEmpty())
        return Fail(context, fields.problem());
    // The tag is written as it can be held; what had to change is said, not hidden.
    const QList<trellan::TagFieldName> altered = trellan::AlteredTagFields(edit);
    // The changes are said on standard error, and the write still goes ahead.
    if (!altered.isEmpty()) {
        QStringList keys;
        for (const trellan::TagFieldName& field : altered)
            keys.append(field.key);
        context.error(QStringLiteral("greektext: changed to fit the tag (cut, or \"?\" for a "
                                     "character windows-1253 lacks): ") +
                      keys.join(QStringLiteral(", ")));
    }
    // WriteTag gives a reason only when the write failed.
    if (const auto failed = trellan::WriteTag(path, edit))
        return Fail(context, *failed);
    return Ok;
}

} // namespace

std::vector<Command> TrellanCommands()
{
    // Each entry gives the command's name, its operands, a one-line summary, its options and the
    // function that runs it.
    return {{QStringLiteral("player-state"),
             {},
             QStringLiteral("the player's state file as JSON, or from JSON"),
             {{WriteOption, QStringLiteral("read JSON and write the state file")}},
             PlayerState},
            {QStringLiteral("tag"),
             {QStringLiteral("FILE")},
             QStringLiteral("a media file's ID3v1 tag as JSON, or from JSON"),
             {{WriteOption, QStringLiteral("read a tag as JSON and save it into FILE")}},
             Tag}};
}

} // namespace greektext
