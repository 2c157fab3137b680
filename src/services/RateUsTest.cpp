/*
 * Waits a frame before asking, which gives the window's Start time to set the live window.
 */
#include "services/RateUsTest.h"

#include "services/RateUsWindow.h"

void RateUsTest::Start() {
    StartRoutine(AskTwice());
}

Routine RateUsTest::AskTwice() {
    co_await Wait::Frame();
    RateUsWindow::Active();
    RateUsWindow::Active();
}
