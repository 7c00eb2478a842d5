// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "common/core/windows1253.h"

#include <array>

namespace common {
namespace {

constexpr char16_t Undefined = 0;

// Bytes 0x80..0xFF of windows-1253.
constexpr std::array<char16_t, 128> HighHalf = {
    // 0x80
    0x20AC, Undefined, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, Undefined, 0x2030, Undefined,
    0x2039, Undefined, Undefined, Undefined, Undefined,
    // 0x90
    Undefined, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, Undefined, 0x2122, Undefined,
    0x203A, Undefined, Undefined, Undefined, Undefined,
    // 0xA0
    0x00A0, 0x0385, 0x0386, 0x00A3, 0x00A4, 0x00A5, 0x00A6, 0x00A7, 0x00A8, 0x00A9, Undefined,
    0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x2015,
    // 0xB0
    0x00B0, 0x00B1, 0x00B2, 0x00B3, 0x0384, 0x00B5, 0x00B6, 0x00B7, 0x0388, 0x0389, 0x038A, 0x00BB,
    0x038C, 0x00BD, 0x038E, 0x038F,
    // 0xC0
    0x0390, 0x0391, 0x0392, 0x0393, 0x0394, 0x0395, 0x0396, 0x0397, 0x0398, 0x0399, 0x039A, 0x039B,
    0x039C, 0x039D, 0x039E, 0x039F,
    // 0xD0
    0x03A0, 0x03A1, Undefined, 0x03A3, 0x03A4, 0x03A5, 0x03A6, 0x03A7, 0x03A8, 0x03A9, 0x03AA,
    0x03AB, 0x03AC, 0x03AD, 0x03AE, 0x03AF,
    // 0xE0
    0x03B0, 0x03B1, 0x03B2, 0x03B3, 0x03B4, 0x03B5, 0x03B6, 0x03B7, 0x03B8, 0x03B9, 0x03BA, 0x03BB,
    0x03BC, 0x03BD, 0x03BE, 0x03BF,
    // 0xF0
    0x03C0, 0x03C1, 0x03C2, 0x03C3, 0x03C4, 0x03C5, 0x03C6, 0x03C7, 0x03C8, 0x03C9, 0x03CA, 0x03CB,
    0x03CC, 0x03CD, 0x03CE, Undefined};

char16_t Decode(unsigned char b)
{
    if (b < 0x80)
        return b;
    const char16_t c = HighHalf[b - 0x80];
    return c == Undefined ? char16_t(b) : c;
}

// The byte of a character, or -1 when windows-1253 lacks it.
int Encode(char16_t c)
{
    if (c < 0x80)
        return c;
    // Greek letters 0x0388..0x03CE sit at a fixed offset; look them up directly.
    if (c >= 0x0390 && c <= 0x03CE)
        return c == 0x03A2 ? -1 : int(c - 0x0390 + 0xC0);
    for (int i = 0; i < 0x40; ++i) {
        if (HighHalf[i] == c)
            return 0x80 + i;
    }
    // Undefined bytes decode to the control of the same number; take them back.
    if (c >= 0x80 && c <= 0xFF && HighHalf[c - 0x80] == Undefined)
        return c;
    return -1;
}

// Bytes of windows-1253 that an ISO 8859-7 reader shows as another character.
bool ByteDiffersInIso8859_7(int b)
{
    if (b < 0xA0)
        return b >= 0x80;
    switch (b) {
    case 0xA1: // dialytika tonos here, left single quote there
    case 0xA2: // capital alpha with tonos here, right single quote there
    case 0xA4: // currency sign here, euro there
    case 0xA5: // yen here, drachma there
    case 0xAA: // undefined here, ypogegrammeni there
    case 0xAE: // registered sign here, undefined there
    case 0xB5: // micro sign here, dialytika tonos there
    case 0xB6: // pilcrow here, capital alpha with tonos there
    case 0xD2:
    case 0xFF:
        return true;
    default:
        return false;
    }
}

} // namespace

QString FromWindows1253(QByteArrayView bytes)
{
    QString out(bytes.size(), Qt::Uninitialized);
    QChar* d = out.data();
    for (const char b : bytes)
        *d++ = QChar(Decode(static_cast<unsigned char>(b)));
    return out;
}

QByteArray ToWindows1253(QStringView text)
{
    QByteArray out(text.size(), Qt::Uninitialized);
    char* d = out.data();
    qsizetype n = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() &&
            QChar::isLowSurrogate(text[i + 1].unicode()))
            ++i; // one "?" for the whole character
        const int b = Encode(c);
        d[n++] = b < 0 ? '?' : char(b);
    }
    out.truncate(n);
    return out;
}

bool InWindows1253(char16_t c)
{
    return Encode(c) >= 0 && !(c >= 0x80 && c <= 0xFF && HighHalf[c - 0x80] == Undefined);
}

bool ShowsAsIsInGreekPage(char16_t c)
{
    if (!InWindows1253(c))
        return false;
    return !ByteDiffersInIso8859_7(Encode(c));
}

QString EscapeForGreekPage(QStringView text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (ShowsAsIsInGreekPage(c)) {
            out += QChar(c);
            continue;
        }
        char32_t code = c;
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() &&
            QChar::isLowSurrogate(text[i + 1].unicode())) {
            code = QChar::surrogateToUcs4(c, text[i + 1].unicode());
            ++i;
        }
        out += QStringLiteral("&#") + QString::number(code) + u';';
    }
    return out;
}

} // namespace common
