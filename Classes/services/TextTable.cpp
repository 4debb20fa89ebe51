/*
 * Holds one file's texts at a time: loading replaces the whole table, so nothing of the file
 * before remains.
 */
#include "services/TextTable.h"

#include "platform/core/Log.h"
#include "platform/scene/Stage.h"

using namespace platform;

void TextTable::loadXML(const char* path)
{
    texts_ = readStringTable(stage().files(), path);
}

const char* TextTable::getText(std::string_view key) const
{
    const auto found = texts_.find(key);
    if (found == texts_.end()) {
        log::missing("text", key);
        return "";
    }
    return found->second.c_str();
}
