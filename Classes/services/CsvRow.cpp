#include "services/CsvRow.h"

#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "services/GCCsvHelper.h"
#include "services/Numbers.h"

bool CsvRow::forEach(const char* path, Need need, const std::function<void(const CsvRow&)>& visit)
{
    GCCsvHelper table;
    if (!table.openAndResolveFile(path)) {
        return false;
    }
    const unsigned width = table.getRowLength() > 0 ? table.getFieldCount(0) : 0;
    for (unsigned row = 1; row < table.getRowLength(); ++row) {
        if (table.isBlankRow(row)) {
            continue;
        }
        if (need == Need::Essential && table.getFieldCount(row) < width) {
            platform::log::fatal(platform::format("%s, line %u: %u fields where the header has %u", path,
                                                  table.getLineNumber(row), table.getFieldCount(row), width));
        }
        visit(CsvRow(table, row));
    }
    return true;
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
    return std::string(std::string_view(table_.getData(row_, column)).substr(0, width - 1));
}
