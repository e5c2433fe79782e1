/*
 * Paints the 3D view without a depth buffer. For each camera, Draw makes a View, collects shapes,
 * shadows and texts as Items already projected to pixels, sorts them and sends them to the
 * renderer in that order. Whatever comes later covers what came before, so the sort alone decides
 * what is visible. Lights and component lists are gathered once per call and shared by the
 * cameras, while the Items are rebuilt for each one.
 */
#include "platform/view3d/WorldView.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/render/FontLibrary.h"
#include "platform/render/IRenderer.h"
#include "platform/view3d/Camera.h"
#include "platform/view3d/ContactShadow.h"
#include "platform/view3d/Light.h"
#include "platform/view3d/PrimitiveRenderer.h"
#include "platform/view3d/TextMesh.h"

namespace engine {
namespace {

// Faces larger than this (world units) are cut into cells, so that the
// back-to-front order works for floors and walls too.
constexpr float kCell = 2.0f;
// Limits a face to 24 x 24 pieces, so beyond 48 units along an edge the cells grow larger than
// kCell.
constexpr int kMaxCuts = 24;

// Within a sorting order: ground shapes first, then the shadows on them,
// then everything else back to front.
enum class Pass { Ground, Shadow, Solid };

// One thing to paint, with its sort keys. A non-null `text` selects the text with its `box`;
// otherwise `triangles` holds three points per triangle in frame pixels. The text pointer is
// borrowed from the component, so an Item must not outlive the draw.
struct Item {
    int order = 0;
    Pass pass = Pass::Solid;
    float depth = 0;
    size_t sequence = 0;
    Color color;
    std::vector<Vector2> triangles;  // faces
    const TextMesh* text = nullptr;  // or a text
    Quad box;
};

// A camera's values worked out for one frame, so that the collectors need not go back to the
// Camera.
struct View {
    Matrix4x4 view;
    Matrix4x4 projection;
    bool orthographic = false;
    float nearPlane = 0.3f, farPlane = 1000;
    Vector3 position, forward;
    float left = 0, top = 0, width = 1, height = 1;  // viewport in frame pixels, y down

    // Takes a view-space point. The y axis is flipped because frame pixels count downward: in an
    // 800 x 600 viewport at the origin, nx 0.5 and ny 0.5 give (600, 150).
    Vector2 ToPixels(Vector3 v) const {
        float nx, ny;
        if (orthographic) {
            nx = projection.m[0][0] * v.x + projection.m[0][3];
            ny = projection.m[1][1] * v.y + projection.m[1][3];
        } else {
            // Polygons come here already clipped at the near plane, but the corners of a text do
            // not, so z is kept above zero for the division.
            const float z = std::max(v.z, 1e-5f);
            nx = projection.m[0][0] * v.x / z;
            ny = projection.m[1][1] * v.y / z;
        }
        return {left + (nx + 1) * 0.5f * width, top + (1 - (ny + 1) * 0.5f) * height};
    }
};

// The fill and the directional lights of a scene, applied once per face to give it a flat colour.
struct Lighting {
    Color sky{0.48f, 0.52f, 0.6f, 1};
    Color bounce{0.3f, 0.27f, 0.24f, 1};
    struct Dir {
        Vector3 direction;
        Color color;
    };
    std::vector<Dir> lights;

