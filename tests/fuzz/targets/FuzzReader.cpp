// A libFuzzer target for the reader that FUZZ_READER names.
#include "platform/core/Log.h"
#include "tests/fuzz/Readers.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>

namespace {

const fuzz::Reader& reader()
{
    static const auto chosen = std::ranges::find(fuzz::kReaders, FUZZ_READER, &fuzz::Reader::name);
    if (chosen == fuzz::kReaders.end()) {
        std::abort();
    }
    return *chosen;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // The readers' warnings about damaged rows would drown the fuzzer's own report.
    platform::log::setSink([](platform::log::Level, std::string_view) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    try {
        reader().read({reinterpret_cast<const char*>(data), size});
    } catch (const std::runtime_error&) {
        // Refusing a damaged file is the reader's right.
    }
    return 0;
}
