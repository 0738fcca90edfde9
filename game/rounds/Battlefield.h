#pragma once

namespace bk {

class Scene;

/// Destroys every active object tagged "Enemy", live or dying. A shield knight goes with its whole
/// instance, so its shield is not left standing in the field.
void destroyEnemies(Scene& scene);
/// Destroys every active object tagged "Arrow", flying or stuck.
void destroyArrows(Scene& scene);
/// Both: what the end of a round, the game over and a continue clear from the field.
void clearBattlefield(Scene& scene);

}  // namespace bk
