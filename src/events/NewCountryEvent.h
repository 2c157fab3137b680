// A revolution: a province rises for a country, which comes back to the map if it had vanished,
// with its flag and its king. The window shows the country's flag; OK flies the camera there and
// the province changes hands, saved at once, without a reload.
#pragma once

#include <vector>

#include "events/MapOkEvent.h"
#include "events/Revolution.h"

class Image;
class Text;
class ScaleRegionBallsSystem;

class NewCountryEvent final : public MapOkEvent {
public:
    static constexpr int c_draws = 4;

    // Set in the scene.
    std::vector<Revolution> _revolutions;
    Ref<Image> _flagImage;
    Ref<Text> _countryText;
    Ref<ScaleRegionBallsSystem> _scale;

    // Opens when one of four draws finds a revolution that can happen.
    bool TryOpen() override;
    void OnOk() override;
    void MakeRevolution(const Revolution& revolution);

    // Its province is neither the player's nor already the country's.
    static bool IsValid(const Revolution& revolution);
    const Revolution& Current() const { return _currentRevolution; }

private:
    void ShowCountry();

    Revolution _currentRevolution;
};
