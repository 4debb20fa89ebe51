#pragma once

#include <functional>
#include <string>

class GCCsvHelper;

/// One row of a configuration table, with the conversions of its cells. A missing cell reads as 0 or as no text.
class CsvRow {
public:
    /// Visits every row under the header that is not blank. False if the file cannot be read. A row with fewer than
    /// `neededColumns` fields ends the game, naming the file and the line: the game reads those columns, and their
    /// missing cells would read 0. A row may end before the columns past them, which then read 0 or as no text.
    static bool forEach(const char* path, unsigned neededColumns, const std::function<void(const CsvRow&)>& visit);

    /// The file and the line of the row, to begin a message with.
    std::string where() const;

    int integer(unsigned column) const;
    float real(unsigned column) const;
    int truncatedReal(unsigned column) const;

    /// Cut to fit `width` bytes with a terminating zero.
    std::string text(unsigned column, std::size_t width) const;

private:
    CsvRow(const char* path, const GCCsvHelper& table, unsigned row) : path_(path), table_(table), row_(row) {}

    const char* path_;
    const GCCsvHelper& table_;
    unsigned row_;
};
