/*
 * Turns the comparison of a text with its stored file into a gtest AssertionResult, for use inside
 * EXPECT_TRUE or ASSERT_TRUE. MatchesGolden is the entry point and the other functions serve it.
 * In update mode it compares nothing and succeeds once the text is written, so such a run says
 * nothing about correctness.
 */
#pragma once

// Compares a report's whole text with a committed file under tests/data/golden/. Run the tests with
// QUORVEL_UPDATE_GOLDEN=1 to write the files from the current output instead (then review the diff).

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

namespace quorvel::test {

inline std::filesystem::path GoldenPath(const std::string& name)
{
    return std::filesystem::path(QUORVEL_TEST_DATA) / "golden" / name;
}

inline bool UpdatingGoldenFiles()
{
    // getenv gives null for an unset variable, and only the exact value "1" switches updating on.
    const char* update = std::getenv("QUORVEL_UPDATE_GOLDEN");
    return update != nullptr && std::string(update) == "1";
}

// Meant for texts already known to differ; equal ones would also get the message about line ends.
inline std::string FirstDifference(const std::string& expected, const std::string& actual)
{
    std::istringstream e(expected);
    std::istringstream a(actual);
    std::string el;
    std::string al;
    for (int line = 1;; ++line) {
        // Both lines are read before either result is tested, which keeps the two texts in step.
        const bool moreE = static_cast<bool>(std::getline(e, el));
        const bool moreA = static_cast<bool>(std::getline(a, al));
        if (!moreE && !moreA) {
            // getline drops the line feed, so "a" and "a\n" end up here. A carriage return stays
            // in the line and counts as a difference.
            return "the texts differ only in their line ends";
        }
        if (!moreE || !moreA || el != al) {
            return "first difference at line " + std::to_string(line) + ":\n  expected: [" +
                   (moreE ? el : std::string("<end>")) + "]\n  actual:   [" +
                   (moreA ? al : std::string("<end>")) + "]";
        }
    }
}

inline ::testing::AssertionResult MatchesGolden(std::string_view actual, const std::string& name)
{
    const auto path = GoldenPath(name);
    if (UpdatingGoldenFiles()) {
        std::filesystem::create_directories(path.parent_path());
        // Binary here and when reading, so that line ends are stored and compared exactly as they
        // are.
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << actual;
        return out ? ::testing::AssertionSuccess() : ::testing::AssertionFailure() << "cannot write " << path;
    }
    std::ifstream in(path, std::ios::binary);
    const std::string hint =
        "\nIf the new text is meant, rewrite the file by running the test again with QUORVEL_UPDATE_GOLDEN=1 "
        "(for example QUORVEL_UPDATE_GOLDEN=1 ctest --test-dir build) and review the diff of " +
        path.string();
    if (!in) {
        return ::testing::AssertionFailure() << "no golden file " << path << hint;
    }
    const std::string expected{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (expected != actual) {
        return ::testing::AssertionFailure() << name << " differs from its golden file; "
                                             << FirstDifference(expected, std::string(actual)) << hint;
    }
    return ::testing::AssertionSuccess();
}

}  // namespace quorvel::test
