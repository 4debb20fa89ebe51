#pragma once

#include "services/CsvRow.h"

#include <map>

/// A configuration table whose rows are looked up by their first column. Of two rows with one key, the first stays.
/// A row with fewer than `neededColumns` fields ends the game (`CsvRow::forEach`).
template <class Row, unsigned neededColumns = 0>
class KeyedTable {
public:
    bool loadFromFile(const char* path)
    {
        return CsvRow::forEach(path, neededColumns,
                               [this](const CsvRow& row) { rows_.try_emplace(row.integer(0), Row::read(row)); });
    }

protected:
    Row* find(int key)
    {
        const auto found = rows_.find(key);
        return found == rows_.end() ? nullptr : &found->second;
    }

private:
    std::map<int, Row> rows_;
};
