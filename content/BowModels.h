#pragma once
#include "platform/render/Mesh.h"

namespace bk {

/// The five bows the player can own, in the order of their keys' table.
enum class BowKind { Default, DarkWood, Crossbow, Banana, Branch };

/// A held bow's body (limbs, grip, decoration) in its own space: the grip at the origin, the
/// limbs in the x = 0 plane (the crossbow's in the y = 0 plane), shooting along +z. About 1.1 tall.
MeshPtr bowBodyMesh(BowKind kind);
/// The string at rest (a straight line between the tips, in the bow's space) or drawn (see
/// bowTipsBack).
MeshPtr bowStringMesh(BowKind kind, bool drawn);
/// How far the tips sit behind the grip (z = −this in the bow's space). The drawn string's mesh is
/// placed there: a V from the tips at its own z = 0 back to the nock at z = −1, so its object's
/// z scale is how far the string is pulled.
float bowTipsBack(BowKind kind);
/// A plain arrow, 1.2 long, along +z from −0.6 (nock) to +0.6 plus its tip; optional tip colour.
MeshPtr arrowMesh(bool oilPot);

}  // namespace bk
