#pragma once

#include "tools/bake/Drawing.h"
#include "tools/bake/GroundPlan.h"
#include "tools/bake/Image.h"

namespace bake {

/// The drawing of one land, as the stock from which its grounds are composed. Whatever takes the id of an element
/// throws std::runtime_error if there is none.
class Land {
public:
    explicit Land(const Path& file) : file_(file), drawing_(file) {}

    const std::vector<Path>& inputs() const { return drawing_.inputs(); }

    /// The colours of a gradient, as a single row of pixels.
    Image ramp(const std::string& id) const;
    /// The ids `stem`-1, `stem`-2 and so on, as far as they go.
    std::vector<std::string> variants(const std::string& stem) const;
    /// Whether the prop lies on the ground, under all that stands.
    bool isFlat(const std::string& id) const;
    /// Paints the props in their order.
    void paintProps(Image& image, const std::vector<GroundPlan::Prop>& props) const;
    /// Paints a prop drawn over a page of `drawn` size stretched over the whole image.
    void paintOver(Image& image, const std::string& id, platform::Size drawn) const;

private:
    Image render(int width, int height, const std::string& content) const;
    std::string reference(const std::string& id) const;

    Path file_;
    Drawing drawing_;
};

} // namespace bake
