// The window of page numbers a pagination bar shows.
//
// The first and last `boundary` pages are always listed, and `sibling`
// pages on each side of the current page; a run of two or more pages left
// out between them is shown as one ellipsis. A single page is never left
// out on its own and an ellipsis never stands between two neighbouring
// numbers: such a gap lists the page, such a marker is dropped. A count
// below 1 has no pages, so none is left out and the window is empty. The
// window is walked run by run, so its length is known before anything is
// allocated, and the cost of either depends on the window, never on the page
// count.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

namespace pagination {

// The longest window a bar builds: each entry becomes a widget in one row.
constexpr long long max_window_items = 2000;

struct WindowEntry {
    bool ellipsis;
    long long page;  // meaningful when !ellipsis

    bool operator==(const WindowEntry& o) const { return ellipsis == o.ellipsis && (ellipsis || page == o.page); }
};

using wide = __int128;  // no intermediate sum of 64-bit inputs can overflow

// Walks the window of `count` pages whose sibling pages run from `first` to
// `last` (the current page minus and plus the sibling count): `pages(from,
// to)` for each run of listed pages in ascending order, `marker()` for each
// ellipsis.
template <class Pages, class Marker>
void walk_window(wide count, wide boundary, wide first, wide last, Pages&& pages, Marker&& marker) {
    const wide n = count, b = boundary;
    if (n < 1) return;
    bool any = false;
    wide largest = 0;
    int markers = 0;  // met since the last number
    auto flush_markers = [&]() {
        for (; markers > 0; --markers) marker();
    };
    // Numbers only ever ascend, so a repeat is a number not above the largest so far.
    auto run = [&](wide from, wide to) {
        if (any && from <= largest) from = largest + 1;
        if (from > to) return;
        if (any) {
            const wide gap = from - largest;
            if (gap == 2 && markers == 0) pages(largest + 1, largest + 1);  // one page would vanish
            if (gap == 1) markers = 0;                                      // nothing lies between neighbours
        }
        flush_markers();
        pages(from, to);
        any = true;
        largest = to;
    };

    run(1, std::min(b, n));  // first pages
    const wide sibling_start = std::max(b + 1, first);
    const wide sibling_end = std::min(n - b, last);
    if (sibling_start > b + 2) ++markers;
    run(sibling_start, sibling_end);  // around the current page
    if (sibling_end < n - b - 1) ++markers;
    run(std::max(n - b + 1, wide(1)), n);  // last pages
    flush_markers();
}

// How many entries the window has.
inline wide window_length(wide count, wide boundary, wide first, wide last) {
    wide length = 0;
    walk_window(count, boundary, first, last, [&length](wide from, wide to) { length += to - from + 1; },
                [&length]() { ++length; });
    return length;
}

// The window's entries; call only for a window of a length a row can hold.
inline std::vector<WindowEntry> page_window_between(wide count, wide boundary, wide first, wide last) {
    std::vector<WindowEntry> out;
    walk_window(
        count, boundary, first, last,
        [&out](wide from, wide to) {
            for (wide p = from; p <= to; ++p) out.push_back({false, static_cast<long long>(p)});
        },
        [&out]() { out.push_back({true, 0}); });
    return out;
}

inline std::vector<WindowEntry> page_window(long long count, long long boundary, long long sibling, long long current) {
    return page_window_between(count, boundary, wide(current) - sibling, wide(current) + sibling);
}

}  // namespace pagination
