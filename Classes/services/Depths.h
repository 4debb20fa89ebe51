#pragma once

/// The z orders that more than one class has to agree on.
namespace depth {

// On the tile map
inline constexpr int kGroundMark = 0;
inline constexpr int kGroundFire = 40;
inline constexpr int kUnits = 41;
inline constexpr int kMissile = 44;
inline constexpr int kEffect = 45;
inline constexpr int kOverField = 1000;
inline constexpr int kSky = 10000;
inline constexpr int kHealBall = 10002;

// On the battle layer
inline constexpr int kControls = 1;
inline constexpr int kWarning = 45;
inline constexpr int kBanner = 100;
inline constexpr int kDialog = 1000;
inline constexpr int kReviveDialog = 1001;

// On the world map
inline constexpr int kPopup = 100;
inline constexpr int kDailyPopup = 1000;

/// A hint or a floating message, over the layer that shows it.
inline constexpr int kHint = 1000;

} // namespace depth
