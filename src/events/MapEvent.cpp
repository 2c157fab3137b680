#include "events/MapEvent.h"

#include "services/PopUpsManager.h"

void MapEvent::CallEventPopUp() {
    PopUpsManager::ToQueue(*this);
}
