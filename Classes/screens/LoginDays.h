#pragma once

/// The days of the login bonus, which the store keeps as days of the year.
namespace login {

/// Days from the last login to today. Across a new year the previous year's length is counted on, so a gap of
/// more than a year looks shorter, which only restarts a run that would restart anyway.
int daysSinceLastLogin();

/// The stored days differ.
bool isNewDay();

} // namespace login
