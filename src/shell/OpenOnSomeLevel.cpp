#include "shell/OpenOnSomeLevel.h"

#include "battle/Level.h"
#include "platform/core/SceneObject.h"

void OpenOnSomeLevel::Start() {
    if (Level::Current() < _openWithLevel) GetObject().SetActive(false);
}
