#pragma once

#include "platform/Node.h"

// A screen: the root of the display tree while it runs.
class Scene : public Node {
public:
    Scene() { setContentSize(kDesignSize); }
};
