#pragma once

#include "sourcetext/sourcetreereading.h"

#include <QStringList>

#include <algorithm>

namespace kelvane {

// Messages name so many tables, then how many more.
inline constexpr int NamesShown = 5;

// Keeps the tables a reader wants and counts all.
class TableKeeper
{
public:
    // An empty name asks for no table by name: it must not lift the bound on kept tables.
    explicit TableKeeper(QStringList wanted) : mWanted(std::move(wanted))
    {
        mWanted.removeAll(QString());
    }

    void keep(SourceTable &&table)
    {
        ++mReading.count;
        const bool kept = mWanted.isEmpty()
                              ? mReading.tables.size() < MaxKeptTables
                              : isWanted(table.name) || mReading.tables.size() < NamesShown;
        if (kept)
            mReading.tables.append(std::move(table));
    }
    SourceTreeReading take() { return std::move(mReading); }
    bool isWanted(const TablePath &name) const
    {
        return std::any_of(mWanted.begin(), mWanted.end(),
                           [&name](const QString &wanted) { return name == wanted; });
    }
    [[nodiscard]] bool isEmpty() const { return mReading.count == 0; }

private:
    QStringList mWanted;
    SourceTreeReading mReading;
};

} // namespace kelvane
