/*
 * Converts the stored world points to view points through the director at each call.
 */
#include "engine/input/Touch.h"

#include "engine/director/Director.h"

namespace engine {

Vec2 Touch::getLocationInView() const { return Director::getInstance()->convertToUI(location_); }

Vec2 Touch::getPreviousLocationInView() const { return Director::getInstance()->convertToUI(previous_); }

}  // namespace engine
