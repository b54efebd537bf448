/*
 * Hands the frame target to the platform's Application from Awake.
 */
#include "match/TargetFrameRate.h"

#include "platform/Application.h"

namespace zg {

void TargetFrameRate::Awake() { Application::setTargetFrameRate(60); }

}  // namespace zg
