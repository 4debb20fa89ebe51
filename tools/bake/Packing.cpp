/*
 * Tries page widths in even steps, keeps the layout with the smallest sum of width and height, and
 * then copies the images into it with their edges repeated outwards. Images, cells and areas share
 * one order, so an index means the same picture in all three.
 */
#include "tools/bake/Packing.h"

#include <stb_rect_pack.h>

#include <algorithm>
#include <stdexcept>
#include <string>

namespace bake {
namespace {

constexpr int kPaddingPixels = 2;
constexpr int kLargestPagePixels = 4096;
constexpr int kWidthStepPixels = 32;

struct Layout {
    std::vector<stbrp_rect> cells;
    int width = 0;
    int height = 0;

    /// Least for a page that is both small and square.
    int cost() const { return width + height; }
};

/// Without cells if the images do not fit.
Layout layOut(const std::vector<Image>& images, int width)
{
    Layout layout;
    for (const Image& image : images) {
        stbrp_rect& cell = layout.cells.emplace_back();
        // Padding goes on both sides, so an image of 10 by 6 takes a cell of 14 by 10.
        cell.w = image.width() + 2 * kPaddingPixels;
        cell.h = image.height() + 2 * kPaddingPixels;
    }
    stbrp_context context;
    // With a node for every pixel of width, stb_rect_pack need not round cell widths up.
    std::vector<stbrp_node> skyline(width);
    stbrp_init_target(&context, width, kLargestPagePixels, skyline.data(), width);
    // The packer sorts the cells while it works but puts them back in order, which pack() relies
    // on.
    if (stbrp_pack_rects(&context, layout.cells.data(), static_cast<int>(layout.cells.size())) == 0) {
        return {};
    }
    for (const stbrp_rect& cell : layout.cells) {
        layout.width = std::max(layout.width, cell.x + cell.w);
        layout.height = std::max(layout.height, cell.y + cell.h);
    }
    return layout;
}

// Clamping sends a position in the padding to the nearest edge pixel: x = -2 and x = -1 both read
// column 0.
void copyWithEdges(const Image& image, Image& page, const Area& area)
{
    for (int y = -kPaddingPixels; y < area.height + kPaddingPixels; ++y) {
        for (int x = -kPaddingPixels; x < area.width + kPaddingPixels; ++x) {
            page.at(area.x + x, area.y + y) =
                image.at(std::clamp(x, 0, area.width - 1), std::clamp(y, 0, area.height - 1));
        }
    }
}

} // namespace

Page pack(const std::vector<Image>& images)
{
    if (images.empty()) {
        return {Image(1, 1), {}};
    }
    Layout best;
    for (int width = kWidthStepPixels; width <= kLargestPagePixels; width += kWidthStepPixels) {
        Layout layout = layOut(images, width);
        // On a tie the layout found first stays, which is the one from the narrower trial.
        if (!layout.cells.empty() && (best.cells.empty() || layout.cost() < best.cost())) {
            best = std::move(layout);
        }
    }
    if (best.cells.empty()) {
        throw std::runtime_error("the pictures do not fit a page of " + std::to_string(kLargestPagePixels) +
                                 " pixels square");
    }

    Page page{Image(best.width, best.height), {}};
    for (std::size_t i = 0; i < images.size(); ++i) {
        const stbrp_rect& cell = best.cells[i];
        page.areas.push_back({cell.x + kPaddingPixels, cell.y + kPaddingPixels, images[i].width(), images[i].height()});
        copyWithEdges(images[i], page.image, page.areas.back());
    }
    return page;
}

} // namespace bake
