#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Reads one comma-separated table into rows of text. A quoted field may hold commas, but no quotes.
class GCCsvHelper {
public:
    bool openAndResolveFile(const char* path);
    void resolve(std::string_view text);

    /// The empty string for a cell outside the table.
    const char* getData(unsigned row, unsigned column) const;

    /// The header and blank rows count.
    unsigned getRowLength() const { return static_cast<unsigned>(rows_.size()); }
    unsigned getColLength() const { return columnCount_; }
    bool isBlankRow(unsigned row) const { return rows_[row].empty(); }
    unsigned getFieldCount(unsigned row) const { return static_cast<unsigned>(rows_[row].size()); }

    /// Where the row is in the file, counting from 1, blank lines included.
    unsigned getLineNumber(unsigned row) const { return lineNumbers_[row]; }

    /// Both read the field at `start` and return the index of the separator that ends it, or the row's length.
    static int getFieldWithQuoted(const std::string& row, std::string& field, int start);
    static int getFieldNoQuoted(const std::string& row, std::string& field, int start);

private:
    static void rowSplit(std::vector<std::string_view>& rows, std::string_view text, char separator);
    static void fieldSplit(std::vector<std::string>& fields, std::string row);

    std::vector<std::vector<std::string>> rows_;
    std::vector<unsigned> lineNumbers_;
    unsigned columnCount_ = 0;
};
