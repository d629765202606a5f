#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/routine/Routine.h"

namespace platform {
class WebRequest;
}

namespace ZIRK::Lib {

/// A small JSON web request for integrators; nothing in the game uses it. Copies share one request. It is sent from
/// the main thread and looked at there every 10 ms, so a frame never waits for the network.
class RequestBase {
 public:
  /// The names are the methods' own.
  enum class RequestType { GET = 0, POST = 1, PUT = 2, DELETE = 3 };
  using Callback = std::function<void(RequestBase&)>;

  class Task;

  /// A GET request.
  explicit RequestBase(const std::string& endPoint);
  /// Without post data there is no request: `Send` then fails and every property reads as empty. Use the GET form for
  /// a request without a body.
  RequestBase(const std::string& endPoint, const std::string& postData, RequestType type);

  /// A header with a line break in its name or value is refused and logged.
  RequestBase& setHeader(const std::string& name, const std::string& value);
  /// Sends the request as JSON, and gives up waiting after about 240 seconds. Either callback may be empty.
  Task Send(Callback onDone, Callback onFail);

  std::string getResHeader(const std::string& key) const;
  bool isDone() const;
  float progress() const;
  /// The response header "x-access-token". It is never logged.
  std::string access_token() const;
  std::string response() const;
  std::vector<std::uint8_t> responseData() const;
  std::int64_t responseCode() const;

 private:
  static engine::Routine Sending(RequestBase self, Callback onDone, Callback onFail, std::shared_ptr<bool> done);
  /// Calls the callback, and logs what it throws.
  void Report(const Callback& callback, const char* which);

  std::shared_ptr<platform::WebRequest> _request;
};

/// What `Send` gives back: done once a callback has been called.
class RequestBase::Task {
 public:
  bool IsDone() const { return *done_; }
  RequestBase& Result() { return request_; }

 private:
  friend class RequestBase;
  explicit Task(RequestBase request) : request_(std::move(request)) {}
  RequestBase request_;
  std::shared_ptr<bool> done_ = std::make_shared<bool>(false);
};

}  // namespace ZIRK::Lib
