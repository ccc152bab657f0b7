#pragma once

#include <string>

#include "core/common/result.h"
#include "core/data/atomic_file.h"
#include "core/data/course_record.h"
#include "core/data/data_folder.h"
#include "core/data/record_file.h"
#include "core/data/settings_record.h"

namespace quorvel {

inline constexpr const char* kWrongPathMessage = "Wrong Path! Enter New Path in Default Settings";
inline constexpr std::size_t kDescriptionLength = 4000;

using CourseFile = TypedRecordFile<CourseRecord, kCourseRecordLength>;

CourseFile OpenCourseFile(const DataFolder& folder);

// The settings file holds one record. A file shorter than a record reads as what is there padded with
// zeros; bytes after the record are kept.
Result<SettingsRecord> ReadSettings(const DataFolder& folder);
Status WriteSettings(const DataFolder& folder, const SettingsRecord& settings);
// The bytes WriteSettings would write (the record, then any bytes after it as they are), for a
// change of several files.
Result<Bytes> SettingsFileBytes(const DataFolder& folder, const SettingsRecord& settings);

struct OpenedDataFiles {
    SettingsRecord settings;
    int courseCount = 0;
    bool settingsCreated = false;  // the settings file was new (absent or empty)
};

// What the program does at start-up and after a restore: creates the settings, course and description
// files when absent, applies the opening rules to the settings record (tips "Y" unless "N", the fixed values)
// and writes it when that changes a byte, and counts the course settings. A new settings file starts
// with USGA rules, handicaps calculated, statistics shown and a season list of 26 rounds.
// With `writeBack` false (a reading command) nothing is written. The opening rules apply at every
// start, so a folder that cannot take them (read-only, full) still opens with them applied in memory.
// A folder that is not there fails with "Wrong Path! Enter New Path in Default Settings".
Result<OpenedDataFiles> OpenDataFiles(const DataFolder& folder, bool writeBack = true);

struct ReopenedFiles {
    SettingsRecord settings;
    CourseRecord course;  // cleared when no course setting is attached or it does not exist
};

// After a round is saved: reads the settings again (with the tips rule) and the attached course.
Result<ReopenedFiles> ReopenFiles(const DataFolder& folder, int compCourseNo);

// The description shown at start-up (UTF-8). An empty or missing description file shows the built-in
// description of the program. The file is created empty when absent (unless `create` is false).
Result<std::string> ReadDescription(const DataFolder& folder, bool create = true);

// The built-in description.
std::string DefaultDescription();

}  // namespace quorvel
