// The window of page numbers a pagination bar shows.
//
// The first and last `boundary` pages are always listed, and `sibling`
// pages on each side of the current page; a run of two or more pages left
// out between them is shown as one ellipsis. A single page is never left
// out on its own and an ellipsis never stands between two neighbouring
// numbers: such a gap lists the page, such a marker is dropped. The cost
// depends on the boundary and sibling counts, never on the page count.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

namespace pagination {

struct WindowEntry {
    bool ellipsis;
    long long page;  // meaningful when !ellipsis

    bool operator==(const WindowEntry& o) const { return ellipsis == o.ellipsis && (ellipsis || page == o.page); }
};

inline std::vector<WindowEntry> page_window(long long count, long long boundary, long long sibling, long long current) {
    using wide = __int128;  // no intermediate sum can overflow
    const wide n = count, b = boundary, s = sibling, c = current;
    std::vector<WindowEntry> raw;
    auto add_range = [&raw](wide from, wide to) {
        for (wide p = from; p <= to; ++p) raw.push_back({false, static_cast<long long>(p)});
    };

    add_range(1, std::min(b, n));                                   // first pages
    const wide sibling_start = std::max(b + 1, c - s);
    const wide sibling_end = std::min(n - b, c + s);
    if (sibling_start > b + 2) raw.push_back({true, 0});
    add_range(sibling_start, sibling_end);                          // around the current page
    if (sibling_end < n - b - 1) raw.push_back({true, 0});
    add_range(std::max(n - b + 1, wide(1)), n);                     // last pages

    // Numbers only ever ascend, so a repeat is a number not above the largest so far.
    std::vector<WindowEntry> out;
    out.reserve(raw.size() + 2);
    bool any = false;
    long long largest = 0;
    int markers = 0;  // met since the last number
    auto flush_markers = [&out, &markers]() {
        for (; markers > 0; --markers) out.push_back({true, 0});
    };
    for (const WindowEntry& e : raw) {
        if (e.ellipsis) {
            ++markers;
            continue;
        }
        if (any && e.page <= largest) continue;
        if (any) {
            const wide gap = wide(e.page) - largest;
            if (gap == 2 && markers == 0) out.push_back({false, largest + 1});  // one page would vanish
            if (gap == 1) markers = 0;                                          // nothing lies between neighbours
        }
        flush_markers();
        out.push_back(e);
        any = true;
        largest = e.page;
    }
    flush_markers();
    return out;
}

}  // namespace pagination
