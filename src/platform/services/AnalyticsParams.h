// The parameters of an analytics event: names to yes/no, whole-number, fractional or text values.
#pragma once

#include <map>
#include <string>
#include <variant>

using AnalyticsValue = std::variant<bool, int, double, std::string>;
using AnalyticsParams = std::map<std::string, AnalyticsValue>;
