// Outside JSON nested past the reader's depth is refused as malformed text; what the game itself
// writes and ships, and brackets inside texts, read as before.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/core/JsonReader.h"

namespace {
std::string Nested(int depth, const std::string& inner = "1") {
    std::string text;
    for (int i = 0; i < depth; ++i) text += i % 2 ? "[" : "{\"a\":";
    text += inner;
    for (int i = depth - 1; i >= 0; --i) text += i % 2 ? "]" : "}";
    return text;
}

struct DepthCase {
    const char* name;
    std::string text;
    bool refused;
};

class JsonDepth : public testing::TestWithParam<DepthCase> {};
}  // namespace

TEST_P(JsonDepth, RefusesOnlyWhatIsNestedTooDeep) {
    const auto& c = GetParam();
    EXPECT_EQ(JsonReader::TooDeep(c.text), c.refused);
    EXPECT_EQ(JsonReader::TryParse(c.text).is_discarded(), c.refused);
    if (c.refused)
        EXPECT_THROW(JsonReader::Parse(c.text), nlohmann::json::parse_error);
    else
        EXPECT_NO_THROW(JsonReader::Parse(c.text));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, JsonDepth,
    testing::Values(
        DepthCase{"AtTheLimit", Nested(JsonReader::MaxDepth), false},
        DepthCase{"OneDeeper", Nested(JsonReader::MaxDepth + 1), true},
        DepthCase{"SixtyThousandDeep", Nested(60000), true},
        DepthCase{"BracketsInAText", Nested(3, '"' + std::string(500, '[') + '"'), false},
        DepthCase{"EscapedQuoteInAText", Nested(3, R"("\")" + std::string(500, '[') + '"'), false},
        DepthCase{
            "SideBySideLevelsDoNotAdd",
            "[" + Nested(JsonReader::MaxDepth - 1) + "," + Nested(JsonReader::MaxDepth - 1) + "]",
            false}),
    [](const auto& info) { return std::string(info.param.name); });
