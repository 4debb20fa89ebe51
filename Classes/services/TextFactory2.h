#pragma once

#include "platform/core/Format.h"
#include "services/Singleton.h"
#include "services/TextTable.h"

/// The tutorials' texts, kept apart so that a hint can show over a screen that has texts of its own.
class TextFactory2 : public TextTable, public Singleton<TextFactory2> {
public:
    void loadTutorials() { loadXML("config/tutorialinfo.xml"); }
    const char* getTutorialText(int id) const { return getText(platform::format("tutorial_%03d", id)); }
};
