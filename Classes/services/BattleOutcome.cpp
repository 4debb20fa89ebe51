/*
 * Keeps the first result of a battle, storing it before the notice goes out so that listeners
 * already find it decided.
 */
#include "services/BattleOutcome.h"

#include "platform/scene/Stage.h"
#include "services/Notifications.h"

void BattleOutcome::destroy()
{
    *getInstance() = BattleOutcome();
}

bool BattleOutcome::decide(Outcome outcome)
{
    if (isDecided() || outcome == Outcome::FIGHTING) {
        return false;
    }
    outcome_ = outcome;
    platform::notify(notice::kOutcomeDecided, outcome == Outcome::WON ? "won" : "lost");
    return true;
}
