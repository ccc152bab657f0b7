/*
 * Builds an ordered JSON object from a record by visiting its fields and converting each one by
 * its type, with the branch chosen at compile time.
 */
#pragma once

#include <string>
#include <type_traits>

#include "core/common/cp1252.h"
#include "core/data/byte_layout.h"

namespace quorvel::cli {

namespace detail {

template <class T>
nlohmann::ordered_json FieldToJson(const T& field)
{
    if constexpr (layout::CharCoded<T>) {
        return std::string(1, layout::CharCode<T>::Encode(field));
    } else if constexpr (std::is_floating_point_v<T>) {
        // Must be tested before the arithmetic branch, which a float also fits: the shortest form
        // gives 12.7 where plain widening to double would give 12.699999809265137.
        return ShortestNumber(field);
    } else if constexpr (std::is_arithmetic_v<T>) {
        return field;
    } else if constexpr (std::is_same_v<T, std::string>) {
        return Cp1252ToUtf8(field);
    } else {
        nlohmann::ordered_json array = nlohmann::ordered_json::array();
        for (const auto& element : field) {
            // Recursion lets arrays of arrays nest.
            array.push_back(FieldToJson(element));
        }
        return array;
    }
}

}  // namespace detail

template <class Rec>
nlohmann::ordered_json RecordToJson(const Rec& record)
{
    // Members keep the order in which VisitFields visits them.
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    Rec::VisitFields(record, [&](std::string_view name, std::size_t, const auto& field, std::size_t) {
        object[std::string(name)] = detail::FieldToJson(field);
    });
    return object;
}

}  // namespace quorvel::cli
