/*
 * Builds the bridge, filler and corner objects in code and lends them out through the board's
 * three pools. A Get call finds or makes the pool, registering the templates first, then takes an
 * object from it and reverts its piece; the matching Return call hands the whole object back. The
 * pool pointers live in the board, so nothing here keeps state between calls. The builders fill
 * the image and rect pointers that the pieces' own methods later work on.
 */
#include "board/anim/JointPieces.h"

#include "board/anim/Anchor.h"
#include "board/anim/SucceedObj.h"
#include "board/anim/SucceedObj2.h"
#include "board/blocks/WordBlocksLetterLayout.h"
#include "platform/engine/Log.h"
#include "platform/engine/World.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "toolkit/pool/ObjectPoolSimple.h"
#include "toolkit/views/Style.h"

namespace JointPieces {

namespace {

constexpr engine::Vector2 kCentre{0.5f, 0.5f};

// Both anchors sit on one point, so the size delta is the child's real size, and later resizing
// spreads evenly from the centre.
engine::GameObject* Child(engine::World& world, const char* name, engine::Transform* parent,
                          engine::Vector2 size) {
    engine::GameObject* object = world.CreateUIObject(name, parent);
    object->transform()->SetAnchors(kCentre, kCentre);
    object->transform()->SetPivot(kCentre);
    object->transform()->SetSizeDelta(size);
    return object;
}

engine::ui::Image* Picture(engine::GameObject* object, engine::Color color, bool shown) {
    auto* image = object->AddComponent<engine::ui::Image>();
    image->color = color;
    // Pieces lie over the blocks, so they must not catch the touches meant for them.
    image->raycastTarget = false;
    if (!shown) object->SetActive(false);
    return image;
}

// A shadow or highlight part. In the pictures these are soft gradients at the
// joins; as plain tinted rectangles they would lie over the letters of the
// blocks beside them (darkening half a letter where a word turns, dark
// seams along the joins). So the placeholder parts keep their state and
// colour but are not drawn.
engine::ui::Image* ArtPicture(engine::GameObject* object, engine::Color color) {
    engine::ui::Image* image = Picture(object, color, false);
    // The group's alpha keeps the part unseen even after Show activates it or a fade raises the
    // image's own alpha; hiding it by colour alone would be undone by the first fade.
    object->AddComponent<engine::ui::CanvasGroup>()->alpha = 0;
    return image;
}

engine::GameObject* Root(engine::World& world, const char* name, engine::Transform* parent,
                         engine::Vector2 anchor, engine::Vector2 size) {
    engine::GameObject* root = world.CreateUIObject(name, parent);
    root->transform()->SetAnchors(anchor, anchor);
    root->transform()->SetPivot(kCentre);
    root->transform()->SetSizeDelta(size);
    return root;
}

// Fills the fields that bridges and fillers share. With shadows false the shadow and highlight
// pointers stay null, which SucceedObj's helpers skip, and the image is not set to Sliced, the
// type PlacePicture asks for, so it stays stretched over the root.
void FillBridge(engine::World& world, SucceedObj* piece, engine::Transform* root, bool shadows) {
    piece->SucceedRect = root;
    if (shadows) {
        engine::GameObject* down = Child(world, "DownShadow", root, SucceedObj::DownShadowSized);
        piece->DownShadow = ArtPicture(down, SucceedObj::kShadowColor);
        piece->DownShadowRect = down->transform();
        engine::GameObject* up = Child(world, "UpShadow", root, SucceedObj::UpShadowSized);
        piece->UpShadow = ArtPicture(up, SucceedObj::kShadowColor);
        piece->UpShadowRect = up->transform();
        engine::GameObject* light = Child(world, "HeightLight", root, SucceedObj::HeightLightSized);
        piece->HeightLightImage = ArtPicture(light, engine::Color{1, 1, 1, 0.12f});
        piece->HeightLightRect = light->transform();
    }
    engine::GameObject* image = world.CreateUIObject("Image", root);
    image->transform()->Stretch();
    piece->SucceedImage = Picture(image, engine::Color::white(), true);
    if (shadows) {
        // The bridge between two blocks of a word: it fills the gap between
        // their faces and the room outside their rounded corners on the
        // joined side, in the faces' shading (SucceedObj::PlacePicture).
        piece->SucceedImage->type = engine::ui::ImageType::Sliced;
        // The order matters: SetSucceedObjState and OnSuccessAnimOver take index 0 for a left or
        // right neighbour and 1 for up or down.
        piece->SucceedImageSprite = {style::sprite::kJoint, style::sprite::kJointDown};
        piece->SucceedImage->SetSpritePath(style::sprite::kJoint);
    }
}

engine::GameObject* MakeBridge(engine::World& world, engine::Transform* parent) {
    // Each builder brackets its work in a batch; a return added before EndBatch would leave it
    // open.
    world.BeginBatch();
    engine::GameObject* root = Root(world, "SucceedObj", parent, kCentre, SucceedObj::defaultSized);
    FillBridge(world, root->AddComponent<SucceedObj>(), root->transform(), true);
    world.EndBatch();
    return root;
}

engine::GameObject* MakeFiller(engine::World& world, engine::Transform* parent) {
    world.BeginBatch();
    engine::GameObject* root =
        Root(world, "SucceedObj2", parent, kCentre, SucceedObj2::MydefaultSize);
    FillBridge(world, root->AddComponent<SucceedObj2>(), root->transform(), false);
    world.EndBatch();
    return root;
}

engine::GameObject* MakeAnchor(engine::World& world, engine::Transform* parent) {
    world.BeginBatch();
    engine::GameObject* root =
        Root(world, "Anchor", parent, Anchor::kAnchorPoint, Anchor::MydefaultSize);
    auto* piece = root->AddComponent<Anchor>();
    piece->anchorRect = root->transform();
    engine::GameObject* shadow = Child(world, "Shadow", root->transform(), Anchor::MydefaultSize);
    piece->ShadowImage = ArtPicture(shadow, SucceedObj::kShadowColor);
    engine::GameObject* light =
        Child(world, "HeightLight", root->transform(), Anchor::HeightLightdefaultSize);
    piece->HeightLightImage = ArtPicture(light, engine::Color{1, 1, 1, 0.12f});
    piece->HeightLightRect = light->transform();
    engine::GameObject* image = world.CreateUIObject("Image", root->transform());
    image->transform()->Stretch();
    piece->anchorImage = Picture(image, engine::Color::white(), true);
    // The corner filler of a turn: the rounded blocks and their bridges make
    // the turn by themselves, and a square here would stick out of the word's
    // rounded outline. It keeps its state and colour but is not drawn.
    image->AddComponent<engine::ui::CanvasGroup>()->alpha = 0;
    world.EndBatch();
    return root;
}

ObjectPoolSimple* MakePool(engine::World& world, const char* name, const char* path) {
    engine::GameObject* holder = world.CreateGameObject(name);
    world.DontDestroyOnLoad(holder);
    return holder->AddComponent<ObjectPoolSimple>(path, 0);
}

// The pool comes by reference to the board's member, so one made here is stored there and the next
// call returns it at once. Templates go to the current world but the pool is made in the board's,
// so the two should be the same on first use.
ObjectPoolSimple* PoolOf(WordBlocksLetterLayout& board, ObjectPoolSimple*& pool, const char* name,
                         const char* path) {
    if (pool) return pool;
    RegisterTemplates();
    pool = MakePool(board.world(), name, path);
    return pool;
}

template <class T>
T* Take(ObjectPoolSimple* pool) {
    engine::GameObject* object = pool ? pool->New() : nullptr;
    T* piece = object ? object->GetComponent<T>() : nullptr;
    if (!piece) {
        engine::Log::Error("JointPieces: a pool gave no joint piece");
        // An object without the wanted component goes back to the pool, so that it is not left
        // loose in the scene.
        if (object) pool->Return(object);
        return nullptr;
    }
    // State is cleared on the way out, not on return, so a piece waiting in the pool may still
    // hold its last sizes and sprites.
    piece->Revert();
    return piece;
}

// Ignores a null pool or piece. The Return functions pass the board's pointer directly, so
// returning a piece never makes a pool.
void Give(ObjectPoolSimple* pool, engine::Component* piece) {
    if (pool && piece) pool->Return(piece->gameObject());
}

}  // namespace

void RegisterTemplates() {
    engine::World* world = engine::World::Current();
    if (!world) return;
    // A template already registered under the name is kept, which makes repeated calls harmless.
    if (!world->HasTemplate(kSucceedObjTemplate))
        world->RegisterTemplate(kSucceedObjTemplate, MakeBridge);
    if (!world->HasTemplate(kSucceedObj2Template))
        world->RegisterTemplate(kSucceedObj2Template, MakeFiller);
    if (!world->HasTemplate(kAnchorTemplate)) world->RegisterTemplate(kAnchorTemplate, MakeAnchor);
}

SucceedObj* GetSucceedObject(WordBlocksLetterLayout& board) {
    return Take<SucceedObj>(
        PoolOf(board, board.SucceedObjectPool, "SucceedObjectPool", kSucceedObjTemplate));
}

SucceedObj2* GetSucceedObject2(WordBlocksLetterLayout& board) {
    return Take<SucceedObj2>(
        PoolOf(board, board.SucceedObject2Pool, "SucceedObject2Pool", kSucceedObj2Template));
}

Anchor* GetAnchor(WordBlocksLetterLayout& board) {
    return Take<Anchor>(PoolOf(board, board.anchorObjPool, "anchorObjPool", kAnchorTemplate));
}

// SucceedObj2 derives from SucceedObj, so the compiler would also accept a filler here; it must go
// through ReturnSucceedObj2 to reach its own pool.
void ReturnSucceedObj(WordBlocksLetterLayout& board, SucceedObj* piece) {
    Give(board.SucceedObjectPool, piece);
}

void ReturnSucceedObj2(WordBlocksLetterLayout& board, SucceedObj2* piece) {
    Give(board.SucceedObject2Pool, piece);
}

void ReturnAnchor(WordBlocksLetterLayout& board, Anchor* piece) {
    Give(board.anchorObjPool, piece);
}

}  // namespace JointPieces
