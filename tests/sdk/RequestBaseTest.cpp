/*
 * Requests go to real servers on loopback, and the tests check how answers, failures, refusals and
 * timeouts reach the callbacks and the log. The handlers run on the server's threads, so
 * `released` and `answers` are shared under one mutex and one condition variable, while the test's
 * thread steps the frames. Run is the usual path: it sends, steps until the task is done and
 * leaves the outcome in doneWith or failedWith. It clears neither, so a test with several runs
 * resets them itself.
 */
#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/x509.h>

#include <condition_variable>
#include <thread>

#include "platform/WebRequest.h"
#include "sdk/Lib/RequestBase.h"
#include "tests/support/Sandbox.h"

namespace {

using ZIRK::Lib::RequestBase;

// The server sends it back as a header: the request must be able to read it, and the log must not
// contain it.
constexpr char kToken[] = "token-that-stays-secret";

/// A real server on loopback. "/hold" answers only once the test lets it go.
class Requests : public testing_support::Sandbox {
 protected:
  void SetUp() override {
    StartEngine();
    server.Post("/echo", [this](const httplib::Request& request, httplib::Response& response) {
      // Stored before Answered raises the count, so a test that has waited for the count finds it
      // complete.
      received = request;
      Answered();
      response.set_header("x-access-token", kToken);
      // The body is pasted in as it is, so it must be JSON itself: {"level":3} comes back as
      // {"echo":{"level":3}}.
      response.set_content(R"({"echo":)" + request.body + "}", "application/json");
    });
    server.Get("/missing", [this](const httplib::Request&, httplib::Response& response) {
      response.status = 404;
      Answered();
      response.set_header("x-access-token", kToken);
    });
    server.Get("/hold", [this](const httplib::Request&, httplib::Response& response) {
      std::unique_lock lock(mutex);
      // Answered notifies the same condition variable, so waking up alone doesn't mean that the
      // handler may go on.
      letGo.wait(lock, [this] { return released; });
      response.set_content("late", "text/plain");
    });
    port = server.bind_to_any_port("127.0.0.1");
    listening = std::thread([this] { server.listen_after_bind(); });
    // A server stopped before it listens would listen for ever.
    while (!server.is_running()) std::this_thread::yield();
  }
  void TearDown() override {
    // Comes first, because a handler still held in "/hold" would keep the server's thread from
    // ending and join would wait for ever.
    Release();
    server.stop();
    listening.join();
    application.reset();
  }
  void Release() {
    const std::lock_guard lock(mutex);
    released = true;
    letGo.notify_all();
  }
  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port) + path; }

  void Answered() {
    const std::lock_guard lock(mutex);
    ++answers;
    letGo.notify_all();
  }

  /// Sends, and runs frames until a callback has been called; answers how many frames that took. Frames run far
  /// faster than a busy machine may schedule the server's thread, so when the server is to answer, the frames wait
  /// for its answer before the request could run out of polls.
  int Run(RequestBase request, bool serverAnswers = false) {
    // Earlier runs in the same test have raised the count too, so only a rise above this value is
    // an answer to this request.
    int answersBefore = 0;
    {
      const std::lock_guard lock(mutex);
      answersBefore = answers;
    }
    auto task = request.Send([this](RequestBase& done) { doneWith = done.response(); },
                             [this](RequestBase& failed) { failedWith = failed.responseCode(); });
    int frames = 0;
    for (; !task.IsDone() && frames < kFrameLimit; ++frames) {
      if (serverAnswers && frames == kPatientFrames) {
        std::unique_lock lock(mutex);
        // Waiting gives up the mutex, so the handler can count its answer meanwhile. After 30
        // seconds the frames go on regardless.
        letGo.wait_for(lock, std::chrono::seconds(30), [&] { return answers > answersBefore; });
      }
      Frames(1);
    }
    return frames;
  }

  static constexpr int kPatientFrames = 100;

  // Above the 24000 polls after which a request gives up, so reaching this limit means that the
  // task never ended.
  static constexpr int kFrameLimit = 30000;
  httplib::Server server;
  std::thread listening;
  int port = 0;
  std::mutex mutex;
  std::condition_variable letGo;
  bool released = false;
  int answers = 0;
  httplib::Request received;
  std::optional<std::string> doneWith;
  // Empty means that onFail wasn't called; 0 means that it was called without an HTTP status.
  std::optional<std::int64_t> failedWith;
};

TEST_F(Requests, APostIsSentAsJsonAndItsAnswerRead) {
  RequestBase request(Url("/echo"), R"({"level":3})", RequestBase::RequestType::POST);
  request.setHeader("X-Game", "lumbrie");
  // Run works on a copy, yet the checks below read this object, so copies have to share the state
  // of the request.
  Run(request, true);
  ASSERT_EQ(doneWith, R"({"echo":{"level":3}})");
  EXPECT_FALSE(failedWith);
  EXPECT_EQ(received.method, "POST");
  EXPECT_EQ(received.get_header_value("Content-Type"), "application/json");
  EXPECT_EQ(received.get_header_value("Accept"), "application/json");
  EXPECT_EQ(received.get_header_value("X-Game"), "lumbrie");
  EXPECT_TRUE(request.isDone());
  EXPECT_EQ(request.responseCode(), 200);
  EXPECT_EQ(request.access_token(), kToken);
  // The server wrote Content-Type, so the lookup must ignore case.
  EXPECT_EQ(request.getResHeader("CONTENT-TYPE"), "application/json");
  EXPECT_EQ(request.responseData().size(), doneWith->size());
  EXPECT_FLOAT_EQ(request.progress(), 1);
}

