/*
 * Formats rounded amounts with a sign.
 */
#include "economy/MoneyText.h"

#include "platform/core/Math.h"

namespace MoneyText {
std::string Plus(double amount) {
    const int whole = Mathf::RoundToInt(amount);
    // A negative number brings its own minus; -0.4 rounds to 0 first and gives "+0".
    return (whole < 0 ? "" : "+") + std::to_string(whole);
}
}  // namespace MoneyText
