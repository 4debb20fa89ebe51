#pragma once

#include <functional>

/// What the screens between battles sell for.
enum class Currency { COINS, STARS };

/// A purchase between battles. With enough of the currency, the price and what `grant` saves are stored together, so
/// that a kill keeps both or neither, and the world map is told of the new totals. A player who is short changes
/// nothing. Answers whether it was bought.
bool buy(Currency currency, int price, const std::function<void()>& grant);
