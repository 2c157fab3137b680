#include "battle/TutorialArrow.h"

#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/store/SaveStore.h"

void TutorialArrow::Update() {
    if (!GetInput().GetMouseButtonUp(0)) return;
    GetObject().SetActive(false);
    GetEngine().Saves().SaveBool("TUTOR_FINISH", true);
}
