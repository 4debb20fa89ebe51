#pragma once

#include "platform/scene/Node.h"

#include <memory>

class JinglingHua;
class Monster;

/// A seed of the spirit flower. It marks a monster near the flower, so that the other seeds of that flower pick
/// others, flies to it on a high arc and hurts it if it is still near where the seed lands.
class JinglinghuaBullet : public platform::Node {
public:
    static std::shared_ptr<JinglinghuaBullet> create();
    void extralInit();

    /// The seed's place in its throw, 0 to 3: picks its arc and where it falls when it finds no monster.
    virtual int getIndex() const { return index_; }
    virtual void setIndex(int index) { index_ = index; }
    virtual JinglingHua* getParentNode() const { return parentNode_; }
    virtual void setParentNode(JinglingHua* flower) { parentNode_ = flower; }

    /// Picks the target and throws the seed; its flower and index are set already.
    void MoveUp();

    /// The first monster near the seed that its own flower has not marked; marked for this flower on the way.
    Monster* findTagert();

    void dropCallBack();

private:
    int index_ = 0;
    JinglingHua* parentNode_ = nullptr;
    std::shared_ptr<Monster> target_;
};
