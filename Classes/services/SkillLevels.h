#pragma once

#include "platform/core/PropertyList.h"
#include "services/Singleton.h"

#include <optional>

/// The highest level of each upgrade, as the upgrades' text table gives it, read on first use.
class SkillLevels : public Singleton<SkillLevels> {
public:
    static constexpr auto kPath = "config/skillinfo.xml";

    /// 0 for an upgrade that the table gives no highest level.
    int highest(int skillId);

private:
    std::optional<platform::StringTable> texts_;
};
