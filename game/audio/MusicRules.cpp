/*
 * Computes one step of the cross-fade on a copy of the volumes and returns it, so the caller must
 * feed the result back in.
 */
#include "game/audio/MusicRules.h"

namespace bk {

MusicVolumes mixMusic(MusicVolumes v, int action, float maxVolume, float dt) {
    float* wanted = nullptr;
    float* other1 = nullptr;
    float* other2 = nullptr;
    switch (action) {
        case 0: wanted = &v.main, other1 = &v.game, other2 = &v.store; break;
        case 1: wanted = &v.store, other1 = &v.game, other2 = &v.main; break;
        case 2: wanted = &v.game, other1 = &v.store, other2 = &v.main; break;
        default: break;
    }
    if (wanted) {
        // With maxVolume 0.8 and dt 0.1, a wanted track at 0.3 goes to 0.4 and each sounding track
        // to 0.4; from 0.75 it stops at 0.8 and the others reach 0.
        if (*wanted < maxVolume) {
            *wanted = (*wanted + dt < maxVolume) ? *wanted + dt : maxVolume;
            // A track already silent stays silent; one fading out makes room for the wanted one.
            if (*other1 > 0) *other1 = maxVolume - *wanted;
            if (*other2 > 0) *other2 = maxVolume - *wanted;
        } else {
            *other1 = 0;
            *other2 = 0;
        }
    }
    // The fade never lowers the wanted track, so a reduced maxVolume takes effect here: 0.9 drops
    // straight to 0.5.
    if (v.main > maxVolume) v.main = maxVolume;
    if (v.store > maxVolume) v.store = maxVolume;
    if (v.game > maxVolume) v.game = maxVolume;
    return v;
}

}  // namespace bk