TEST_F(Requests, TheFramesGoOnWhileTheServerThinks) {
  RequestBase request(Url("/hold"));
  auto task = request.Send({}, {});
  Frames(30);
  EXPECT_FALSE(task.IsDone());
  EXPECT_FALSE(request.isDone());
  Release();
  for (int frames = 0; !task.IsDone() && frames < kFrameLimit; ++frames) Frames(1);
  EXPECT_EQ(request.response(), "late");
}

TEST_F(Requests, FailuresReachOnFailAndTheLogWithoutTheToken) {
  Run(RequestBase(Url("/missing")), true);
  EXPECT_EQ(failedWith, 404);
  EXPECT_FALSE(doneWith);
  EXPECT_TRUE(Logged("/missing---- FAIL!!! \n ProtocolError"));

  failedWith.reset();
  // Nothing listens on the port any more, so there is no status to report and the code is 0.
  server.stop();
  Run(RequestBase(Url("/echo"), "{}", RequestBase::RequestType::PUT));
  EXPECT_EQ(failedWith, 0);
  EXPECT_TRUE(Logged("ConnectionError"));
  EXPECT_FALSE(Logged(kToken));
}

TEST_F(Requests, AServerThatNeverAnswersIsGivenUpAfterFourMinutesOfPolls) {
  RequestBase request(Url("/hold"));
  const int frames = Run(request);
  EXPECT_EQ(failedWith, 0);
  // Fewer frames would mean giving up too early, and kFrameLimit that Run stopped before the
  // request did.
  EXPECT_GE(frames, 24000);
  EXPECT_LT(frames, kFrameLimit);
  EXPECT_TRUE(Logged("The request timed out"));
}

TEST_F(Requests, WhatCantBeSentIsRefused) {
  RequestBase empty(Url("/echo"), "", RequestBase::RequestType::POST);
  empty.setHeader("X-Game", "lumbrie");
  Run(empty);
  // Refused before anything is sent, so the request has no status, no answer and no token to read.
  EXPECT_TRUE(failedWith);
  EXPECT_EQ(empty.response(), "");
  EXPECT_EQ(empty.responseCode(), 0);
  EXPECT_FALSE(empty.isDone());
  EXPECT_EQ(empty.access_token(), "");
  EXPECT_TRUE(Logged("no post data"));

  failedWith.reset();
  RequestBase injected(Url("/echo"), "{}", RequestBase::RequestType::POST);
  // A line break would start a new header line in the request. Such a header is dropped whole, and
  // the request still goes out without it.
  injected.setHeader("X-Game", "lumbrie\r\nX-Injected: yes").setHeader("X-Other\n", "value");
  Run(injected, true);
  EXPECT_TRUE(doneWith);
  EXPECT_FALSE(received.has_header("X-Injected"));
  EXPECT_FALSE(received.has_header("X-Game"));
  EXPECT_TRUE(Logged("refused the header \"X-Game\""));

  for (const char* address : {"file:///etc/hostname", "ftp://127.0.0.1/"}) {
    failedWith.reset();
    Run(RequestBase(address));
    EXPECT_TRUE(failedWith) << address;
  }
}

/// A server of its own, on a certificate that it signed itself, which no client should trust.
TEST_F(Requests, AnUntrustedCertificateIsRefused) {
  EVP_PKEY* key = EVP_EC_gen("P-256");
  X509* certificate = X509_new();
  ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1);
  // Valid from now on for an hour, so the dates are no reason to refuse it.
  X509_gmtime_adj(X509_getm_notBefore(certificate), 0);
  X509_gmtime_adj(X509_getm_notAfter(certificate), 3600);
  X509_set_pubkey(certificate, key);
  X509_NAME* name = X509_get_subject_name(certificate);
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
  X509_set_issuer_name(certificate, name);
  // The signature covers the fields set above, so it has to come after them. Issuer and key are
  // the certificate's own.
  X509_sign(certificate, key, EVP_sha256());

  httplib::SSLServer secure(certificate, key);
  secure.Get("/",
             [](const httplib::Request&, httplib::Response& response) { response.set_content("{}", "text/plain"); });
  const int securePort = secure.bind_to_any_port("127.0.0.1");
  std::thread serving([&] { secure.listen_after_bind(); });
  while (!secure.is_running()) std::this_thread::yield();
  // This handler doesn't call Answered, so Run isn't told to wait for an answer.
  Run(RequestBase("https://127.0.0.1:" + std::to_string(securePort) + "/"));
  secure.stop();
  serving.join();
  X509_free(certificate);
  EVP_PKEY_free(key);

  EXPECT_TRUE(failedWith);
  EXPECT_FALSE(doneWith);
  EXPECT_TRUE(Logged("certificate"));
}

}  // namespace
