// quorvel-cli dump FILE: every record of a data file as one JSON object.

#include <string>

#include "cli/command_registry.h"
#include "cli/json_fields.h"
#include "cli/json_writer.h"
#include "cli/standard_output.h"
#include "core/data/competition_file.h"
#include "core/data/data_files.h"
#include "core/data/record_pass.h"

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

// A document of some hundred megabytes (32,767 players) goes out in pieces of about this size.
constexpr std::size_t kOutputPiece = 128 << 10;

// The records as the file is read, a piece at a time; the document goes out in pieces too.
template <class Rec>
Status DumpRecords(const std::filesystem::path& path, std::size_t length, JsonWriter& json)
{
    json.Key("recordLength");
    json.Integer(static_cast<std::int64_t>(length));
    json.Key("records");
    json.BeginArray();
    Rec record{};
    RecordJson fields(json);
    const auto trailing = ForEachRecord(path, length, [&](const std::uint8_t* bytes, std::size_t number) {
        layout::DecodeFrom(record, bytes);
        json.BeginObject();
        json.Key("number");
        json.Integer(static_cast<std::int64_t>(number));
        fields.WriteFields(record);
        json.EndObject();
        if (json.Text().size() >= kOutputPiece) {
            WriteOut(json.Text());
            json.Clear();
        }
    });
    if (!trailing) {
        return trailing.error();
    }
    json.EndArray();
    json.Key("trailingBytes");
    json.Integer(static_cast<std::int64_t>(*trailing));
    return success();
}

Status DumpDescription(const std::filesystem::path& path, JsonWriter& json)
{
    const auto content = ReadWholeFile(path);
    if (!content) {
        return content.error();
    }
    const std::size_t used = std::min(content->size(), kDescriptionLength);
    json.Key("recordLength");
    json.Integer(static_cast<std::int64_t>(kDescriptionLength));
    json.Key("records");
    json.BeginArray();
    if (used > 0) {
        json.BeginObject();
        json.Key("number");
        json.Integer(1);
        json.Key("descriptionText");
        json.String(Cp1252ToUtf8(layout::TextView(content->data(), used)));
        json.EndObject();
    }
    json.EndArray();
    json.Key("trailingBytes");
    json.Integer(static_cast<std::int64_t>(content->size() - used));
    return success();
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
    JsonWriter json;
    json.BeginObject();
    json.Key("file");
    json.String(path.filename().string());
    json.Key("kind");
    json.String(kind);
    Status dumped = success();
    if (kind == "players") {
        dumped = DumpRecords<PlayerRecord>(path, kPlayerRecordLength, json);
    } else if (kind == "courses") {
        dumped = DumpRecords<CourseRecord>(path, kCourseRecordLength, json);
    } else if (kind == "settings") {
        dumped = DumpRecords<SettingsRecord>(path, kSettingsRecordLength, json);
    } else {
        dumped = DumpDescription(path, json);
    }
    if (!dumped) {
        context.Refuse(dumped.error());
        return;
    }
    json.EndObject();
    WriteOut(json.Text());
    WriteOut("\n");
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
