#pragma once

namespace platform {

/// Whether the device can reach the internet.
class Connectivity {
 public:
  virtual ~Connectivity() = default;
  virtual bool IsOnline() const = 0;
};

/// A connection that is switched by hand.
class ConnectivityStandIn : public Connectivity {
 public:
  explicit ConnectivityStandIn(bool online = true) : online_(online) {}

  bool IsOnline() const override { return online_; }
  void SetOnline(bool online) { online_ = online; }

 private:
  bool online_;
};

}  // namespace platform