    // Hemisphere fill by how far the face turns up, plus each key light.
    Color Shade(Color base, Vector3 normal, bool lit) const {
        if (!lit) return base;
        // A face turned up gives 1 and takes the sky colour, a wall gives 0.5 and a face turned
        // down gives 0.
        const float up = Mathf::Clamp01(0.5f + 0.5f * normal.y);
        Color sum = bounce + (sky - bounce) * up;
        for (const Dir& d : lights) {
            // The direction is the way the light travels, hence the minus sign; faces turned away
            // get nothing instead of a negative amount.
            const float k = std::max(0.0f, Vector3::Dot(normal, -d.direction));
            sum = sum + d.color * k;
        }
        // Clamping comes after the multiplication. Under the default light an upward face sums to
        // about 1.05 in red, so a base red of 0.8 becomes 0.84 while a base of 1 stops at 1. Alpha
        // is passed on unlit.
        return {Mathf::Clamp01(base.r * sum.r), Mathf::Clamp01(base.g * sum.g),
                Mathf::Clamp01(base.b * sum.b), base.a};
    }
};

Lighting LightsOf(World& world) {
    Lighting l;
    bool first = true;
    for (Light* light : world.FindObjectsOfType<Light>()) {
        if (!light->isActiveAndEnabled()) continue;
        // The fill comes from the first enabled light alone; later ones only add their direction
        // and colour.
        if (first) {
            l.sky = light->ambient;
            l.bounce = light->groundAmbient;
        }
        first = false;
        l.lights.push_back(
            {light->transform()->forward().normalized(), light->color * light->intensity});
    }
    // `first` is still true only when no enabled light was found, so this default never mixes with
    // the scene's own lights.
    if (first)
        l.lights.push_back({Vector3{0.35f, -0.8f, 0.5f}.normalized(), {0.72f, 0.69f, 0.65f, 1}});
    return l;
}

// Keeps the part of a view-space polygon in front of the near plane.
std::vector<Vector3> ClipNear(const std::vector<Vector3>& poly, float nearPlane) {
    std::vector<Vector3> out;
    const size_t n = poly.size();
    for (size_t i = 0; i < n; ++i) {
        const Vector3& a = poly[i];
        const Vector3& b = poly[(i + 1) % n];
        const bool ain = a.z >= nearPlane, bin = b.z >= nearPlane;
        if (ain) out.push_back(a);
        if (ain != bin) {
            // The two ends lie on different sides of the plane, so the divisor cannot be zero.
            // With z 0.1 and 0.5 and the plane at 0.3, t is 0.5. Without this cut, points behind
            // the camera would project to wrong places.
            const float t = (nearPlane - a.z) / (b.z - a.z);
            out.push_back(Vector3::Lerp(a, b, t));
        }
    }
    return out;
}

// Normals need the transposed inverse of the 3 x 3 part: under uneven scale the plain matrix would
// tilt them off their faces. The result is not of unit length, so the caller normalises it.
Matrix4x4 NormalMatrix(const Matrix4x4& m) {
    const Matrix4x4 inv = m.Inverse();
    Matrix4x4 t;
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c)
            t.m[r][c] = inv.m[c][r];
    }
    return t;
}

// Moves a convex world polygon into view space, clips it and adds it as one Item with a single
// depth and colour. Orthographic views skip the clipping, since they do not divide by z.
void AddPolygon(const View& v, const std::vector<Vector3>& worldPoly, Color color, int order,
                Pass pass, std::vector<Item>& items) {
    std::vector<Vector3> viewPoly;
    viewPoly.reserve(worldPoly.size());
    for (const Vector3& p : worldPoly)
        viewPoly.push_back(v.view.MultiplyPoint3x4(p));
    std::vector<Vector3> clipped = v.orthographic ? viewPoly : ClipNear(viewPoly, v.nearPlane);
    if (clipped.size() < 3) return;
    float depth = 0;
    bool anyNear = false;
    for (const Vector3& p : clipped) {
        depth += p.z;
        // A polygon is dropped when all its corners are beyond the far plane; one that crosses the
        // plane is drawn whole.
        if (p.z <= v.farPlane) anyNear = true;
    }
    if (!anyNear) return;
    // The mean z of the remaining corners is the sort key, which is why large faces are cut up
    // beforehand.
    depth /= static_cast<float>(clipped.size());
    Item item;
    item.order = order;
    item.pass = pass;
    item.depth = depth;
    item.color = color;
    const Vector2 first = v.ToPixels(clipped[0]);
    // A fan from the first corner: n corners give n - 2 triangles, so a quad that gained a corner
    // in clipping has five and gives three.
    for (size_t i = 1; i + 1 < clipped.size(); ++i) {
        item.triangles.push_back(first);
        item.triangles.push_back(v.ToPixels(clipped[i]));
        item.triangles.push_back(v.ToPixels(clipped[i + 1]));
    }
    items.push_back(std::move(item));
}

