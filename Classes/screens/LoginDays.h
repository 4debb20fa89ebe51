#pragma once

/// The days of the login bonus, which the store keeps as days of the year.
namespace login {

/// Days from the last login to today. Across a new year the previous year's length is counted on; without the
/// year, a gap of a whole year or more looks shorter than it was.
int daysSinceLastLogin();

/// The stored days differ.
bool isNewDay();

} // namespace login
