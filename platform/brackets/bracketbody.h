#pragma once
// Generated bracket bodies of the brackets catalogue library.
//
// Library coordinates, millimetres: the base pad lies on the plane x = 0 and faces +x,
// towards the tooth (gluing pushes the bracket along its base frame's x onto the tooth
// surface); the body stands out from it towards -x. y runs along the slot (mesial to
// distal), z across it (occlusal to gingival). The body is centred on the y and z axes.
//
// Faces are wound like the program's own meshes: those are imported mirrored in x with
// their windings kept (the views mirror them back), so the right-hand normal of a face,
// (b - a) x (c - a), points into the solid. The body is built as an outward-wound solid
// and mirrored in x the same way.

#include <array>
#include <vector>

namespace VelundaCatalogue {

struct BodySize
{
    float width = 3.0f;  // along y, mesio-distal
    float height = 3.0f; // along z, the base pad
    float depth = 2.0f;  // along x, base to the top of the tie wings
};

struct BodyMesh
{
    std::vector<std::array<float, 3>> points;
    std::vector<std::array<int, 3>> faces;     // clockwise seen from outside (see above)
    std::vector<std::array<float, 3>> normals; // right-hand unit normal per face, as the program computes it
};

// A closed twin-wing body: the side profile (base pad, neck, tie wings and the slot)
// extruded along y. Every edge is shared by exactly two faces.
BodyMesh MakeBracketBody(const BodySize& size);

// Points of the base pad that rest on the tooth: its four corners, moved inwards a
// little, and on wide pads also the middles of the occlusal and gingival edges.
std::vector<std::array<float, 3>> MakeContactPoints(const BodySize& size);

// A flat closed pad, size.depth thick, for bonding an attachment: a box on the base plane.
BodyMesh MakePadBody(const BodySize& size);

} // namespace VelundaCatalogue
