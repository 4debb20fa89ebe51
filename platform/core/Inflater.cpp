#include "platform/core/Inflater.h"

#include <zlib.h>

#include <new>
#include <stdexcept>

namespace platform {

Inflater::Inflater(std::string_view packed) : stream_(std::make_unique<z_stream>())
{
    stream_->next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.data()));
    stream_->avail_in = static_cast<uInt>(packed.size());
    if (inflateInit(stream_.get()) != Z_OK) {
        throw std::bad_alloc();
    }
}

Inflater::~Inflater()
{
    inflateEnd(stream_.get());
}

void Inflater::read(std::span<std::uint8_t> out)
{
    if (out.empty()) {
        return;
    }
    stream_->next_out = out.data();
    stream_->avail_out = static_cast<uInt>(out.size());
    const int result = inflate(stream_.get(), Z_SYNC_FLUSH);
    if ((result != Z_OK && result != Z_STREAM_END) || stream_->avail_out != 0) {
        throw std::runtime_error("the compressed data is damaged or cut short");
    }
}

} // namespace platform
