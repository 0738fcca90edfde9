/*
 * Quit() forwards to quit(), a separate function differing in case.
 */
#include "game/flow/quitButton.h"

namespace bk {

void quitButton::Quit() { quit(); }

void quitButton::inspect(Inspector& in) { in.op("Quit", &quitButton::Quit, this); }

}  // namespace bk
