/*
 * Reads and writes the settings, course and description files, finding their paths through
 * DataFolder::Resolve. At start-up OpenDataFiles decodes the settings, applies the opening rules
 * in memory, commits changed settings and absent files as one change, and then counts the courses.
 * ReopenFiles later rereads the settings and one course setting. Every settings write takes its
 * bytes from SettingsBytesOver, so data after the record survives.
 */
#include "core/data/data_files.h"

#include <algorithm>
#include <vector>

#include "core/common/cp1252.h"
#include "core/data/atomic_file.h"
#include "core/data/file_change.h"

namespace quorvel {

namespace {

// Anything other than exactly "N", a blank or a lower-case "n" included, becomes "Y".
void ApplyTipsRule(SettingsRecord& settings)
{
    if (settings.showTips != "N") {
        settings.showTips = "Y";
    }
}

Error WrongPath()
{
    return Error{ErrorCode::Io, kWrongPathMessage};
}

SettingsRecord DecodeSettings(const Bytes& file)
{
    Bytes record(file.begin(),
                 file.begin() + static_cast<std::ptrdiff_t>(std::min(file.size(), kSettingsRecordLength)));
    // Decode gets a bare pointer without a length, so the buffer must span a whole record even
    // when the file is shorter or empty.
    record.resize(kSettingsRecordLength, 0);
    return SettingsRecord::Decode(record.data());
}

// The record over the file's first bytes; whatever follows the record stays.
Bytes SettingsBytesOver(const Bytes& old, const SettingsRecord& settings)
{
    Bytes out = settings.Encode();
    if (old.size() > kSettingsRecordLength) {
        out.insert(out.end(), old.begin() + kSettingsRecordLength, old.end());
    }
    return out;
}

}  // namespace

CourseFile OpenCourseFile(const DataFolder& folder)
{
    return CourseFile(folder.Resolve(kCoursesFileName));
}

Result<SettingsRecord> ReadSettings(const DataFolder& folder)
{
    auto bytes = ReadWholeFile(folder.Resolve(kSettingsFileName));
    if (!bytes) {
        return bytes.error();
    }
    return DecodeSettings(*bytes);
}

Result<Bytes> SettingsFileBytes(const DataFolder& folder, const SettingsRecord& settings)
{
    // Read afresh, so the bytes kept after the record are those the file holds now, not those it
    // held when `settings` was decoded.
    auto old = ReadWholeFile(folder.Resolve(kSettingsFileName));
    if (!old) {
        return old.error();
    }
    return SettingsBytesOver(*old, settings);
}

Status WriteSettings(const DataFolder& folder, const SettingsRecord& settings)
{
    auto bytes = SettingsFileBytes(folder, settings);
    if (!bytes) {
        return bytes.error();
    }
    return WriteFileAtomically(folder.Resolve(kSettingsFileName), *bytes);
}

Result<OpenedDataFiles> OpenDataFiles(const DataFolder& folder, bool writeBack)
{
    // Prepare may create the folder; Exists only looks. Whatever either one reports, the caller
    // gets the one wrong-path message.
    if (auto prepared = writeBack ? folder.Prepare() : folder.Exists(); !prepared) {
        return WrongPath();
    }
    const auto settingsPath = folder.Resolve(kSettingsFileName);
    auto existing = ReadWholeFile(settingsPath);
    if (!existing) {
        return existing.error();
    }

    OpenedDataFiles opened;
    opened.settings = DecodeSettings(*existing);
    opened.settingsCreated = existing->empty();
    // Only an empty file gets these defaults; a short one keeps its own bytes and the zeros padded
    // after them.
    if (opened.settingsCreated) {
        opened.settings.roundListWrap = 26;
        opened.settings.SetHandicapsCalculated(true);
        opened.settings.SetStatsAllowed(true);
        opened.settings.usgaRules = HandicapRules::Whs;  // a new league starts under the rules of today
    }
    ApplyTipsRule(opened.settings);
    opened.settings.ApplyRosterLimitRule();
    opened.settings.maxCourses = static_cast<std::int16_t>(kMaxCourses);
    // The record's bytes are those the file now holds, so a later change of a field writes its own code.
    opened.settings = SettingsRecord::Decode(opened.settings.Encode().data());

    if (writeBack) {
        std::vector<std::filesystem::path> absent;
        // Resolve ignores case, so an existing COURSES.QVL counts as present and gets no second
        // file beside it.
        for (const auto name : {kCoursesFileName, kDescriptionFileName}) {
            const auto path = folder.Resolve(name);
            if (std::error_code ec; !std::filesystem::exists(path, ec)) {
                absent.push_back(path);
            }
        }
        // The settings as read are not read again to find them unchanged; a settings file that could
        // not be written still holds back the files to be made with it.
        Bytes settingsBytes = SettingsBytesOver(*existing, opened.settings);
        FileChange change;
        // Changed settings are written; unchanged ones join only when other files are to be made.
        // With neither, the change stays empty and Commit is not called.
        if (settingsBytes != *existing) {
            change.Put(settingsPath, std::move(settingsBytes));
        } else if (!absent.empty()) {
            change.PutAsItIs(settingsPath);
        }
        for (auto& path : absent) {
            change.Put(std::move(path), {});
        }
        // What cannot be written now is applied again at the next start; the commands that change
        // files report the folder's state when they write.
        if (!change.empty()) {
            (void)change.Commit(folder.root());
        }
    }
    // Counted after the commit, which may just have created the course file.
    opened.courseCount = OpenCourseFile(folder).Count();
    return opened;
}

Result<ReopenedFiles> ReopenFiles(const DataFolder& folder, int compCourseNo)
{
    auto settings = ReadSettings(folder);
    if (!settings) {
        return settings.error();
    }
    ReopenedFiles reopened;
    reopened.settings = *settings;
    // Saves a write when the stored value is already valid. Unlike at start-up, a failed write
    // here ends the call with its error.
    if (reopened.settings.showTips != "N" && reopened.settings.showTips != "Y") {
        ApplyTipsRule(reopened.settings);
        if (auto written = WriteSettings(folder, reopened.settings); !written) {
            return written.error();
        }
    }
    const auto courses = OpenCourseFile(folder);
    // Course numbers start at 1: with three settings, 1 to 3 are read, while 0 and 4 leave the
    // blank default record.
    if (compCourseNo >= 1 && compCourseNo <= courses.Count()) {
        auto course = courses.Read(compCourseNo);
        if (!course) {
            return course.error();
        }
        reopened.course = *course;
    }
    return reopened;
}

std::string DefaultDescription()
{
    return "Quorvel keeps the scores and handicaps of your golf league or club competition.\r\n\r\n"
           "Pick or create a competition file, enter each player's round hole by hole, and Quorvel "
           "works out net scores, handicap indexes and course handicaps under USGA or RCGA rules.\r\n\r\n"
           "It ranks the field in seven formats - Standard stroke play, Callaway, Skins, Quota Points, "
           "Hidden Hole, Best Ball and Match Play - for individuals, groups and the whole season, on "
           "screen or on paper, and prints each player's handicap record and charts of the last 20 games.";
}

Result<std::string> ReadDescription(const DataFolder& folder, bool create)
{
    const auto path = folder.Resolve(kDescriptionFileName);
    if (create) {
        if (auto created = EnsureFileExists(path); !created) {
            return created.error();
        }
    }
    auto bytes = ReadWholeFile(path);
    if (!bytes) {
        return bytes.error();
    }
    // Of a 5000-byte file only the first 4000 bytes are shown.
    const std::size_t used = std::min(bytes->size(), kDescriptionLength);
    const std::string text =
        layout::ReadText(bytes->data(), used);  // trailing blanks of the fixed-width field dropped
    // A file of nothing but white space counts as empty.
    if (text.find_first_not_of(" \r\n\t") == std::string::npos) {
        return DefaultDescription();
    }
    // Converted after the cut: Windows-1252 has one byte per character, so the limit cannot split
    // one, as it could in UTF-8.
    return Cp1252ToUtf8(text);
}

}  // namespace quorvel
