/*
 * Calls up the Firebase bridge at boot and asks it whether fetching is done.
 */
#include "sdk/Lib/FireBaseManagerDemo.h"

#include "sdk/Scripts/Firebase/FireBaseBridge.h"

void FireBaseManagerDemo::Boot() { ZIRK::FireBaseBridge::Instant(); }

bool FireBaseManagerDemo::IsFetchDone() const { return ZIRK::FireBaseBridge::Instant().isFetchDOne(); }
