/*
 * Turns the game's requests for music and effects into calls on the stage's audio. Music checks
 * its setting before it starts, and effects go through one helper that checks theirs, so callers
 * need no check of their own. The settings are read only at that moment: a change does not by
 * itself silence what is already playing. Preloading and stopping ignore them.
 */
#include "services/SoundManager.h"

#include "platform/audio/Audio.h"
#include "platform/core/Format.h"
#include "platform/scene/Stage.h"
#include "services/PlayerDateCenter.h"

#include <array>
#include <cstdlib>

using namespace platform;

namespace {

constexpr std::array kBattleTracks{"sound/battle_bg_0.mp3", "sound/battle_bg_1.mp3"};
constexpr auto kBossTrack = "sound/boss_bg.mp3";
constexpr auto kMenuTrack = "sound/menubg.mp3";
constexpr auto kButtonEffect = "sound/button.mp3";

bool isMusicOn()
{
    return PlayerDateCenter::getInstance()->getMusic();
}

void playEffect(const std::string& path)
{
    if (PlayerDateCenter::getInstance()->getSound()) {
        stage().audio().playEffect(path);
    }
}

} // namespace

void SoundManager::preloadSounds()
{
    // Requested whatever the settings say, so that music switched on later has been preloaded too.
    for (const char* track : {kBattleTracks[0], kBattleTracks[1], kBossTrack, kMenuTrack}) {
        stage().audio().preloadMusic(track);
    }
    stage().audio().preloadEffect(kButtonEffect);
}

void SoundManager::playMenuBgSound()
{
    if (isMusicOn()) {
        stage().audio().playMusic(kMenuTrack);
    }
}

void SoundManager::playBattleBgSound()
{
    if (isMusicOn()) {
        stopMuisc();
        // The remainder is a valid index, here 0 or 1: a draw of 7 plays `battle_bg_1`.
        stage().audio().playMusic(kBattleTracks[std::rand() % kBattleTracks.size()]);
    }
}

void SoundManager::playBattleBossBgSound()
{
    if (isMusicOn()) {
        stopMuisc();
        stage().audio().playMusic(kBossTrack);
    }
}

void SoundManager::stopMuisc()
{
    if (stage().audio().isMusicPlaying()) {
        stage().audio().stopMusic();
    }
}

void SoundManager::playButtonSound()
{
    playEffect(kButtonEffect);
}

void SoundManager::playBattleStartSound()
{
    playEffect("sound/battle_start.mp3");
}

void SoundManager::playHitSoundById(int kind)
{
    switch (kind) {
    case HIT_SOUND_MELEE: playEffect("sound/wulijinzhan.mp3"); break;
    case HIT_SOUND_ARROW: playEffect("sound/wuliyuancheng.mp3"); break;
    case HIT_SOUND_MAGIC: playEffect("sound/mofa.mp3"); break;
    default: break;
    }
}

void SoundManager::playRoleAttackSoundById(int id)
{
    // The id becomes part of the file name, so id 3 needs a file `sound/3_attack.mp3`. The methods
    // below build their names likewise.
    playEffect(format("sound/%d_attack.mp3", id));
}

void SoundManager::playMonsterAttackSoundById(int id)
{
    playEffect(format("sound/enemy_attack_%d.mp3", id));
}

void SoundManager::playMonsterDieSoundById(int id)
{
    playEffect(format("sound/enemy_die_%d.mp3", id));
}

void SoundManager::playMapUintAttackSoundById(int id)
{
    playEffect(format("sound/mapuint_%d.mp3", id));
}

void SoundManager::playTaitanSkillEffectSoundById(int id)
{
    playEffect(format("sound/skill_%d.mp3", id));
}

void SoundManager::playComnbosEffectSoundById(int step)
{
    playEffect(format("sound/combos_%d.mp3", step));
}

void SoundManager::playMapSpriteSoundById(int id)
{
    playEffect(format("sound/mapsprite_%d.mp3", id));
}

void SoundManager::stopSound()
{
    // Reaches effects only; music is ended by `stopMuisc`.
    stage().audio().stopAllEffects();
}
