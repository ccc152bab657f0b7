// quorvel-cli players COMP: the roster with each player's handicap and current round.

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <iterator>
#include <string>

#include "cli/command_registry.h"
#include "cli/competition_access.h"
#include "cli/report_files.h"
#include "cli/standard_output.h"
#include "core/common/cp1252.h"
#include "core/common/large_buffer.h"
#include "core/common/rounding.h"
#include "core/data/record_file.h"
#include "core/data/record_pass.h"
#include "core/players/handicap_list.h"
#include "core/rules/handicap_rule_set.h"

namespace quorvel::cli {
namespace {

struct PlayersOptions {
    std::string file;
    ReportFiles files;
};

// The handicap list saved as the options ask: the course handicaps are on the attached setting.
void SaveHandicapList(CliContext& context, const CommandTarget& target, const PlayerRecords& players,
                      const ReportFiles& files)
{
    CourseRecord course;
    if (!players.empty()) {
        auto attached = AttachedCourse(context, target.competition);
        if (!attached) {
            return;
        }
        course = std::move(*attached);
    }
    SaveGridFiles(context, files, HandicapListGrid(players, course));
    if (!files.pdf.empty() && context.exitCode == 0) {
        SavePdf(context, files.pdf, HandicapListTitle(target.competition.name),
                [&](Printer& printer) { return PrintHandicapList(players, course, printer, context.today); });
    }
}

// The columns of the listing as fmt lays out "{:>2}  {:<27} {:>5} {:>7} {:>5.1f} {:>4} ...": a value
// wider than its column pushes the rest of the line on. Written by hand, as the listing of 32,767
// players spends most of its time here.
class ListingLine {
public:
    // The listing of a large roster is megabytes: in huge pages, which cost a page fault for every
    // 2 MB filled instead of every 4 KB.
    using Text = LargeVector<char>;

    explicit ListingLine(Text& out) : out_(out) {}

    void Gap(std::size_t blanks) { out_.insert(out_.end(), blanks, ' '); }

    template <class Integer>
    void RightInteger(Integer value, std::size_t width)
    {
        char digits[24];
        Right(
            std::string_view(digits, static_cast<std::size_t>(
                                         std::to_chars(digits, digits + sizeof digits, value).ptr - digits)),
            width);
    }

    void RightTenths(float value, std::size_t width)
    {
        char digits[64];
        const auto end =
            std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, 1).ptr;
        Right(std::string_view(digits, static_cast<std::size_t>(end - digits)), width);
    }

    // Text of the records' bytes (not UTF-8 where a byte is above 0x7F: fmt measures that itself).
    void Right(std::string_view text, std::size_t width)
    {
        if (!IsAscii(text)) {
            fmt::format_to(std::back_inserter(out_), "{:>{}}", text, width);
            return;
        }
        Gap(text.size() < width ? width - text.size() : 0);
        Append(text);
    }

    // UTF-8 text, each character one column wide (as every Windows-1252 letter is).
    void Left(std::string_view utf8, std::size_t width)
    {
        const auto characters = static_cast<std::size_t>(std::count_if(
            utf8.begin(), utf8.end(), [](char c) { return (static_cast<std::uint8_t>(c) & 0xC0) != 0x80; }));
        Append(utf8);
        Gap(characters < width ? width - characters : 0);
    }

    void End() { out_.push_back('\n'); }

private:
    static bool IsAscii(std::string_view text)
    {
        return std::all_of(text.begin(), text.end(),
                           [](char c) { return static_cast<std::uint8_t>(c) < 0x80; });
    }

    void Append(std::string_view text) { out_.insert(out_.end(), text.begin(), text.end()); }

