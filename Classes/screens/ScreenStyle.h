#pragma once

#include "platform/core/Color.h"
#include "platform/draw/Label.h"

/// The colours and lettering that the screens between battles share.
namespace screen {

inline constexpr platform::Color kInk{36, 26, 5};
inline constexpr platform::Color kPale{255, 255, 154};
inline constexpr platform::Color kButtonText{217, 218, 149};
inline constexpr platform::Color kButtonOutline{79, 98, 5};
inline constexpr platform::Color kGreyed{150, 150, 150};

/// The captions on the green buttons.
inline constexpr platform::TextStyle kButtonCaption{
    .size = 33, .color = kButtonText, .outline = 1, .outlineColor = kButtonOutline};

/// Digits on the world map's plates.
inline constexpr platform::TextStyle kCounter{.size = 30};

} // namespace screen
