#pragma once

#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "cli/json_writer.h"
#include "core/common/byte_scan.h"
#include "core/common/cp1252.h"
#include "core/data/byte_layout.h"

namespace quorvel::cli {

// Writes a record's fields as JSON members, one per field of its table under the field's own name:
// texts trimmed and in UTF-8, Singles and Doubles as their shortest decimals, arrays as arrays.
// `scratch` holds each text while it is converted, so that writing many records allocates nothing.
class RecordJson {
public:
    explicit RecordJson(JsonWriter& json) : json_(json) {}

    template <class Rec>
    void WriteFields(const Rec& record)
    {
        static const std::vector<std::string> keys = QuotedKeys<Rec>();
        std::size_t index = 0;
        Rec::VisitFields(record, [&](std::string_view, std::size_t, const auto& field, std::size_t) {
            json_.WrittenKey(keys[index++]);
            Write(field);
        });
    }

private:
    // The field names as JSON keys, written once for every record of the type.
    template <class Rec>
    static std::vector<std::string> QuotedKeys()
    {
        std::vector<std::string> keys;
        const Rec sample{};
        Rec::VisitFields(sample, [&](std::string_view name, std::size_t, const auto&, std::size_t) {
            keys.push_back(JsonWriter::QuotedKey(name));
        });
        return keys;
    }

    template <class T>
    void Write(const T& field)
    {
        if constexpr (layout::CharCoded<T>) {
            const char code = layout::CharCode<T>::Encode(field);
            json_.String(std::string_view(&code, 1));
        } else if constexpr (std::is_floating_point_v<T>) {
            json_.Number(field);
        } else if constexpr (std::is_arithmetic_v<T>) {
            json_.Integer(field);
        } else if constexpr (RecordText<T>) {
            WriteText(field);
        } else if constexpr (std::is_same_v<typename T::value_type, std::int16_t>) {
            json_.Integers(field);
        } else if constexpr (std::is_floating_point_v<typename T::value_type>) {
            json_.Numbers(std::span<const typename T::value_type>(field));
        } else {
            json_.BeginArray();
            for (const auto& element : field) {
                Write(element);
            }
            json_.EndArray();
        }
    }

    void WriteText(std::string_view cp1252)
    {
        if (IsAscii(cp1252)) {
            json_.String(cp1252);  // the same in UTF-8, as nearly every name and date is
            return;
        }
        scratch_.clear();
        AppendCp1252AsUtf8(scratch_, cp1252);
        json_.String(scratch_);
    }

    JsonWriter& json_;
    std::string scratch_;
};

}  // namespace quorvel::cli
