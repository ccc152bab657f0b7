// quorvel-cli dump FILE: every record of a data file as one JSON object.

#include <algorithm>
#include <string>
#include <vector>

#include "cli/command_registry.h"
#include "cli/json_fields.h"
#include "cli/json_writer.h"
#include "cli/standard_output.h"
#include "core/common/ordered_blocks.h"
#include "core/common/worker_threads.h"
#include "core/data/atomic_file.h"
#include "core/data/competition_file.h"
#include "core/data/data_files.h"
#include "core/data/file_errors.h"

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

// The records are formatted a block at a time: a competition of 32,767 players is 1,024 blocks of
// some 185 KB of text each, and each block goes out in one write. (Larger blocks cost a small file
// more fresh memory than its formatting saves.)
constexpr std::size_t kBlockRecords = 32;
// A file of this many records or more is formatted on several cores at once; a smaller one is done
// before threads would have started.
constexpr std::uint64_t kRecordsWorthThreads = 1024;

std::size_t WorkersFor(std::uint64_t records)
{
    const unsigned processors = std::min(UsableProcessors(), kMostWorkerThreads);
    return records < kRecordsWorthThreads || processors < 2 ? 0 : processors;
}

// A block of records, read and formatted by one worker; reused for block after block.
template <class Rec>
struct RecordBlock {
    std::uint64_t firstNumber = 0;  // of the block's first record, from 1
    std::size_t count = 0;
    Status read = success();
    Bytes bytes;  // the block's records as read
    JsonWriter json;
    RecordJson fields{json};
    Rec record{};
};

// Each worker reads its own block at its offset, so the records are read on several cores too and
// never copied from one buffer into another.
template <class Rec>
void ReadAndFormat(RecordBlock<Rec>& block, const FileRanges& file, std::size_t length)
{
    auto& json = block.json;
    json.Clear();
    block.read = file.Read((block.firstNumber - 1) * length, block.count * length, block.bytes);
    if (!block.read) {
        return;
    }
    const Bytes& bytes = block.bytes;
    json.ContinueInside(2, block.firstNumber == 1);  // the document's object and its "records"
    for (std::size_t i = 0; i < bytes.size() / length; ++i) {
        layout::DecodeFrom(block.record, bytes.data() + i * length);
        json.BeginObject();
        json.Key("number");
        json.Integer(static_cast<std::int64_t>(block.firstNumber + i));
        block.fields.WriteFields(block.record);
        json.EndObject();
        if (const std::size_t expected = block.count * json.Text().size();
            i == 0 && json.Capacity() < expected) {
            // The block's records take about as much text each as its first: room for all of them
            // at once, and half as much again for records that take more. Room never written costs
            // nothing; growing as the text comes costs a copy of it into fresh memory each time.
            json.Reserve(expected + expected / 2);
        }
    }
}

// The records in blocks, formatted on several cores where the file is large and written out in
// order; the head of the document goes out with the first block, so a file that cannot be read
// shows nothing but the refusal.
template <class Rec>
Status DumpRecords(const std::filesystem::path& path, std::size_t length, JsonWriter& json)
{
    std::error_code ec;
    const std::uint64_t size = std::filesystem::file_size(path, ec);
    if (ec) {
        return ReadError(path, ec.value());
    }
    const std::uint64_t records = size / length;
    json.Key("recordLength");
    json.Integer(static_cast<std::int64_t>(length));
    json.Key("records");
    json.BeginArray();
    Status written = success();
    const FileRanges file(path);
    OrderedBlocks<RecordBlock<Rec>> blocks(
        WorkersFor(records), [&](RecordBlock<Rec>& block) { ReadAndFormat(block, file, length); },
        [&](RecordBlock<Rec>& block) {
            if (!written) {
                return;  // nothing after a block that could not be read
            }
            if (!block.read) {
                written = block.read;
                return;
            }
            if (!json.Text().empty()) {
                WriteOut(json.Text());
                json.Clear();
            }
            WriteOut(block.json.Text());
        });
    for (std::uint64_t first = 1; first <= records; first += kBlockRecords) {
        auto& block = blocks.Next();
        block.firstNumber = first;
        block.count = static_cast<std::size_t>(std::min<std::uint64_t>(kBlockRecords, records - first + 1));
        blocks.Hand();
    }
    blocks.Finish();
    if (!written) {
        return written;
    }
    json.ContinueInside(2, records == 0);
    json.EndArray();
    json.Key("trailingBytes");
    json.Integer(static_cast<std::int64_t>(size - records * length));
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

void SetUpDump(CLI::App& command, CliContext& context)
{
    auto file = std::make_shared<std::string>();
    auto kind = std::make_shared<std::string>();
    command.add_option("FILE", *file, "A file of the data folder (LEAGUE.REC, Courses.qvl, ...)")->required();
    command.add_option("--kind", *kind, "players, courses, settings or description (default: from the name)")
        ->check(CLI::IsMember({"players", "courses", "settings", "description"}));
    command.footer(
        "Output: {\"file\": NAME, \"kind\": KIND, \"recordLength\": N, \"records\": [...], "
        "\"trailingBytes\": N}.\nEach record has \"number\" (1-based) and every named field of its "
        "record; reserved bytes are not shown.");
    command.callback([&context, file, kind] { RunDump(context, *file, *kind); });
}

const RegisterCommand kDump("dump", "Print every record of a data file as JSON", SetUpDump);

}  // namespace
}  // namespace quorvel::cli
