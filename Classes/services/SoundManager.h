/*
 * Declares the sounds that the rest of the game can ask for, with constants for hits and skills.
 */
#pragma once

#include "services/Singleton.h"

// Counts up from 1, so 0 names no hit and `playHitSoundById` stays silent for it.
enum HitSound { HIT_SOUND_MELEE = 1, HIT_SOUND_ARROW, HIT_SOUND_MAGIC };

// The values run on from 90001 to 90004, so a constant put in between would renumber those after
// it.
enum SkillSound { SKILL_SOUND_ALLIES = 90001, SKILL_SOUND_SHIELD, SKILL_SOUND_LIGHTNING, SKILL_SOUND_ULTIMATE };

/// Plays the game's music and effects, each only while the player has it switched on.
class SoundManager : public Singleton<SoundManager> {
public:
    void preloadSounds();

    void playMenuBgSound();
    void playBattleBgSound();
    void playBattleBossBgSound();
    void stopMuisc();

    void playButtonSound();
    void playBattleStartSound();
    void playHitSoundById(int kind);
    void playRoleAttackSoundById(int id);
    void playMonsterAttackSoundById(int id);
    void playMonsterDieSoundById(int id);
    void playMapUintAttackSoundById(int id);
    void playTaitanSkillEffectSoundById(int id);
    void playComnbosEffectSoundById(int step);
    void playMapSpriteSoundById(int id);
    void stopSound();
};
