/*
 * Reads a file whole and splits it first into lines, then each line into fields, keeping each
 * row's line number for messages. Since lines are split before quotes are looked at, a quoted
 * field cannot contain a line break.
 */
#include "services/GCCsvHelper.h"

#include "platform/core/Files.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/scene/Stage.h"

#include <algorithm>

using namespace platform;

namespace {

constexpr char kSeparator = ',';
constexpr char kQuote = '"';

// A search without a match gives the largest index, which the minimum turns into the row's length.
int endOfField(const std::string& row, std::size_t from)
{
    return static_cast<int>(std::min(row.find(kSeparator, from), row.size()));
}

} // namespace

bool GCCsvHelper::openAndResolveFile(const char* path)
{
    const auto text = stage().files().read(path);
    if (!text) {
        log::missing("table", path);
        return false;
    }
    resolve(*text);
    return true;
}

void GCCsvHelper::resolve(std::string_view text)
{
    std::vector<std::string_view> lines;
    rowSplit(lines, text, '\n');
    unsigned lineNumber = 1;
    const char* counted = text.data();
    for (const std::string_view line : lines) {
        // Counts the line breaks between the previous line's start and this one, because rowSplit
        // drops empty lines. For "a", an empty line and "b", two breaks are counted, so "b" gets
        // number 3.
        lineNumber += static_cast<unsigned>(std::count(counted, line.data(), '\n'));
        counted = line.data();
        lineNumbers_.push_back(lineNumber);
        fieldSplit(rows_.emplace_back(), std::string(line));
        columnCount_ = std::max(columnCount_, static_cast<unsigned>(rows_.back().size()));
    }
}

const char* GCCsvHelper::getData(unsigned row, unsigned column) const
{
    return row < rows_.size() && column < rows_[row].size() ? rows_[row][column].c_str() : "";
}

void GCCsvHelper::rowSplit(std::vector<std::string_view>& rows, std::string_view text, char separator)
{
    for (std::size_t start = text.find_first_not_of(separator); start != std::string_view::npos;) {
        const std::size_t end = text.find(separator, start);
        rows.emplace_back(text.substr(start, end - start));
        // After the last line the end is npos, so this search fails and the loop stops.
        start = text.find_first_not_of(separator, end);
    }
}

void GCCsvHelper::fieldSplit(std::vector<std::string>& fields, std::string row)
{
    // Files with CRLF endings leave this character behind. A line holding nothing else becomes a
    // row without fields, which isBlankRow reports.
    if (row.ends_with('\r')) {
        row.pop_back();
    }
    if (row.empty()) {
        return;
    }
    // The equality matters for a trailing comma: "a," has length 2, and the pass at start 2 adds
    // the empty second field.
    for (int start = 0; start <= std::ssize(row);) {
        const auto readField = row[start] == kQuote ? getFieldWithQuoted : getFieldNoQuoted;
        start = readField(row, fields.emplace_back(), start) + 1;
    }
}

int GCCsvHelper::getFieldWithQuoted(const std::string& row, std::string& field, int start)
{
    // fieldSplit picks this reader only when a quote is at the start, so just a direct caller can
    // get -1.
    if (row[start] != kQuote) {
        log::warning(format("start char is not quote when call %s", __func__));
        return -1;
    }
    const std::size_t closing = row.find(kQuote, start + 1);
    field = row.substr(start + 1, closing - start - 1);
    if (closing == std::string::npos) {
        log::warning(format("resoleve the line error: no pair quote, line:%s, field:%s, start index:%d", row.c_str(),
                            field.c_str(), start));
    }
    // Text between the closing quote and the next comma is skipped. Without a closing quote, the
    // field takes the rest of the row.
    return endOfField(row, closing);
}

int GCCsvHelper::getFieldNoQuoted(const std::string& row, std::string& field, int start)
{
    const int end = endOfField(row, start);
    field = row.substr(start, end - start);
    return end;
}
