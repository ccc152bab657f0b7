/*
 * Scores the players' rounds by Callaway or by hidden holes, adds the scores up per group and
 * lists the groups with the lowest total first, on the display grid or on paper. The scoring comes
 * first, because the totals, the member rows and the summaries read the figures it leaves in the
 * player records. The same sorted table and member lists then feed two callbacks, one filling
 * cells and one building print lines. Both take handicap and net from the same two helpers, so the
 * grid and the paper show the same figures.
 */
#include "core/competitions/stroke_group_totals.h"

#include "core/competitions/callaway.h"
#include "core/competitions/group_totals_listing.h"
#include "core/competitions/hidden_hole_competition.h"
#include "core/competitions/report_writer.h"
#include "core/reports/listing_text.h"
#include "core/reports/number_fields.h"
#include "core/reports/program_title.h"

namespace quorvel {
namespace {

const std::vector<std::string> kHeadings = {
    " NAME                                                               GRS HC NET",
    " ----                                                               --- -- ---",
};

class GroupTotals {
public:
    // Any type other than Callaway is treated as Hidden Hole from here on, so the caller must have
    // picked one of the two.
    explicit GroupTotals(ReportContext& context)
        : c_(context), callaway_(context.selection.compType == CompType::Callaway)
    {
    }

    Status Run()
    {
        if (c_.players.empty()) {
            return success();
        }
        if (callaway_) {
            ScoreCallawayRounds(c_.players, c_.course);
        } else {
            ScoreHiddenHoleRounds(c_.players, c_.course, c_.settings);
        }
        // The scoring has written into the records, so they are marked as changed even if the
        // report is then not opened.
        c_.playersChanged = true;

        const std::string words = std::string(callaway_ ? " Callaway " : " Hidden Hole ") + "Group Total ";
        if (!out_.Open(std::string(SortBasisCaption(c_.selection.sortBasis)) + " Sort -" + words,
                       TitleLine(words, c_.today, {1, 2}), kHeadings)) {
            return success();
        }

        // Each player's score is rounded before it is added, so a group's total is the sum of the
        // figures shown for its members.
        GroupTable table = TotalGroups(c_.players, [this](const PlayerRecord& player) {
            return static_cast<int>(c_.gross() ? Rounded(player.grossScore) : Net(player));
        });
        SortGroupsAscending(table);
        // Built after the sort, from the slots in their final order.
        const SlotMembers members = MembersOfSlots(table, c_.players);
        ListGroups(
            out_, table, members, [this](const auto& slot, const auto& group) { ShowGroup(slot, group); },
            [this](const auto& slot, const auto& group, ListingLines& lines) {
                PrintGroup(slot, group, lines);
            });
        out_.Close();
        return success();
    }

private:
    // The handicap is passed on as stored, while the net below is rounded.
    long Hc(const PlayerRecord& player) const
    {
        return callaway_ ? player.callawayDeduction : player.hiddenHcp;
    }
    long Net(const PlayerRecord& player) const
    {
        return Rounded(callaway_ ? player.callawayNet : player.hiddenNet);
    }

    static int DoubleParReduction(const std::vector<const PlayerRecord*>& members)
    {
        int reduction = 0;
        for (const PlayerRecord* player : members) {
            reduction += player->doubleParReduction;
        }
        return reduction;
    }

    void ShowGroup(const GroupSlot& slot, const std::vector<const PlayerRecord*>& members)
    {
        for (const PlayerRecord* player : members) {
            const int row = out_.NextRow();
            out_.SetCell(row, kPlayerColumn, player->name);
            out_.SetCell(row, kGrossColumn, CellNumber(Rounded(player->grossScore)));
            out_.SetCell(row, kHcColumn, CellNumber(Hc(*player)));
            out_.SetCell(row, kNetColumn, CellNumber(Net(*player)));
        }
        // Zero for Hidden Hole, which keeps the reduction text out of its summaries.
        const int reduction = callaway_ ? DoubleParReduction(members) : 0;
        const std::string total = FormatNumberField(slot.total, 3);
        const int row = out_.NextRow();
        std::string text = "SUMMARY GROUP " + std::to_string(slot.group);
        if (!c_.gross() && reduction > 0) {
            text += "   RED:" + FormatNumberField(reduction, 3);
        }
        out_.SetCell(row, kPlayerColumn, text);
        // The total stands in the column that was ranked, gross or net, and the other one stays
        // blank.
        out_.SetCell(row, kGrossColumn, c_.gross() ? total : "");
        out_.SetCell(row, kHcColumn, "  ");
        out_.SetCell(row, kNetColumn, c_.gross() ? "" : total);
        out_.SkipRow();
    }

    // A group's lines: its members, its summary in bold and an empty line.
    void PrintGroup(const GroupSlot& slot, const std::vector<const PlayerRecord*>& members,
                    ListingLines& lines) const
    {
        for (const PlayerRecord* player : members) {
            PrintMember(*player, lines.Add());
        }
        const int reduction = callaway_ ? DoubleParReduction(members) : 0;
        const std::string group = FormatNumberField(slot.group, 3);
        PrintLine& summary = lines.Add();
        summary.Bold(true).Text(" ").Text(group);
        if (!c_.gross() && reduction > 0) {
            summary.Text(" SUMMARY").Text(group).Text("       DOUBLE PAR REDUCTION ").Number(reduction, 3);
        } else {
            summary.Text(" SUMMARY ").Text(group);
        }
        // These are the columns of the members' own figures. A member line has 1 blank, 12
        // characters of name and 18 holes of 3, which makes 67; after one more blank the gross
        // starts at 69. A blank, 2 digits of handicap and another blank put the net at 76.
        summary.At(c_.gross() ? 69 : 76, FormatNumberField(slot.total, 3)).Bold(false);
        lines.Add();
    }

    void PrintMember(const PlayerRecord& player, PrintLine& line) const
    {
        line.Text(" ").Text(NameField(player.name, 12));
        for (const int score : player.holeScore) {
            line.Number(score, 3);
        }
        line.Bold(true).Text(" ").Number(Rounded(player.grossScore), 3).Text(" ");
        line.Bold(false).Number(Hc(player), 2);
        line.Bold(true).Text(" ").Number(Net(player), 3);
    }

    // Must stay declared before out_, whose initializer uses it: members are built in the order of
    // their declaration.
    ReportContext& c_;
    bool callaway_;
    ReportWriter out_{c_};
};

}  // namespace

Status CallawayHiddenGroupTotals(ReportContext& context)
{
    // An output that fails the check ends the command before any player is scored.
    if (auto checked = CheckOutput(context); !checked) {
        return checked;
    }
    return GroupTotals(context).Run();
}

}  // namespace quorvel
