#pragma once

#include "interface/BattleDialog.h"

/// The card that introduces a kind of monster, with its ratings and a demonstration. Closing it marks the kind as met.
class NewMonsterTip : public BattleDialog {
public:
    static std::shared_ptr<NewMonsterTip> createWithId(int id);
    void extralInit(int id);

private:
    void cancleCallBack();

    int monsterId_ = 0;
};
