// Outside JSON nested past the reader's depth is refused as malformed text; what the game itself
// writes and ships, and brackets inside texts, read as before.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <optional>

#include <nlohmann/json.hpp>

#include "platform/core/JsonReader.h"

namespace {
// Wraps inner in depth containers, objects at even levels and arrays at odd ones, so both kinds
// count towards the limit. Depth 3 gives {"a":[{"a":1}]}. The closers run backwards so that each
// matches its opener.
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

// Holds three ways of asking to one answer: the depth check alone, the parse that returns a
// discarded value, and the parse that throws. A refusal uses the library's parse_error, so callers
// that handle malformed text handle this too.
TEST_P(JsonDepth, RefusesOnlyWhatIsNestedTooDeep) {
    const auto& c = GetParam();
    EXPECT_EQ(JsonReader::TooDeep(c.text), c.refused);
    EXPECT_EQ(JsonReader::TryParse(c.text).is_discarded(), c.refused);
    if (c.refused)
        EXPECT_THROW(JsonReader::Parse(c.text), nlohmann::json::parse_error);
    else
        EXPECT_NO_THROW(JsonReader::Parse(c.text));
}

// The bracket cases put 500 brackets inside a string, where they are not nesting; an escaped quote
// must not end that string early. Side by side, the outer array adds one level to MaxDepth - 1 and
// so just reaches the limit, though the two branches together open far more containers.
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

namespace {
// A value of outside data read as a whole number of one type: read as it is, or refused with
// the key in the message.
struct WholeCase {
    // One value with its expected reading as int and as unsigned; an empty optional means refused.
    // The 64-bit fields can hold the expected numbers of both types.
    const char* name;
    nlohmann::json value;
    std::optional<int64_t> asInt;
    std::optional<uint64_t> asUnsigned;
};

class JsonWhole : public testing::TestWithParam<WholeCase> {};

// TryWhole reports a refusal as an empty optional, and Whole must agree with it by throwing.
template <typename T>
void ExpectWhole(const nlohmann::json& value, std::optional<T> want) {
    EXPECT_EQ(JsonReader::TryWhole<T>(value), want);
    if (want) {
        EXPECT_EQ(JsonReader::Whole<T>(value, "Width"), *want);
        return;
    }
    try {
        // The base exception is caught because refusals may differ in type; what matters here is
        // that the message quotes the key.
        JsonReader::Whole<T>(value, "Width");
        ADD_FAILURE() << "read " << value.dump() << " as a whole number";
    } catch (const nlohmann::json::exception& e) {
        EXPECT_NE(std::string(e.what()).find("\"Width\""), std::string::npos) << e.what();
    }
}
}  // namespace

TEST_P(JsonWhole, ReadsOnlyWholeNumbersOfTheType) {
    const auto& c = GetParam();
    // The casts lose nothing: expected values in the table are within the type they are given for.
    ExpectWhole<int>(c.value, c.asInt ? std::optional<int>(int(*c.asInt)) : std::nullopt);
    ExpectWhole<unsigned>(
        c.value, c.asUnsigned ? std::optional<unsigned>(unsigned(*c.asUnsigned)) : std::nullopt);
}

// Whether a number is whole depends on its value, not its spelling: 7.0 reads as 7, but 2.5, true
// and "7" are refused. Around the edges, 2147483648.0 is one past the largest int yet fits
// unsigned, and 3.9e19 is beyond even 64 bits.
INSTANTIATE_TEST_SUITE_P(
    Cases, JsonWhole,
    testing::Values(
        WholeCase{"Seven", 7, 7, 7u}, WholeCase{"SevenWrittenAsFloat", 7.0, 7, 7u},
        WholeCase{"Negative", -3, -3, std::nullopt},
        WholeCase{"Fraction", 2.5, std::nullopt, std::nullopt},
        WholeCase{"Huge", 1e300, std::nullopt, std::nullopt},
        WholeCase{"HugeNegative", -1e300, std::nullopt, std::nullopt},
        WholeCase{"NotANumber", std::nan(""), std::nullopt, std::nullopt},
        WholeCase{"NaNText", "NaN", std::nullopt, std::nullopt},
        WholeCase{"Text", "7", std::nullopt, std::nullopt},
        WholeCase{"True", true, std::nullopt, std::nullopt},
        WholeCase{"Null", nullptr, std::nullopt, std::nullopt},
        WholeCase{"IntMax", INT32_MAX, INT32_MAX, uint64_t(INT32_MAX)},
        WholeCase{"IntMaxPlusOne", int64_t(INT32_MAX) + 1, std::nullopt, uint64_t(INT32_MAX) + 1},
        WholeCase{"IntMaxPlusOneAsFloat", 2147483648.0, std::nullopt, uint64_t(INT32_MAX) + 1},
        WholeCase{"IntMin", INT32_MIN, INT32_MIN, std::nullopt},
        WholeCase{"IntMinMinusOneAsFloat", -2147483649.0, std::nullopt, std::nullopt},
        WholeCase{"UnsignedMax", UINT32_MAX, std::nullopt, UINT32_MAX},
        WholeCase{"UnsignedMaxPlusOne", uint64_t(UINT32_MAX) + 1, std::nullopt, std::nullopt},
        WholeCase{"Past64Bits", 3.9e19, std::nullopt, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(JsonWholeNumbers, MembersListsAndFallbacks) {
    const nlohmann::json doc =
        JsonReader::Parse(R"({"W": 4, "L": [1, 2.0, 3], "Bad": [1, 1e300]})");
    EXPECT_EQ(JsonReader::WholeAt<int>(doc, "W"), 4);
    EXPECT_THROW(JsonReader::WholeAt<int>(doc, "Missing"), nlohmann::json::out_of_range);
    // The fallback stands in for an absent key.
    EXPECT_EQ(JsonReader::WholeOr<int>(doc, "Missing", 9), 9);
    EXPECT_EQ(JsonReader::WholeList<int>(doc, "L"), (std::vector<int>{1, 2, 3}));
    try {
        JsonReader::WholeList<int>(doc, "Bad");
        ADD_FAILURE() << "read 1e300 in a list";
    } catch (const nlohmann::json::out_of_range& e) {
        // A bad list element is named by key and zero-based position, so 1e300, the second one, is
        // reported as Bad[1].
        EXPECT_NE(std::string(e.what()).find("\"Bad[1]\""), std::string::npos) << e.what();
    }
    EXPECT_THROW(JsonReader::WholeList<int>(doc, "W"), nlohmann::json::type_error);
    // The 64-bit types reach their own ends, which a double cannot hold exactly.
    EXPECT_EQ(JsonReader::TryWhole<int64_t>(nlohmann::json(INT64_MIN)), INT64_MIN);
    EXPECT_EQ(JsonReader::TryWhole<uint64_t>(nlohmann::json(UINT64_MAX)), UINT64_MAX);
    // This is 2^63, one past INT64_MAX. Converting INT64_MAX to double rounds up to this same
    // value, so a plain "not greater than the maximum" test in doubles would let it through. -2^63
    // below is exactly INT64_MIN and is accepted.
    EXPECT_EQ(JsonReader::TryWhole<int64_t>(nlohmann::json(9223372036854775808.0)), std::nullopt);
    EXPECT_EQ(JsonReader::TryWhole<int64_t>(nlohmann::json(-9223372036854775808.0)), INT64_MIN);
}
