/*
 * Keeps the rows in the order they were added, a row's index being its place in that list. A tap
 * goes from the row through OnItemSelected, which moves the tick and raises ItemSelected; a choice
 * from outside comes in by UpdateSelectedItem, which moves the same tick silently. A search only
 * hides rows, so the indexes stay valid.
 */
#include "selection/DisplayingList.h"

#include <algorithm>
#include <cctype>

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/RectTransform.h"
#include "selection/AutoScroller.h"
#include "selection/DisplayingListItem.h"

namespace {

std::string Lower(std::string text) {
    // The cast matters: tolower is undefined for the negative values a plain char may hold.
    for (char& c : text) c = char(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

std::string Trimmed(const std::string& text) {
    const auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    const auto first = std::find_if_not(text.begin(), text.end(), blank);
    const auto last = std::find_if_not(text.rbegin(), text.rend(), blank).base();
    // In an all-blank text the first search stops at the end and the second at the beginning, so
    // the test fails and the result is empty.
    return first < last ? std::string(first, last) : std::string();
}

}  // namespace

void DisplayingList::Add(const std::string& name, SpritePtr sprite, const std::string& note) {
    if (!_listItemTemplate || !_contentParent) return;
    SceneObject& object =
        GetObject().GetScene().Instantiate(_listItemTemplate, _contentParent.Get());
    auto* row = object.GetComponent<DisplayingListItem>();
    if (!row) {
        Log::Error("The country row template has no DisplayingListItem");
        GetObject().GetScene().Destroy(object);
        return;
    }
    // The size before the push is the index the row will have.
    row->Create(name, std::move(sprite), int(_items.size()));
    row->ShowNote(note);
    _items.push_back(row);
    row->ItemSelected.AddListener([self = Ref<DisplayingList>(this)](DisplayingListItem& tapped) {
        if (self) self->OnItemSelected(tapped);
    });
}

void DisplayingList::ShowSearchResults(const std::string& searchText) {
    const std::string prefix = Lower(Trimmed(searchText));
    bool anyShown = false;
    for (const Ref<DisplayingListItem>& row : _items) {
        if (!row) continue;
        // A search for " FR " becomes "fr", which keeps "France" and hides "Africa".
        const bool shown = Lower(row->Name).starts_with(prefix);
        row->GetObject().SetActive(shown);
        anyShown = anyShown || shown;
    }
    if (_noMatch) _noMatch->SetActive(!anyShown);
}

void DisplayingList::UpdateSelectedItem(int index) {
    if (index < 0 || size_t(index) >= _items.size() || !_items[size_t(index)]) return;
    DisplayingListItem& row = *_items[size_t(index)];
    CheckNewItem(row);
    if (_autoScroller)
        if (auto* rect = row.GetComponent<RectTransform>())
            _autoScroller->ScrollToSpecifiedChild(*rect);
}

void DisplayingList::OnItemSelected(DisplayingListItem& row) {
    CheckNewItem(row);
    ItemSelected.Invoke(row.Index);
}

void DisplayingList::CheckNewItem(DisplayingListItem& row) {
    // Unticking comes first, so a second tap on the selected row leaves it ticked.
    if (_selectedItem) _selectedItem->Uncheck();
    _selectedItem = &row;
    row.Check();
}
