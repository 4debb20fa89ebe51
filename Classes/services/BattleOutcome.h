#pragma once

#include "services/Singleton.h"

/// How the running battle stands.
enum class Outcome { FIGHTING, WON, LOST };

/// The battle's result, decided once. Whatever must stop at the end asks it: the spawn, harm to the hero, the revive,
/// the dialogs. A decision is told at once by `notice::kOutcomeDecided`, with "won" or "lost", before anything that
/// follows from it has happened.
class BattleOutcome : public Singleton<BattleOutcome> {
public:
    /// Fighting again, before each battle.
    static void destroy();

    Outcome get() const { return outcome_; }
    bool isDecided() const { return outcome_ != Outcome::FIGHTING; }
    bool isWon() const { return outcome_ == Outcome::WON; }

    /// The first decision holds; false for any later one, which changes nothing.
    bool decide(Outcome outcome);

private:
    Outcome outcome_ = Outcome::FIGHTING;
};

/// Whether the running battle has its result.
inline bool battleDecided()
{
    return BattleOutcome::getInstance()->isDecided();
}
