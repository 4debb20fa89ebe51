/*
 * Writes small property lists, loads them through the two text singletons and looks texts up by
 * key. The singletons hold separate tables, so loading one leaves the other alone.
 */
#include "services/Ids.h"
#include "services/TextFactory.h"
#include "services/TextFactory2.h"
#include "tests/services/ServicesTest.h"

using testing::ElementsAre;

namespace {

class TextTablesTest : public ServicesTest {
protected:
    // The file holds a single pair, and the text goes in unescaped, so it must not contain "<" or
    // "&".
    void writeTexts(std::string_view path, std::string_view key, std::string_view text)
    {
        writeAsset(path, std::string("<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>")
                             .append(key)
                             .append("</key><string>")
                             .append(text)
                             .append("</string></dict></plist>"));
    }
};

TEST_F(TextTablesTest, EachTableAnswersFromTheFileItLoadedLast)
{
    writeTexts("test/levels.xml", "level_1", "The first meadow");
    writeTexts("test/skills.xml", "skill_1", "Faster energy");
    writeTexts("test/tutorials.xml", "tutorial_003", "Tap to strike");
    TextFactory& texts = *TextFactory::getInstance();
    TextFactory2& tutorials = *TextFactory2::getInstance();

    texts.loadXML("test/levels.xml");
    tutorials.loadXML("test/tutorials.xml");
    EXPECT_STREQ(texts.getText("level_1"), "The first meadow");
    // A load replaces the earlier table, so level_1 is gone.
    texts.loadXML("test/skills.xml");
    EXPECT_STREQ(texts.getText("skill_1"), "Faster energy");
    EXPECT_STREQ(texts.getText("level_1"), "");
    // Asked twice on purpose: a missing key gives an empty text both times but is logged once.
    EXPECT_STREQ(texts.getText("level_1"), "");
    EXPECT_THAT(takeWarnings(), ElementsAre("missing text: level_1"));
    // The id 3 becomes the key "tutorial_003".
    EXPECT_STREQ(tutorials.getTutorialText(TUTORIAL_BATTLE_CONTROLS), "Tap to strike");
}

} // namespace
