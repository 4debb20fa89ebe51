/*
 * Feeds CSV text to a GCCsvHelper and compares the resulting cells, sizes and warnings with fixed
 * expectations. The splitting tests flatten the table into one string per row first, so a failure
 * shows the rows as text. Malformed quotes and a missing file are checked twice over: by what the
 * table then holds and by the exact warning logged.
 */
#include "services/GCCsvHelper.h"
#include "tests/services/ServicesTest.h"

using testing::ElementsAre;
using testing::ElementsAreArray;

namespace {

class CsvReaderTest : public ServicesTest {};

/// Each row's cells joined by "|", every row as wide as the widest; a row without fields shows as "(blank)".
std::vector<std::string> cellsOf(const GCCsvHelper& table)
{
    std::vector<std::string> rows;
    for (unsigned row = 0; row < table.getRowLength(); ++row) {
        std::string line;
        // The width comes from the table, not from the row, so a short row is padded with empty
        // cells: a row "2" in a two-column table reads "2|".
        for (unsigned column = 0; column < table.getColLength(); ++column) {
            line.append(column ? "|" : "").append(table.getData(row, column));
        }
        // Without this mark a blank row of a two-column table would read "|", the same as a row
        // with two empty fields.
        rows.push_back(table.isBlankRow(row) ? "(blank)" : line);
    }
    return rows;
}

struct SplitCase {
    const char* what;
    const char* text;
    std::vector<std::string> rows;
};

TEST_F(CsvReaderTest, SplitsRowsAndFields)
{
    // Bare line feeds in a run give no rows, while an empty line between CR LF ends stays as a
    // blank row and so shifts the rows after it.
    const SplitCase cases[] = {
        {"CR LF line ends", "a,b\r\nc,d\r\n", {"a|b", "c|d"}},
        {"runs of line feeds", "\n\na,b\n\n\nc,d", {"a|b", "c|d"}},
        {"an empty line in a CR LF file", "a,b\r\n\r\nc,d", {"a|b", "(blank)", "c|d"}},
        {"empty fields, a trailing one too", "x,,y,", {"x||y|"}},
        {"a quoted separator", "\"p,q\",r", {"p,q|r"}},
        {"text after a closing quote", "\"p\"x,r", {"p|r"}},
        {"spaces", " a , b", {" a | b"}},
    };
    for (const SplitCase& each : cases) {
        GCCsvHelper table;
        table.resolve(each.text);
        EXPECT_THAT(cellsOf(table), ElementsAreArray(each.rows)) << each.what;
    }
}

TEST_F(CsvReaderTest, AnUnclosedQuoteTakesTheRestOfTheRowAndIsLogged)
{
    GCCsvHelper table;
    table.resolve("\"open,r\nnext");
    EXPECT_THAT(cellsOf(table), ElementsAre("open,r", "next"));
    EXPECT_THAT(takeWarnings(),
                ElementsAre("resoleve the line error: no pair quote, line:\"open,r, field:open,r, start index:0"));

    std::string field;
    // With no quote at the start index the call returns -1 and logs.
    EXPECT_EQ(GCCsvHelper::getFieldWithQuoted("plain", field, 0), -1);
    EXPECT_THAT(takeWarnings(), ElementsAre("start char is not quote when call getFieldWithQuoted"));
}

TEST_F(CsvReaderTest, CellsOutsideTheTableAreEmpty)
{
    GCCsvHelper table;
    // The last row has one field, so cell (2, 1) lies inside the table's width but past its own
    // row; (5, 0) is past the rows and (1, 2) past the columns.
    table.resolve("id,name\n1,one\n2");
    EXPECT_STREQ(table.getData(0, 1), "name");
    EXPECT_STREQ(table.getData(2, 1), "");
    EXPECT_STREQ(table.getData(5, 0), "");
    EXPECT_STREQ(table.getData(1, 2), "");
    EXPECT_EQ(table.getRowLength(), 3u);
    EXPECT_EQ(table.getColLength(), 2u);
}

TEST_F(CsvReaderTest, AMissingFileGivesNoRowsAndIsLogged)
{
    GCCsvHelper table;
    EXPECT_FALSE(table.openAndResolveFile("config/absent.csv"));
    EXPECT_EQ(table.getRowLength(), 0u);
    EXPECT_STREQ(table.getData(0, 0), "");
    EXPECT_THAT(takeWarnings(), ElementsAre("missing table: config/absent.csv"));
}

} // namespace
