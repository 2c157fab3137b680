/*
 * Builds a small fixed scene in code. Build places a camera, a polygon, a tappable ball wearing a
 * hat, a line and a canvas with a button, none of which refers to another. Once the scene runs,
 * the line's texture slides every frame, while taps on the ball and clicks on the button each
 * raise a number in the preferences. The two counts use separate keys, and only the button's count
 * is shown on screen.
 */
#include "scenes/TestScene.h"

#include <string>

#include "platform/assets/Resources.h"
#include "platform/assets/TextureAtlas.h"
#include "platform/core/Engine.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/store/PreferenceStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"

namespace TestScene {
namespace {
// Moves the line's texture along it, as the battle's arrows do.
class ScrollingTexture final : public Component {
public:
    float unitsPerSecond = 1;

private:
    void Update() override {
        // Scaling by the frame time keeps the speed independent of the frame rate: at 1 unit per
        // second, a 0.02 s frame lowers the offset by 0.02.
        if (auto* line = GetComponent<LineRenderer>())
            line->material.textureOffset.x -= unitsPerSecond * GetTime().deltaTime;
    }
};

// Counts taps on a world object (through its collider) in a preference.
class TapCounter final : public Component {
public:
    std::string key;

private:
    bool HandlesPointer() const override { return true; }
    void OnPointerClick(const PointerEventData&) override {
        // The count is read back from the preferences on each tap and no copy is held here, so
        // counting goes on from whatever is stored.
        GetEngine().Prefs().SetInt(key, GetEngine().Prefs().GetInt(key) + 1);
    }
};

void MakeCamera(Scene& scene) {
    SceneObject& object = scene.CreateObject("Main Camera");
    object.SetTag("MainCamera");
    object.GetTransform().SetPosition({0, 0, -10});
    // This is half the visible height, so the view spans y from -5 to 5; the content, from the
    // line's ends at -3.2 to the province's top at 3.7, fits inside.
    object.AddComponent<Camera>().orthographicSize = 5;
}

// A province-like outline, drawn as a polygon mesh (a fan from its first corner).
void MakeProvince(Scene& scene) {
    const std::vector<Vector2> outline{{-2.2f, -0.6f}, {-0.4f, -1.3f}, {1.9f, -0.9f},
                                       {2.3f, 0.7f},   {0.6f, 1.5f},   {-1.7f, 1.1f}};
    std::vector<uint32_t> triangles;
    // Six corners give four triangles: 0-1-2, 0-2-3, 0-3-4 and 0-4-5. A fan covers the shape
    // exactly because this outline is convex; a dented one would need another triangulation.
    for (uint32_t i = 2; i < outline.size(); ++i) triangles.insert(triangles.end(), {0, i - 1, i});
    SceneObject& object = scene.CreateObject("TestProvince");
    object.GetTransform().SetPosition({0, 2.2f, 0});
    auto& renderer = object.AddComponent<SpriteRenderer>();
    renderer.sprite = Sprite::MakePolygon("TestProvince", outline, triangles);
    renderer.color = Color(0.3f, 0.65f, 0.35f);
}

// A ball from the atlas with a hat drawn above it; the ball counts its taps.
void MakeBall(Scene& scene) {
    const TextureAtlas& atlas = Resources::Atlas();
    SceneObject& ball = scene.CreateObject("TestBall");
    ball.GetTransform().SetPosition({0, -0.8f, 0});
    ball.AddComponent<SpriteRenderer>().sprite = atlas.Find("flag-France");
    ball.AddComponent<CircleCollider2D>().radius = 1;
    ball.AddComponent<TapCounter>().key = BallTapsKey;
    SceneObject& hat = scene.CreateObject("TestHat", &ball);
    auto& hatRenderer = hat.AddComponent<SpriteRenderer>();
    hatRenderer.sprite = atlas.Find("hat-crown");
    hatRenderer.sortingOrder = 1;
}

void MakeLine(Scene& scene) {
    SceneObject& object = scene.CreateObject("TestLine");
    auto& line = object.AddComponent<LineRenderer>();
    line.SetPositions({{-2.3f, -3.2f, 0}, {0, -2.6f, 0}, {2.3f, -3.2f, 0}});
    line.startWidth = line.endWidth = 0.3f;
    line.textureMode = LineRenderer::TextureMode::Tile;
    line.material.texture = "ui-arrow-strip";
    line.material.color = Color(1, 0.85f, 0.3f);
    object.AddComponent<ScrollingTexture>();
}

void MakeUi(Engine& engine) {
    UiBuilder ui = UiBuilder::MakeCanvas(engine.GetScene(), "TestCanvas");
    Text& title = ui.Label("Title", "<color=#ffcc00>Borderfall</color> test scene",
                           UiAnchors::Top(200, 80), 72);
    title.color = Color::White();
    Button& button = ui.Button("TestButton", "", UiAnchors::At({0.5f, 0}, {520, 140}, {0, 170}));
    // The button is made with an empty caption and filled in by show. The lookup is not checked,
    // so it relies on the builder naming the caption object "Text".
    Text* label = button.GetObject().FindChild("Text")->GetComponent<Text>();
    const auto show = [label, &engine] {
        label->SetText("Clicks: " + std::to_string(engine.Prefs().GetInt(ClicksKey)));
    };
    show();
    // The listener keeps its own copy of show, but the label and engine inside it are not owned,
    // so both must outlive the button.
    button.onClick.AddListener([show, &engine] {
        engine.Prefs().SetInt(ClicksKey, engine.Prefs().GetInt(ClicksKey) + 1);
        show();
    });
}
}  // namespace

void Build(Engine& engine) {
    Scene& scene = engine.GetScene();
    Scene::ConstructionScope building(scene);
    MakeCamera(scene);
    MakeProvince(scene);
    MakeBall(scene);
    MakeLine(scene);
    MakeUi(engine);
}
}  // namespace TestScene
