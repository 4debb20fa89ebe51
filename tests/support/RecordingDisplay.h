#pragma once

#include "platform/draw/Display.h"

namespace support {

/// A display that shows nothing. It reads the size of a picture but never its pixels.
class RecordingDisplay final : public platform::Display {
public:
    bool isOpen() const override { return size_.width > 0; }
    void open(const std::string& title, platform::Size size, platform::ContextAttributes attributes) override;
    platform::Size frameSize() const override { return size_; }
    platform::Size pixelSize() const override { return size_; }
    /// The size only, without pixels.
    platform::Image decodePicture(std::string_view file) const override;
    std::shared_ptr<platform::Texture> createTexture(const platform::Image& image) override;
    void present(const platform::DrawList&) override {}

    const std::string& title() const { return title_; }

private:
    std::string title_;
    platform::Size size_;
};

} // namespace support