// Cuts a quad into a grid of cells that are sorted separately. Triangles are passed on uncut.
void AddFace(const View& v, const std::array<Vector3, 4>& c, int count, Color color, int order,
             Pass pass, std::vector<Item>& items) {
    if (count == 3) {
        AddPolygon(v, {c[0], c[1], c[2]}, color, order, pass, items);
        return;
    }
    const float lu = Vector3::Distance(c[0], c[1]), lv = Vector3::Distance(c[0], c[3]);
    // A 5 unit edge gives ceil(2.5) = 3 cuts; the lower limit of 1 keeps a face with an edge of no
    // length from dividing by zero below.
    const int nu = std::clamp(static_cast<int>(std::ceil(lu / kCell)), 1, kMaxCuts);
    const int nv = std::clamp(static_cast<int>(std::ceil(lv / kCell)), 1, kMaxCuts);
    auto at = [&](float s, float t) {
        // Blending between opposite edges also fits the tapered quads of a sphere. Neighbouring
        // cells compute their shared corners from the same fractions, so they meet.
        const Vector3 bottom = Vector3::Lerp(c[0], c[1], s);
        const Vector3 top = Vector3::Lerp(c[3], c[2], s);
        return Vector3::Lerp(bottom, top, t);
    };
    for (int i = 0; i < nu; ++i) {
        for (int j = 0; j < nv; ++j) {
            const float s0 = float(i) / nu, s1 = float(i + 1) / nu, t0 = float(j) / nv,
                        t1 = float(j + 1) / nv;
            AddPolygon(v, {at(s0, t0), at(s1, t0), at(s1, t1), at(s0, t1)}, color, order, pass,
                       items);
        }
    }
}

void CollectRenderer(const View& v, const Lighting& lights, const PrimitiveRenderer& r,
                     std::vector<Item>& items) {
    const Matrix4x4 m = r.transform()->localToWorldMatrix();
    const Matrix4x4 nm = NormalMatrix(m);
    for (const MeshFace& f : PrimitiveFaces(r.shape)) {
        std::array<Vector3, 4> w;
        for (int i = 0; i < 4; ++i)
            w[static_cast<size_t>(i)] = m.MultiplyPoint3x4(f.corners[static_cast<size_t>(i)]);
        const Vector3 n = nm.MultiplyVector(f.normal).normalized();
        // Leaves out faces seen from behind or edge on. In perspective the test runs from the face
        // to the camera: with the camera at z -10, a cube's front at z -0.5 gives 9.5 and is kept,
        // its back at 0.5 gives -10.5 and is skipped. Orthographic rays are parallel, so the
        // forward axis is enough there.
        const float facing =
            v.orthographic ? Vector3::Dot(n, -v.forward) : Vector3::Dot(n, v.position - w[0]);
        if (facing <= 0) continue;
        AddFace(v, w, f.count, lights.Shade(r.color, n, r.lit), r.sortingOrder,
                r.ground ? Pass::Ground : Pass::Solid, items);
    }
}

// A blurred ellipse: a few nested rings of low opacity that pile up to the
// full strength in the middle.
void CollectShadow(const View& v, const ContactShadow& s, std::vector<Item>& items) {
    constexpr int kRings = 6;
    constexpr int kSides = 20;
    bool any = false;
    Bounds box;
    int order = 0;
    for (const PrimitiveRenderer* r :
         s.gameObject()->GetComponentsInChildren<PrimitiveRenderer>()) {
        if (!r->isActiveAndEnabled()) continue;
        const Bounds b = r->bounds();
        if (!any) {
            box = b;
            order = r->sortingOrder;
        } else {
            box.Encapsulate(b);
            // Taking the lowest sorting order among the shapes puts the shadow under all of the
            // object's solid parts.
            order = std::min(order, r->sortingOrder);
        }
        any = true;
    }
    if (!any || s.strength <= 0 || s.fadeHeight <= 0) return;
    // A box that reaches below the ground counts as resting on it.
    const float rise = std::max(0.0f, box.min().y - s.groundHeight);
    // `near` is 1 on the ground and falls to 0 at fadeHeight: 1 unit up with a fadeHeight of 4
    // leaves 0.75, which scales the opacity and shrinks the ellipse to 0.9 of its size.
    const float near = 1 - rise / s.fadeHeight;
    if (near <= 0) return;
    const float size = s.spread * (0.6f + 0.4f * near);
    const float rx = box.extents.x * size, rz = box.extents.z * size;
    // Solves for the opacity that reaches the full strength after six layers: a strength of 0.45
    // needs about 0.095 per ring, since 0.905 to the sixth power is 0.55.
    const float ringAlpha = 1 - std::pow(1 - Mathf::Clamp01(s.strength * near), 1.0f / kRings);
    const Color tint{0.04f, 0.05f, 0.09f, ringAlpha};
    for (int ring = 0; ring < kRings; ++ring) {
        // The rings shrink from full size to 0.375, so the part inside the smallest one is covered
        // by all six.
        const float k = 1 - 0.75f * static_cast<float>(ring) / kRings;
        std::vector<Vector3> poly;
        poly.reserve(kSides);
        for (int i = 0; i < kSides; ++i) {
            const float a = static_cast<float>(i) * 2 * Mathf::PI / kSides;
            // The small lift keeps the patch just above the ground plane; the pass, not this
            // height, makes it paint over ground shapes.
            poly.push_back({box.center.x + std::cos(a) * rx * k, s.groundHeight + 0.01f,
                            box.center.z + std::sin(a) * rz * k});
        }
        AddPolygon(v, poly, tint, order, Pass::Shadow, items);
    }
}

