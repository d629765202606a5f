/*
 * Carries out one HTTP request with libcurl without blocking. `Send` sets up the handles and
 * starts the transfer, and each `Update` moves it on, so `Update` must be called repeatedly until
 * the request is done. During those calls libcurl's callbacks collect the body, the headers and
 * the expected size in the object. `Finish` records the result and frees the handles.
 */
#include "platform/WebRequest.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <mutex>
#include <utility>

namespace platform {
namespace {

constexpr char kProtocols[] = "http,https";
constexpr long kMaxRedirects = 32;
constexpr long kFirstErrorCode = 400;

std::string Lowered(std::string text) {
  std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

std::string Trimmed(std::string_view text) {
  // Takes an unsigned char because `std::isspace` is undefined for negative values, which a plain
  // char can have.
  const auto blank = [](unsigned char c) { return std::isspace(c) != 0; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return std::string(text);
}

bool HasLineBreak(const std::string& text) { return text.find_first_of("\r\n") != std::string::npos; }

}  // namespace

// Owns what libcurl needs during a transfer. The header list and the error buffer are used by
// address, so they must live as long as the easy handle.
struct WebRequest::Handles {
  CURL* easy = curl_easy_init();
  CURLM* multi = curl_multi_init();
  curl_slist* headers = nullptr;
  char error[CURL_ERROR_SIZE] = {};

  Handles() = default;
  Handles(const Handles&) = delete;
  Handles& operator=(const Handles&) = delete;
  ~Handles() {
    // The easy handle must leave the multi handle before either is cleaned up, and the header list
    // goes last because the easy handle still points to it.
    curl_multi_remove_handle(multi, easy);
    curl_easy_cleanup(easy);
    curl_multi_cleanup(multi);
    curl_slist_free_all(headers);
  }
};

const char* WebRequest::ToString(Result result) {
  switch (result) {
    case Result::InProgress:
      return "InProgress";
    case Result::Success:
      return "Success";
    case Result::ConnectionError:
      return "ConnectionError";
    case Result::ProtocolError:
      return "ProtocolError";
    default:
      return "DataProcessingError";
  }
}

WebRequest::WebRequest(std::string url, std::string method, std::optional<std::string> body)
    : url_(std::move(url)), method_(std::move(method)), body_(std::move(body)) {
  // libcurl's global setup must come before any handle is made; the flag runs it once, even with
  // requests created on several threads.
  static std::once_flag curlReady;
  std::call_once(curlReady, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Defined here because `Handles` is a complete type only in this file.
WebRequest::~WebRequest() = default;

bool WebRequest::SetRequestHeader(const std::string& name, const std::string& value) {
  // A line break could end the header early and begin another, and a colon would shift where the
  // name ends.
  if (name.empty() || HasLineBreak(name) || HasLineBreak(value) || name.find(':') != std::string::npos) return false;
  requestHeaders_[name] = value;
  return true;
}

void WebRequest::Send() {
  // A request is sent once; further calls do nothing.
  if (std::exchange(sent_, true)) return;
  handles_ = std::make_unique<Handles>();
  CURL* easy = handles_->easy;
  if (!easy || !handles_->multi) return Finish(Result::ConnectionError, "The request could not be made");

  curl_easy_setopt(easy, CURLOPT_URL, url_.c_str());
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, kProtocols);
  // Redirects are held to the same protocols, so a server can't lead the request to a file, for
  // instance.
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
  // Keeps libcurl from using signals, which don't go well with threads.
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, handles_->error);
  if (method_ != "GET") curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, method_.c_str());
  if (body_) {
    // The explicit size lets the body contain zero bytes. libcurl doesn't copy the data, so
    // `body_` must stay unchanged until the transfer ends.
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body_->size()));
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, body_->data());
  }
  for (const auto& [name, value] : requestHeaders_) {
    handles_->headers = curl_slist_append(handles_->headers, (name + ": " + value).c_str());
  }
  curl_easy_setopt(easy, CURLOPT_HTTPHEADER, handles_->headers);

  using Sink = size_t (*)(char*, size_t, size_t, void*);
  const Sink body = [](char* data, size_t size, size_t count, void* self) {
    // Returning fewer bytes than were given would make libcurl stop with a write error.
    static_cast<WebRequest*>(self)->downloaded_.append(data, size * count);
    return size * count;
  };
  const Sink header = [](char* data, size_t size, size_t count, void* self) {
    auto& request = *static_cast<WebRequest*>(self);
    const std::string_view line(data, size * count);
    // Each response of a redirect begins with its status line, and brings its own headers.
    if (line.starts_with("HTTP/")) request.responseHeaders_.clear();
    if (const auto colon = line.find(':'); colon != std::string_view::npos) {
      // "Content-Type: text/html" is stored as "content-type" with "text/html". Only the first
      // colon splits, so a value may contain more; a repeated name keeps its last value.
      request.responseHeaders_[Lowered(Trimmed(line.substr(0, colon)))] = Trimmed(line.substr(colon + 1));
    }
    return size * count;
  };
  using Progress = int (*)(void*, curl_off_t, curl_off_t, curl_off_t, curl_off_t);
  const Progress progress = [](void* self, curl_off_t total, curl_off_t, curl_off_t, curl_off_t) {
    // The total is 0 while the size is unknown.
    static_cast<WebRequest*>(self)->expected_ = static_cast<double>(total);
    return 0;
  };
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, body);
  // libcurl keeps this raw pointer, so the object must not move while the transfer runs.
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
  curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, header);
  curl_easy_setopt(easy, CURLOPT_HEADERDATA, this);
  curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, progress);
  curl_easy_setopt(easy, CURLOPT_XFERINFODATA, this);
  // Without this libcurl never calls the progress function.
  curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
  curl_multi_add_handle(handles_->multi, easy);
  Update();
}

