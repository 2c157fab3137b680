// The device stand-in and haptics: only http and https addresses are ever opened, and the
// refused text cannot break the log.
#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/services/StandInDevice.h"
#include "platform/services/StandInHaptics.h"

namespace {
struct AddressCase {
    const char* name;
    std::string address;
    bool opens;
};

class OpenAddress : public testing::TestWithParam<AddressCase> {
protected:
    OpenAddress() {
        // Without this, a refusal logged by an earlier case would satisfy the Contains check of a
        // later one.
        Log::Clear();
        Log::SetEcho(false);
    }
    ~OpenAddress() override { Log::SetEcho(true); }
};
}  // namespace

TEST_P(OpenAddress, OpensOnlyWebAddresses) {
    const auto& c = GetParam();
    StandInDevice device("1.0");
    EXPECT_EQ(device.OpenAddress(c.address), c.opens);
    // A fresh device has opened nothing, so after a refusal this must still be empty.
    EXPECT_EQ(device.LastOpenedAddress(), c.opens ? c.address : "");
    EXPECT_EQ(Log::Contains("Refused to open", LogLevel::Error), !c.opens);
    // The CommandAfterAddress case holds a line break; written raw, it would let the address add a
    // line of its own to the log.
    for (const auto& line : Log::Lines()) EXPECT_EQ(line.text.find('\n'), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OpenAddress,
    testing::Values(AddressCase{"Https", "https://example.org/game?id=1#top", true},
                    AddressCase{"HttpUpperCase", "HTTP://EXAMPLE.ORG", true},
                    AddressCase{"File", "file:///etc/passwd", false},
                    AddressCase{"Javascript", "javascript:alert(1)", false},
                    AddressCase{"Command", "$(rm -rf ~)", false},
                    AddressCase{"CommandAfterAddress", "https://example.org/\n; rm -rf ~", false},
                    AddressCase{"Space", "https://example.org/a b", false},
                    AddressCase{"NoHost", "https:///path", false},
                    AddressCase{"SchemeOnly", "https://", false},
                    AddressCase{"OtherScheme", "ftp://example.org", false},
                    AddressCase{"NonAscii", "https://exämple.org", false},
                    AddressCase{"Empty", "", false},
                    AddressCase{"OptionLike", "--help https://example.org", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StandInDevice, ReachabilityIsSetByTheCallerAndTheVersionGivenAtStart) {
    StandInDevice device("0.1.0");
    EXPECT_TRUE(device.IsReachable());
    device.SetReachable(false);
    EXPECT_FALSE(device.IsReachable());
    EXPECT_EQ(device.ApplicationVersion(), "0.1.0");
}

TEST(StandInHaptics, LogsThePattern) {
    Log::Clear();
    StandInHaptics().Play("RigidImpact");
    EXPECT_TRUE(Log::Contains("Haptic pattern: RigidImpact", LogLevel::Debug));
}
