// Every seed and every input a fuzzer once failed on, replayed through the entry point it was
// found with: a fault fixed once stays fixed, without the fuzzers' compiler.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "fuzz/FuzzTargets.h"

namespace fs = std::filesystem;

namespace {
// Turns each file kept for a fuzz target into a test of its own that feeds the file's bytes to
// that target. KeptInputs lists the files while the tests are being registered, before any of them
// runs. A replay has no expectation: it passes when the target returns without a crash or an
// exception.
struct KeptInput {
    std::string target;
    fs::path file;
};

std::vector<KeptInput> KeptInputs() {
    // The path is the one the compiler was given, so the source tree must still be there when the
    // tests run.
    const fs::path root = fs::path(__FILE__).parent_path();
    std::vector<KeptInput> inputs;
    for (const FuzzTarget& target : FuzzTargets())
        for (const char* kind : {"corpus", "regressions"}) {
            const fs::path folder = root / kind / target.name;
            // A target may lack either folder, and directory_iterator throws on a missing one.
            if (!fs::is_directory(folder)) continue;
            for (const auto& entry : fs::directory_iterator(folder))
                if (entry.is_regular_file()) inputs.push_back({target.name, entry.path()});
        }
    // Directory order is unspecified; sorting keeps the order of the tests steady.
    std::sort(inputs.begin(), inputs.end(),
              [](const KeptInput& a, const KeptInput& b) { return a.file < b.file; });
    return inputs;
}

class FuzzReplay : public testing::TestWithParam<KeptInput> {};
}  // namespace

TEST_P(FuzzReplay, RunsThroughItsEntryPoint) {
    std::ifstream in(GetParam().file, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    for (const FuzzTarget& target : FuzzTargets())
        if (GetParam().target == target.name)
            target.run(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}

INSTANTIATE_TEST_SUITE_P(Kept, FuzzReplay, testing::ValuesIn(KeptInputs()), [](const auto& info) {
    // GoogleTest wants unique names of letters, digits and underscores: corpus/parse/a-1.bin
    // becomes parse_corpus_a_1_bin. Files in one folder must therefore differ in more than
    // punctuation.
    std::string name = info.param.target + "_" +
                       info.param.file.parent_path().parent_path().filename().string() + "_" +
                       info.param.file.filename().string();
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
});

// A target without files merely adds no replay tests, which would go unnoticed. A missing folder
// fails here too, as is_empty throws.
TEST(FuzzSeeds, EveryTargetHasSome) {
    const fs::path root = fs::path(__FILE__).parent_path() / "corpus";
    for (const FuzzTarget& target : FuzzTargets())
        EXPECT_FALSE(fs::is_empty(root / target.name)) << target.name;
}
