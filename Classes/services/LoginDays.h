#pragma once

/// The calendar of the daily gift and the daily quests. The store keeps the latest calendar day that the game has
/// seen; a later day begins a new round of gifts and quests, and a day no later than it, whether the same day or one
/// that a clock set back an hour or a day shows, begins nothing. A day stored further ahead was seen on a wrong clock
/// and gives way to today. Stores from before the full date are read from their days of the year.
namespace login {

/// A calendar day as the store keeps it: year x 10000 + month x 100 + day, in local time.
int today();

/// Whole calendar days from one stored day to another; negative when the second is earlier.
int daysBetween(int fromDate, int toDate);

/// Sees the clock's day, at the start, while the game runs and at its end, so that every day on which the game ran
/// counts as played. If it is later than every day seen before, today's round begins, all in one save: the gift can
/// be claimed again, every quest starts afresh, and a missed day starts the gifts' run again from day 1.
/// Answers whether a round began.
bool seeToday();

/// The latest day seen, or 0 before the first.
int seenDay();

/// The gift popup has not yet been closed in today's round, so the run's next day may still be offered.
bool isBonusRoundOpen();

} // namespace login
