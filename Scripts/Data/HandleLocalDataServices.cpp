#include "Scripts/Data/HandleLocalDataServices.h"

#include "engine/core/Application.h"
#include "engine/store/KeyValueStore.h"

namespace Data {

using engine::App;

void HandleLocalDataServices::SaveText(const std::string& key, const std::string& text) {
  App().Store().Set(key, text);
  engine::Log::Info("Save {}: {}", key, text);
  App().Store().Flush();
}

std::string HandleLocalDataServices::LoadText(const std::string& key) { return App().Store().Get(key); }

// No flush is needed: the write that replaces the entry on disk carries this copy too.
void HandleLocalDataServices::KeepUnreadable(const std::string& key, const std::string& text) {
  App().Store().Set(key + ".unreadable", text);
}

}  // namespace Data
