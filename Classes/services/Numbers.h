#pragma once

// Conversions that stop at the ends of a type's range, since tables and stored values can hold anything.

int clampedSum(int a, int b);

/// Towards zero.
int truncateToInt(double value);

/// Like `atoi` and `atof`: what follows the number is ignored, and no number reads as 0.
int parseInt(const char* text);
double parseReal(const char* text);

/// -1 or +1, from one draw.
int positive_negativeRandom();
