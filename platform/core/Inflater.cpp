/*
 * Unpacks compressed bytes in two ways. `Inflater` keeps a zlib stream open, and each `read`
 * continues where the last one stopped; `unpackWhole` handles a complete stream in one call.
 * Either way the output buffer must be filled to its end, or the same error is thrown.
 */
#include "platform/core/Inflater.h"

#include <libdeflate.h>
#include <zlib.h>
#include <zstd.h>

#include <memory>
#include <new>
#include <stdexcept>

namespace platform {
namespace {

constexpr auto kDamaged = "the compressed data is damaged or cut short";

} // namespace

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
    // With no room for output, `inflate` would report an error that the check below takes for
    // damage.
    if (out.empty()) {
        return;
    }
    stream_->next_out = out.data();
    stream_->avail_out = static_cast<uInt>(out.size());
    const int result = inflate(stream_.get(), Z_SYNC_FLUSH);
    // Z_OK alone is not enough: if 100 bytes are wanted and the input runs out after 60,
    // `avail_out` is still 40.
    if ((result != Z_OK && result != Z_STREAM_END) || stream_->avail_out != 0) {
        throw std::runtime_error(kDamaged);
    }
}

void unpackWhole(Packing packing, std::string_view packed, std::span<std::uint8_t> out)
{
    if (packing == Packing::Zstd) {
        const std::size_t size = ZSTD_decompress(out.data(), out.size(), packed.data(), packed.size());
        if (ZSTD_isError(size) || size != out.size()) {
            throw std::runtime_error(kDamaged);
        }
        return;
    }
    const std::unique_ptr<libdeflate_decompressor, void (*)(libdeflate_decompressor*)> decompressor(
        libdeflate_alloc_decompressor(), libdeflate_free_decompressor);
    if (!decompressor) {
        throw std::bad_alloc();
    }
    const auto decompress = packing == Packing::Gzip ? libdeflate_gzip_decompress : libdeflate_zlib_decompress;
    // Given no place to report the actual size, libdeflate treats an output that comes out short
    // as a failure too.
    if (decompress(decompressor.get(), packed.data(), packed.size(), out.data(), out.size(), nullptr) !=
        LIBDEFLATE_SUCCESS) {
        throw std::runtime_error(kDamaged);
    }
}

} // namespace platform
