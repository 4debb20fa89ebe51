#pragma once

class Studio;

// Each set photographs one side of the game, in an order that leaves the store as the next set expects.

/// A new player's first minutes: the story, the title, the gift, the first hints and the first battle's tutorials.
void shootFirstLaunch(Studio& studio);

/// The world map and every popup over it, for a player who has opened everything.
void shootScreens(Studio& studio);

/// Every level in mid-battle, and every dialog, hint and effect over a battle.
void shootBattles(Studio& studio);

/// One sheet for each skeleton: a row of frames for each of its animations.
void shootSkeletons(Studio& studio);
