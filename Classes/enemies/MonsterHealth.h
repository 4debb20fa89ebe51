#pragma once

class Monster;

namespace platform {
class Sprite;
} // namespace platform

/// A monster's hit points: what takes them and gives them back, the burn, and the death that their end starts. The
/// damage starts the death itself, playing it at once; the monster's own frame then takes it off the field.
class MonsterHealth {
public:
    explicit MonsterHealth(Monster& monster) : monster_(monster) {}

    /// At 0 or less the death starts.
    void setHp(int hp);

    /// The hit points less the damage, towards zero.
    void lose(float damage);

    /// As `lose`, and the damage's number.
    void take(float damage, bool critical);

    /// The number, the blood, and the bar once hurt.
    void showHurt(int amount, bool critical);

    /// Shows the heal in any case; a dead monster gains nothing.
    void heal(int amount);

    bool dying() const { return dying_; }

    /// In the monster's frame once the death has started: out of the registry, the drop, the die sound.
    void leaveField();

    // The burn
    bool burning() const { return burning_; }
    void setBurning(bool burning) { burning_ = burning; }
    void burn();
    void burnTick();
    void burnClock(float seconds);

    /// The strike that shatters: all its hit points, and it is hidden at once.
    void shatter();

private:
    void startDeath();
    void dropItem();
    void endBurn();

    Monster& monster_;
    bool dying_ = false;
    bool burning_ = false;
    platform::Sprite* burnSprite_ = nullptr;
};
