#include "tests/support/GameSession.h"

#include "services/Singleton.h"

namespace support {

void GameSession::launch()
{
    quit();
    restart();
    application_ = gameMain();
    if (!application_->launch()) {
        throw std::runtime_error("the game did not launch");
    }
}

void GameSession::quit()
{
    platform::stage().endScene();
    application_.reset();

    // Classes that were used without a launch have made managers too.
    Singletons::destroyAll();
}

} // namespace support
