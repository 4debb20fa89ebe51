/*
 * Parses a .sounds text line by line into recipes. A line whose first word ends in `.mp3` opens a
 * recipe, and the layer lines after it go to the latest one, so their order matters. The small
 * parsers throw messages without a place; parseSoundRecipes catches them and puts the line number
 * in front.
 */
#include "tools/bake/SoundRecipe.h"

#include <charconv>
#include <cmath>
#include <iterator>
#include <sstream>
#include <stdexcept>

namespace bake {
namespace {

using Words = std::vector<std::string>;

constexpr std::size_t kToneColumns = 6;
constexpr double kLongestSeconds = 600;

Words splitWords(const std::string& line)
{
    // Without a `#`, find gives npos and substr keeps the whole line.
    std::istringstream stream(line.substr(0, line.find('#')));
    return {std::istream_iterator<std::string>(stream), {}};
}

double parseNumber(const std::string& word)
{
    double value = 0;
    const char* last = word.data() + word.size();
    const auto [end, error] = std::from_chars(word.data(), last, value);
    // from_chars stops at the first character that does not fit, so the end check catches `12dB`;
    // it also accepts `inf` and `nan`, which isfinite turns away.
    if (error != std::errc() || end != last || !std::isfinite(value)) {
        throw std::runtime_error("\"" + word + "\" is not a number");
    }
    return value;
}

double parseSeconds(const std::string& word)
{
    const double seconds = parseNumber(word);
    if (seconds < 0 || seconds > kLongestSeconds) {
        throw std::runtime_error("the time " + word + " is out of range");
    }
    return seconds;
}

SoundRecipe parseHeading(const Words& words)
{
    const bool loops = words.size() == 3 && words[1] == "loop";
    if (words.size() != 1 && !loops) {
        throw std::runtime_error("expected FILE.mp3 [loop SECONDS]");
    }
    SoundRecipe recipe;
    recipe.output = words[0];
    if (loops) {
        recipe.loopSeconds = parseSeconds(words[2]);
    }
    return recipe;
}

SoundRecipe::Tone parseTone(const Words& words)
{
    if (words.size() < kToneColumns) {
        throw std::runtime_error("expected STARTS LEVEL ATTACK LENGTH WAVE PITCH [EFFECTS], or score FILE TUNE");
    }
    SoundRecipe::Tone tone;
    std::istringstream starts(words[0]);
    // `0,0.5` gives two starts; an empty item, as in `0,,1`, fails in parseNumber.
    for (std::string start; std::getline(starts, start, ',');) {
        tone.startsSeconds.push_back(parseSeconds(start));
    }
    tone.levelDb = parseNumber(words[1]);
    tone.attackSeconds = parseSeconds(words[2]);
    tone.lengthSeconds = parseSeconds(words[3]);
    // As the attack cannot be negative, this also rules out a length of zero.
    if (tone.attackSeconds >= tone.lengthSeconds) {
        throw std::runtime_error("the attack must be shorter than the layer");
    }
    tone.oscillator = {words[4]};
    // A `-` fills the pitch column of a wave that has none, so that the effects still start at the
    // seventh word.
    if (words[5] != "-") {
        tone.oscillator.push_back(words[5]);
    }
    tone.effects.assign(words.begin() + kToneColumns, words.end());
    return tone;
}

void parseLine(const Words& words, const Path& folder, std::vector<SoundRecipe>& recipes)
{
    if (words.empty()) {
        return;
    }
    if (words[0].ends_with(".mp3")) {
        recipes.push_back(parseHeading(words));
    } else if (recipes.empty()) {
        throw std::runtime_error("a layer stands before the name of any sound");
    } else if (words[0] == "score" && words.size() == 3) {
        recipes.back().scores.push_back({folder / words[1], words[2]});
    } else {
        // A `score` line with the wrong number of words lands here too, and fails in parseTone.
        recipes.back().tones.push_back(parseTone(words));
    }
}

} // namespace

std::vector<SoundRecipe> parseSoundRecipes(const std::string& text, const Path& folder)
{
    std::vector<SoundRecipe> recipes;
    std::istringstream lines(text);
    int number = 1;
    // Blank and comment lines count too, so the number matches the file.
    for (std::string line; std::getline(lines, line); ++number) {
        try {
            parseLine(splitWords(line), folder, recipes);
        } catch (const std::runtime_error& error) {
            throw std::runtime_error("line " + std::to_string(number) + ": " + error.what());
        }
    }
    return recipes;
}

} // namespace bake
