// The country list: order and hiding by priority, the rows' names, a tap that ticks one row and
// reports its entry, the search by name prefix, the pick from the map that ticks and scrolls
// without reporting, and entries that cannot be shown.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "scenes/GameStartScene.h"
#include "selection/AutoScroller.h"
#include "selection/CountrySearch.h"
#include "selection/DisplayingList.h"
#include "selection/DisplayingListItem.h"
#include "selection/FractionsList.h"
#include "skins/SkinFixture.h"

using Entry = FractionsList::DropdownFraction;

// Builds the whole list from hand-made entries, so that a test can press real row buttons, type
// into a real search box and read back what the rows show. Build wires rows, scroller, search and
// list together and listens to the selection event. Tap and the search box act from the player's
// side, UpdateSelect from the map's. Whatever the list reports lands in picked, so an empty picked
// proves that a change stayed silent.
class CountryList : public SkinFixture {
protected:
    // The catalogue has to be loaded before a test body runs, because the entries take their skins
    // from it through Flag.
    CountryList() { SkinArray::LoadCatalogue(); }

    // The list under a scroll view of the real row template, with a search box; not started.
    void Build(std::vector<Entry> entries) {
        UiBuilder canvas = UiBuilder::MakeCanvas(scene(), "Canvas");
        ScrollRect& scroll = canvas.ScrollView("List", UiAnchors::Center({960, 480}));
        auto& layout = scroll.content->GetObject().AddComponent<VerticalLayoutGroup>();
        layout.controlChildWidth = true;
        layout.fitContent = true;
        rows = &canvas.Object().AddComponent<DisplayingList>();
        rows->_listItemTemplate = GameStartScene::CountryRow();
        rows->_contentParent = &scroll.content->GetObject();
        auto& scroller = canvas.Object().AddComponent<AutoScroller>();
        scroller._scrollRect = &scroll;
        scroller._contentPanel = scroll.content;
        rows->_autoScroller = &scroller;
        noMatch = &canvas.Label("No Match", "No country by that name").GetObject();
        rows->_noMatch = noMatch;
        content = scroll.content.Get();
        // The scroll view's own frame, not its moving content; the scroll test measures a row
        // against its centre.
        view = scroll.GetComponent<RectTransform>();
        list = &canvas.Object().AddComponent<FractionsList>();
        list->_fullDropdownList = std::move(entries);
        list->_displayingList = rows;
        search = &canvas.Object().AddComponent<CountrySearch>();
        search->_inputField = &canvas.InputField("Search");
        search->_displayingList = rows;
        // Keeps the id and skin just as the event carried them, one record for each report, so
        // repeated reports show up too.
        list->CountrySelected.AddListener([this](int id, const BodySkinPtr& skin) {
            picked.push_back({id, skin});
        });
        // The frames come last, once the references, the entries and the listener are in place, so
        // the components never run half wired.
        Frames(2);
    }

    // An id past the catalogue throws instead of reading past its end; the scroll test needs
    // thirty flags.
    static BodySkinPtr Flag(int id) { return SkinArray::AllFlags.at(size_t(id)); }

    // Rows that are switched off are left out and the others keep the order of Items(), so one
    // comparison checks both visibility and order.
    std::vector<std::string> ShownNames() const {
        std::vector<std::string> names;
        for (const auto& row : rows->Items())
            if (row->GetObject().ActiveSelf()) names.push_back(row->Name);
        return names;
    }
    // The index counts switched-off rows too, so it matches a position in ShownNames only while no
    // row is off.
    DisplayingListItem& Row(size_t i) const { return *rows->Items().at(i); }
    void Tap(size_t i) { Row(i)._button->Press(); }

    struct Pick {
        int id;
        BodySkinPtr skin;
    };
    std::vector<Pick> picked;
    FractionsList* list = nullptr;
    DisplayingList* rows = nullptr;
    CountrySearch* search = nullptr;
    SceneObject* noMatch = nullptr;
    RectTransform* content = nullptr;
    RectTransform* view = nullptr;
};

TEST_F(CountryList, ShowsByPriorityThenNameAndHidesBelowMinusOne) {
    Build({{"Dd", 4, Flag(3), -1},
           {"Ee", 5, Flag(4), -2},
           {"Bb", 3, Flag(2), 0},
           {"Cc", 1, Flag(0), 5},
           {"Aa", 2, Flag(1), 0}});
    // Priority 5 puts Cc first, Aa and Bb tie at 0 and fall back to name order, Dd at -1 is still
    // shown, and Ee at -2 is not.
    EXPECT_EQ(ShownNames(), (std::vector<std::string>{"Cc", "Aa", "Bb", "Dd"}));
    // The hidden entry is not dropped from the data: it stays there, last because its priority is
    // the lowest.
    EXPECT_EQ(list->DropdownList().back().Name, "Ee");
}

TEST_F(CountryList, FormatsSpriteAndEntryNames) {
    // The sprite's name comes from the part after the first dash, up to the next one, with its
    // first letter raised. Without a dash there is no such part and the result is empty.
    EXPECT_EQ(Entry::FormatSpriteName("a-bcd-e"), "Bcd");
    EXPECT_EQ(Entry::FormatSpriteName("flag-france"), "France");
    EXPECT_EQ(Entry::FormatSpriteName("flag"), "");
    // An entry's name is the part before the dash instead, so the bracketed suffix falls away.
    EXPECT_EQ(Entry::FormatFractionName("bcd-[no provinces]"), "Bcd");
    EXPECT_EQ(Entry::FormatFractionName(""), "");
}