void CollectText(const View& v, FontLibrary& fonts, const TextMesh& t, std::vector<Item>& items) {
    if (t.text.empty() || t.characterSize <= 0) return;
    const Transform* tr = t.transform();
    const Vector3 centre = tr->position();
    const Vector3 inView = v.view.MultiplyPoint3x4(centre);
    // In perspective a text is dropped as a whole once its centre is nearer than the near plane;
    // it is not clipped like a face.
    if (!v.orthographic && inView.z < v.nearPlane) return;
    const TextLayout layout = fonts.Measure({t.fontFamily, t.fontPixels}, t.text);
    if (layout.height <= 0 || layout.width <= 0) return;
    const Vector3 s = tr->lossyScale();
    const float h = t.characterSize * std::fabs(s.y);
    // The width follows the proportions of the measured text and the ratio of the scales: a 200 x
    // 50 layout at characterSize 1 and scale (2, 1) is 1 high and 8 wide. A y scale of 0 makes h
    // zero, and the substitute 1 only avoids the division.
    const float w = h * static_cast<float>(layout.width) / static_cast<float>(layout.height) *
                    std::fabs(s.x / (s.y == 0 ? 1 : s.y));
    const Vector3 right = tr->right() * (w / 2), up = tr->up() * (h / 2);
    Item item;
    item.order = t.sortingOrder;
    // The centre's depth sorts the whole text among the faces of the Solid pass, which is the
    // default of an Item.
    item.depth = inView.z;
    item.color = t.color;
    item.text = &t;
    // Top left, top right, bottom right, bottom left, as seen along the object's +z.
    item.box.corners = {v.ToPixels(v.view.MultiplyPoint3x4(centre - right + up)),
                        v.ToPixels(v.view.MultiplyPoint3x4(centre + right + up)),
                        v.ToPixels(v.view.MultiplyPoint3x4(centre + right - up)),
                        v.ToPixels(v.view.MultiplyPoint3x4(centre - right - up))};
    items.push_back(std::move(item));
}

// Uses the size of the frame being drawn, where Camera::pixelRect asks Screen. The viewport is
// clamped to the frame first, and the aspect follows the clamped size.
View ViewOf(const Camera& cam, int frameWidth, int frameHeight) {
    View v;
    const float W = static_cast<float>(frameWidth), H = static_cast<float>(frameHeight);
    const Rect r = cam.rect;
    const float x0 = std::clamp(r.x, 0.0f, 1.0f), x1 = std::clamp(r.x + r.width, 0.0f, 1.0f);
    const float y0 = std::clamp(r.y, 0.0f, 1.0f), y1 = std::clamp(r.y + r.height, 0.0f, 1.0f);
    v.left = x0 * W;
    v.width = (x1 - x0) * W;
    // The camera's rectangle counts from the bottom and the frame from the top: y 0 and height
    // 0.25 in an 800 pixel high frame give top 600 and height 200.
    v.top = (1 - y1) * H;
    v.height = (y1 - y0) * H;
    const Transform* t = cam.transform();
    v.position = t->position();
    v.forward = t->forward().normalized();
    v.view = Matrix4x4::TRS(v.position, t->rotation().normalized(), Vector3::one()).Inverse();
    const float aspect = v.height > 0 ? v.width / v.height : 1;
    v.orthographic = cam.orthographic;
    v.nearPlane = cam.nearClipPlane;
    v.farPlane = cam.farClipPlane;
    v.projection =
        cam.orthographic
            ? Matrix4x4::Ortho(cam.orthographicSize * aspect, cam.orthographicSize,
                               cam.nearClipPlane, cam.farClipPlane)
            : Matrix4x4::Perspective(cam.fieldOfView, aspect, cam.nearClipPlane, cam.farClipPlane);
    return v;
}