    Text& out_;
};

// The roster as one line per player, built in memory and written at once. The records are decoded
// one after another into one record as the file is read; none is kept.
void ListPlayers(CliContext& context, const OpenedCompetition& competition)
{
    const HandicapRuleSet& rules = RuleSetOf(context.opened.settings);
    const bool perHoleCode = context.opened.settings.usgaRules != HandicapRules::Whs;
    // The index and course handicap as the folder's rules work them out on the attached setting,
    // which record 1 names.
    std::optional<CourseRecord> course;
    PlayerRecord player{PlayerRecord::Undecoded{}};
    // The fields the lines show. Under WHS the standing is worked out from the stored games, which
    // takes the whole record; the other rules show the index and course handicap it holds.
    static const layout::FieldPick<PlayerRecord> kListedFields(
        {"name", "inPlay", "courseHandicap", "handicapIndex", "escLimit", "courseNo", "group", "gamesPlayed",
         "grossScore", "netScore"});
    bool wholeRecords = false;

    ListingLine::Text text;
    const int count = competition.file.Count();
    text.reserve(static_cast<std::size_t>(count + 1) * 96);
    // The number column is as wide as the last number, so that a field of hundreds keeps its columns.
    const std::size_t numberWidth = std::max<std::size_t>(2, std::to_string(count).size());
    fmt::format_to(std::back_inserter(text),
                   "{:>{}}  {:<27} {:>5} {:>7} {:>5} {:>4} {:>3} {:>5} {:>5} {:>5}\n", "N", numberWidth,
                   "NAME", "GROUP", "IN PLAY", "INDEX", "HCP", "ESC", "GAMES", "GROSS", "NET");
    ListingLine line(text);
    std::string name;
    const auto read = ForEachRecord(
        competition.file.raw().path(), kPlayerRecordLength,
        [&](const std::uint8_t* bytes, std::size_t number) {
            if (number == 1) {
                layout::DecodeFrom(player, bytes);
                if (player.courseNo > 0) {
                    if (auto attached = OpenCourseFile(context.data()).Read(player.courseNo)) {
                        course = std::move(attached.value());
                    }
                }
                wholeRecords = course && context.opened.settings.usgaRules == HandicapRules::Whs;
            } else if (wholeRecords) {
                layout::DecodeFrom(player, bytes);
            } else {
                kListedFields.Decode(player, bytes);
            }
            const PlayerStanding standing = course
                                                ? rules.StandingOf(player, *course)
                                                : PlayerStanding{player.handicapIndex, player.courseHandicap};
            line.RightInteger(number, numberWidth);
            line.Gap(2);
            name.clear();
            AppendCp1252AsUtf8(name, player.name);  // as ShownName gives it
            line.Left(name, 27);
            line.Gap(1);
            line.RightInteger(player.group, 5);
            line.Gap(1);
            line.Right(player.inPlay, 7);
            line.Gap(1);
            line.RightTenths(standing.index, 5);
            line.Gap(1);
            line.RightInteger(standing.courseHandicap, 4);
            line.Gap(1);
            if (perHoleCode) {
                line.RightInteger(player.escLimit, 3);
            } else {
                line.Right("-", 3);
            }
            line.Gap(1);
            line.RightInteger(player.gamesPlayed, 5);
            line.Gap(1);
            line.RightInteger(RoundHalfEven(player.grossScore), 5);
            line.Gap(1);
            line.RightInteger(RoundHalfEven(player.netScore), 5);
            line.End();
        });
    if (!read) {
        context.Refuse(read.error());
        return;
    }
    WriteOut(std::string_view(text.data(), text.size()));
}

void RunPlayers(CliContext& context, const PlayersOptions& options)
{
    const auto target = OpenCommandTarget(context, Access::Read, options.file);
    if (!target) {
        return;
    }
    if (!options.files.any()) {
        ListPlayers(context, target->competition);
        return;
    }
    const auto all = target->competition.file.ReadAll();
    if (!all) {
        context.Refuse(all.error());
        return;
    }
    SaveHandicapList(context, *target, all->records, options.files);
}

void SetUpPlayers(CLI::App& command, CliContext& context)
{
    auto options = std::make_shared<PlayersOptions>();
    command.add_option("COMP", options->file, "Competition file (LEAGUE.REC; .REC may be left off)")
        ->required();
    AddReportFileOptions(command, options->files);
    command.footer(
        "One line per player: number, name, group, in play, handicap index and course handicap (on the\n"
        "attached setting, as the folder's handicap rules work them out), per-hole maximum code (- under\n"
        "WHS, which caps each hole at net double bogey), games played, current gross and net (rounded;\n"
        "0 = no round).\n"
        "--csv, --html, --pdf FILE: save the handicap list instead (number, group, name, handicap index,\n"
        "course handicap on the attached setting, games played); each file's full path is printed.");
    command.callback([&context, options] { RunPlayers(context, *options); });
}

const RegisterCommand kPlayers("players", "List the players of a competition", SetUpPlayers);

}  // namespace
}  // namespace quorvel::cli
