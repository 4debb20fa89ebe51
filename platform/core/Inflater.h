#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

struct z_stream_s;

namespace platform {

/// Unpacks a zlib stream piece by piece. The bytes must outlive it.
class Inflater {
public:
    explicit Inflater(std::string_view packed);
    ~Inflater();

    /// Fills all of `out`, or throws `std::runtime_error`.
    void read(std::span<std::uint8_t> out);

private:
    std::unique_ptr<z_stream_s> stream_;
};

enum class Packing { Zlib, Gzip, Zstd };

/// Unpacks a whole stream at once, several times faster than `Inflater`. It must fill all of `out` and end there, or
/// `std::runtime_error` is thrown.
void unpackWhole(Packing packing, std::string_view packed, std::span<std::uint8_t> out);

inline void inflateWhole(std::string_view packed, std::span<std::uint8_t> out)
{
    unpackWhole(Packing::Zlib, packed, out);
}

/// Takes the first four bytes.
inline std::uint32_t littleEndian(const std::uint8_t* bytes)
{
    return bytes[0] | bytes[1] << 8 | bytes[2] << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
}

} // namespace platform