bool Culled(const Camera& cam, const GameObject& o) {
    const int layer = o.layer();
    // A layer outside 0 to 31 has no bit in the mask and is never drawn. Testing it first also
    // prevents an invalid shift.
    return layer < 0 || layer >= 32 || (cam.cullingMask & (1u << layer)) == 0;
}

}  // namespace

int WorldView::Draw(World& world, IRenderer& renderer, int width, int height) {
    std::vector<Camera*> cameras;
    for (Camera* c : world.FindObjectsOfType<Camera>()) {
        if (c->isActiveAndEnabled()) cameras.push_back(c);
    }
    if (cameras.empty()) return 0;
    // Cameras of equal depth stay in the order found, so the later one is painted over the
    // earlier.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    const Lighting lights = LightsOf(world);
    std::vector<PrimitiveRenderer*> shapes;
    for (PrimitiveRenderer* r : world.FindObjectsOfType<PrimitiveRenderer>()) {
        if (r->isActiveAndEnabled()) shapes.push_back(r);
    }
    std::vector<ContactShadow*> shadows;
    for (ContactShadow* s : world.FindObjectsOfType<ContactShadow>()) {
        if (s->isActiveAndEnabled()) shadows.push_back(s);
    }
    std::vector<TextMesh*> texts;
    for (TextMesh* t : world.FindObjectsOfType<TextMesh>()) {
        if (t->isActiveAndEnabled()) texts.push_back(t);
    }
    int faces = 0;
    for (const Camera* cam : cameras) {
        const View v = ViewOf(*cam, width, height);
        // This test must stay ahead of PushClipRect, because skipping after it would leave the
        // clip rectangle in place.
        if (v.width < 1 || v.height < 1) continue;
        const PixelRect clip{
            static_cast<int>(std::floor(v.left)), static_cast<int>(std::floor(v.top)),
            static_cast<int>(std::ceil(v.width)), static_cast<int>(std::ceil(v.height))};
        renderer.PushClipRect(clip);
        // The other clear flags both leave the earlier picture standing, since there is no depth
        // to clear.
        if (cam->clearFlags == CameraClearFlags::SolidColor) {
            renderer.DrawSolidQuad(Quad::FromRect(v.left, v.top, v.width, v.height),
                                   cam->backgroundColor);
        }
        std::vector<Item> items;
        for (const PrimitiveRenderer* r : shapes) {
            if (!Culled(*cam, *r->gameObject())) CollectRenderer(v, lights, *r, items);
        }
        if (!v.orthographic) {
            for (const ContactShadow* s : shadows) {
                // The layer of the shadow's own object decides here; the layers of the children
                // that shape it are not looked at.
                if (!Culled(*cam, *s->gameObject())) CollectShadow(v, *s, items);
            }
        }
        for (const TextMesh* t : texts) {
            if (!Culled(*cam, *t->gameObject())) CollectText(v, renderer.Fonts(), *t, items);
        }
        for (size_t i = 0; i < items.size(); ++i)
            items[i].sequence = i;
        // Sorting order comes before pass, so a ground shape of a higher order still covers solids
        // of a lower one. Within a pass the farther item goes first, and ties keep the order of
        // collection.
        std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
            if (a.order != b.order) return a.order < b.order;
            if (a.pass != b.pass) return a.pass < b.pass;
            if (a.depth != b.depth) return a.depth > b.depth;
            return a.sequence < b.sequence;
        });
        for (const Item& item : items) {
            if (item.text) {
                renderer.DrawText({item.text->fontFamily, item.text->fontPixels}, item.text->text,
                                  item.box, item.color);
            } else {
                renderer.DrawSolidTriangles(item.triangles, item.color);
                // Counts painted polygons over all cameras: each cell of a cut face and each
                // shadow ring adds one, texts add none.
                ++faces;
            }
        }
        renderer.PopClipRect();
    }
    return faces;
}

}  // namespace engine
