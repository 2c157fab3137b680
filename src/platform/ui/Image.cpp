/*
 * Limits the fill on the way in, so 1.3 is stored as 1.
 */
#include "platform/ui/Image.h"

void Image::SetFillAmount(float amount) {
    _fillAmount = Mathf::Clamp01(amount);
}
