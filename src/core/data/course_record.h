#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/data/byte_layout.h"
#include "core/data/player_record.h"

namespace quorvel {

inline constexpr std::size_t kCourseRecordLength = 117;
inline constexpr int kMaxCourses = 300;

// Ratings and slopes are kept front nine, back nine, total.
enum NineIndex { kFrontNine = 0, kBackNine = 1, kTotal = 2 };

// One course setting (a course and its tees): pars, stroke-index ranks, ratings and slopes.
struct CourseRecord {
    std::string courseName;  // text 25
    std::int16_t totalPar = 0;
    HoleArray par{};
    HoleArray hcpRank{};
    std::array<float, 3> rating{};
    std::array<std::int16_t, 3> slope{};

    std::array<std::uint8_t, kCourseRecordLength> raw{};

    CourseRecord();  // blank name, all numbers 0

    static CourseRecord Decode(const std::uint8_t* bytes);  // kCourseRecordLength bytes
    Bytes Encode() const;

    template <class Rec, class Visitor>
    static void VisitFields(Rec& r, Visitor&& v)
    {
        v("courseName", 0, r.courseName, 25);
        v("totalPar", 25, r.totalPar, 0);
        v("par", 27, r.par, 0);
        v("hcpRank", 63, r.hcpRank, 0);
        v("rating", 99, r.rating, 0);
        v("slope", 111, r.slope, 0);
    }
};

}  // namespace quorvel
