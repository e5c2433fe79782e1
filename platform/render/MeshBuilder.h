#pragma once
// Turns the draw commands' shapes into triangle lists, identically for every
// backend: quads (solid, textured, two-colour vertical gradient, partially
// filled) and polylines.
#include <optional>
#include <span>

#include "platform/render/ImageFill.h"
#include "platform/render/Mesh.h"
#include "platform/render/Quad.h"

namespace engine {

class MeshBuilder {
  public:
    // A quad whose colour runs from `top` along its top edge to `bottom`
    // along its bottom edge (equal colours give a flat quad). With a fill,
    // only the filled part of the quad is produced, with the texture and the
    // colours staying where they are on the whole quad.
    static Mesh ForQuad(const Quad& quad, const UvRect& uv, Color top, Color bottom,
                        const std::optional<ImageFill>& fill = std::nullopt);

    // A strip of `width` pixels along the points, with mitred joins (the
    // mitre is capped at twice the width so that sharp turns stay bounded).
    // Repeated points are skipped; fewer than two distinct points give
    // nothing.
    static Mesh ForPolyline(std::span<const Vector2> points, float width, Color color);
};

}  // namespace engine
