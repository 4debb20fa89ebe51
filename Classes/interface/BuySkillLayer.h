#pragma once

#include "interface/BattleDialog.h"

/// Refills a skill's charges. The price on its button is a caption only: nothing is paid.
class BuySkillLayer : public BattleDialog {
public:
    /// The only skill that has charges on sale.
    static constexpr int kUltimateStrike = 1;

    static std::shared_ptr<BuySkillLayer> createWithId(int id);
    void extralInit(int id);

private:
    void buy();

    int skillId_ = 0;
};
