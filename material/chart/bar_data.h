// What a bar chart makes of its caller's data, and the lines it writes about
// the parts it cannot use.
//
// Every value of a set keeps its place under its category: a value that is
// not a number is reported and drawn as 0, and a number that has no finite
// double (NaN, an infinity, a whole number beyond a double's range) is drawn
// as 0 too, since Qt would silently drop it and shift every later bar.
#pragma once

#include <cmath>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace chart {

// The colour a set takes once every colour it may take is taken: those
// colours again, in palette order, one per further set.
inline std::size_t repeated_colour(std::size_t taken, std::size_t distinct) { return distinct ? taken % distinct : 0; }

inline std::string no_data_line() { return "Error: self._series is None or empty.  No data to display."; }

inline std::string entry_format_line(std::size_t i) {
    return "Error: Invalid data format in self._series[" + std::to_string(i) +
           "].  Expected a dictionary with 'name' and 'data' keys.";
}

inline std::string data_list_line(std::size_t i) {
    return "Error: Invalid data format in self._series[" + std::to_string(i) + "]['data']. Expected a list.";
}

inline std::string data_value_line(std::size_t i, std::size_t j) {
    return "Error: Invalid data type in self._series[" + std::to_string(i) + "]['data'][" + std::to_string(j) +
           "]. Expected a number.";
}

// An entry is usable when it is a map with a text "name" and a "data" key;
// its "data" is checked later, once the set has its colour.
inline bool usable_entry(bool is_map, bool has_name, bool has_data, bool name_is_text) {
    return is_map && has_name && has_data && name_is_text;
}

struct BarValues {
    std::vector<double> values;          // one per entry of the data, in order
    std::vector<std::size_t> rejected;   // positions of the entries that are not numbers
    bool unchanged = true;               // every value is the caller's own number
};

// `data` holds each entry of a set's data as a number, or nothing when it
// is not one.
inline BarValues check_values(const std::vector<std::optional<double>>& data) {
    BarValues out;
    out.values.reserve(data.size());
    for (std::size_t j = 0; j < data.size(); ++j) {
        if (!data[j]) {
            out.rejected.push_back(j);
            out.values.push_back(0.0);
            out.unchanged = false;
        } else if (!std::isfinite(*data[j])) {
            out.values.push_back(0.0);
            out.unchanged = false;
        } else {
            out.values.push_back(*data[j]);
        }
    }
    return out;
}

}  // namespace chart
