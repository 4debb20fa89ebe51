#pragma once

#include "tests/support/Sandbox.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace support {

/// A fixture that fails on every warning that the test has not taken.
template <class Session>
class StrictTest : public testing::Test, public Session {
protected:
    using Session::Session;

    void TearDown() override { EXPECT_THAT(this->takeWarnings(), testing::IsEmpty()) << "unexpected warnings"; }
};

/// For the platform's own classes.
using StageTest = StrictTest<Sandbox>;

} // namespace support
