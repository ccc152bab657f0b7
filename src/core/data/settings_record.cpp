/*
 * Converts the settings record from and to its fixed-length bytes, leaving the field work to the
 * shared layout functions.
 */
#include "core/data/settings_record.h"

#include <cstring>

namespace quorvel {

SettingsRecord::SettingsRecord() = default;

SettingsRecord SettingsRecord::Decode(const std::uint8_t* bytes)
{
    SettingsRecord record;
    layout::DecodeFrom(record, bytes);
    return record;
}

Bytes SettingsRecord::Encode() const
{
    return layout::EncodeAll(*this);
}

}  // namespace quorvel
