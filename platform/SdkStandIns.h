#pragma once

namespace platform {

/// Gives the run a stand-in for every outside service that the advert SDK talks to.
void ProvideSdkStandIns(bool online);

}  // namespace platform
