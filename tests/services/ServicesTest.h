#pragma once

#include "services/Singleton.h"
#include "tests/support/StageTest.h"

/// A stage without the game, whose managers start afresh in every test.
class ServicesTest : public support::StageTest {
protected:
    ~ServicesTest() override { Singletons::destroyAll(); }
};
