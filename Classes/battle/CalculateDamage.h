#pragma once

class Monster;

/// The two damage rules of a battle.
class CalculateDamage {
public:
    /// What a tap takes from a monster: the selected titan's attack.
    static float getMonsterHurt(Monster* monster);

    /// What a monster takes from the party.
    static float getPlayerHurt(Monster* monster);
};
