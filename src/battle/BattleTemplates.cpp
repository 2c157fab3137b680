#include "battle/BattleTemplates.h"

#include "battle/ArrowDirection.h"
#include "battle/BallSounder.h"
#include "battle/BallVoices.h"
#include "battle/Node.h"
#include "battle/Unit.h"
#include "battle/UnitCountShower.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/render/AudioSource.h"
#include "platform/render/LineRenderer.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace {
constexpr float c_labelScale = 0.02f;
// The count is drawn on the lower half of the ball, inside the room the bases keep clear of each
// other, so it never lies over another base or its count.
constexpr Vector3 c_labelOffset{0, -0.03f, 0};
constexpr Vector3 c_shadowOffset{0.004f, -0.004f, 0};
constexpr Vector3 c_statusOffset{0.08f, 0.08f, 0};
constexpr float c_statusRadius = 0.03f;
// The count label's box, in font sizes: room for three digits on one line.
constexpr Vector2 c_labelBox{3, 1.5f};

SceneObject& Child(Scene& scene, SceneObject& parent, const char* name, Vector3 at = {}) {
    SceneObject& child = scene.CreateObject(name, &parent);
    child.GetTransform().SetLocalPosition(at);
    return child;
}

Ref<SpriteRenderer> SpriteOn(SceneObject& object, int order, SpritePtr sprite = nullptr) {
    auto& renderer = object.AddComponent<SpriteRenderer>();
    renderer.sortingOrder = order;
    renderer.sprite = std::move(sprite);
    return &renderer;
}

// The scale that draws the sprite as a ball of this radius.
float BallScale(const SpritePtr& sprite, float radius) {
    const float spriteRadius = sprite ? sprite->Size().x / 2 : 1.f;
    return spriteRadius > 0 ? radius / spriteRadius : radius;
}

// The skins' flags, hats and faces are drawn in the ball frame, one ball radius a unit, so the
// object that wears them is scaled by the ball's radius; the stand-in sprite keeps its own size
// until the painter dresses the ball.
void ScaleForSkins(SceneObject& skin, float radius) {
    skin.GetTransform().SetLocalScale({radius, radius, radius});
}

void AddBody(Scene& scene, SceneObject& root, Node& node, const BattleSceneSettings& settings) {
    SceneObject& body = Child(scene, root, "Body");
    SceneObject& skin = Child(scene, body, "Skin");
    ScaleForSkins(skin, settings.NodeBodySize);
    node._mainBall = &body;
    node._skinSprite = SpriteOn(skin, 1, settings.BallSprite);
    node._hatRenderer = SpriteOn(Child(scene, skin, "Hat"), 3);
    node._eyeRenderer = SpriteOn(Child(scene, skin, "Eye"), 2);
    node._mouthRenderer = SpriteOn(Child(scene, skin, "Mouth"), 2);
}

SceneObject& StatusMarker(Scene& scene, SceneObject& root, const char* name, SpritePtr sprite) {
    SceneObject& marker = Child(scene, root, name, c_statusOffset);
    const float scale = BallScale(sprite, c_statusRadius);
    marker.GetTransform().SetLocalScale({scale, scale, scale});
    SpriteOn(marker, 6, std::move(sprite));
    return marker;
}

void AddStatusMarkers(Scene& scene, SceneObject& root, Node& node,
                      const BattleSceneSettings& settings) {
    node.AddStatus = &StatusMarker(scene, root, "AddStatus", settings.AddStatusSprite);
    node.PauseStatus = &StatusMarker(scene, root, "PauseStatus", settings.PauseStatusSprite);
    node.PauseStatus->SetActive(false);
}

// One label with its own count shower, bound to the node's count.
void AddCountText(Scene& scene, SceneObject& root, Node& node, const char* name, Vector3 at,
                  Color color, int fontSize) {
    SceneObject& label = Child(scene, root, name, at);
    label.GetTransform().SetLocalScale({c_labelScale, c_labelScale, c_labelScale});
    Text& text = label.AddComponent<Text>();
    text.fontSize = fontSize;
    text.color = color;
    text.Rect().SetSize(c_labelBox * float(fontSize));
    auto& shower = root.AddComponent<UnitCountShower>();
    shower.CountText = &text;
    node.OnUnitCountChange.AddListener([&shower](int count) { shower.UpdateCount(count); });
}

