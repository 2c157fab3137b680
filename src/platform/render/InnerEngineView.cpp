/*
 * Finds a view in the outer scene and yields its engine, or null if the view is missing, inactive
 * or disabled.
 */
#include "platform/render/InnerEngineView.h"

#include "platform/core/Engine.h"

Engine* InnerEngineView::Shown(Engine& outer) {
    const InnerEngineView* view = outer.GetScene().FindObjectOfType<InnerEngineView>();
    return view && view->IsActiveAndEnabled() ? view->engine : nullptr;
}
