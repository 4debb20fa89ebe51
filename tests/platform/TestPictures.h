/*
 * Builds the small assets the platform tests draw: a packed picture of four coloured quarters, a
 * sheet with one frame from it, and a skeleton with its atlas. Tests write these strings to files
 * next to each other, since the sheet and the atlas name the picture as "quarters.pvr.ccz".
 * Colours and sizes are round numbers, so expected pixels and boxes can be worked out by hand.
 */
#pragma once

#include "platform/core/Color.h"

#include <zlib.h>

#include <array>
#include <string>

inline constexpr platform::Color kRed{255, 0, 0};
inline constexpr platform::Color kGreen{0, 255, 0};
inline constexpr platform::Color kBlue{0, 0, 255};
inline constexpr platform::Color kBlack{0, 0, 0};

inline std::string deflated(const std::string& bytes)
{
    // Starts as the upper bound for the packed size; compress replaces it with the real one, to
    // which the string is then cut.
    uLongf size = compressBound(bytes.size());
    std::string packed(size, '\0');
    compress(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(bytes.data()),
             bytes.size());
    packed.resize(size);
    return packed;
}

/// The file of a square picture: red and green above, blue and white below.
inline std::string quarteredPicture(std::uint32_t side = 100, const std::string& metadata = {})
{
    // Thirteen words of 32 bits, 52 bytes in all. The last tells how many bytes of metadata lie
    // between the header and the pixels, so it has to match what is appended.
    const std::array<std::uint32_t, 13> header{0x03525650,
                                               2,
                                               0x61626772,
                                               0x08080808,
                                               0,
                                               0,
                                               side,
                                               side,
                                               1,
                                               1,
                                               1,
                                               1,
                                               static_cast<std::uint32_t>(metadata.size())};
    const std::array quarters{kRed, kGreen, kBlue, platform::kWhite};
    std::string bytes = std::string(reinterpret_cast<const char*>(header.data()), sizeof header) + metadata;
    for (std::uint32_t y = 0; y < side; ++y) {
        for (std::uint32_t x = 0; x < side; ++x) {
            // Integer division gives 0 for the first half and 1 for the second. With a side of
            // 100, x = 60 and y = 10 pick 0 * 2 + 1, green; y = 50 picks 1 * 2 + 1, white. Rows
            // run from the top, and four bytes of the Color are copied as they lie in memory.
            bytes.append(reinterpret_cast<const char*>(&quarters[y * 2 / side * 2 + x * 2 / side]), 4);
        }
    }
    return deflated(bytes);
}

/// A sheet of one frame, the green quarter of that picture, which lies beside it as "quarters.pvr.ccz".
inline std::string sheetWith(const std::string& frameName)
{
    // The frame spans 55 to 95 by 5 to 35, at least five pixels inside the green quarter, so no
    // other colour touches its edges.
    return "<plist><dict><key>texture</key><string>quarters.pvr.ccz</string><key>frames</key><dict><key>" + frameName +
           "</key><dict><key>x</key><integer>55</integer><key>y</key><integer>5</integer>"
           "<key>width</key><integer>40</integer><key>height</key><integer>30</integer></dict></dict></dict></plist>";
}

/// An arm on a shoulder, made of the red and the green quarter, and a blue glow that only "shine" shows.
inline constexpr auto kArmAtlas = "quarters.pvr.ccz\nupper 0 0 100 50\nglow 5 55 40 40\n";
// The arm's picture is centred 40 from its bone and 80 wide, so it begins exactly at the shoulder,
// red first and then green. The box names no region and only marks an area. The glow has no
// attachment in the setup pose.
inline constexpr auto kArmSkeleton = R"({
  "bones": [{"name": "root"}, {"name": "arm", "parent": "root", "x": 10, "y": 20}],
  "slots": [{"name": "arm", "bone": "arm", "attachment": "arm"}, {"name": "box", "bone": "arm", "attachment": "box"},
            {"name": "glow", "bone": "arm", "additive": true}],
  "attachments": {"arm": {"region": "upper", "x": 40, "y": 0, "width": 80, "height": 20},
                  "glow": {"region": "glow", "x": 20, "y": 0, "width": 20, "height": 20},
                  "box": {"x": 0, "y": 0, "width": 300, "height": 200}},
  "animations": {
    "swing": {"duration": 0.5, "bones": {"arm": {"rotation": [[0, 0], [0.5, 90, "linear"]]}},
              "events": [[0, "wind"], [0.25, "hit"], [0.5, "rest"]]},
    "shine": {"duration": 1, "slots": {"glow": {"attachment": [[0, "glow"]]}}}
  }
})";
