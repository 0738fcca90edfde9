// The game library's anchor: behaviours live in the subsystem folders beside this file.
namespace bk::game {
const char* name() { return "Bowkeep"; }
}  // namespace bk::game