TEST_F(CountryList, TapTicksOneRowAndReportsItsEntry) {
    Build({{"Aruba-[no provinces]", FractionsList::c_noMapFraction, Flag(7), -1},
           {"Chile", 30, Flag(1), 0},
           {"Peru", 40, Flag(2), 0}});
    // Aruba is given first, but its -1 sorts it behind the two at 0, so row 2 is Aruba in the taps
    // below.
    ASSERT_EQ(ShownNames(), (std::vector<std::string>{"Chile", "Peru", "Aruba"}));
    Tap(0);
    Tap(2);
    EXPECT_FALSE(Row(0)._checkMark->ActiveSelf());
    EXPECT_TRUE(Row(2)._checkMark->ActiveSelf());
    EXPECT_EQ(rows->SelectedItem(), &Row(2));
    ASSERT_EQ(picked.size(), 2u);
    // The report carries the entry's own id and skin, not the row's position: row 0 reports 30.
    EXPECT_EQ(picked[0].id, 30);
    EXPECT_EQ(picked[0].skin, Flag(1));
    EXPECT_EQ(picked[1].id, FractionsList::c_noMapFraction);
    EXPECT_EQ(picked[1].skin, Flag(7));
}

TEST_F(CountryList, SearchMatchesTrimmedPrefixInAnyCase) {
    Build({{"Georgia", 1, Flag(0), 0},
           {"GERMANY", 2, Flag(1), 0},
           {"Ghana", 3, Flag(2), 0},
           {"Niger", 4, Flag(3), 0},
           {"gecko land", 5, Flag(4), 0}});
    // Typing adds to the text, so the box holds " gE ", which is trimmed and compared without case
    // as "ge". Ghana and Niger drop out.
    search->_inputField->Type(" g");
    search->_inputField->Type("E ");
    // The order fits a case-sensitive sort of the given names: E before e puts GERMANY ahead of
    // Georgia, and the small g puts gecko land last, although its row shows a capital.
    EXPECT_EQ(ShownNames(), (std::vector<std::string>{"GERMANY", "Georgia", "Gecko land"}));
    // Blanks alone trim to an empty prefix, which every name matches.
    search->_inputField->SetText("   ");
    EXPECT_EQ(ShownNames().size(), 5u);
    EXPECT_FALSE(noMatch->ActiveSelf());
    search->_inputField->SetText("zz");
    EXPECT_TRUE(ShownNames().empty());
    // An empty list says that nothing matched.
    EXPECT_TRUE(noMatch->ActiveSelf());
    search->ClearSearch();
    EXPECT_EQ(ShownNames().size(), 5u);
    EXPECT_FALSE(noMatch->ActiveSelf());
}

TEST_F(CountryList, PickFromTheMapTicksAndScrollsWithoutReporting) {
    std::vector<Entry> entries;
    // Counting from 100 gives every name three digits, so name order equals number order and row
    // 15 is Land 115 with flag 15.
    for (int i = 0; i < 30; ++i)
        entries.push_back({"Land " + std::to_string(100 + i), i, Flag(i), 0});
    Build(entries);
    // The map names a country by its flag's sprite, not by an id or a row.
    list->UpdateSelect(Flag(15)->Flag->Name());
    Seconds(1.2);
    EXPECT_TRUE(picked.empty());
    EXPECT_TRUE(Row(15)._checkMark->ActiveSelf());
    // The scroll takes time, so the position is read only after the wait above. The row settles
    // c_rowOffset from the view's centre, within one unit.
    const float rowY = Row(15).GetComponent<RectTransform>()->CanvasRect().Center().y;
    EXPECT_NEAR(rowY - view->CanvasRect().Center().y, AutoScroller::c_rowOffset, 1);
}

TEST_F(CountryList, UnknownOrHiddenFlagLeavesTheListAsItIs) {
    Build({{"Aa", 1, Flag(1), 0}, {"Bb", 2, Flag(2), -5}});
    // The tap gives the list a tick to lose and one report to count; the log is cleared after it
    // so that the warning can only come from the calls below.
    Tap(0);
    Log::Clear();
    list->UpdateSelect("flag-Nowhere");
    // This flag does belong to an entry, but priority -5 keeps its row hidden, so there is nothing
    // to tick.
    list->UpdateSelect(Flag(2)->Flag->Name());
    EXPECT_TRUE(Row(0)._checkMark->ActiveSelf());
    EXPECT_TRUE(
        Log::Contains("No country in the list wears the flag flag-Nowhere", LogLevel::Warning));
    EXPECT_EQ(picked.size(), 1u);
}

// An entry that cannot be shown must not shift the rows after it onto the wrong countries.
TEST_F(CountryList, EntryWithoutFlagIsSkippedAndLaterRowsKeepTheirCountries) {
    Build({{"Aa", 1, Flag(1), 0}, {"Bb", 2, nullptr, 0}, {"Cc", 3, Flag(3), 0}});
    EXPECT_EQ(ShownNames(), (std::vector<std::string>{"Aa", "Cc"}));
    EXPECT_TRUE(Log::Contains("has no flag or no name", LogLevel::Error));
    // Row 1 is now the third entry. Using the row's position as an index into the entries would
    // report Bb's id 2 here instead of 3.
    Tap(1);
    ASSERT_EQ(picked.size(), 1u);
    EXPECT_EQ(picked[0].id, 3);
    // The same mapping the other way round, from a flag to its row.
    list->UpdateSelect(Flag(3)->Flag->Name());
    EXPECT_EQ(rows->SelectedItem(), &Row(1));
}
