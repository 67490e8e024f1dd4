// SPDX-License-Identifier: MIT
#pragma once
// The cosine and sine of an angle in degrees, exactly as std::cos and
// std::sin of DegToRad give them, remembered for the last few angles: one
// frame of a needle asks the same angles many times over (its bounds, its
// pieces, its drawing), and each costs an argument reduction in extended
// precision.
namespace orbimeter {

struct TCosSin {
  long double Cos = 1;
  long double Sin = 0;
};

TCosSin CosSinDeg(long double AngleDeg);

}  // namespace orbimeter
