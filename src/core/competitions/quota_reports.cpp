/*
 * Runs the two quota points reports, a ranked list of players and a list of group totals, on the
 * display or a printer. Each entry function checks the output, then hands the context to an object
 * that serves one run. The run stores the points in the players' records first, and only then
 * opens its writer, lists the result and closes the writer. Both reports share the headings and
 * the columns, which follow the sort basis.
 */
#include "core/competitions/quota_reports.h"

#include "core/competitions/group_totals_listing.h"
#include "core/competitions/quota_points.h"
#include "core/competitions/report_writer.h"
#include "core/reports/listing_text.h"
#include "core/reports/number_fields.h"
#include "core/reports/program_title.h"

namespace quorvel {
namespace {

const std::vector<std::string> kHeadings = {
    "   GR  NT NAME                              GRS    NET",
    "  --- --- ----                              ---    ---",
};

constexpr int kNameColumn = 11;

int PointsColumn(const ReportContext& context)
{
    // Columns count from 1: in kHeadings GRS starts at column 45 and NET at 52, so a change to the
    // headings must be matched here.
    return context.gross() ? 45 : 52;
}
int PointsCell(const ReportContext& context)
{
    return context.gross() ? kGrossColumn : kNetColumn;
}

Ranking ComputePoints(ReportContext& context)
{
    // Scoring clears both points fields of every record, even for players who are not eligible, so
    // the records count as changed whatever the points.
    context.playersChanged = true;
    return ComputeQuotaPoints(context.players, context.course, context.settings, context.selection.sortBasis);
}

// The points of every eligible player in his record, without the ranking, which the group totals do
// not use.
void ScorePoints(ReportContext& context)
{
    context.playersChanged = true;
    ScoreQuotaRounds(context.players, context.course, context.settings, context.selection.sortBasis);
}

class Listing {
public:
    explicit Listing(ReportContext& context) : c_(context) {}

    Status Run()
    {
        // Returns before any scoring, so playersChanged stays as it was.
        if (c_.players.empty()) {
            return success();
        }
        const Ranking ranking = ComputePoints(c_);
        const bool withinGroups = c_.selection.groupMethod == GroupMethod::WithinGroups;
        const std::string label = withinGroups ? " In Group " : " Individual ";
        if (!out_.Open(std::string(SortBasisCaption(c_.selection.sortBasis)) + " Quota Points " + label,
                       TitleLine(" QUOTA POINTS" + label, c_.today), kHeadings)) {
            // Nothing is listed, yet the run ends as a success and the points scored above stay in
            // the records.
            return success();
        }
        // Within groups, the second callback also runs for group numbers that have no players.
        WalkListing(
            ranking, c_.players, withinGroups, [this](const RankingEntry& entry) { List(entry); },
            [this](int) { out_.Separate(); });
        out_.Close();
        return success();
    }

private:
    void List(const RankingEntry& entry)
    {
        // An empty entry has record number 0, which would index before the first player.
        if (entry.empty()) {
            return;
        }
        const auto& player = c_.players[static_cast<std::size_t>(entry.recordNo) - 1];
        ++position_;
        const int points = RankedPoints(entry);
        if (out_.display()) {
            const int row = out_.NextRow();
            out_.SetCell(row, c_.gross() ? kGrossPosition : kNetPosition, CellPosition(position_));
            out_.SetCellJoined(row, kPlayerColumn, {" ", player.name});
            out_.SetCell(row, PointsCell(c_), CellNumber(points));
        } else {
            // From column 3, a width of 3 ends at column 5 under GR, and a width of 7 ends at
            // column 9 under NT.
            out_.job().PrintChecked(PrintLine()
                                        .At(3, FormatNumberField(position_, c_.gross() ? 3 : 7))
                                        .At(kNameColumn, NameField(player.name))
                                        .At(PointsColumn(c_), FormatNumberField(points, 3)));
        }
    }

    ReportContext& c_;
    // Built from c_, so it must stay declared after it.
    ReportWriter out_{c_};
    // Not reset at the end of a group: after a first group of four listed players, the next group
    // starts at 5.
    int position_ = 0;
};

class GroupTotals {
public:
    explicit GroupTotals(ReportContext& context) : c_(context) {}

    Status Run()
    {
        if (c_.players.empty()) {
            return success();
        }
        ScorePoints(c_);
        const std::string words = " Quota Points  Group Total ";
        if (!out_.Open(std::string(SortBasisCaption(c_.selection.sortBasis)) + " Sort -" + words,
                       TitleLine(words, c_.today), kHeadings)) {
            return success();
        }
        // Reads the points back from the records, so ScorePoints must have run. Players who are
        // not eligible add 0, because scoring cleared their old points.
        GroupTable table = TotalGroups(c_.players, [this](const PlayerRecord& player) {
            return QuotaPoints(player, c_.selection.sortBasis);
        });
        SortGroupsDescending(table);
        // Built after the sort, from the table in the order in which it is listed.
        const SlotMembers members = MembersOfSlots(table, c_.players);
        // ShowGroup writes cells straight through out_, while PrintGroup only fills the lines it
        // is handed.
        ListGroups(
            out_, table, members, [this](const auto& slot, const auto& group) { ShowGroup(slot, group); },
            [this](const auto& slot, const auto& group, ListingLines& lines) {
                PrintGroup(slot, group, lines);
            });
        out_.Close();
        return success();
    }

private:
    void ShowGroup(const GroupSlot& slot, const std::vector<const PlayerRecord*>& members)
    {
        for (const PlayerRecord* player : members) {
            const int row = out_.NextRow();
            out_.SetCell(row, kPlayerColumn, player->name);
            out_.SetCell(row, PointsCell(c_), CellNumber(QuotaPoints(*player, c_.selection.sortBasis)));
        }
        const int row = out_.NextRow();
        out_.SetCell(row, kPlayerColumn, "SUMMARY GROUP  " + std::to_string(slot.group));
        // Only the column of the basis carries the total; the other is left blank.
        out_.SetCell(row, kGrossColumn, c_.gross() ? CellNumber(slot.total) : "");
        out_.SetCell(row, kHcColumn, "  ");
        out_.SetCell(row, kNetColumn, c_.gross() ? "" : CellNumber(slot.total));
        out_.SkipRow();
    }

    // A group's lines: its members, the summary in bold over two lines (the page is checked only after
    // the second) and an empty line.
    void PrintGroup(const GroupSlot& slot, const std::vector<const PlayerRecord*>& members,
                    ListingLines& lines) const
    {
        for (const PlayerRecord* player : members) {
            lines.Add()
                .At(kNameColumn, NameField(player->name))
                .At(PointsColumn(c_), FormatNumberField(QuotaPoints(*player, c_.selection.sortBasis), 3));
        }
        lines.AddUnchecked()
            .Bold(true)
            .Text(" ")
            .Number(slot.group, c_.gross() ? 3 : 8)
            .Text(" ")
            .At(kNameColumn, "SUMMARY");
        lines.Add().At(PointsColumn(c_), FormatNumberField(slot.total, 3)).Bold(false);
        lines.Add();
    }

    ReportContext& c_;
    ReportWriter out_{c_};
};

}  // namespace

Status QuotaListing(ReportContext& context)
{
    // A refusal is passed on before any record is touched.
    if (auto checked = CheckOutput(context); !checked) {
        return checked;
    }
    return Listing(context).Run();
}

Status QuotaGroupTotals(ReportContext& context)
{
    if (auto checked = CheckOutput(context); !checked) {
        return checked;
    }
    return GroupTotals(context).Run();
}

}  // namespace quorvel
