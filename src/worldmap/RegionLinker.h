// A link joining two provinces of different regions across the sea or a border the map does not
// show. When the player or a zombie fraction holds one end, the campaign start hands both ends
// to one owner; the lock or open sign at each end shows whether the link is the player's.
#pragma once

#include <optional>

#include "worldmap/LinkProvTarget.h"
#include "worldmap/RegionBase.h"

class RegionLinker : public RegionBase {
public:
    LinkProvTarget ProvA;
    LinkProvTarget ProvB;
    // Set in the scene: a tap moves the camera to the far end at this speed, keeping its size.
    float _tapCameraSpeed = 1;

    // The fraction holding the link, stored under "Link{A}-{B}-owner"; -1 before anyone took it.
    int OwnerFraction() const;
    void SetOwnerFraction(int owner) const;

    // The link rule of the campaign start: may hand both ends to one owner; then shows each
    // end's sign.
    virtual void Active();
    // Both ends must name provinces of their regions.
    void CheckProvinces() const;
    // The player owns fewer than 2 provinces.
    static bool PlayerIsWeak();
    // The owner of `target`'s province is the player or a zombie fraction and not
    // `currentLinkOwner`.
    static bool WantToConquerLink(const LinkProvTarget& target, int currentLinkOwner);

    // With both ends the player's, the far end from the king becomes the king's province and
    // the camera goes there.
    void Check() override;

    void Awake() override;

private:
    struct Outcome {
        int newOwner;
        std::optional<int> loser;
        ProvincePtr lostProvince;
    };

    Outcome Decide(int fA, int fB, int storedOwner) const;
    void HandOver(const Outcome& outcome) const;
    void ShowStatus() const;
};
