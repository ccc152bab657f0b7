// The three record types read every field from its place and write back every byte they read.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "core/common/cp1252.h"
#include "core/data/course_record.h"
#include "core/data/player_record.h"
#include "core/data/settings_record.h"
#include "temp_folder.h"

namespace quorvel {
namespace {

using test::ReadBytes;
using test::TestData;

// Puts one record through Decode and Encode and compares whole byte vectors, so the length counts
// as well: the caller passes exactly the bytes of one Rec. Comparing bytes rather than fields also
// works for NaNs, which never equal themselves.
template <class Rec>
void ExpectByteForByte(const Bytes& bytes)
{
    const Rec record = Rec::Decode(bytes.data());
    EXPECT_EQ(record.Encode(), bytes);
}

// Every field is visited once, in offset order, and no two fields overlap.
template <class Rec>
void ExpectFieldTableSound(std::size_t recordLength)
{
    Rec record;
    std::size_t end = 0;
    Rec::VisitFields(record,
                     [&](std::string_view name, std::size_t offset, const auto& field, std::size_t width) {
                         // Gaps between fields pass, overlaps do not: name fills bytes 0 to 26, so
                         // end becomes 27 and inPlay may start at 27 but not at 26.
                         EXPECT_GE(offset, end) << name;
                         end = offset + layout::FieldBytes(field, width);
                     });
    // Less than the record length is fine, since reserved bytes may follow the last field.
    EXPECT_LE(end, recordLength);
}

TEST(RecordLayout, FieldTablesAreOrderedAndFitTheirRecords)
{
    ExpectFieldTableSound<PlayerRecord>(kPlayerRecordLength);
    ExpectFieldTableSound<CourseRecord>(kCourseRecordLength);
    ExpectFieldTableSound<SettingsRecord>(kSettingsRecordLength);
}

// A player's record holds only the bytes its fields do not: each byte of the record must be one or the
// other, or a write would lose it.
TEST(PlayerRecordLayout, EveryByteIsAFieldOrKept)
{
    std::vector<bool> held(kPlayerRecordLength, false);
    PlayerRecord record;
    PlayerRecord::VisitFields(
        record, [&](std::string_view, std::size_t offset, const auto& field, std::size_t width) {
            // FieldBytes gives the length of the whole field, arrays included: the 20 dates of 8
            // bytes mark 160 bytes from offset 252.
            std::fill_n(held.begin() + static_cast<std::ptrdiff_t>(offset), layout::FieldBytes(field, width),
                        true);
        });
    for (const auto& span : PlayerRecord::kKeptSpans) {
        std::fill_n(held.begin() + static_cast<std::ptrdiff_t>(span.offset), span.length, true);
    }
    for (std::size_t i = 0; i < held.size(); ++i) {
        EXPECT_TRUE(held[i]) << "byte " << i << " is neither a field nor kept";
    }
}

TEST(PlayerRecordLayout, KnownValuesReadFieldForFieldAndWriteBackByteForByte)
{
    const Bytes bytes = ReadBytes(TestData("known-values-player.rec"));
    // Decode gets a bare pointer and no length, so a file of another size has to end the test
    // here, before bytes past its end could be read.
    ASSERT_EQ(bytes.size(), kPlayerRecordLength);
    const PlayerRecord p = PlayerRecord::Decode(bytes.data());

    EXPECT_EQ(Cp1252ToUtf8(p.name), "ÉMILE O'NEIL");
    EXPECT_EQ(p.inPlay, "Y");
    EXPECT_EQ(p.courseHandicap, -3);
    EXPECT_FLOAT_EQ(p.handicapIndex, 12.7f);
    EXPECT_EQ(p.escLimit, 18);
    EXPECT_EQ(p.courseNo, 2);
    EXPECT_EQ(p.group, 3);
    EXPECT_EQ(p.gamesPlayed, 5);
    EXPECT_DOUBLE_EQ(p.grossScore, 71.840625);
    EXPECT_DOUBLE_EQ(p.netScore, 66.5);
    for (int i = 0; i < kHoles; ++i) {
        EXPECT_EQ(p.holeScore[i], 3 + i % 4);
        EXPECT_EQ(p.netHoleScore[i], 2 + i % 3);
    }
    for (int i = 0; i < kHistoryGames; ++i) {
        EXPECT_EQ(p.histScore[i], 80 + i);
        EXPECT_FLOAT_EQ(p.histDiff[i], 10.5f + static_cast<float>(i));
        // Eight characters for each game, from 12-01-26 up; the two-digit padding keeps every date
        // at the full width of its slot.
        EXPECT_EQ(p.histDate[i], fmt::format("12-{:02}-26", i + 1));
        EXPECT_EQ(p.histPutts[i], 30 + i);
        EXPECT_EQ(p.histSandSaves[i], i);
        EXPECT_EQ(p.histGreens[i], i + 1);
        EXPECT_EQ(p.histFairways[i], i + 2);
    }
    EXPECT_EQ(p.putts, 31);
    EXPECT_EQ(p.sandSaves, 2);
    EXPECT_EQ(p.greens, 9);
    EXPECT_EQ(p.fairways, 8);
    // The five arrays and their five sums are matched by position k, so both lists must keep the
    // same order: k = 2 is seasonHidden with 40 + i, and seasonHiddenSum with 400.
    const std::array<const SeasonInts*, 5> seasonInts = {&p.seasonPutts, &p.seasonCallaway, &p.seasonHidden,
                                                         &p.seasonQuotaGross, &p.seasonQuotaNet};
    const std::array<std::int16_t, 5> seasonSums = {p.seasonPuttsSum, p.seasonCallawaySum, p.seasonHiddenSum,
                                                    p.seasonQuotaGrossSum, p.seasonQuotaNetSum};
    for (int i = 0; i < kSeasonSlots; ++i) {
        EXPECT_DOUBLE_EQ(p.seasonGross[i], 70.25 + i);
        EXPECT_DOUBLE_EQ(p.seasonNet[i], 60.75 + i);
        for (std::size_t k = 0; k < seasonInts.size(); ++k) {
            EXPECT_EQ((*seasonInts[k])[i], static_cast<int>(20 + 10 * k) + i);
        }
    }
    for (std::size_t k = 0; k < seasonSums.size(); ++k) {
        // Sums are read as stored and not worked out from the slots: 20 + i adds up to 188 over
        // eight slots and 216 over nine, never to 200.
        EXPECT_EQ(seasonSums[k], static_cast<int>(200 + 100 * k));
    }
    EXPECT_DOUBLE_EQ(p.seasonGrossSum, 1000.5);
    EXPECT_DOUBLE_EQ(p.seasonNetSum, 900.25);
    EXPECT_EQ(p.hiddenHcp, 4);
    EXPECT_DOUBLE_EQ(p.hiddenNet, 68.125);
    EXPECT_EQ(p.callawayDeduction, 6);
    EXPECT_DOUBLE_EQ(p.callawayNet, 69.5);
    EXPECT_EQ(p.doubleParReduction, 2);
    EXPECT_EQ(p.quotaPointsGross, 27);
    EXPECT_EQ(p.quotaPointsNet, 31);
    EXPECT_EQ(p.matchPointsGross, 11);
    EXPECT_EQ(p.matchPointsNet, -4);

    EXPECT_EQ(p.Encode(), bytes);
}

TEST(PlayerRecordLayout, ChangedFieldsAreWrittenAndReservedBytesKept)
{
    const Bytes bytes = ReadBytes(TestData("known-values-player.rec"));
    PlayerRecord p = PlayerRecord::Decode(bytes.data());
    p.name = "AL";
    p.matchPointsNet = 7;
    const Bytes written = p.Encode();

    const PlayerRecord again = PlayerRecord::Decode(written.data());
    EXPECT_EQ(again.name, "AL");
    EXPECT_EQ(again.matchPointsNet, 7);
    // A text is padded with blanks up to its width: 2 letters and 25 blanks fill the 27 bytes, and
    // nothing of the longer old name stays behind them.
    EXPECT_EQ(std::string(written.begin(), written.begin() + 27), "AL" + std::string(25, ' '));
    // Reserved areas: 40..41, 1308..1323, 1328..1345.
    EXPECT_TRUE(std::equal(written.begin() + 40, written.begin() + 42, bytes.begin() + 40));
    // The second iterator is one past the end, so this compares the 16 bytes 1308 to 1323. Bytes
    // 1324 to 1327 lie between the reserved areas and are left out.
    EXPECT_TRUE(std::equal(written.begin() + 1308, written.begin() + 1324, bytes.begin() + 1308));
    EXPECT_TRUE(std::equal(written.begin() + 1328, written.end(), bytes.begin() + 1328));
}

TEST(PlayerRecordLayout, TextLongerThanItsFieldIsCut)
{
    PlayerRecord p;
    // 40 letters against a width of 27: the 28th would land on offset 27, which is inPlay, so an
    // empty inPlay shows that the cut came in time.
    p.name = std::string(40, 'X');
    const PlayerRecord again = PlayerRecord::Decode(p.Encode().data());
    EXPECT_EQ(again.name, std::string(27, 'X'));
    EXPECT_EQ(again.inPlay, "");
}

TEST(PlayerRecordLayout, ClearedRecordIsZerosWithBlankTexts)
{
    const Bytes bytes = ReadBytes(TestData("known-values-player.rec"));
    PlayerRecord p = PlayerRecord::Decode(bytes.data());
    // Clearing has to reach the kept bytes too, unlike an ordinary write, which carries them over;
    // starting from a record decoded from a file shows whether any are left.
    ClearPlayerRecord(p);
    const Bytes cleared = p.Encode();

    Bytes expected(kPlayerRecordLength, 0);
    auto blank = [&](std::size_t offset, std::size_t width) {
        std::fill_n(expected.begin() + static_cast<std::ptrdiff_t>(offset), width, ' ');
    };
    blank(0, 28);     // name and inPlay
    blank(252, 160);  // the 20 dates
    blank(1336, 8);   // reserved text
    EXPECT_EQ(cleared, expected);
    EXPECT_EQ(p.name, "");
    EXPECT_EQ(p.grossScore, 0);
}

TEST(CourseRecordLayout, KnownValuesReadFieldForFieldAndWriteBackByteForByte)
{
    const Bytes bytes = ReadBytes(TestData("known-values-course.qvl"));
    ASSERT_EQ(bytes.size(), kCourseRecordLength);
    const CourseRecord c = CourseRecord::Decode(bytes.data());
    EXPECT_EQ(c.courseName, "PINE VALLEY WHITE");
    EXPECT_EQ(c.totalPar, 72);
    EXPECT_EQ(c.par[3], 5);
    EXPECT_EQ(c.par[17], 4);
    for (int i = 0; i < kHoles; ++i) {
        // 7 and 18 share no factor, so the ranks 1, 8, 15, 4 and so on use every number from 1 to
        // 18 once, and a swapped pair would show.
        EXPECT_EQ(c.hcpRank[i], (i * 7) % 18 + 1);
    }
    EXPECT_FLOAT_EQ(c.rating[kFrontNine], 35.4f);
    EXPECT_FLOAT_EQ(c.rating[kBackNine], 36.1f);
    EXPECT_FLOAT_EQ(c.rating[kTotal], 71.5f);
    EXPECT_EQ(c.slope[kFrontNine], 121);
    EXPECT_EQ(c.slope[kBackNine], 125);
    EXPECT_EQ(c.slope[kTotal], 123);
    EXPECT_EQ(c.Encode(), bytes);
}

TEST(SettingsRecordLayout, KnownValuesReadFieldForFieldAndWriteBackByteForByte)
{
    const Bytes bytes = ReadBytes(TestData("known-values-settings.qvl"));
    ASSERT_EQ(bytes.size(), kSettingsRecordLength);
    const SettingsRecord s = SettingsRecord::Decode(bytes.data());
    EXPECT_EQ(s.allowStats, "N");
    EXPECT_EQ(s.dataPath, "C:\\GOLF");
    EXPECT_FLOAT_EQ(s.hcpMultiplier, 0.8f);
    EXPECT_EQ(s.hiddenHoles, (std::array<std::int16_t, 6>{2, 5, 7, 11, 14, 18}));
    EXPECT_EQ(s.pointAllowance, (std::array<std::int16_t, 6>{0, 1, 2, 4, 6, 8}));
    EXPECT_EQ(s.titleCodes[0], 65);
    EXPECT_EQ(s.titleCodes[40], 105);
    EXPECT_FLOAT_EQ(s.holeAverage[0], 3.5f);
    // 17.0f makes the division a float one: 3.5 + 4.25 = 7.75, where whole numbers would give 7.5.
    EXPECT_FLOAT_EQ(s.holeAverage[17], 3.5f + 17.0f / 4);
    EXPECT_EQ(s.holeAverageCount, 9);
    EXPECT_EQ(s.showTips, "N");
    EXPECT_EQ(s.calcHandicaps, "Y");
    EXPECT_EQ(s.seasonRoundCount, 7);
    EXPECT_EQ(s.maxCourses, 300);
    EXPECT_EQ(s.roundListWrap, 26);
    EXPECT_EQ(s.usgaRules, HandicapRules::Rcga);
    EXPECT_EQ(s.Encode(), bytes);
}

TEST(RecordLayout, AnyBytesWriteBackUnchanged)
{
    // Odd bytes everywhere: NaNs, texts padded with NULs, text fields holding high bytes.
    Bytes bytes(kPlayerRecordLength);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // Bytes 0, 1 and 2 become FF, 00 and 82. The largest value of the third kind is 0x80 + 99
        // = 0xE3, which still fits a byte.
        bytes[i] = static_cast<std::uint8_t>(i % 3 == 0 ? 0xFF : (i % 3 == 1 ? 0 : 0x80 + i % 100));
    }
    // Changed texts are padded with blanks, so texts padded with NULs come back the same only if
    // untouched fields keep the bytes they were read from.
    ExpectByteForByte<PlayerRecord>(bytes);
    // The other two records take the front of the player's bytes, which requires the player record
    // to be at least as long as either.
    ExpectByteForByte<CourseRecord>(Bytes(bytes.begin(), bytes.begin() + kCourseRecordLength));
    ExpectByteForByte<SettingsRecord>(Bytes(bytes.begin(), bytes.begin() + kSettingsRecordLength));
}

// A command that walks a file decodes every record into the same one: nothing of the record before
// (a longer text, a number) may stay.
TEST(RecordLayout, DecodingIntoAUsedRecordLeavesNothingOfTheOldOne)
{
    const Bytes known = ReadBytes(TestData("known-values-player.rec"));
    Bytes other(kPlayerRecordLength, 0);
    other[0] = 'A';  // a name of one letter after one of twelve
    PlayerRecord record = PlayerRecord::Decode(known.data());
    layout::DecodeFrom(record, other.data());
    EXPECT_EQ(record.name, "A");
    // The new bytes are padded with NULs, not blanks, so this holds only if the raw bytes were
    // replaced together with the fields.
    EXPECT_EQ(record.Encode(), other);
    layout::DecodeFrom(record, known.data());
    EXPECT_EQ(record.Encode(), known);
}

TEST(RecordLayout, PickedFieldsAloneAreDecoded)
{
    const Bytes known = ReadBytes(TestData("known-values-player.rec"));
    const PlayerRecord whole = PlayerRecord::Decode(known.data());
    // Fields are picked by name, and one name takes a whole array: histDate brings all 20 dates.
    const layout::FieldPick<PlayerRecord> pick({"name", "group", "netScore", "histDate"});
    PlayerRecord picked;
    pick.Decode(picked, known.data());
    PlayerRecord expected;  // cleared, with the picked fields of the known values
    expected.name = whole.name;
    expected.group = whole.group;
    expected.netScore = whole.netScore;
    expected.histDate = whole.histDate;
    // Comparing encodings covers the fields left out as well: a number decoded without being asked
    // for would differ from the cleared one.
    EXPECT_EQ(picked.Encode(), expected.Encode()) << "every field and the raw bytes";
}

TEST(Cp1252, ConvertsBothWaysAndReplacesWhatItCannotHold)
{
    // E9 is é, 80 the euro sign, 93 and 94 the curly double quotes; the last three lie in the
    // range where Windows-1252 differs from Latin-1.
    const std::string cp1252 = "Caf\xE9 \x80 \x93x\x94";
    const std::string utf8 = Cp1252ToUtf8(cp1252);
    EXPECT_EQ(utf8, "Café € “x”");
    EXPECT_EQ(Utf8ToCp1252(utf8), cp1252);
    // One question mark for each character, not for each byte: 漢 takes three bytes in UTF-8.
    EXPECT_EQ(Utf8ToCp1252("漢 ok"), "? ok");
    EXPECT_EQ(Utf8ToCp1252("\xC3"), "?");                           // a cut-off sequence
    EXPECT_EQ(Utf8ToCp1252(Cp1252ToUtf8("\x81\x8D")), "\x81\x8D");  // undefined bytes carried through
}

// A file name whose accents the file system holds as separate marks after the letters reads with
// the accented letters of Windows-1252 they stand for, on screen and in a report's title.
TEST(Cp1252, FileNamesWithSeparateAccentMarksShowTheAccentedLetters)
{
    struct Case {
        const char* onDisk;
        const char* shown;
        const char* title;  // Windows-1252
    };
    // Escapes pin the exact bytes, as a typed é can be saved as one code point or as a letter and
    // a mark. In the first case e and CC 81, the acute accent, join into C3 A9, or E9 in
    // Windows-1252.
    const Case cases[] = {
        {"e\xCC\x81te\xCC\x81.rec", "\xC3\xA9t\xC3\xA9.rec", "\xE9t\xE9.rec"},  // été
        {"A\xCC\x80 NOE\xCC\x88L", "\xC3\x80 NO\xC3\x8BL", "\xC0 NO\xCBL"},     // À NOËL: grave, diaeresis
        {"Y\xCC\x88 y\xCC\x88", "\xC5\xB8 \xC3\xBF", "\x9F \xFF"},              // Ÿ ÿ
        {"z\xCC\x8C C\xCC\xA7 n\xCC\x83 a\xCC\x8A", "\xC5\xBE \xC3\x87 \xC3\xB1 \xC3\xA5",
         "\x9E \xC7 \xF1 \xE5"},                                    // ž Ç ñ å
        {"O\xCC\x82 u\xCC\x81", "\xC3\x94 \xC3\xBA", "\xD4 \xFA"},  // Ô ú
        {"e\xCC\x81\xCC\x81", "\xC3\xA9\xCC\x81", "\xE9?"},         // a second mark stays
        {"n\xCC\x81 \xCC\x81x", "n\xCC\x81 \xCC\x81x", "n? ?x"},    // ń has no letter; nor a lone mark
        {"\xC3\x89T\xC3\x89.REC", "\xC3\x89T\xC3\x89.REC", "\xC9T\xC9.REC"},  // ready-made letters
        {"\xC9T\xC9.REC", "\xC3\x89T\xC3\x89.REC", "\xC9T\xC9.REC"},          // Windows-1252 bytes
    };
    for (const auto& [onDisk, shown, title] : cases) {
        // The last case is not valid UTF-8, as C9 announces a second byte that T cannot be, so the
        // name is taken as Windows-1252 already.
        EXPECT_EQ(FileNameAsUtf8(onDisk), shown) << onDisk;
        EXPECT_EQ(FileNameAsCp1252(onDisk), title) << onDisk;
    }
}

}  // namespace
}  // namespace quorvel
