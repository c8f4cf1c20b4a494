// Where the multi-value input puts its row of hosted widgets and its text.
//
// The row lies over the input itself, from the leading edge of its contents
// (the left, or the right in a right-to-left input), each widget at its
// natural width: the row is as wide as its own size hint,
// never stretched to the input's width. The text area (the viewport) starts
// where the row ends, so what the user types and the cursor stay beside the
// last widget. The input asks for room for the whole row and `text_room`
// beside it; an input held narrower (a fixed width) keeps `text_room` for
// the text all the same, and its row is squeezed into what is left, as a Qt
// layout squeezes what it cannot fit.
#pragma once

#include <algorithm>

namespace harvinet {

struct Span {
    int x, y, width, height;
};

// The row's geometry inside the contents rect: its natural width at the
// leading edge, and at least its natural height, centred on the contents.
inline Span row_span(const Span& contents, int row_width, int row_height, bool right_to_left = false) {
    const int height = std::max(contents.height, row_height);
    const int width = std::max(0, row_width);
    const int x = right_to_left ? contents.x + contents.width - width : contents.x;
    return {x, contents.y - (height - contents.height) / 2, width, height};
}

// Room kept for typing: six average characters between the document margins.
inline int text_room(int average_char_width, double document_margin) {
    return 6 * std::max(1, average_char_width) + 2 * static_cast<int>(std::max(0.0, document_margin)) + 1;
}

// The row's width, and so the text area's left margin: its natural width,
// or what the contents leave beside the text room when they are narrower.
inline int row_width(int natural_width, int contents_width, int room) {
    if (natural_width <= 0) return 0;
    return std::min(natural_width, std::max(0, contents_width - room));
}

// The least width that shows the whole row and the text room beside it.
inline int least_width(int frame_width, int row_width, int room) {
    return frame_width + std::max(0, row_width) + room;
}

}  // namespace harvinet
