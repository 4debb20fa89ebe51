/*
 * Walks a parsed table row by row and converts cells on request. A row object only refers to the
 * table, which is local to forEach, so a visitor must copy what it needs and not keep the row.
 */
#include "services/CsvRow.h"

#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "services/GCCsvHelper.h"
#include "services/Numbers.h"

bool CsvRow::forEach(const char* path, unsigned neededColumns, const std::function<void(const CsvRow&)>& visit)
{
    GCCsvHelper table;
    if (!table.openAndResolveFile(path)) {
        return false;
    }
    // Row 0 is the header.
    for (unsigned row = 1; row < table.getRowLength(); ++row) {
        if (table.isBlankRow(row)) {
            continue;
        }
        const CsvRow visited(path, table, row);
        // Checked before the visit, so a visitor never sees a row that is too short.
        if (table.getFieldCount(row) < neededColumns) {
            platform::log::fatal(platform::format("%s: %u fields where the game reads %u", visited.where().c_str(),
                                                  table.getFieldCount(row), neededColumns));
        }
        visit(visited);
    }
    return true;
}

std::string CsvRow::where() const
{
    return platform::format("%s, line %u", path_, table_.getLineNumber(row_));
}

int CsvRow::integer(unsigned column) const
{
    return parseInt(table_.getData(row_, column));
}

float CsvRow::real(unsigned column) const
{
    return static_cast<float>(parseReal(table_.getData(row_, column)));
}

int CsvRow::truncatedReal(unsigned column) const
{
    return truncateToInt(parseReal(table_.getData(row_, column)));
}

std::string CsvRow::text(unsigned column, std::size_t width) const
{
    // One byte is left for the terminator: a width of 64 keeps at most 63. The width must be at
    // least 1, since 0 would wrap around and cut nothing.
    return std::string(std::string_view(table_.getData(row_, column)).substr(0, width - 1));
}
