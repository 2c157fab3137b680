// The controller of the country selection: a tap on a ball or a list entry selects that country
// (the map dims, the country comes to the front in its flag's colour, the camera flies to it,
// the start button wakes); the start button makes the country the player's and moves on to the
// world map.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "skins/catalogue/BodySkin.h"

class BallsZoomer;
class CountrySearch;
class FractionsList;
class RegionFractionsSystem;
class SelectorMask;
class StartButton;
class StartCameraZoom;
struct Fraction;

class FractionSelector final : public Component {
public:
    // How long the balls take to shrink at the first selection, in seconds.
    static constexpr float c_ballsZoomTime = 0.5f;

    // Set in the scene.
    Ref<FractionsList> _fractionsList;
    Ref<StartButton> _startButton;
    Ref<RegionFractionsSystem> _fractionSystem;
    Ref<StartCameraZoom> _cameraZoom;
    Ref<BallsZoomer> _ballsZoom;
    Ref<SelectorMask> _mask;
    Ref<CountrySearch> _search;

    // From the list and from every ball: fraction `fractionId`, shown under `bodySkin`.
    void OnFractionSelected(int fractionId, BodySkinPtr bodySkin);
    // Whether the pick differs from the current selection; a repeated report of the same tap
    // is not new.
    bool IsNewFraction(int fractionId, const BodySkinPtr& bodySkin) const;
    // The start button: the chosen country becomes the player's and the world map opens.
    void SaveChanges();

    int CurrentId() const { return _currentId; }
    // The selected fraction; null before the first selection.
    Fraction* SelectedFraction() const;
    const BodySkinPtr& CurrentSkin() const { return _currentSkin; }

private:
    void Start() override;
    void PaintFractions(const Fraction* previous);
    void ShowOnBallOrList(const BodySkinPtr& bodySkin);
    BodySkinPtr ChosenFlag() const;

    int _currentId = 0;
    // The fraction list does not grow in the selection, but an id outlives a reallocation.
    int _selectedId = -1;
    BodySkinPtr _currentSkin;
};
