/*
 * Wraps a platform web request for sending JSON. Send starts a routine that sends the request,
 * polls it until it is done or time is up, and then reports to onDone or onFail. The caller, the
 * routine and the Task hold copies that share one request, so the response can be read through any
 * of them. A null request takes the failure path.
 */
#include "sdk/Lib/RequestBase.h"

#include "engine/core/Log.h"
#include "platform/WebRequest.h"

namespace ZIRK::Lib {
namespace {

using namespace engine;
using platform::WebRequest;

constexpr int kPollMilliseconds = 10;
constexpr int kGiveUpMilliseconds = 240000;
constexpr char kJson[] = "application/json";
// Indexed by the value of RequestType, so the order must match that enum: PUT = 2 picks "PUT".
constexpr const char* kMethodNames[] = {"GET", "POST", "PUT", "DELETE"};

}  // namespace

RequestBase::RequestBase(const std::string& endPoint) : _request(std::make_shared<WebRequest>(endPoint, "GET")) {}

RequestBase::RequestBase(const std::string& endPoint, const std::string& postData, RequestType type) {
  if (postData.empty()) return;
  _request = std::make_shared<WebRequest>(endPoint, kMethodNames[static_cast<int>(type)], postData);
}

RequestBase& RequestBase::setHeader(const std::string& name, const std::string& value) {
  if (_request && !_request->SetRequestHeader(name, value)) {
    // Only the part of the name before its first line break is logged, which keeps a refused name
    // from splitting the log entry.
    Log::Error("request--> {}---- refused the header \"{}\": a header has a name and no line break", _request->Url(),
               name.substr(0, name.find_first_of("\r\n")));
  }
  return *this;
}

RequestBase::Task RequestBase::Send(Callback onDone, Callback onFail) {
  Task task(*this);
  engine::StartAppRoutine(Sending(*this, std::move(onDone), std::move(onFail), task.done_));
  return task;
}

// The parameters are values, not references, because the routine goes on after Send has returned.
// `done` is the flag that the caller's Task reads.
engine::Routine RequestBase::Sending(RequestBase self, Callback onDone, Callback onFail, std::shared_ptr<bool> done) {
  const std::shared_ptr<WebRequest> request = self._request;
  if (!request) {
    Log::Error("send request--> ---- FAIL!!! \n the request has no post data, so there is no request to send");
    self.Report(onFail, "fail");
    *done = true;
    co_return;
  }

  self.setHeader("Content-Type", kJson).setHeader("Accept", kJson);
  request->Send();
  // The counter adds the nominal 10 ms for each wait and does not measure time. The loop ends
  // after at most 24000 waits, and slow frames stretch that beyond 240 seconds.
  for (int counter = 0; !request->IsDone() && counter < kGiveUpMilliseconds; counter += kPollMilliseconds) {
    co_await engine::UnscaledSeconds(static_cast<float>(kPollMilliseconds) / 1000);
    request->Update();
  }
  // A request that has not answered by now would hold its connection for ever.
  request->Abort("The request timed out");

  if (request->GetResult() == WebRequest::Result::Success) {
    // The flag is set only after the callback returns, so inside a callback the Task does not yet
    // count as done.
    self.Report(onDone, "done");
  } else {
    Log::Error("send request--> {}---- FAIL!!! \n {}\n {}", request->Url(), WebRequest::ToString(request->GetResult()),
               request->Error());
    self.Report(onFail, "fail");
  }
  *done = true;
}

void RequestBase::Report(const Callback& callback, const char* which) {
  if (!callback) return;
  // A std::exception from the callback stops here, so Sending still goes on to set its done flag.
  try {
    callback(*this);
  } catch (const std::exception& error) {
    Log::Error("request--> {}---- invoke {} error: \n {}", _request ? _request->Url() : "", which, error.what());
  }
}

std::string RequestBase::getResHeader(const std::string& key) const {
  return _request ? _request->GetResponseHeader(key) : "";
}

bool RequestBase::isDone() const { return _request && _request->IsDone(); }

float RequestBase::progress() const { return _request ? _request->DownloadProgress() : 0; }

std::string RequestBase::access_token() const { return getResHeader("x-access-token"); }

std::string RequestBase::response() const { return _request ? _request->Downloaded() : ""; }

std::vector<std::uint8_t> RequestBase::responseData() const {
  const std::string text = response();
  return {text.begin(), text.end()};
}

std::int64_t RequestBase::responseCode() const { return _request ? _request->ResponseCode() : 0; }

}  // namespace ZIRK::Lib
