// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#pragma once

#include <QStringList>

namespace trellan {

/// Brings a model's rows, names in one order, to a new reading of the same names in that order,
/// removing the rows that left and inserting those that came, run by run, so that a view keeps
/// its place and selection:
///
///     remove(row, count)              removes count rows from row
///     insert(row, const QStringList&) inserts the names at row
///
/// `rows` follows along: it is the model's list of names, or a copy the callbacks keep in step.
template<typename Order, typename Remove, typename Insert>
void FollowSortedNames(const QStringList& rows, const QStringList& names, const Order& order,
                       Remove&& remove, Insert&& insert)
{
    QStringList current = rows;
    qsizetype row = 0;
    qsizetype next = 0;
    while (row < current.size() || next < names.size()) {
        if (row < current.size() && next < names.size() && current[row] == names[next]) {
            ++row;
            ++next;
            continue;
        }
        qsizetype gone = row;
        while (gone < current.size() && (next == names.size() || order(current[gone], names[next])))
            ++gone;
        if (gone > row) {
            remove(row, gone - row);
            current.remove(row, gone - row);
            continue;
        }
        qsizetype come = next;
        while (come < names.size() && (row == current.size() || order(names[come], current[row])))
            ++come;
        // Two names neither before the other nor equal: an order that is not total; take the
        // new one as it comes.
        if (come == next)
            ++come;
        const QStringList arriving = names.mid(next, come - next);
        insert(row, arriving);
        current = current.mid(0, row) + arriving + current.mid(row);
        row += arriving.size();
        next = come;
    }
}

} // namespace trellan
