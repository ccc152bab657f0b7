/*
 * Turns a round and the stored games into the handicap figures of a player record, with one object
 * for USGA and one for RCGA that differ just in the HandicapRules value they hold. AddRound
 * adjusts and rates the round and pushes it into the history. Recompute then reads that history
 * for the index, derives the course handicap from it and the per-hole limit from that. The limit
 * stays in the record and adjusts the next round, so AddRound comes before Recompute.
 */
#include "core/rules/classic_rule_set.h"

#include <algorithm>

#include "core/common/box_text.h"
#include "core/rules/handicap_rules.h"

namespace quorvel {

namespace {

class ClassicRuleSet final : public HandicapRuleSet {
public:
    explicit ClassicRuleSet(HandicapRules rules) : rules_(rules) {}

    void AddRound(PlayerRecord& player, HistoryGame game, const RoundToRate& round) const override
    {
        // Slot 4 fills with the fifth game. The limit must be set before AdjustedScore, which
        // reads it from the player.
        if (player.histScore[4] == 0 && player.handicapIndex == 0.0F) {
            player.escLimit = NewPlayerEscLimit(rules_);
        }
        const int adjusted = AdjustedScore(player, round.course, rules_, round.holes);
        game.score = ToInt16(adjusted);
        game.differential = Differential(adjusted, round.course.rating[kTotal], round.course.slope[kTotal]);
        PushGame(player, game);
    }

    void Recompute(PlayerRecord& player, const CourseRecord& course, int holes,
                   std::optional<CalendarDate> /*roundDay*/) const override
    {
        // Until a fifth game is stored the index stays as typed.
        if (player.histScore[4] != 0) {
            player.handicapIndex = IndexFromLowest(LowestDifferentialsOf(player));
        }
        player.courseHandicap = std::max(CourseHandicapFromIndex(player.handicapIndex, course.slope[kTotal]),
                                         static_cast<std::int16_t>(kLowestCourseHandicap));
        // Looked up after the course handicap is raised to its floor; USGA has no row for 0 or
        // below, so the old limit stays there.
        if (const auto code = EscLimitFor(rules_, holes, player.courseHandicap)) {
            player.escLimit = *code;
        }
    }

    float CorrectedDifferential(const PlayerRecord& /*player*/, int score,
                                const CourseRecord& course) const override
    {
        return Differential(score, course.rating[kTotal], course.slope[kTotal]);
    }

    std::int16_t TypedIndexCourseHandicap(float index, const CourseRecord& course) const override
    {
        // Qualified, because the member of the same name hides the free function.
        return quorvel::TypedIndexCourseHandicap(index, course.slope[kTotal]);
    }

    void ApplyCourseHandicap(PlayerRecord& player, int courseHandicap) const override
    {
        ApplyEscLimit(player, courseHandicap, rules_);
    }

    std::vector<int> CountingSlots(const PlayerRecord& player) const override
    {
        const auto counting = CountingGames(player);
        return LowestOf(player, counting, DifferentialsUsed(static_cast<int>(counting.size())));
    }

    IndexRange TypedIndexRange() const override { return {-10.0F, 54.0F}; }

private:
    HandicapRules rules_;
};

}  // namespace

const HandicapRuleSet& UsgaRuleSet()
{
    static const ClassicRuleSet rules(HandicapRules::Usga);
    return rules;
}

const HandicapRuleSet& RcgaRuleSet()
{
    static const ClassicRuleSet rules(HandicapRules::Rcga);
    return rules;
}

}  // namespace quorvel
