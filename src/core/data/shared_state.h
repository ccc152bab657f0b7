#pragma once

#include <string>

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

    int compType = 1;     // 1 Standard .. 7 Match Play
    int sortBasis = 1;    // 1 gross, 2 net
    int groupMethod = 1;  // 1 Individual .. 4 Multiple Rounds

    bool competitionLoaded = false;  // set when a competition is picked; never cleared
    std::string backupMode;          // "S" save, "R" restore, empty otherwise
};

}  // namespace quorvel
