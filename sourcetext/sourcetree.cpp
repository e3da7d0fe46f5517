#include "sourcetext/sourcetree.h"

#include "sourcetext/sourcedatalines.h"
#include "sourcetext/sourcedefines.h"
#include "sourcetext/tablekeeper.h"
#include "sourcetext/treereader.h"

#include <QStringList>

namespace kelvane {

SourceTreeReading readSourceTree(QByteArrayView text, const QStringList &wanted)
{
    TableKeeper keeper(wanted);
    if (std::optional<FormatError> error = readTree(text, keeper))
        return {{}, 0, error};
    if (keeper.isEmpty()) {
        readDataLines(text, keeper);
        readDefines(text, keeper);
    }
    return keeper.take();
}

QStringList tableNames(const SourceTreeReading &reading)
{
    QStringList names{QString::number(reading.count)};
    for (qsizetype i = 0; i < qMin<qsizetype>(reading.tables.size(), NamesShown); ++i)
        names << (reading.tables[i].name.isEmpty() ? QString() : reading.tables[i].shownName())
              << QString::number(reading.tables[i].line);
    return names;
}

const SourceTable &chooseTable(const SourceTreeReading &reading, const QString &name)
{
    const QList<SourceTable> &tables = reading.tables;
    if (tables.isEmpty())
        throw lineError(1, Reason{ReasonCode::NoTableInText});
    if (name.isEmpty()) {
        if (reading.count == 1)
            return tables.first();
        throw lineError(
            1, Reason{ReasonCode::SeveralTables, tableNames(reading), QStringLiteral("array")});
    }
    const SourceTable *chosen = nullptr;
    for (const SourceTable &table : tables) {
        if (!(table.name == name))
            continue;
        if (chosen)
            throw lineError(table.line, Reason{ReasonCode::TwoTablesNamed,
                                               {shownText(name), QString::number(chosen->line),
                                                QString::number(table.line)}});
        chosen = &table;
    }
    if (!chosen)
        throw lineError(1, Reason{ReasonCode::NoTableNamed,
                                  QStringList{shownText(name)} + tableNames(reading)});
    return *chosen;
}

} // namespace kelvane
