// quorvel-cli settings [FIELD=VALUE ...] [--random-hidden]: the program and competition settings.

#include <fmt/format.h>

#include <iostream>

#include "cli/command_registry.h"
#include "cli/number_lists.h"
#include "core/common/box_text.h"
#include "core/rules/handicap_rule_set.h"
#include "core/rules/whs_rules.h"
#include "core/setup/hidden_holes.h"
#include "core/setup/program_settings.h"

namespace quorvel::cli {
namespace {

// Six values print as "0,1,2,3,4,5", the comma-separated form SetSix asks for, so a printed list
// can be typed back in.
template <class Array>
std::string Joined(const Array& values)
{
    return fmt::format("{}", fmt::join(values, ","));
}

void PrintSettings(const SettingsRecord& settings)
{
    const RuleSetEntry& rules = RuleSetEntryOf(settings.usgaRules);
    // pcc is widened to int because a stream prints an 8-bit integer as a character, not as a
    // number.
    std::cout << "handicapRules=" << rules.name << "   (WHS, USGA or RCGA handicap rules)\n"
              << "usgaRules=" << layout::CharCode<HandicapRules>::Encode(settings.usgaRules)
              << "        (the same as stored: W WHS, Y USGA, N RCGA)\n"
              << "pcc=" << static_cast<int>(settings.pcc)
              << "              (the day's playing conditions, -1..3: WHS differentials)\n"
              << "calcHandicaps=" << settings.calcHandicaps
              << "    (Y: saving a score updates the handicap)\n"
              << "showTips=" << settings.showTips << "         (Y: help tips on the lower screen)\n"
              << "allowStats=" << settings.allowStats << "       (Y: statistics entry on the main window)\n"
              << "hcpMultiplier=" << SingleText(settings.hcpMultiplier) << '\n'
              << "hiddenHoles=" << Joined(settings.hiddenHoles) << '\n'
              << "pointAllowance=" << Joined(settings.pointAllowance)
              << "  (double bogey, bogey, par, birdie, eagle, double eagle)\n"
              << "roundListWrap=" << settings.roundListWrap << '\n'
              << "maxPlayers=" << settings.RosterLimit() << "      (the most players a competition holds)\n";
}

// Sets a box from Y or N in either case. checkedMeans says which letter checks it: true for Y,
// false for N. On any other text the box keeps its value.
Status SetFlag(const std::string& value, bool& box, bool checkedMeans)
{
    const std::string flag = ToUpperAscii(value);
    if (flag != "Y" && flag != "N") {
        return Error{ErrorCode::InvalidInput, "A switch is Y or N, not " + value};
    }
    // With checkedMeans false, N gives (false == false), a checked box, and Y gives (true ==
    // false), an unchecked one.
    box = (flag == "Y") == checkedMeans;
    return success();
}

Status SetRules(const std::string& value, SettingsForm& form)
{
    for (const RuleSetEntry& entry : RuleSetList()) {
        // Only the typed value is raised to upper case, so an entry matches only if its name in
        // the rule set list is upper case throughout.
        if (ToUpperAscii(value) == entry.name) {
            form.rules = entry.id;
            return success();
        }
    }
    return Error{ErrorCode::InvalidInput, "handicapRules is WHS, USGA or RCGA, not " + value};
}

// The stored letter: Y USGA, N RCGA (the RCGA box checked), W WHS.
Status SetRulesLetter(const std::string& value, SettingsForm& form)
{
    const std::string letter = ToUpperAscii(value);
    // W is taken before SetFlag, which knows only Y and N and would refuse it.
    if (letter == "W") {
        form.rules = HandicapRules::Whs;
        return success();
    }
    bool rcga = false;
    // The box here is the RCGA one, so false is passed: N checks it and gives Rcga, Y leaves it
    // unchecked and gives Usga.
    if (auto set = SetFlag(value, rcga, false); !set) {
        return set;
    }
    form.rules = rcga ? HandicapRules::Rcga : HandicapRules::Usga;
    return success();
}

// Writes to the settings record, as roundListWrap does; the other fields go to the form.
// SaveSettingsForm receives both.
Status SetPcc(const std::string& value, SettingsRecord& settings)
{
    const auto number = ParseWholeNumbers(value);
    // The size is tested before the first element is read, and the range before the cast to 8 bits
    // below. The message spells out -1 and 3, so it has to change along with the constants.
    if (!number || number->size() != 1 || (*number)[0] < kLowestPcc || (*number)[0] > kHighestPcc) {
        return Error{ErrorCode::InvalidInput, "pcc takes a whole number from -1 to 3, not " + value};
    }
    settings.pcc = static_cast<std::int8_t>((*number)[0]);
    return success();
}

// The ranges the settings window's boxes hold: two-digit hole numbers of 0 (none) to 18, four-digit
// allowances, a six-character multiplier, and a season list of 1 to 26 rounds.
constexpr long kMostHiddenHole = 18;
constexpr long kMostAllowance = 9999;
// The widest numbers six characters can hold: a minus sign with five nines here, six nines for the
// upper bound.
constexpr double kLeastMultiplier = -99999;
constexpr double kMostMultiplier = 999999;
constexpr long kMostRoundListWrap = 26;

// The bounds are doubles so that whole and decimal fields share one message. {:g} keeps six
// significant digits: 999999 prints in full, but 1000000 would print as 1e+06.
Error OutOfRange(const std::string& field, double lowest, double highest)
{
    return Error{ErrorCode::InvalidInput,
                 fmt::format("{} must be from {:g} to {:g}", field, lowest, highest)};
}

// Fills the six boxes in the order typed. A value out of range stops the loop with the earlier
// boxes already replaced; that does no harm because RunSettings then returns without saving.
Status SetSix(const std::string& field, const std::string& value, std::array<std::string, 6>& boxes,
              long most)
{
    const auto numbers = ParseWholeNumbers(value);
    if (!numbers || numbers->size() != 6) {
        return Error{ErrorCode::InvalidInput, field + " takes six whole numbers separated by commas"};
    }
    for (std::size_t i = 0; i < 6; ++i) {
        if ((*numbers)[i] < 0 || (*numbers)[i] > most) {
            return OutOfRange(field + " values", 0, static_cast<double>(most));
        }
        boxes[i] = std::to_string((*numbers)[i]);
    }
    return success();
}

// Carries out one FIELD=VALUE on the form or the record and saves nothing itself. Field names must
// match in case, unlike the Y, N and rule set values. A new field needs a branch here and a place
// in the closing message, in the command's footer and in PrintSettings.
Status Assign(const std::string& assignment, SettingsForm& form, SettingsRecord& settings)
{
    // Splits at the first equals sign, so any later one belongs to the value: "a=b=c" is field "a"
    // with value "b=c".
    const auto equals = assignment.find('=');
    if (equals == std::string::npos) {
        return Error{ErrorCode::InvalidInput, "Write each setting as FIELD=VALUE, not " + assignment};
    }
    const std::string field = assignment.substr(0, equals);
    const std::string value = assignment.substr(equals + 1);
    if (field == "usgaRules") {
        return SetRulesLetter(value, form);
    }
    if (field == "handicapRules") {
        return SetRules(value, form);
    }
    if (field == "pcc") {
        return SetPcc(value, settings);
    }
    if (field == "calcHandicaps") {
        return SetFlag(value, form.calcHandicaps, true);
    }
    if (field == "showTips") {
        return SetFlag(value, form.showTips, true);
    }
    if (field == "allowStats") {
        return SetFlag(value, form.allowStats, true);
    }
    if (field == "hiddenHoles") {
        return SetSix(field, value, form.hiddenHoles, kMostHiddenHole);
    }
    if (field == "pointAllowance") {
        return SetSix(field, value, form.pointAllowance, kMostAllowance);
    }
    if (field == "hcpMultiplier") {
        const auto number = ParseDecimalNumbers(value);
        if (!number || number->size() != 1) {
            return Error{ErrorCode::InvalidInput, "hcpMultiplier takes a number such as 2.5"};
        }
        // The length counts as well as the range: 2.50000 lies within the bounds but has seven
        // characters, so it is refused.
        if ((*number)[0] < kLeastMultiplier || (*number)[0] > kMostMultiplier || value.size() > 6) {
            return OutOfRange(field, kLeastMultiplier, kMostMultiplier);
        }
        // The box takes the text as typed, not the parsed number.
        form.hcpMultiplier = value;
        return success();
    }
    if (field == "maxPlayers") {
        form.maxPlayers = value;
        return success();
    }
    if (field == "roundListWrap") {
        const auto number = ParseWholeNumbers(value);
        if (!number || number->size() != 1) {
            return Error{ErrorCode::InvalidInput, "roundListWrap takes a whole number"};
        }
        if ((*number)[0] < 1 || (*number)[0] > kMostRoundListWrap) {
            return OutOfRange(field, 1, kMostRoundListWrap);
        }
        // The test above leaves 1 to 26, so the cast to 16 bits loses nothing.
        settings.roundListWrap = static_cast<std::int16_t>((*number)[0]);
        return success();
    }
    return Error{ErrorCode::InvalidInput,
                 "No setting " + field +
                     " (handicapRules, usgaRules, pcc, calcHandicaps, showTips, allowStats, hcpMultiplier, "
                     "hiddenHoles, pointAllowance, roundListWrap, maxPlayers)"};
}

void RunSettings(CliContext& context, const std::vector<std::string>& assignments, bool randomHidden)
{
    // A random draw counts as a change even with no assignment. The same answer is passed to Open
    // and selects the print-only path.
    const bool changes = !assignments.empty() || randomHidden;
    if (!context.Open(changes)) {
        return;
    }
    // A copy, so an assignment refused halfway leaves the context's own settings as they were.
    SettingsRecord settings = context.opened.settings;
    if (!changes) {
        PrintSettings(settings);
        return;
    }
    // As opening the window, changing its boxes and closing it (which saves).
    SettingsForm form = ShowSettingsForm(settings);
    // Applied from left to right, so for a field given twice the last one stands: "usgaRules=Y
    // handicapRules=WHS" ends as WHS. The first refusal ends the command before the save, so
    // either all assignments are saved or none.
    for (const auto& assignment : assignments) {
        if (!context.Check(Assign(assignment, form, settings))) {
            return;
        }
    }
    // Drawn after the assignments, so the draw is put into the form later than any hiddenHoles
    // value of the same command.
    if (randomHidden) {
        HiddenHoleDraw draw;
        PutHiddenHoles(form, draw.Draw());
    }
    // Takes the record as well as the form, because pcc and roundListWrap were changed only in the
    // record.
    auto saved = SaveSettingsForm(context.data(), settings, form);
    if (!saved) {
        context.Refuse(saved.error());
        return;
    }
    // Prints the record the save returned, not the local copy, so that values the save itself
    // filled in are shown.
    PrintSettings(*saved);
}

void SetUpSettings(CLI::App& command, CliContext& context)
{
    // Shared with the callback, which runs after this function has returned and needs both values
    // still alive.
    auto assignments = std::make_shared<std::vector<std::string>>();
    auto randomHidden = std::make_shared<bool>(false);
    command.add_option("FIELD=VALUE", *assignments, "Settings to change");
    command.add_flag("--random-hidden", *randomHidden,
                     "Draw three hidden holes of the front nine and three of the back nine, and save them");
    command.footer(
        "Fields: handicapRules (WHS, USGA or RCGA; a new data folder starts with WHS); usgaRules (the\n"
        "stored letter: Y USGA, N RCGA, W WHS); pcc (the day's playing conditions, -1..3, applied to every\n"
        "round saved under WHS while it is set); calcHandicaps, showTips, allowStats (Y or N);\n"
        "hcpMultiplier (a number, -99999..999999);\n"
        "hiddenHoles (six hole numbers, 0..18), pointAllowance (six whole numbers, 0..9999);\n"
        "roundListWrap (the rounds of the season list, 1..26);\n"
        "maxPlayers (the most players a competition holds, 2..32767; 12 unless changed).\n"
        "Changing settings saves them as the settings window does: allowances of 0 take their defaults\n"
        "(double bogey 0, bogey 1, par 2, birdie 3, eagle 4, double eagle 5) and the data path is emptied.");
    command.callback(
        [&context, assignments, randomHidden] { RunSettings(context, *assignments, *randomHidden); });
}

const RegisterCommand kSettings("settings", "Show or change the program and competition settings",
                                SetUpSettings);

}  // namespace
}  // namespace quorvel::cli
