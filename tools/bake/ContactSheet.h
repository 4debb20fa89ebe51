#pragma once

#include "tools/bake/Image.h"

#include <string>

namespace bake {

/// Captioned images in rows on a mid-tone ground, for an artist to look over.
class ContactSheet {
public:
    /// A row wraps before it grows wider than `rowWidth` pixels.
    explicit ContactSheet(int rowWidth) : rowWidth_(rowWidth) {}

    void add(Image image, const std::string& caption);
    void endRow();
    Image draw() const;

private:
    struct Cell {
        Image image;
        std::string caption;
        int x;
        int y;
    };

    int rowWidth_;
    std::vector<Cell> cells_;
    int x_ = 0;
    int y_ = 0;
    int right_ = 0;
    int bottom_ = 0;
};

} // namespace bake
