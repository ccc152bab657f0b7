// The JSON writer of the dump command against the JSON library it stands in for: the same layout,
// numbers and escapes, value for value.

#include "cli/json_writer.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <nlohmann/json.hpp>
#include <random>
#include <string>

namespace quorvel::cli {
namespace {

template <class T>
std::string Written(T value)
{
    JsonWriter json;
    json.Number(value);
    return std::string(json.Text());
}

std::string WrittenString(std::string_view text)
{
    JsonWriter json;
    json.String(text);
    return std::string(json.Text());
}

// What the library prints for a Double, whole numbers below 10^15 as integers.
std::string LibraryText(double nearest)
{
    if (!std::isfinite(nearest)) {
        return "null";
    }
    if (nearest == std::trunc(nearest) && std::fabs(nearest) < 1e15) {
        return nlohmann::json(static_cast<long long>(nearest)).dump();
    }
    return nlohmann::json(nearest).dump();
}

// The Double nearest to a finite Single's shortest decimal.
double NearestToShortest(float single)
{
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, single).ptr;
    double nearest = std::numeric_limits<double>::quiet_NaN();
    std::from_chars(text, end, nearest);
    return nearest;
}

TEST(JsonWriter, NumbersAsTheShortestDecimalTheLibraryPrints)
{
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    constexpr double kInf = std::numeric_limits<double>::infinity();
    const std::vector<std::pair<double, std::string>> doubles = {
        {78.0, "78"},
        {-0.0, "0"},
        {kNaN, "null"},
        {-kInf, "null"},
        {71.840625, "71.840625"},
        {0.1 + 0.2, "0.30000000000000004"},
        {999999999999999.0, "999999999999999"},
        {1e15, "1e+15"},
        {123456789012345.6, "123456789012345.6"},
        {1e-5, "1e-05"},
        {1e-4, "0.0001"},
        {5e-324, "5e-324"},
        {-1e300, "-1e+300"},
        {1.0 / 3.0, "0.3333333333333333"},
    };
    for (const auto& [value, text] : doubles) {
        EXPECT_EQ(Written(value), text) << value;
    }
    const std::vector<std::pair<float, std::string>> singles = {
        {12.7F, "12.7"},
        {78.0F, "78"},
        {-0.0F, "0"},
        {0.1F, "0.1"},
        {1e10F, "10000000000"},
        {std::numeric_limits<float>::infinity(), "null"},
        {std::numeric_limits<float>::max(), "3.4028235e+38"},
        {std::numeric_limits<float>::denorm_min(), "1e-45"},
        {6.6467647e-18F, "6.6467647000000004e-18"},  // the library's digits, not the shortest
    };
    for (const auto& [value, text] : singles) {
        EXPECT_EQ(Written(value), text) << value;
    }
}

// Any Double and any Single, drawn as random bit patterns: what the library prints for the Double
// nearest to the value's shortest decimal (whole numbers below 10^15 as integers).
TEST(JsonWriter, NumbersMatchTheLibraryForRandomBitPatterns)
{
    std::mt19937_64 random(20261223);
    for (int i = 0; i < 20000; ++i) {
        const std::uint64_t bits = random();
        double asDouble = 0;
        std::memcpy(&asDouble, &bits, sizeof asDouble);
        ASSERT_EQ(Written(asDouble), LibraryText(asDouble)) << bits;

        const auto singleBits = static_cast<std::uint32_t>(bits >> 32);
        float single = 0;
        std::memcpy(&single, &singleBits, sizeof single);
        ASSERT_EQ(Written(single), LibraryText(std::isfinite(single) ? NearestToShortest(single) : single))
            << singleBits;
    }
}

// The numbers of a competition are mostly decimals of a few digits (a differential of 12.7, a net of
// 71.840625): drawn as digits × 10^power, as Doubles and as Singles, each as the library prints it.
TEST(JsonWriter, ShortDecimalsMatchTheLibrary)
{
    std::mt19937_64 random(20261224);
    for (int i = 0; i < 20000; ++i) {
        const std::uint64_t digits = random() % (i % 2 == 0 ? 1'000'000 : 1'000'000'000'000'000);
        const int power = static_cast<int>(random() % 47) - 23;
        const double value = (i % 3 == 0 ? -1.0 : 1.0) * static_cast<double>(digits) * std::pow(10.0, power);
        ASSERT_EQ(Written(value), LibraryText(value)) << digits << "e" << power;
        const auto single = static_cast<float>(value);
        ASSERT_EQ(Written(single), LibraryText(NearestToShortest(single))) << digits << "e" << power;
    }
}

// The writer keeps the texts of the numbers it wrote last and copies a number written again from
// there: drawn over and over from a pool larger than it keeps, so that numbers are found again, push
// each other out and come back, every text is still the library's.
TEST(JsonWriter, NumbersWrittenAgainReadTheSame)
{
    std::mt19937_64 random(20261225);
    std::vector<std::uint64_t> pool = {0,
                                       std::uint64_t{1} << 63,
                                       1,
                                       0x7FF0000000000000,
                                       0x7FF8000000000001,
                                       0x3F847AE147AE147B,
                                       0x4053F5C28F5C28F6};
    while (pool.size() < 3000) {
        const std::uint64_t bits = random();
        // Half of them short decimals, as a league's numbers mostly are, half any bit pattern.
        pool.push_back(pool.size() % 2 == 0
                           ? bits
                           : std::bit_cast<std::uint64_t>(static_cast<double>(bits % 100'000) / 100));
    }
    for (int i = 0; i < 40000; ++i) {
        const std::uint64_t bits = pool[random() % pool.size()];
        const auto asDouble = std::bit_cast<double>(bits);
        ASSERT_EQ(Written(asDouble), LibraryText(asDouble)) << bits;
        const auto single = i % 2 == 0 ? std::bit_cast<float>(static_cast<std::uint32_t>(bits >> 32))
                                       : static_cast<float>(asDouble);
        ASSERT_EQ(Written(single), LibraryText(std::isfinite(single) ? NearestToShortest(single) : single))
            << std::bit_cast<std::uint32_t>(single);
    }
}

TEST(JsonWriter, StringsEscapedAsTheLibraryEscapesThem)
{
    std::string everyAscii;
    for (int c = 0; c < 0x80; ++c) {
        everyAscii += static_cast<char>(c);
    }
    for (const std::string& text :
         {everyAscii, std::string("PLAYER 1"), std::string("\xC3\xA9t\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x8F\x8C"),
          std::string("\xC2\x81\xC2\x9F"), std::string()}) {
        EXPECT_EQ(WrittenString(text), nlohmann::json(text).dump()) << text;
    }
    const std::vector<std::pair<std::string, std::string>> notUtf8 = {
        {"x\xE9.qvl", "\"x\xEF\xBF\xBD.qvl\""},                        // a Windows-1252 letter
        {"\xC0\xAF", "\"\xEF\xBF\xBD\xEF\xBF\xBD\""},                  // an overlong '/'
        {"\xED\xA0\x80", "\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\""},  // a surrogate
        {"ab\xE2\x82", "\"ab\xEF\xBF\xBD\xEF\xBF\xBD\""},              // cut short
    };
    for (const auto& [text, written] : notUtf8) {
        EXPECT_EQ(WrittenString(text), written);
    }
}

TEST(JsonWriter, LayoutIsTheLibrarysIndentedDump)
{
    JsonWriter json;
    json.BeginObject();
    json.Key("empty array");
    json.BeginArray();
    json.EndArray();
    json.Key("empty object");
    json.BeginObject();
    json.EndObject();
    json.Key("nested");
    json.BeginArray();
    json.Integer(-32768);
    json.BeginArray();
    json.String("a\"b");
    json.BeginObject();
    json.EndObject();
    json.EndArray();
    json.BeginObject();
    json.WrittenKey(JsonWriter::QuotedKey("d"));
    json.Number(1.5);
    json.EndObject();
    json.EndArray();
    json.Key("holes");
    const std::int16_t holes[] = {4, -32768, 32767};
    json.Integers(holes);
    json.Key("none");
    json.Integers({});
    json.Key("differentials");
    const float differentials[] = {12.7F, -0.0F, std::numeric_limits<float>::infinity()};
    json.Numbers(differentials);
    json.Key("nets");
    const double nets[] = {71.840625, 78.0};
    json.Numbers(nets);
    json.Key("last");
    json.Integer(9007199254740993);
    json.EndObject();

    const nlohmann::ordered_json expected = {
        {"empty array", nlohmann::ordered_json::array()},
        {"empty object", nlohmann::ordered_json::object()},
        {"nested", {-32768, {"a\"b", nlohmann::ordered_json::object()}, {{"d", 1.5}}}},
        {"holes", {4, -32768, 32767}},
        {"none", nlohmann::ordered_json::array()},
        {"differentials", {12.7, 0, nullptr}},
        {"nets", {71.840625, 78}},
        {"last", 9007199254740993},
    };
    EXPECT_EQ(json.Text(), expected.dump(2));
}

// Arrays nested more deeply than any record, where a line's indent is longer than the writer copies
// in one go.
TEST(JsonWriter, DeepArraysAreLaidOutAsTheLibraryLaysThemOut)
{
    constexpr int kDepth = 20;
    JsonWriter json;
    nlohmann::ordered_json expected = {{1, 2}, {0.5, 1.5}, {0.25F}};
    for (int level = 0; level < kDepth; ++level) {
        json.BeginArray();
    }
    json.BeginArray();
    const std::int16_t holes[] = {1, 2};
    json.Integers(holes);
    const double nets[] = {0.5, 1.5};
    json.Numbers(nets);
    const float differentials[] = {0.25F};
    json.Numbers(differentials);
    json.EndArray();
    for (int level = 0; level < kDepth; ++level) {
        json.EndArray();
        expected = nlohmann::ordered_json::array({expected});
    }
    EXPECT_EQ(json.Text(), expected.dump(2));
}

}  // namespace
}  // namespace quorvel::cli
