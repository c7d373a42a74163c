// JsonFields: a record type lists its JSON fields once, in order, and the
// same list is used for writing and reading:
//
//   struct Player {
//       std::uint64_t skillzID = 0;
//       std::string country;
//
//       static auto Fields()
//       {
//           return JsonFields{JsonField{"skillzID", &Player::skillzID},
//                             JsonField{"country", &Player::country}};
//       }
//   };
//
// Writing puts every field, in the listed order, under its key. Reading
// ignores keys the record does not list and leaves fields whose keys are
// missing at their defaults. Supported field types: bool, integers, floats,
// std::string, records, std::vector, std::optional and string-keyed std::map of those, and raw
// documents (nlohmann::ordered_json).
#pragma once

#include <nlohmann/json.hpp>

#include <string_view>
#include <tuple>

namespace brindo {

template <typename Record, typename Value>
struct JsonField {
    std::string_view key;
    Value Record::*member;
};

template <typename... Fields>
struct JsonFields {
    explicit JsonFields(Fields... fields) : list(fields...) {}
    std::tuple<Fields...> list;
};

// A type that describes its fields with a static Fields().
template <typename T>
concept JsonRecord = requires { T::Fields(); };

} // namespace brindo
