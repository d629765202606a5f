#pragma once

#include <string>

namespace app {

std::string Version();
/// The shipped assets: those installed beside the program, or else those of the source tree.
std::string ShippedAssets();
/// Where this user's data lies unless the command line says otherwise. Throws if there is no such place.
std::string DefaultDataDir();

}  // namespace app
