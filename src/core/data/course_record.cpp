/*
 * Turns course settings into their fixed-length bytes and back, leaving the work on single fields
 * to the layout helpers.
 */
#include "core/data/course_record.h"

#include <cstring>

namespace quorvel {

CourseRecord::CourseRecord()
{
    layout::WriteText(raw.data(), 25, "");
}

CourseRecord CourseRecord::Decode(const std::uint8_t* bytes)
{
    CourseRecord record;
    layout::DecodeFrom(record, bytes);
    return record;
}

Bytes CourseRecord::Encode() const
{
    return layout::EncodeAll(*this);
}

}  // namespace quorvel
