/*
 * Calls SoundManager and reads from the test audio which file it asked for, so nothing has to be
 * heard. Effects are checked by path, music by the current track, and the stored music and sound
 * switches by what they hold back.
 */
#include "services/PlayerDateCenter.h"
#include "services/SoundManager.h"
#include "tests/services/ServicesTest.h"

#include <functional>

using testing::AnyOf;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class SoundTest : public ServicesTest {
protected:
    SoundManager& sound = *SoundManager::getInstance();
};

TEST_F(SoundTest, EffectsAreFoundByTheirNames)
{
    // Some paths are built from the id, such as 10004 in "sound/enemy_attack_10004.mp3", so a new
    // id needs a file of that name. The three hit sounds map to fixed names instead.
    const struct {
        std::function<void(SoundManager&)> play;
        const char* path;
    } effects[] = {
        {[](auto& s) { s.playButtonSound(); }, "sound/button.mp3"},
        {[](auto& s) { s.playBattleStartSound(); }, "sound/battle_start.mp3"},
        {[](auto& s) { s.playHitSoundById(HIT_SOUND_MELEE); }, "sound/wulijinzhan.mp3"},
        {[](auto& s) { s.playHitSoundById(HIT_SOUND_ARROW); }, "sound/wuliyuancheng.mp3"},
        {[](auto& s) { s.playHitSoundById(HIT_SOUND_MAGIC); }, "sound/mofa.mp3"},
        {[](auto& s) { s.playRoleAttackSoundById(90003); }, "sound/90003_attack.mp3"},
        {[](auto& s) { s.playMonsterAttackSoundById(10004); }, "sound/enemy_attack_10004.mp3"},
        {[](auto& s) { s.playMonsterDieSoundById(10011); }, "sound/enemy_die_10011.mp3"},
        {[](auto& s) { s.playMapUintAttackSoundById(20005); }, "sound/mapuint_20005.mp3"},
        {[](auto& s) { s.playTaitanSkillEffectSoundById(SKILL_SOUND_ULTIMATE); }, "sound/skill_90004.mp3"},
        {[](auto& s) { s.playComnbosEffectSoundById(2); }, "sound/combos_2.mp3"},
        {[](auto& s) { s.playMapSpriteSoundById(30008); }, "sound/mapsprite_30008.mp3"},
    };
    for (const auto& each : effects) {
        // Taking the effects also empties the list, so each call is matched against its own sound
        // alone.
        each.play(sound);
        EXPECT_THAT(audio().takeEffects(), ElementsAre(each.path));
    }
    // An id without a hit sound plays nothing.
    sound.playHitSoundById(4);
    EXPECT_THAT(audio().takeEffects(), IsEmpty());
}

TEST_F(SoundTest, TheSwitchesSilenceWithoutStoppingWhatPlays)
{
    // The menu track starts while music is still on. The later requests are refused, which leaves
    // that track playing rather than stopping or replacing it.
    sound.playMenuBgSound();
    PlayerDateCenter::getInstance()->saveMusic(false);
    PlayerDateCenter::getInstance()->saveSound(false);
    sound.playBattleBgSound();
    sound.playBattleBossBgSound();
    sound.playButtonSound();
    EXPECT_EQ(audio().music(), "sound/menubg.mp3");
    EXPECT_THAT(audio().effects(), IsEmpty());
}

TEST_F(SoundTest, BattleAndBossTracksReplaceTheMusic)
{
    sound.playMenuBgSound();
    sound.playBattleBgSound();
    // Either battle track is accepted, so the test does not depend on which one is picked.
    EXPECT_THAT(audio().music(), AnyOf("sound/battle_bg_0.mp3", "sound/battle_bg_1.mp3"));
    sound.playBattleBossBgSound();
    EXPECT_EQ(audio().music(), "sound/boss_bg.mp3");
    sound.stopMuisc();
    EXPECT_EQ(audio().music(), "");
    // Stopping effects is a separate call from stopping music, and the audio counts it once.
    sound.stopSound();
    EXPECT_EQ(audio().effectStops(), 1);
}

} // namespace
