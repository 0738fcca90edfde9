#pragma once
#include "platform/scene/Template.h"

namespace bk {

/// The six enemy kinds, each instance named after its template with "(Clone)": tagged "Enemy",
/// with an outlined renderer, a rigid body without gravity, a collider, Navigate, Health, dust
/// and death effects, death sounds and an animator with the boolean "attack".
Template vilagerTemplate();
Template knightTemplate();
/// "ShieldKnightWhole": holds the knight object "ShieldKnight" and its shield; the root carries
/// ShieldKnightGetWall.
Template shieldKnightWholeTemplate();
/// "Horse": a knight riding a horse.
Template horseTemplate();
/// "Catapult": a wooden frame with a throwing arm; burns from fire arrows and burning oil.
Template catapultTemplate();
/// "Dragon": flies in high and throws fireballs at the tower.
Template dragonTemplate();

/// "Stone": the catapult's shot, with its impact dust and sound.
Template catapultStoneTemplate();
/// "FireBall": the dragon's shot, with its impact flames and sound.
Template fireBallTemplate();

}  // namespace bk
