#pragma once

#include "services/Singleton.h"
#include "tests/support/StageTest.h"

/// The battle's classes by themselves on the empty scene, each test with fresh managers.
class FieldTest : public support::StageTest {
protected:
    ~FieldTest() override { Singletons::destroyAll(); }
};
