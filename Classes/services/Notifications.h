#pragma once

/// What the corners of the game tell each other. Only `kNewMonster` and `kOutcomeDecided` have a payload: the
/// monster's id in decimal, and "won" or "lost".
namespace notice {

inline constexpr auto kWaveStarted = "WaveIndextNotification";
inline constexpr auto kNewMonster = "NEWMONSTER_NATIFICATION";
inline constexpr auto kBossArrived = "BossBarNotification";
inline constexpr auto kBossDied = "BOSSDIE_NATIFICATION";
inline constexpr auto kGameWon = "GameWinNotification";
inline constexpr auto kHeroDied = "FUHUO_NATIFICATION";
inline constexpr auto kGameLost = "GameLostNotification";
inline constexpr auto kRaiseShield = "HudunNotification";
inline constexpr auto kAlliesCalled = "CallFriendStateNotification";
inline constexpr auto kLightningCast = "LightningSkillNotification";
inline constexpr auto kAttackBoost = "ATTACKADD_NATIFICATION";
inline constexpr auto kChargesChanged = "SKILLCOUNT_NATIFICATION";
inline constexpr auto kWarningOver = "WARING_NATIFICATION";
inline constexpr auto kEnterBattle = "ENTERBATTLE_NATIFICATION";
inline constexpr auto kTotalsChanged = "MAPSELECT_UPDATENUM";
inline constexpr auto kOutcomeDecided = "OutcomeDecidedNotification";
inline constexpr auto kFieldCleared = "FieldClearedNotification";
inline constexpr auto kTapHintGone = "TapHintGoneNotification";

} // namespace notice
