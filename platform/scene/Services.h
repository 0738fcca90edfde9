#pragma once
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/input/Haptics.h"
#include "platform/input/Input.h"
#include "platform/scene/QualitySettings.h"
#include "platform/scene/RenderStats.h"
#include "platform/scene/Time.h"

namespace bk {

class Settings;
class AdService;
class Scene;
class PhysicsWorld;

/// What behaviours reach through their base class. One per engine; no globals.
struct Services {
    Time time;        ///< the frame's clock
    Random random;    ///< the game's random source, seeded by the engine
    /// The visual effects' own draws (particles): how many particles a quality level makes never
    /// changes what the game draws from `random`.
    Random effectsRandom;
    Log log;          ///< the debug log (a sink tests can read)
    Input input;      ///< this frame's touches, gyroscope, keys and screen
    Haptics haptics;  ///< vibrations asked for this frame
    QualitySettings quality;   ///< the graphics level
    RenderStats drawn;         ///< what the backend drew last frame (told through its port)
    Settings* settings = nullptr;   ///< set by the composition root (file or memory backend)
    AdService* ads = nullptr;       ///< set by the composition root
    Scene* scene = nullptr;           ///< the engine's scene, set when it is made
    PhysicsWorld* physics = nullptr;  ///< set when a physics world is installed
    bool quitRequested = false;       ///< set by Component::quit; the backend ends its loop
    /// The platform can close the application; set by the composition root (a browser page
    /// cannot close itself, so the web backend clears it before the scene is built).
    bool canQuit = true;
};

}  // namespace bk
