// The number formats of the money labels: "+0", a plus sign and the amount rounded to a whole
// number (halves to the even neighbour).
#pragma once

#include <string>

namespace MoneyText {
std::string Plus(double amount);
}
