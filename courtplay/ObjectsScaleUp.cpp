/*
 * Both requests start the shared tween on this object with the same flag, so whichever tween ends
 * first clears it.
 */
#include "courtplay/ObjectsScaleUp.h"

#include "courtplay/ScaleTween.h"

namespace zg {

void ObjectsScaleUp::ScaleMeUp() {
    StartCoroutine(ScaleTween(Ref<GameObject>(gameObject()), ScaleUp, LerpTime, &_tweenRunning));
}

void ObjectsScaleUp::ScaleMeDown() {
    StartCoroutine(ScaleTween(Ref<GameObject>(gameObject()), ScaleDown, LerpTime, &_tweenRunning));
}

}  // namespace zg
