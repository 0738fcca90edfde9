#pragma once
#include "platform/audio/Audio.h"
#include "platform/scene/Behaviour.h"

namespace bk {

class GameObject;

/// On the treasure chest: rises out of the ground at 5 units a second to height 5, shaking and
/// rumbling, rests there until 12 seconds after it came, then sinks at 16 units a second and goes
/// at height −17. An arrow opens it: the lid swings open, coins burst out and it pays 5 money, once.
class Chest final : public Behaviour {
    BK_COMPONENT(Chest)
public:
    Ref<GameObject> ChestLid;        ///< the lid, which swings open (scene)
    Ref<GameObject> CoinParticles;   ///< the coin burst, inactive until the chest opens (scene)
    ClipPtr tressure;                ///< the opening sound (scene)
    Ref<AudioSource> tressureSource; ///< plays the opening sound (scene)
    Ref<AudioSource> sinkSource;     ///< the rumble, playing by itself from the start; only its volume is set here (scene)

    /// The chest's world position without this frame's shake (the spawner sets it at creation).
    void setPosition(Vector3 p);
    /// The dirt effect created with the chest (the spawner sets it at creation).
    void getDirtParticles(Ref<GameObject> p);

    void inspect(Inspector& in) override;

private:
    void start() override;
    void update() override;
    void onCollisionEnter(const Collision& c) override;
    void setDirt(bool emitting);

    float timer = 12;            ///< seconds until the chest starts to sink
    bool up = true;              ///< rising or resting; false once sinking has begun
    bool moving = true;          ///< shaking and rumbling
    Vector3 originalPos{};       ///< world position without the shake
    Ref<GameObject> dirtParticles;
    bool open = false;           ///< an arrow has hit it
    bool opened = false;         ///< the reward has been paid
};

}  // namespace bk
