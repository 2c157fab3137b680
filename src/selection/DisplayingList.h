// The visible country list: one row per shown entry under the scroll view's content, the one
// ticked row, the search filter, and the scroll to a row picked from the map.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/core/Scene.h"
#include "platform/render/Sprite.h"

class AutoScroller;
class DisplayingListItem;
class SceneObject;

class DisplayingList final : public Component {
public:
    // Set in the scene: the row template (its root carries a DisplayingListItem), the content
    // the rows go under, and the scroller.
    ObjectTemplate _listItemTemplate;
    Ref<SceneObject> _contentParent;
    Ref<AutoScroller> _autoScroller;
    // Shown while a search leaves no row on the list, so an empty list says why.
    Ref<SceneObject> _noMatch;

    // The row's index, when the player taps it.
    Event<int> ItemSelected;

    // A row, with an optional second line under the name (the land a flag-only country plays on).
    void Add(const std::string& name, SpritePtr sprite, const std::string& note = {});
    // Shows the rows whose name starts with the trimmed text, in any letter case; all rows
    // for a blank text; the no-match line when no row is left.
    void ShowSearchResults(const std::string& searchText);
    // Ticks the row and scrolls to it, raising nothing.
    void UpdateSelectedItem(int index);

    const std::vector<Ref<DisplayingListItem>>& Items() const { return _items; }
    DisplayingListItem* SelectedItem() const { return _selectedItem.Get(); }

private:
    void OnItemSelected(DisplayingListItem& row);
    void CheckNewItem(DisplayingListItem& row);

    std::vector<Ref<DisplayingListItem>> _items;
    Ref<DisplayingListItem> _selectedItem;
};
