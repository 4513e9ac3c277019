// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Radian trigonometry in extended precision with the library's own range conventions,
// and the rounding helpers used across the program.

namespace MyMath {

long double Tan(long double x);
// arctan(Y/X), plus pi when X < 0: the result lies in (-pi/2, 3pi/2), not reduced.
long double ArcTan2(long double Y, long double X);
long double ArcSin(long double x);  // x in -1..1
long double ArcCos(long double x);  // x in -1..1

// Nearest integer, halves to the even neighbour (the default rounding mode).
long double Round(long double x);
// Toward zero, and the fraction that truncation leaves (sign kept).
long double Trunc(long double x);
long double Frac(long double x);

}  // namespace MyMath
