#pragma once

#include <optional>
#include <string>

#include "core/competitions/report_context.h"
#include "core/data/backup.h"
#include "core/data/course_record.h"
#include "core/data/player_record.h"
#include "core/data/settings_record.h"

namespace quorvel {

// The one block of state the desktop program's windows share: the three record buffers, the counts
// of the open files, the open competition and the report selection. Core operations never read it;
// the windows pass what an operation needs and store what it returns.
struct SharedState {
    PlayerRecord playerRec;
    int playerCount = 0;
    CourseRecord courseRec;
    int courseCount = 0;
    SettingsRecord settingsRec;

    std::string compFileName;  // the open competition, a bare name in the data folder; empty when none
    int compCourseNo = 0;      // course setting attached to it; 0 = none
    int currentPlayer = 0;     // record last read or written on the competition; 0 = none

    CompType compType = CompType::Standard;
    SortBasis sortBasis = SortBasis::Gross;
    GroupMethod groupMethod = GroupMethod::Individual;

    bool competitionLoaded = false;        // set when a competition is picked; never cleared
    std::optional<BackupMode> backupMode;  // what the backup window is opened for; empty otherwise
};

}  // namespace quorvel
