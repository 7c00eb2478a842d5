// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "veskara/engine/markup_tables.h"

#include <array>
#include <string>

namespace veskara {
namespace {

struct Row
{
    const char16_t* key;
    int code;
};

// clang-format off
constexpr Row Rows[KeyRowCount] = {
    // 0: the Greek question mark; 1-40: four signs; 41-138: three; 139-192: two.
    {u";", 894}, {u"[/_Α", 8077}, {u"[\\_Α", 8075}, {u"]/_Α", 8076}, {u"]\\_Α", 8074}, {u"[-_Α", 8079},
    {u"]-_Α", 8078}, {u"[/_Η", 8093}, {u"[\\_Η", 8091}, {u"]/_Η", 8092}, {u"]\\_Η", 8090}, {u"[-_Η", 8095},
    {u"]-_Η", 8094}, {u"[/_Ω", 8109}, {u"[\\_Ω", 8107}, {u"]/_Ω", 8108}, {u"]\\_Ω", 8106}, {u"[-_Ω", 8111},
    {u"]-_Ω", 8110}, {u"[/_α", 8069}, {u"[\\_α", 8067}, {u"]/_α", 8068}, {u"]\\_α", 8066}, {u"[-_α", 8071},
    {u"]-_α", 8070}, {u"[/_η", 8085}, {u"[\\_η", 8083}, {u"]/_η", 8084}, {u"]\\_η", 8082}, {u"[-_η", 8087},
    {u"]-_η", 8086}, {u"../ι", 8147}, {u"..\\ι", 8146}, {u"../υ", 8163}, {u"..\\υ", 8162}, {u"[/_ω", 8101},
    {u"[\\_ω", 8099}, {u"]/_ω", 8100}, {u"]\\_ω", 8098}, {u"[-_ω", 8103}, {u"]-_ω", 8102}, {u"[/Α", 7949},
    {u"[\\Α", 7947}, {u"[-Α", 7951}, {u"]/Α", 7948}, {u"]\\Α", 7946}, {u"]-Α", 7950}, {u"[_Α", 8073},
    {u"]_Α", 8072}, {u"[/Ε", 7965}, {u"[\\Ε", 7963}, {u"]/Ε", 7964}, {u"]\\Ε", 7962}, {u"[/Η", 7981},
    {u"[\\Η", 7979}, {u"[-Η", 7983}, {u"]/Η", 7980}, {u"]\\Η", 7978}, {u"]-Η", 7982}, {u"[_Η", 8089},
    {u"]_Η", 8088}, {u"[/Ι", 7997}, {u"[\\Ι", 7995}, {u"[-Ι", 7999}, {u"]/Ι", 7996}, {u"]\\Ι", 7994},
    {u"]-Ι", 7998}, {u"..Ι", 938}, {u"[/Ο", 8013}, {u"[\\Ο", 8011}, {u"]/Ο", 8012}, {u"]\\Ο", 8010},
    {u"[/Υ", 8029}, {u"[\\Υ", 8027}, {u"[-Υ", 8031}, {u"..Υ", 939}, {u"[/Ω", 8045}, {u"[\\Ω", 8043},
    {u"[-Ω", 8047}, {u"]/Ω", 8044}, {u"]\\Ω", 8042}, {u"]-Ω", 8046}, {u"[_Ω", 8105}, {u"]_Ω", 8104},
    {u"[/α", 7941}, {u"[\\α", 7939}, {u"[-α", 7943}, {u"]/α", 7940}, {u"]\\α", 7938}, {u"]-α", 7942},
    {u"[_α", 8065}, {u"]_α", 8064}, {u"/_α", 8116}, {u"\\_α", 8114}, {u"-_α", 8119}, {u"[/ε", 7957},
    {u"[\\ε", 7955}, {u"]/ε", 7956}, {u"]\\ε", 7954}, {u"[/η", 7973}, {u"[\\η", 7971}, {u"[-η", 7975},
    {u"]/η", 7972}, {u"]\\η", 7970}, {u"]-η", 7974}, {u"[_η", 8081}, {u"]_η", 8080}, {u"/_η", 8132},
    {u"\\_η", 8130}, {u"-_η", 8135}, {u"[/ι", 7989}, {u"[\\ι", 7987}, {u"[-ι", 7991}, {u"]/ι", 7988},
    {u"]\\ι", 7986}, {u"]-ι", 7990}, {u"..ι", 970}, {u"[/ο", 8005}, {u"[\\ο", 8003}, {u"]/ο", 8004},
    {u"]\\ο", 8002}, {u"[/υ", 8021}, {u"[\\υ", 8019}, {u"[-υ", 8023}, {u"]/υ", 8020}, {u"]\\υ", 8018},
    {u"]-υ", 8022}, {u"..υ", 971}, {u"[/ω", 8037}, {u"[\\ω", 8035}, {u"[-ω", 8039}, {u"]/ω", 8036},
    {u"]\\ω", 8034}, {u"]-ω", 8038}, {u"[_ω", 8097}, {u"]_ω", 8096}, {u"/_ω", 8180}, {u"\\_ω", 8178},
    {u"-_ω", 8183}, {u"[Α", 7945}, {u"]Α", 7944}, {u"_Α", 8124}, {u"[Ε", 7961}, {u"]Ε", 7960},
    {u"[Η", 7977}, {u"]Η", 7976}, {u"_Η", 8140}, {u"[Ι", 7993}, {u"]Ι", 7992}, {u"[Ο", 8009},
    {u"]Ο", 8008}, {u"[Υ", 8025}, {u"[Ω", 8041}, {u"]Ω", 8040}, {u"_Ω", 8188}, {u"[α", 7937},
    {u"]α", 7936}, {u"/α", 8049}, {u"\\α", 8048}, {u"-α", 8118}, {u"_α", 8115}, {u"[ε", 7953},
    {u"]ε", 7952}, {u"/ε", 8051}, {u"\\ε", 8050}, {u"[η", 7969}, {u"]η", 7968}, {u"/η", 8053},
    {u"\\η", 8052}, {u"-η", 8134}, {u"_η", 8131}, {u"[ι", 7985}, {u"]ι", 7984}, {u"/ι", 8055},
    {u"\\ι", 8054}, {u"-ι", 8150}, {u"[ο", 8001}, {u"]ο", 8000}, {u"/ο", 8057}, {u"\\ο", 8056},
    {u"[υ", 8017}, {u"]υ", 8016}, {u"/υ", 8059}, {u"\\υ", 8058}, {u"-υ", 8166}, {u"[ω", 8033},
    {u"]ω", 8032}, {u"/ω", 8061}, {u"\\ω", 8060}, {u"-ω", 8182}, {u"_ω", 8179}, {u"[ρ", 8165},
    {u"]ρ", 8164},
    // 193-204: single characters.
    {u"*", 903}, {u"\u2026", 8230}, {u"\u0386", 902}, {u"\u2019", 8217},
    {u"\u2018", 8216}, {u"\u2013", 8211},
    // Byte 146 of windows-1253 is the right single quotation mark, the key of row 196 as well,
    // so this row never matches when converting markup.
    {u"\u2019", 900},
    {u"\u2020", 8224}, {u"\u201C", 8220}, {u"\u201D", 8221}, {u"\u2014", 8212}, {u"\u2022", 8226},
    // 205-208: the parenthesis keys of ἵ, ὐ and ὠ, which texts typed for earlier versions hold,
    // and the capital Ῥ.
    {u"(/ι", 7989}, {u")υ", 8016}, {u")ω", 8032}, {u"[Ρ", 8172},
};

// Entry j is the monotonic letter for U+1EFF + j; 0 where the character is no letter. Every
// letter of the block has one: Ῥ, ᾼ, the capitals with an accent and no breathing and the
// letters with vrachy or macron as well. The diaeresis stays with the accent: ῒ ΐ ῗ give ΐ
// (U+0390) and ῢ ΰ ῧ give ΰ (U+03B0).
constexpr char16_t Monotonic[256] = {
    0, 0x03B1, 0x03B1, 0x03AC, 0x03AC, 0x03AC, 0x03AC, 0x03AC,
    0x03AC, 0x0391, 0x0391, 0x0386, 0x0386, 0x0386, 0x0386, 0x0386,
    0x0386, 0x03B5, 0x03B5, 0x03AD, 0x03AD, 0x03AD, 0x03AD, 0,
    0, 0x0395, 0x0395, 0x0388, 0x0388, 0x0388, 0x0388, 0,
    0, 0x03B7, 0x03B7, 0x03AE, 0x03AE, 0x03AE, 0x03AE, 0x03AE,
    0x03AE, 0x0397, 0x0397, 0x0389, 0x0389, 0x0389, 0x0389, 0x0389,
    0x0389, 0x03B9, 0x03B9, 0x03AF, 0x03AF, 0x03AF, 0x03AF, 0x03AF,
    0x03AF, 0x0399, 0x0399, 0x038A, 0x038A, 0x038A, 0x038A, 0x038A,
    0x038A, 0x03BF, 0x03BF, 0x03CC, 0x03CC, 0x03CC, 0x03CC, 0,
    0, 0x039F, 0x039F, 0x038C, 0x038C, 0x038C, 0x038C, 0,
    0, 0x03C5, 0x03C5, 0x03CD, 0x03CD, 0x03CD, 0x03CD, 0x03CD,
    0x03CD, 0, 0x03A5, 0, 0x038E, 0, 0x038E, 0,
    0x038E, 0x03C9, 0x03C9, 0x03CE, 0x03CE, 0x03CE, 0x03CE, 0x03CE,
    0x03CE, 0x03A9, 0x03A9, 0x038F, 0x038F, 0x038F, 0x038F, 0x038F,
    0x038F, 0x03AC, 0x03AC, 0x03AD, 0x03AD, 0x03AE, 0x03AE, 0x03AF,
    0x03AF, 0x03CC, 0x03CC, 0x03CD, 0x03CD, 0x03CE, 0x03CE, 0,
    0, 0x03B1, 0x03B1, 0x03AC, 0x03AC, 0x03AC, 0x03AC, 0x03AC,
    0x03AC, 0x0391, 0x0391, 0x0386, 0x0386, 0x0386, 0x0386, 0x0386,
    0x0386, 0x03B7, 0x03B7, 0x03AE, 0x03AE, 0x03AE, 0x03AE, 0x03AE,
    0x03AE, 0x0397, 0x0397, 0x0389, 0x0389, 0x0389, 0x0389, 0x0389,
    0x0389, 0x03C9, 0x03C9, 0x03CE, 0x03CE, 0x03CE, 0x03CE, 0x03CE,
    0x03CE, 0x03A9, 0x03A9, 0x038F, 0x038F, 0x038F, 0x038F, 0x038F,
    0x038F, 0x03B1, 0x03B1, 0x03AC, 0x03B1, 0x03AC, 0, 0x03AC,
    0x03AC, 0x0391, 0x0391, 0x0386, 0x0386, 0x0391, 0, 0x03B9,
    0, 0, 0, 0x03AE, 0x03B7, 0x03AE, 0, 0x03AE,
    0x03AE, 0x0388, 0x0388, 0x0389, 0x0389, 0x0397, 0, 0,
    0, 0x03B9, 0x03B9, 0x0390, 0x0390, 0, 0, 0x03AF,
    0x0390, 0x0399, 0x0399, 0x038A, 0x038A, 0, 0, 0,
    0, 0x03C5, 0x03C5, 0x03B0, 0x03B0, 0x03C1, 0x03C1, 0x03CD,
    0x03B0, 0x03A5, 0x03A5, 0x038E, 0x038E, 0x03A1, 0, 0,
    0, 0, 0, 0x03CE, 0x03C9, 0x03CE, 0, 0x03CE,
    0x03CE, 0x038C, 0x038C, 0x038F, 0x038F, 0x03A9, 0, 0,
};
// clang-format on

// Pages written by earlier versions wrapped a character instead of a number for "Ά" and the
// dashes; reading still understands them.
constexpr LegacyReference Legacy[LegacyReferenceCount] = {
    {u"&#\u00B6;", u"\u0386"},
    {u"&#-;", u"\u2013"},
};

QStringView KeyView(const char16_t* key)
{
    return QStringView(key, std::char_traits<char16_t>::length(key));
}

} // namespace

QStringView MarkupKey(int row)
{
    return KeyView(Rows[row].key);
}

const QString& MarkupRef(int row)
{
    static const std::array<QString, KeyRowCount> refs = [] {
        std::array<QString, KeyRowCount> built;
        for (int i = 0; i < KeyRowCount; ++i)
            built[i] = QStringLiteral("&#") + QString::number(Rows[i].code) + u';';
        return built;
    }();
    return refs[row];
}

int MarkupCode(int row)
{
    return Rows[row].code;
}

char16_t MonotonicEntry(int j)
{
    return Monotonic[j];
}

const LegacyReference& LegacyReferenceAt(int i)
{
    return Legacy[i];
}

} // namespace veskara
