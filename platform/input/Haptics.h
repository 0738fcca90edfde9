#pragma once
#include <vector>

namespace bk {

/// One buzz asked of the device's vibration motor.
struct Vibration {
    float seconds = 0;    ///< how long it lasts
    float strength = 0;   ///< 0 to 1; a controller's rumble follows it, a phone's motor has one strength
};

/// The device's vibration motor as the game sees it, a model like the input's: the game asks for
/// vibrations (in a frame, or between frames from a script), the backend plays them when the
/// frame is presented (the browser's vibration call, a game controller's rumble), and then they
/// are gone. A backend without a motor plays nothing.
class Haptics {
public:
    /// Set by the backend: the device is a phone or tablet held in the hand, where players expect
    /// vibration unless they turn it off.
    bool handheld = false;

    /// Asks for a vibration (a length above 0 seconds; the strength is held within 0..1).
    void vibrate(Vibration v);
    /// What was asked for since the last frame was presented, in order; the backend plays these.
    const std::vector<Vibration>& requested() const { return requested_; }
    /// Called by the engine once the frame is presented: what it asked for has been played.
    void presented() { requested_.clear(); }

private:
    std::vector<Vibration> requested_;
};

}  // namespace bk
