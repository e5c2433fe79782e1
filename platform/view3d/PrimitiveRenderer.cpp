/*
 * Computes the world box of a shape from its transformed corners, so the box follows rotation and
 * scale.
 */
#include "platform/view3d/PrimitiveRenderer.h"

#include "platform/engine/GameObject.h"

namespace engine {

Bounds PrimitiveRenderer::bounds() const {
    const Matrix4x4 m = transform()->localToWorldMatrix();
    Bounds b;
    bool first = true;
    for (const MeshFace& f : PrimitiveFaces(shape)) {
        for (int i = 0; i < f.count; ++i) {
            // The first corner starts the box, so a default box never adds its own extent.
            const Vector3 p = m.MultiplyPoint3x4(f.corners[static_cast<size_t>(i)]);
            if (first) {
                b = Bounds(p, {});
                first = false;
            } else {
                b.Encapsulate(p);
            }
        }
    }
    return b;
}

}  // namespace engine
