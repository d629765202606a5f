#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace platform {

/// One HTTP or HTTPS exchange. It is driven by `Update` on one thread and never waits there, so a frame can drive it.
/// Only http and https are spoken, redirects included, and certificates are verified.
class WebRequest {
 public:
  enum class Result { InProgress, Success, ConnectionError, ProtocolError, DataProcessingError };
  static const char* ToString(Result result);

  /// Sends `body` when there is one.
  WebRequest(std::string url, std::string method, std::optional<std::string> body = {});
  ~WebRequest();
  WebRequest(const WebRequest&) = delete;
  WebRequest& operator=(const WebRequest&) = delete;

  /// False, and nothing is set, for a name that is empty or a name or value with a line break.
  bool SetRequestHeader(const std::string& name, const std::string& value);
  /// Starts the exchange; `Update` carries it on.
  void Send();
  void Update();
  /// Ends an exchange that is still going on, as a connection error with that text.
  void Abort(const std::string& reason);

  bool IsDone() const { return result_ != Result::InProgress; }
  Result GetResult() const { return result_; }
  const std::string& Error() const { return error_; }
  const std::string& Url() const { return url_; }
  long ResponseCode() const { return responseCode_; }
  /// Of the last response, whatever the letter case of `name`; empty if it had none.
  std::string GetResponseHeader(const std::string& name) const;
  const std::string& Downloaded() const { return downloaded_; }
  /// From 0 to 1; 0 while the size is unknown.
  float DownloadProgress() const;

 private:
  struct Handles;

  void Finish(Result result, std::string error);

  std::string url_;
  std::string method_;
  std::optional<std::string> body_;
  std::map<std::string, std::string> requestHeaders_;
  std::unique_ptr<Handles> handles_;
  Result result_ = Result::InProgress;
  std::string error_;
  long responseCode_ = 0;
  std::map<std::string, std::string> responseHeaders_;
  std::string downloaded_;
  double expected_ = 0;
  bool sent_ = false;
};

}  // namespace platform
