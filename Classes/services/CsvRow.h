#pragma once

#include <functional>
#include <string>

class GCCsvHelper;

/// One row of a configuration table, with the conversions of its cells. A missing cell reads as 0 or as no text.
class CsvRow {
public:
    /// Whether the game can go on without the table's rows.
    enum class Need { Optional, Essential };

    /// Visits every row under the header that is not blank. False if the file cannot be read. In an essential table
    /// a row with fewer fields than the header ends the game, naming the file and the line: its cells would read 0.
    static bool forEach(const char* path, Need need, const std::function<void(const CsvRow&)>& visit);

    int integer(unsigned column) const;
    float real(unsigned column) const;
    int truncatedReal(unsigned column) const;

    /// Cut to fit `width` bytes with a terminating zero.
    std::string text(unsigned column, std::size_t width) const;

private:
    CsvRow(const GCCsvHelper& table, unsigned row) : table_(table), row_(row) {}

    const GCCsvHelper& table_;
    unsigned row_;
};
