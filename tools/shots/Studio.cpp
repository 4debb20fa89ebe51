/*
 * Drives the game for the picture sets: it writes progress straight into the store, finds shown
 * buttons and taps them, and saves drawn frames as PNG files. Warnings are gathered after each
 * picture and printed under its name, and they share one count with reported failures. Taps by tag
 * or name wait for a slide to finish, while a skill tap returns at once so that its effect can be
 * caught early.
 */
#include "tools/shots/Studio.h"

#include "battle/BattleUILayer.h"
#include "platform/draw/Image.h"
#include "platform/widgets/Button.h"
#include "services/Ids.h"

#include <stb_image_write.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <stdexcept>

using namespace platform;

namespace {

constexpr int kTutorialCount = 17;
constexpr int kRichCoins = 50000;
constexpr int kRichStars = 300;

// settleIn clears the new-monster mark for the kinds listed here; a kind left out would keep
// whatever the store holds.
constexpr int kMonsterIds[] = {MONSTER_WEREWOLF,      MONSTER_IMP,        MONSTER_ARCHER,      MONSTER_BRUTE,
                               MONSTER_HEALER,        MONSTER_STALKER,    MONSTER_HEAL_CASTER, MONSTER_BOMBER,
                               MONSTER_SPRINTER,      MONSTER_POISONER,   MONSTER_TURRET,      MONSTER_MINION,
                               MONSTER_DEATH_KNIGHT,  MONSTER_RANGER,     MONSTER_SUMMONER,    MONSTER_DEMON,
                               MONSTER_CHARGING_BOSS, MONSTER_PORTAL_BOSS};

/// The first shown button under the root that matches; throws, saying what was looked for, if there is none.
template <class Matches>
Button* shownButton(Node* root, Matches matches, const std::string& what)
{
    const std::vector<Button*> buttons = support::findShown<Button>(root);
    const auto found = std::ranges::find_if(buttons, matches);
    if (found == buttons.end()) {
        throw std::runtime_error("no shown button " + what);
    }
    return *found;
}

} // namespace

// SDL reads this variable when its video starts, so it has to be set before then. The final 0
// leaves a value already in the environment alone.
OffscreenWindow::OffscreenWindow()
{
    // Drawn in memory, at exactly the design size, unless another driver is asked for.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
}

Studio::Studio(std::filesystem::path folder) : support::GameSession(&display), folder_(std::move(folder))
{
    std::filesystem::create_directories(folder_);
}

// Warnings are taken after the drawing, so those that the drawing itself raises are printed under
// this picture too.
void Studio::shoot(const std::string& name)
{
    writePng(display.capture(draw()), name);
    takeNewWarnings(name);
}

void Studio::shoot(const std::string& name, Rect area)
{
    const Image frame = display.capture(draw());
    // The frame has its top row first and the scene its lowest; the frame's pixels may be finer than the units.
    const float scale = static_cast<float>(frame.width) / kScreenSize.width;
    // Size is limited first, so the upper bounds of the clamps below cannot fall under zero. An
    // area over an edge is then moved inward rather than cut. At scale 2, in a frame 1280 pixels
    // high, an area from y 100 to 400 is 600 rows high and starts at row 1280 - 800 = 480.
    const int width = std::min(static_cast<int>(area.width * scale), frame.width);
    const int height = std::min(static_cast<int>(area.height * scale), frame.height);
    const int left = std::clamp(static_cast<int>(area.x * scale), 0, frame.width - width);
    const int top = std::clamp(frame.height - static_cast<int>(area.maxY() * scale), 0, frame.height - height);
    Image closeUp(width, height);
    for (int row = 0; row < height; ++row) {
        std::copy_n(frame.at(left, top + row), static_cast<std::size_t>(width) * Image::kBytesPerPixel,
                    closeUp.at(0, row));
    }
    writePng(closeUp, name);
    takeNewWarnings(name);
}

void Studio::writePng(const Image& image, const std::string& name) const
{
    // A name may hold a folder, as in "skeletons/name", so the parent is made for each file.
    const std::filesystem::path file = folder_ / (name + ".png");
    std::filesystem::create_directories(file.parent_path());
    // The frame is read back opaque, so its premultiplied pixels are already the plain ones.
    if (!stbi_write_png(file.c_str(), image.width, image.height, Image::kBytesPerPixel, image.pixels.data(),
                        image.width * Image::kBytesPerPixel)) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

void Studio::takeNewWarnings(const std::string& name)
{
    for (const std::string& warning : takeWarnings()) {
        std::cerr << name << ": " << warning << '\n';
        ++warningCount_;
    }
}

// Pending warnings are taken first, so they stand under the step that failed and not under the
// next picture. The failure itself adds one to the count.
void Studio::report(const char* what, const char* error)
{
    takeNewWarnings(what);
    std::cerr << what << " failed: " << error << '\n';
    ++warningCount_;
}

// Run it before raising any hint, since it puts out all of them, ids 1 to 17. The last day is
// copied from the current one and so must be saved after it.
void Studio::settleIn()
{
    PlayerDateCenter& stored = progress();
    stored.saveCurrentDengluDay(clock().localTime().tm_yday);
    stored.saveLastDengluDay(stored.getCurrentDengluDay());
    stored.saveDayliyLingquState(true);
    for (int tutorial = 1; tutorial <= kTutorialCount; ++tutorial) {
        stored.saveTutorial(tutorial, false);
    }
    for (const int monster : kMonsterIds) {
        stored.saveNewMonster(monster, false);
    }
}

void Studio::openEverything()
{
    PlayerDateCenter& stored = progress();
    for (int level = 1; level <= kLevelCount; ++level) {
        stored.savePassLevelByMode(MODE_NORMAL, level, true);
        stored.savePassLevelByMode(MODE_DIFFICULT, level, true);
        // Varies the stars between 1 and 3: levels 1, 2 and 3 get 2, 3 and 1.
        stored.saveStarCountByMode(MODE_NORMAL, level, 1 + level % 3);
    }
    for (int land = 1; land <= kLandCount; ++land) {
        // Two a level is the average of that pattern: three levels in a row hold 2 + 3 + 1 = 6
        // stars.
        stored.saveStarByLand(land, 2 * kLevelsPerLand);
    }
    for (const int titan : kRoleIds) {
        stored.savePlayerRolePurchase(titan, true);
    }
    stored.saveJinbiCount(kRichCoins);
    stored.saveStarCount(kRichStars);
    stored.saveTiliCount(5);
}

void Studio::tapTagged(int tag, Node* root)
{
    tap(shownButton(
        root, [tag](const Button* button) { return button->getTag() == tag; }, "with tag " + std::to_string(tag)));
    advance(kSlideSeconds);
}

void Studio::tapNamed(std::string_view name, Node* root)
{
    tap(shownButton(
        root, [name](const Button* button) { return button->getName() == name; }, "named " + std::string(name)));
    advance(kSlideSeconds);
}

void Studio::tapSkill(int skill)
{
    // The tag alone is not enough: the background picture must match as well, so another button
    // with the same number is passed over.
    const auto isSkill = [skill](const Button* button) {
        return button->getTag() == skill && button->getLooks().normal->name == "common/small_btn_bg.png";
    };
    tap(shownButton(top<BattleUILayer>(), isSkill, "for skill " + std::to_string(skill)));
}