void WebRequest::Update() {
  // Does nothing before `Send` or after the end.
  if (!handles_ || IsDone()) return;
  int running = 0;
  curl_multi_perform(handles_->multi, &running);
  int left = 0;
  while (const CURLMsg* message = curl_multi_info_read(handles_->multi, &left)) {
    if (message->msg != CURLMSG_DONE) continue;
    const CURLcode code = message->data.result;
    // Read before `Finish`, which frees the handle.
    curl_easy_getinfo(handles_->easy, CURLINFO_RESPONSE_CODE, &responseCode_);
    if (code == CURLE_WRITE_ERROR) return Finish(Result::DataProcessingError, curl_easy_strerror(code));
    if (code != CURLE_OK) {
      // Prefers the detailed message in the buffer. It is copied into the parameter before
      // `Finish` frees the buffer.
      return Finish(Result::ConnectionError, handles_->error[0] ? handles_->error : curl_easy_strerror(code));
    }
    // To libcurl an error status is still a completed transfer, so it is sorted out here: 404
    // gives `ProtocolError` with "HTTP/1.1 404", while 399 would pass as a success.
    if (responseCode_ >= kFirstErrorCode) {
      return Finish(Result::ProtocolError, "HTTP/1.1 " + std::to_string(responseCode_));
    }
    return Finish(Result::Success, "");
  }
}

void WebRequest::Abort(const std::string& reason) {
  // A result already reached is kept.
  if (!IsDone()) Finish(Result::ConnectionError, reason);
}

void WebRequest::Finish(Result result, std::string error) {
  result_ = result;
  error_ = std::move(error);
  // Frees the connection at once; what has come stays readable.
  handles_.reset();
}

std::string WebRequest::GetResponseHeader(const std::string& name) const {
  // Names were stored in lower case, so the lookup ignores case. An absent header and an empty one
  // both give an empty text.
  const auto found = responseHeaders_.find(Lowered(name));
  return found == responseHeaders_.end() ? std::string() : found->second;
}

float WebRequest::DownloadProgress() const {
  if (IsDone()) return 1;
  if (expected_ <= 0) return 0;
  // With 250 of 1000 bytes this gives 0.25. An unknown size gives 0 until the request is done, and
  // the cap holds if more arrives than was announced.
  return static_cast<float>(std::min(1.0, static_cast<double>(downloaded_.size()) / expected_));
}

}  // namespace platform
