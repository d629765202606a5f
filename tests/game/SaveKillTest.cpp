// The game process is killed again and again while it saves: whatever moment the kill comes at, the saved record is
// whole, the old one or the new one, and the next start reads it.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>
#include <thread>

#include "engine/resources/Json.h"
#include "tests/support/Sandbox.h"

using namespace engine;

namespace {

#ifdef __SANITIZE_ADDRESS__
// A checked driver takes seconds to start; the plain build kills it the full number of times.
constexpr int kKills = 30;
#else
constexpr int kKills = 200;
#endif
/// Each pause saves the record.
constexpr int kPausesPerRun = 40;
constexpr int kLongestDelayMicroseconds = 3000;

/// The driver in a process of its own, talked to through pipes.
class Process {
 public:
  explicit Process(const std::string& dataDir) {
    int toChild[2];
    int fromChild[2];
    if (pipe(toChild) != 0 || pipe(fromChild) != 0) throw std::runtime_error("no pipes");
    pid_ = fork();
    if (pid_ == 0) {
      dup2(toChild[0], STDIN_FILENO);
      dup2(fromChild[1], STDOUT_FILENO);
      for (int end : {toChild[0], toChild[1], fromChild[0], fromChild[1]}) close(end);
      execl(LUMBRIE_DRIVER, LUMBRIE_DRIVER, "--data-dir", dataDir.c_str(), nullptr);
      _exit(127);
    }
    close(toChild[0]);
    close(fromChild[1]);
    in_ = fdopen(toChild[1], "w");
    out_ = fdopen(fromChild[0], "r");
  }
  ~Process() {
    Kill();
    std::fclose(in_);
    std::fclose(out_);
  }

  void Send(const std::string& line) {
    std::fputs((line + "\n").c_str(), in_);
    std::fflush(in_);
  }
  /// The next answer, or empty once the process has gone.
  std::string Answer() {
    char line[1 << 16];
    return std::fgets(line, sizeof line, out_) ? line : "";
  }
  void Kill() {
    if (pid_ <= 0) return;
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
    pid_ = 0;
  }

 private:
  pid_t pid_ = 0;
  std::FILE* in_ = nullptr;
  std::FILE* out_ = nullptr;
};

class SaveKill : public testing_support::Sandbox {
 protected:
  /// The coins of the saved record, which must be whole.
  int SavedCoins() const {
    const Json store = ParseJson(data.Read("prefs.json"));
    return ParseJson(store.at("LD-UserLocalData").get<std::string>()).at("CoinArchived");
  }
  /// Gives the saved record this many coins, so that a record from an earlier run would show.
  void SetSavedCoins(int coins) {
    Json store = ParseJson(data.Read("prefs.json"));
    Json user = ParseJson(store.at("LD-UserLocalData").get<std::string>());
    user["CoinArchived"] = coins;
    store["LD-UserLocalData"] = DumpJson(user);
    data.Write("prefs.json", DumpJson(store));
  }
};

TEST_F(SaveKill, ARecordSavedAsTheProcessIsKilledIsTheOldOrTheNewAndLoads) {
  {
    Process first(data.Path());
    first.Send("pause");
    ASSERT_NE(first.Answer(), "");
  }
  ASSERT_EQ(SavedCoins(), 0);
  std::mt19937 random(3);
  for (int kill = 1; kill <= kKills; ++kill) {
    SetSavedCoins(kill);
    Process game(data.Path());
    for (int i = 0; i < kPausesPerRun; ++i) game.Send("pause\nresume");
    // The kill comes after a random number of saves and a random moment more, in the middle of a write or not.
    for (int answers = std::uniform_int_distribution(0, kPausesPerRun)(random); answers > 0; --answers) {
      ASSERT_NE(game.Answer(), "") << "the game ended by itself";
    }
    std::this_thread::sleep_for(
        std::chrono::microseconds(std::uniform_int_distribution(0, kLongestDelayMicroseconds)(random)));
    game.Kill();
    ASSERT_NO_THROW(ASSERT_EQ(SavedCoins(), kill)) << "kill " << kill << ": " << data.Read("prefs.json");
  }
  Process last(data.Path());
  last.Send("look");
  const Json look = ParseJson(last.Answer());
  EXPECT_EQ(look["user"]["CoinArchived"], kKills);
  EXPECT_FALSE(std::filesystem::exists(data.Path() + "/prefs.json.unreadable"));
}

}  // namespace
