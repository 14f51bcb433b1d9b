#pragma once
// Where the game turns a float into a whole number by rounding (the menu clock, sale prices, the
// best score's check value) it rounds to the nearest integer with halves to the even neighbour;
// every other conversion truncates toward zero.
namespace zorvik {

// 2.5 -> 2, 3.5 -> 4, -2.5 -> -2; the value is split into whole part and fraction in double
// precision, so a float that is exactly a half rounds to even whatever the rounding mode is.
double roundHalfToEven(double value);

}  // namespace zorvik
