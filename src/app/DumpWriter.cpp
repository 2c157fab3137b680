/*
 * Gathers a running engine's state into one JSON object and saves it as indented text. Write calls
 * Build, which reads scenes, clock, screen and stores and takes the UI list from UiJson. That
 * helper gives each rectangle in screen pixels and, through ReferenceRect, in reference pixels.
 */
#include "app/DumpWriter.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "app/ReferenceFrame.h"
#include "platform/core/Engine.h"
#include "platform/store/PreferenceStore.h"
#include "platform/store/SaveStore.h"
#include "platform/ui/UiElements.h"

namespace {
nlohmann::json RectJson(const Rect& r) {
    return {{"x", r.x}, {"y", r.y}, {"width", r.width}, {"height", r.height}};
}

// The rectangle as a script addresses it: reference pixels from the top left.
Rect ReferenceRect(const Rect& screenRect, const Screen& screen) {
    // Screen y grows upward and reference y downward, so the edge with the largest screen y gives
    // the smallest reference y.
    const Vector2 topLeft =
        ReferenceFrame::FromScreen({screenRect.xMin(), screenRect.yMax()}, screen);
    const Vector2 bottomRight =
        ReferenceFrame::FromScreen({screenRect.xMax(), screenRect.yMin()}, screen);
    return Rect::MinMax(topLeft, bottomRight);
}

nlohmann::json UiJson(Engine& engine) {
    // A default json value is null, so an empty list would otherwise dump as null, not [].
    nlohmann::json list = nlohmann::json::array();
    for (const UiElementInfo& e : UiElements::List(engine)) {
        list.push_back(
            {{"name", e.name},
             {"kind", e.kind},
             {"text", e.Label()},
             {"interactable", e.interactable},
             {"screenRect", RectJson(e.screenRect)},
             {"referenceRect", RectJson(ReferenceRect(e.screenRect, engine.GetScreen()))}});
    }
    return list;
}
}  // namespace

nlohmann::json DumpWriter::Build(Engine& engine) {
    const Time& time = engine.GetTime();
    return {
        {"scene", engine.Scenes().ActiveName()},
        {"sceneIndex", engine.Scenes().ActiveIndex()},
        {"frame", time.frameCount},
        {"time", time.time},
        {"realtime", time.realtimeSinceStartup},
        {"screen", {{"width", engine.GetScreen().width}, {"height", engine.GetScreen().height}}},
        {"preferences", engine.Prefs().ToJson()},
        {"save", engine.Saves().ToJson()},
        {"ui", UiJson(engine)},
        {"game", engine.GetStateDump().Collect()}};
}

bool DumpWriter::Write(Engine& engine, const std::filesystem::path& file, std::string& error) {
    // Built before the file is opened, so an exception here leaves an existing dump untouched.
    const std::string text = Build(engine).dump(2) + "\n";
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
    // Closing flushes the buffer, so the test below also catches late errors such as a full disk.
    out.close();
    if (out) return true;
    error = file.string() + ": cannot write the dump";
    return false;
}
