#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/common/result.h"
#include "core/data/data_folder.h"

namespace quorvel {

// Messages of the "Select Tournament File" window.
inline constexpr const char* kFilenameInUseMessage = "Filename In Use";
inline constexpr const char* kFileNotFoundMessage = "File Not Found!";
inline constexpr const char* kNoFileSelectedQuestion = "No File Selected. Exit Anyway?";
inline constexpr const char* kNoCourseSettingQuestion = "No Course Setting. Exit Anyway?";

// "Are You Sure You Want To Delete LEAGUE.REC?", the name as shown (FileNameAsUtf8).
std::string DeleteCompetitionQuestion(std::string_view name);

// The competitions of the data folder: every file whose name ends in ".rec" in any case and whose
// length is a whole number of player records, sorted, each named as the file system holds it. Its
// messages name a file as it is shown (FileNameAsUtf8).
std::vector<std::string> ListCompetitionFiles(const DataFolder& folder);

// The competition file `name` of the data folder: a bare name of a file there, ending in ".rec" in any
// case, whose length is a whole number of player records. Any other file is refused naming it and
// why (Reason::NotACompetition): a settings or course file, and a file with a partial record after its
// last whole one, are no competitions. A missing file is "File Not Found!".
Result<std::filesystem::path> FindCompetitionFile(const DataFolder& folder, std::string_view name);
// The same for a command given the name: a missing file is "No competition file NAME".
Result<std::filesystem::path> FindNamedCompetition(const DataFolder& folder, std::string_view name);

// The name a new competition gets from what was typed: trimmed and in upper case, at most 8
// characters before ".REC" ("league" -> "LEAGUE.REC", "leaguenight" -> "LEAGUENI.REC"; "league.rec",
// "league." and "league.txt" -> "LEAGUE.REC"). A dotted name keeps what comes before its first dot.
// Refused: an empty name or one that sorts below "1" (it begins with a blank, a punctuation mark or 0),
// anything that is not a bare file name (separators, "..", control characters, device names), and a
// name with a letter outside A to Z (kPlainFileNameMessage).
inline constexpr const char* kPlainFileNameMessage =
    "Use only the letters A to Z, the digits and plain signs in a file name: no accented letters";

Result<std::string> CompleteCompetitionName(std::string_view typed);

// Whether a file of that name exists in the data folder, in any case.
bool CompetitionFileExists(const DataFolder& folder, std::string_view name);

// "&Continue" with a typed name: completes it and creates the competition as an empty file.
// "Filename In Use" when the typed name or its completed form names an existing file (nothing is
// created). Returns the completed name.
Result<std::string> CreateCompetitionFile(const DataFolder& folder, std::string_view typed);

// What picking a competition in the file list shows: the file's name as the file system holds it, its players
// (file length \ 1346) and the course setting of record 1 (0 when it has no records).
struct CompetitionSummary {
    std::string fileName;
    int playerCount = 0;
    int courseNo = 0;
};
Result<CompetitionSummary> ReadCompetitionSummary(const DataFolder& folder, std::string_view name);

// Attaches course setting `courseNo` (1..number of settings) to the competition: every record's
// courseNo. A competition without players is left as it is.
Status AttachCourseSetting(const DataFolder& folder, std::string_view name, int courseNo);

// After course setting `deleted` left the course file and the later settings moved up one number:
// the players of every competition that played the deleted setting get none (0), and those on a later
// setting follow it to its new number, so that no round is scored against another course. Files with
// nothing to change are not written.
Status RenumberCourseSettings(const DataFolder& folder, int deleted);

// The number course setting `courseNo` has once setting `deleted` is gone: 0 for the deleted one itself.
int CourseNumberAfterDelete(int courseNo, int deleted);

// "&Delete File": removes the competition's file. A missing file is refused with "File Not Found!".
Status DeleteCompetitionFile(const DataFolder& folder, std::string_view name);

}  // namespace quorvel
