/*
 * Forwards a backend's calls to the engine and its services, keeping no state beyond the engine
 * reference. The view is assembled from references on each call, so it shows live engine state
 * rather than a snapshot.
 */
#include "platform/engine/Backend.h"

#include "platform/engine/Engine.h"
#include "platform/storage/Settings.h"

namespace bk {

InputFeed BackendPort::input() { return InputFeed(engine_.input()); }

FrameView BackendPort::view() const {
    Services& s = engine_.services();
    return {engine_.scene(), s.time, s.quality, s.haptics, s.input};
}

Log& BackendPort::log() { return engine_.log(); }

const Settings* BackendPort::settings() const { return engine_.services().settings; }

void BackendPort::flushSettings() {
    // Before set-up the pointer is null and there is nothing to write, so the call does nothing.
    if (Settings* s = engine_.services().settings) s->commit();
}

void BackendPort::frame(float realSeconds) { engine_.frame(realSeconds); }

void BackendPort::describeDevice(bool handheld, bool canQuit) {
    engine_.services().haptics.handheld = handheld;
    engine_.services().canQuit = canQuit;
}

void BackendPort::setPresenter(Presenter* presenter) { engine_.setPresenter(presenter); }

void BackendPort::setDrawn(const RenderStats& drawn) { engine_.services().drawn = drawn; }

bool BackendPort::quitRequested() const { return engine_.quitRequested(); }

}  // namespace bk
