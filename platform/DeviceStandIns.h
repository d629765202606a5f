#pragma once

namespace platform {

/// Gives the run its handset, notifications and store page. Each stand-in is a service under its own type too, by which
/// tests steer it. The store page is only recorded unless `opensStorePages`.
void ProvideDeviceStandIns(bool opensStorePages);

}  // namespace platform
