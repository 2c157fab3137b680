/*
 * Moves the shared pack window on to its next pack when the pop-up opens, and reports success even
 * without an instance.
 */
#include "skins/GenericPackOpenPopUp.h"

#include "skins/GenericOpenPack.h"

bool GenericPackOpenPopUp::TryOpen() {
    if (GenericOpenPack::Instance) GenericOpenPack::Instance->SetUpPopup();
    return true;
}
