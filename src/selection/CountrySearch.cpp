/*
 * Ties the search box to the country list; the listener checks at each change that this component
 * and the list still exist.
 */
#include "selection/CountrySearch.h"

#include <string>

#include "platform/ui/InputField.h"
#include "selection/DisplayingList.h"

void CountrySearch::Start() {
    if (!_inputField) return;
    _inputField->onValueChanged.AddListener(
        [self = Ref<CountrySearch>(this)](const std::string& text) {
            if (self && self->_displayingList) self->_displayingList->ShowSearchResults(text);
        });
}

void CountrySearch::ClearSearch() {
    if (_inputField) _inputField->SetText("");
}
