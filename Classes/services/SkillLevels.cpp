/*
 * Reads the table once, then looks up keys such as `3_maxLevel` for upgrade 3; a negative number
 * counts as 0.
 */
#include "services/SkillLevels.h"

#include "platform/core/Format.h"
#include "platform/scene/Stage.h"
#include "services/Numbers.h"

#include <algorithm>

int SkillLevels::highest(int skillId)
{
    if (!texts_) {
        texts_ = platform::readStringTable(platform::stage().files(), kPath);
    }
    const auto found = texts_->find(platform::format("%d_maxLevel", skillId));
    return found == texts_->end() ? 0 : std::max(parseInt(found->second.c_str()), 0);
}
