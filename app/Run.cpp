#include "app/Run.h"

#include "engine/scene/SceneTree.h"
#include "platform/Connectivity.h"
#include "scenes/Scenes.h"

namespace app {
namespace {

/// The stand-in serves as the service, and can be found under its own type by whoever steers it.
template <class Service, class StandIn, class... Args>
void Provide(Args&&... args) {
  const auto standIn = std::make_shared<StandIn>(std::forward<Args>(args)...);
  engine::App().Provide<Service>(standIn);
  engine::App().Provide<StandIn>(standIn);
}

}  // namespace

Run::Run(const Options& options) : application_(options.application) {
  using namespace platform;
  Provide<Connectivity, ConnectivityStandIn>(!options.offline);

  scenes::RegisterAll(application_.Tree());
  application_.Tree().LoadScene("LoadingScene");
}

}  // namespace app
