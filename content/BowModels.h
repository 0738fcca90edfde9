#pragma once
#include "platform/render/Mesh.h"

namespace bk {

/// The five bows the player can own, in the order of their keys' table.
enum class BowKind { Default, DarkWood, Crossbow, Banana, Branch };

/// A held bow's body (limbs, grip, decoration) in its own space: the grip at the origin, the
/// limbs in the x = 0 plane (the crossbow's in the y = 0 plane), shooting along +z. About 1.1 tall.
MeshPtr bowBodyMesh(BowKind kind);
/// The string pulled back to the nock (a V towards −z) or at rest (a straight line between the tips).
MeshPtr bowStringMesh(BowKind kind, bool drawn);
/// A plain arrow, 1.2 long, along +z from −0.6 (nock) to +0.6 plus its tip; optional tip colour.
MeshPtr arrowMesh(bool oilPot);

}  // namespace bk
