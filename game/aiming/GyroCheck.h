#pragma once
#include "platform/scene/Behaviour.h"

namespace bk {

/// Removes its object on devices that have a gyroscope, so what it shows is seen only without one.
class GyroCheck final : public Behaviour {
    BK_COMPONENT(GyroCheck)
public:
    void inspect(Inspector&) override {}

private:
    void start() override { check(); }
    void update() override { check(); }
    void check();
};

}  // namespace bk
