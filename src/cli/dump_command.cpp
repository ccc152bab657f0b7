// quorvel-cli dump FILE: every record of a data file as one JSON object.

#include <iostream>

#include "cli/command_registry.h"
#include "cli/json_fields.h"
#include "core/data/competition_file.h"
#include "core/data/data_files.h"

namespace quorvel::cli {
namespace {

std::string KindFromName(const std::string& name)
{
    const auto dot = name.rfind('.');
    const std::string extension = dot == std::string::npos ? "" : name.substr(dot);
    if (EqualsIgnoreCase(extension, ".rec")) {
        return "players";
    }
    if (EqualsIgnoreCase(name, kCoursesFileName)) {
        return "courses";
    }
    if (EqualsIgnoreCase(name, kSettingsFileName)) {
        return "settings";
    }
    if (EqualsIgnoreCase(name, kDescriptionFileName)) {
        return "description";
    }
    return "";
}

template <class Rec>
nlohmann::ordered_json DumpRecords(const Bytes& content, std::size_t length, nlohmann::ordered_json& out)
{
    nlohmann::ordered_json records = nlohmann::ordered_json::array();
    const std::size_t whole = content.size() / length;
    for (std::size_t i = 0; i < whole; ++i) {
        nlohmann::ordered_json record = {{"number", i + 1}};
        record.update(RecordToJson(Rec::Decode(content.data() + i * length)));
        records.push_back(std::move(record));
    }
    out["recordLength"] = length;
    out["records"] = std::move(records);
    out["trailingBytes"] = content.size() - whole * length;
    return out;
}

void RunDump(CliContext& context, const std::string& file, std::string kind)
{
    if (!context.Open(false)) {
        return;
    }
    if (auto valid = ValidateBareName(file); !valid) {
        context.Refuse(valid.error());
        return;
    }
    if (kind.empty()) {
        kind = KindFromName(file);
        if (kind.empty()) {
            context.Refuse("Cannot tell the kind of " + file +
                           ": give --kind players|courses|settings|description");
            return;
        }
    }
    const auto path = context.data().Resolve(file);
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        context.Refuse("No file " + file + " in " + context.data().root().string());
        return;
    }
    auto content = ReadWholeFile(path);
    if (!content) {
        context.Refuse(content.error());
        return;
    }
    nlohmann::ordered_json out = {{"file", path.filename().string()}, {"kind", kind}};
    if (kind == "players") {
        DumpRecords<PlayerRecord>(*content, kPlayerRecordLength, out);
    } else if (kind == "courses") {
        DumpRecords<CourseRecord>(*content, kCourseRecordLength, out);
    } else if (kind == "settings") {
        DumpRecords<SettingsRecord>(*content, kSettingsRecordLength, out);
    } else {
        const std::size_t used = std::min(content->size(), kDescriptionLength);
        out["recordLength"] = kDescriptionLength;
        nlohmann::ordered_json records = nlohmann::ordered_json::array();
        if (used > 0) {
            records.push_back(
                {{"number", 1}, {"descriptionText", Cp1252ToUtf8(layout::ReadText(content->data(), used))}});
        }
        out["records"] = std::move(records);
        out["trailingBytes"] = content->size() - used;
    }
    std::cout << out.dump(2) << '\n';
}

const RegisterCommand kDump([](CLI::App& program, CliContext& context) {
    auto* command = program.add_subcommand("dump", "Print every record of a data file as JSON");
    auto file = std::make_shared<std::string>();
    auto kind = std::make_shared<std::string>();
    command->add_option("FILE", *file, "A file of the data folder (LEAGUE.REC, Courses.qvl, ...)")
        ->required();
    command->add_option("--kind", *kind, "players, courses, settings or description (default: from the name)")
        ->check(CLI::IsMember({"players", "courses", "settings", "description"}));
    command->footer(
        "Output: {\"file\": NAME, \"kind\": KIND, \"recordLength\": N, \"records\": [...], "
        "\"trailingBytes\": N}.\nEach record has \"number\" (1-based) and every named field of its "
        "record; reserved bytes are not shown.");
    command->callback([&context, file, kind] { RunDump(context, *file, *kind); });
});

}  // namespace
}  // namespace quorvel::cli