// White digits over a dark copy a little down and to the right, so the count reads on a white
// province as well as on a dark one. The copy is made first and so drawn first.
void AddCountLabel(Scene& scene, SceneObject& root, Node& node,
                   const BattleSceneSettings& settings) {
    AddCountText(scene, root, node, "Count Shadow", c_labelOffset + c_shadowOffset,
                 settings.NodeCountShadowColor, settings.NodeCountFontSize);
    AddCountText(scene, root, node, "Count", c_labelOffset, Color::White(),
                 settings.NodeCountFontSize);
}
// The node's voice: a take of the send, the hit or the capture now and then. A capture sounds
// as the player hears it: a loss when the player's base falls, a gain for any other.
void AddVoice(SceneObject& root, Node& node, const BallVoices& voices) {
    auto& sounder = root.AddComponent<BallSounder>();
    sounder._source = &root.AddComponent<AudioSource>();
    voices.ApplyTo(sounder);
    node.OnAttack.AddListener([&sounder] { sounder.PlayAttack(); });
    node.OnHit.AddListener([&sounder] { sounder.PlayDamage(); });
    node.OnCaptured.AddListener([&sounder](int from, int) {
        if (from == Node::c_playerFraction)
            sounder.PlayLose();
        else
            sounder.PlayGet();
    });
}

// Beside the voice, which speaks only now and then, every change of hands is heard: its own
// source, so the voice's busy rule and the "Voices" setting leave it alone.
void AddCaptureSound(SceneObject& root, Node& node, const std::string& clip) {
    auto& source = root.AddComponent<AudioSource>();
    node.OnCaptured.AddListener([&source, clip](int, int) { source.PlayOneShot(clip); });
}
}  // namespace

namespace BattleTemplates {

Animator& AddBallAnimator(SceneObject& object) {
    Animator& animator = object.AddComponent<Animator>();
    animator.controller = c_ballController;
    return animator;
}

ObjectTemplate Node(const BattleSceneSettings& settings) {
    const BallVoices voices = BallVoices::Load();
    return [settings, voices](Scene& scene, SceneObject* parent) -> SceneObject& {
        SceneObject& root = scene.CreateObject("Node", parent);
        root.SetLayer(settings.NodeLayer);
        root.GetTransform().SetLocalScale(
            {settings.NodeScale, settings.NodeScale, settings.NodeScale});
        auto& node = root.AddComponent<::Node>();
        node._transf = &root;
        node.SetNodeAnimator(&AddBallAnimator(root));
        root.AddComponent<CircleCollider2D>().radius = settings.NodeColliderRadius;
        AddVoice(root, node, voices);
        AddCaptureSound(root, node, settings.CaptureSound);
        AddBody(scene, root, node, settings);
        AddStatusMarkers(scene, root, node, settings);
        AddCountLabel(scene, root, node, settings);
        return root;
    };
}

ObjectTemplate Unit(const BattleSceneSettings& settings) {
    return [settings](Scene& scene, SceneObject* parent) -> SceneObject& {
        SceneObject& root = scene.CreateObject("Unit", parent);
        root.SetLayer(settings.UnitLayer);
        auto& unit = root.AddComponent<::Unit>();
        unit._speed = settings.UnitSpeed;
        unit._rig = &root.AddComponent<Rigidbody2D>();
        unit._animator = &root.AddComponent<Animator>();
        unit._animator->controller = c_unitController;
        auto& collider = root.AddComponent<CircleCollider2D>();
        collider.radius = settings.UnitRadius;
        collider.isTrigger = true;
        SceneObject& skin = Child(scene, root, "Skin");
        ScaleForSkins(skin, settings.UnitRadius);
        unit._skinSprite = SpriteOn(skin, 4, settings.BallSprite);
        return root;
    };
}

ObjectTemplate Arrow(const BattleSceneSettings& settings) {
    return [settings](Scene& scene, SceneObject* parent) -> SceneObject& {
        SceneObject& root = scene.CreateObject("Arrow", parent);
        auto& line = root.AddComponent<LineRenderer>();
        line.textureMode = LineRenderer::TextureMode::Tile;
        line.material.texture = settings.ArrowTexture;
        line.material.color = settings.ArrowColor;
        line.sortingOrder = 5;
        root.AddComponent<ArrowDirection>().linemat = &line;
        return root;
    };
}

}  // namespace BattleTemplates
