// What the tests of the two asset checks share: the shipped assets, a fresh folder to build or
// copy a content tree into, and the reading of the failures a check returns.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "content/AssetValidator.h"
#include "platform/store/TempFolder.h"

class ContentFixture : public testing::Test {
public:
    static std::filesystem::path ShippedAssets() {
        return std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "assets";
    }

    // One line per failure, for a test's message.
    static std::string Describe(const std::vector<AssetFailure>& failures) {
        std::string text;
        for (const auto& f : failures) text += f.Describe() + "\n";
        return text;
    }

    // A failure of this rule names this file and says what is wrong.
    static bool HasFailure(const std::vector<AssetFailure>& failures, const std::string& file,
                           const std::string& rule) {
        return std::ranges::any_of(failures, [&](const AssetFailure& f) {
            return f.File == file && f.Rule == rule && !f.Message.empty();
        });
    }

protected:
    TempFolder folder;
    // The content tree under test; nothing is there until a test puts it there.
    const std::filesystem::path root = folder / "assets";
};
