// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "common/page/page_template.h"

#include "common/core/text_files.h"

#include <utility>

using namespace Qt::StringLiterals;

// Outside the namespace, as Qt asks: the resources of a static library are registered by hand.
static void RegisterPageResources()
{
    Q_INIT_RESOURCE(page_template);
}

namespace common {
namespace {

const QString BodyLine = u"%body%"_s;

// The template's lines as the resource holds them (UTF-8, LF line ends).
const QStringList& TemplateLines()
{
    static const QStringList lines = [] {
        RegisterPageResources();
        return ResourceText(u":/common/page/page_template.html"_s).split(u'\n');
    }();
    return lines;
}

} // namespace

PageFrame MakePageFrame(const PageStyle& style)
{
    const std::pair<QString, QString> places[] = {
        {u"%meta%"_s, style.meta},
        {u"%title%"_s, style.title},
        {u"%paragraph-class%"_s, style.paragraphClass},
        {u"%text-indent%"_s, style.textIndent},
        {u"%text-color%"_s, style.textColor},
        {u"%background%"_s, style.background},
        {u"%font-family%"_s, QString::fromUtf16(PageTextFamily)},
    };
    PageFrame frame;
    QStringList* part = &frame.head;
    for (QString line : TemplateLines()) {
        if (line == BodyLine) {
            part = &frame.foot;
            continue;
        }
        if (line.contains(u'%')) {
            for (const auto& [place, value] : places)
                line.replace(place, value);
        }
        part->append(line);
    }
    return frame;
}

} // namespace common
