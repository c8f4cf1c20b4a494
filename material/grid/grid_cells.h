// The grid's arithmetic: which width class a view width falls in, how a
// flat list of cells is cut into rows, and which cells a viewport shows.
#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace grid {

// Width classes by the view's width in pixels; each bound belongs to the
// wider class (600 is `Md`, 960 `Lg`, 1280 `Xl`).
enum class WidthClass { Sm, Md, Lg, Xl };

inline WidthClass width_class(long long width) {
    if (width < 600) return WidthClass::Sm;
    if (width < 960) return WidthClass::Md;
    if (width < 1280) return WidthClass::Lg;
    return WidthClass::Xl;
}

// The lengths of the rows that `count` cells make at `columns` per row: full
// rows, then a shorter last row when cells are left over. A row closes only
// when its length equals `columns`, so a count below 1 keeps every cell in
// one row. No cells, no rows.
inline std::vector<std::size_t> row_lengths(std::size_t count, long long columns) {
    std::vector<std::size_t> rows;
    if (count == 0) return rows;
    if (columns < 1 || static_cast<unsigned long long>(columns) >= count) {
        rows.push_back(count);
        return rows;
    }
    const auto width = static_cast<std::size_t>(columns);
    rows.assign(count / width, width);
    if (count % width) rows.push_back(count % width);
    return rows;
}

// Loops over "every column" run to the requested count but never past the
// columns the rows really have.
inline long long columns_in_use(long long requested, long long model_columns) {
    return std::max(0LL, std::min(requested, model_columns));
}

// The block of cells in view, from the rows and columns found at the
// viewport's edges (-1 where an edge lies past the cells): the top edge and
// the leading one (left, or right in a right-to-left view) find the first row
// and column. A missing first row or column is the first one, a missing last
// one the last one. An empty block has last < first.
struct CellBlock {
    long long first_row, last_row, first_column, last_column;

    bool operator==(const CellBlock& o) const {
        return first_row == o.first_row && last_row == o.last_row && first_column == o.first_column &&
               last_column == o.last_column;
    }
    bool operator!=(const CellBlock& o) const { return !(*this == o); }

    bool contains(long long row, long long column) const {
        return row >= first_row && row <= last_row && column >= first_column && column <= last_column;
    }
};

inline CellBlock cells_in_view(long long top_row, long long bottom_row, long long leading_column,
                               long long trailing_column, long long row_count, long long column_count) {
    return CellBlock{top_row == -1 ? 0 : top_row, bottom_row == -1 ? row_count - 1 : bottom_row,
                     leading_column == -1 ? 0 : leading_column,
                     trailing_column == -1 ? column_count - 1 : trailing_column};
}

}  // namespace grid
