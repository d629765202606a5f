#include "app/Run.h"

#include "engine/scene/SceneTree.h"
#include "platform/DeviceStandIns.h"
#include "platform/SdkStandIns.h"
#include "scenes/Scenes.h"

namespace app {

Run::Run(const Options& options) : application_(options.application) {
  platform::ProvideDeviceStandIns(options.interactive);
  platform::ProvideSdkStandIns(!options.offline);

  scenes::RegisterAll(application_.Tree());
  application_.Tree().LoadScene("LoadingScene");
}

}  // namespace app
