#include "content/EnemyTemplates.h"

#include "platform/scene/GameObject.h"

namespace bk {

// Placeholder builders; the models follow.
Template vilagerTemplate() { return {"Vilager", [](GameObject& root) { root.setTag("Enemy"); }}; }
Template knightTemplate() { return {"Knight", [](GameObject& root) { root.setTag("Enemy"); }}; }
Template shieldKnightWholeTemplate() { return {"ShieldKnightWhole", [](GameObject&) {}}; }
Template horseTemplate() { return {"Horse", [](GameObject& root) { root.setTag("Enemy"); }}; }
Template catapultTemplate() { return {"Catapult", [](GameObject& root) { root.setTag("Enemy"); }}; }
Template dragonTemplate() { return {"Dragon", [](GameObject& root) { root.setTag("Enemy"); }}; }
Template catapultStoneTemplate() { return {"Stone", [](GameObject&) {}}; }
Template fireBallTemplate() { return {"FireBall", [](GameObject&) {}}; }

}  // namespace bk
