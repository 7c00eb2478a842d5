// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
//
// Shows a polytonic page in the embedded browser, for a look at the glyphs on a real display:
// the page names fonts that are usually missing (Athena, Palatino Linotype), as the editor's
// page does, and declares ISO 8859-7 with every polytonic letter as a character reference.
#include "common/browser/browser.h"
#include "common/core/text_files.h"

#include <QApplication>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

int main(int argc, char** argv)
{
    common::PrepareBrowserEngine();
    QApplication app(argc, argv);

    QString letters;
    for (char16_t code = 0x1F00; code <= 0x1FFE; ++code) {
        if (QChar(code).category() != QChar::Other_NotAssigned)
            letters += u"&#%1;"_s.arg(int(code));
        if (code % 16 == 15)
            letters += u" "_s;
    }
    const QString athena = u"<FONT face=Athena color=#99ccff size=4><P>"_s;
    const QString palatino = u"<FONT face=\"Palatino Linotype\" color=#99ccff size=4><P>"_s;
    const QStringList page = {
        u"<html>"_s,
        u"<head>"_s,
        u"<meta http-equiv=Content-Type content=\"Text/html; Charset=iso-8859-7\">"_s,
        u"<title>ΑΡΧΑΙΑ ΕΛΛΗΝΙΚΑ ISO</title>"_s,
        u"</head>"_s,
        u"<body bgcolor=navy lang=EL>"_s,
        u"<h2 style=\"color:#00CCFF\">ΑΡΧΑΙΑ ΕΛΛΗΝΙΚΑ ISO ΓΡΑΜΜΑΤΟΣΕΙΡΑ</h2>"_s,
        athena +
            u"10 ο&#8016; πιστε&#8059;εις &#8005;τι &#7952;γ&#8060; &#7952;ν τ&#8183; πατρ&#8054;"
            "κα&#8054; &#8001; πατ&#8052;ρ &#7952;ν &#7952;μο&#8055; &#7952;στιν&#894; "
            "&#7941;γιος &#8069; &#7936;ν&#8053;ρ&#903; &#8165;&#8134;μα</P></FONT>"_s,
        athena + letters + u"</P></FONT>"_s,
        palatino +
            u"20 &#7952;ν &#7952;κε&#8055;ν&#8131; τ&#8135; &#7969;μ&#7953;ρ&#8115; "
            "γν&#8061;σεσθε &#8017;με&#8150;ς</P></FONT>"_s,
        u"</body>"_s,
        u"</html>"_s,
    };
    QTemporaryDir dir;
    const QString path = dir.filePath(u"polytonic.htm"_s);
    if (!common::WriteLines(path, page))
        return 1;

    common::Browser browser;
    browser.setWindowTitle(u"Polytonic preview"_s);
    browser.setOffline(true);
    browser.resize(1200, 820);
    browser.navigate(path);
    browser.show();
    return app.exec();
}
