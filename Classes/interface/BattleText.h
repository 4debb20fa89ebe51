#pragma once

#include "platform/core/Color.h"

/// The colour of the figures on the battle's dark plates and panels.
inline constexpr platform::Color kPaleText{255, 241, 211};
