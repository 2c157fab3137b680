/*
 * Passes the event itself to the pop-up queue instead of opening it directly.
 */
#include "events/MapEvent.h"

#include "events/PopUpsManager.h"

void MapEvent::CallEventPopUp() {
    PopUpsManager::ToQueue(*this);
}
