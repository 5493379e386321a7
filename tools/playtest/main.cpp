/*
 * Runs a playtest from the command line: a sweep, a kill soak, or a driver that answers each
 * command from standard input with a line of JSON. When the driver asks for its process to be
 * replaced, HandOver starts the program anew, passing the scratch path, the clock and the failure
 * flag in the first argument, while standard input carries on where it was. The exit status is 0
 * for success, 1 after a failure or a logged fault, and 2 when an exception ends the run.
 */
#include <fcntl.h>
#include <unistd.h>

#include <iostream>

#include "engine/core/strings.hpp"
#include "playtest/driver.hpp"
#include "playtest/kill_soak.hpp"
#include "playtest/sweep.hpp"

namespace plosk {
namespace {

// What one process tells the next at a `restart`, as the first argument: this, then JSON.
constexpr std::string_view kHandOver = "--hand-over=";

// A byte at a time, so that the next process finds the rest of the script unread.
std::optional<std::string> ReadLine() {
  // A last line without a newline still counts; nullopt comes only when input ends with nothing
  // read.
  std::string line;
  for (char c; read(STDIN_FILENO, &c, 1) == 1; line += c) {
    if (c == '\n') return line;
  }
  return line.empty() ? std::nullopt : std::optional(line);
}

// A script's own options, on a first line that begins with "#!", come before those of the command line.
std::vector<std::string> WithScriptOptions(std::vector<std::string> words) {
  // This first parse serves only to find the script, and one that cannot be read counts as empty.
  const std::string firstLine = Split(ReadFile(DriverOptions::Parse(words).script).value_or(""), '\n').front();
  const auto own = firstLine.starts_with("#!") ? SplitWords(firstLine.substr(2)) : std::vector<std::string>();
  words.insert(words.begin(), own.begin(), own.end());
  return words;
}

void OpenAsInput(const Path& script) {
  const int file = open(script.c_str(), O_RDONLY);
  // Standard input stays open across execv and keeps its offset, which is how a restarted process
  // goes on in the same script.
  if (file < 0 || dup2(file, STDIN_FILENO) < 0) throw std::runtime_error("cannot read " + script.string());
  close(file);
}

[[noreturn]] void HandOver(std::vector<std::string> words, const DriverOptions& options, bool failed) {
  const Json note{{"scratch", options.scratch}, {"now", options.now.ToString()}, {"failed", failed}};
  // These words lack the script's own options, since the next process reads them from the script
  // again.
  words.insert(words.begin(), {"playtest", std::string(kHandOver) + note.dump()});
  std::vector<char*> arguments;
  for (std::string& word : words) arguments.push_back(word.data());
  arguments.push_back(nullptr);
  execv("/proc/self/exe", arguments.data());
  throw std::runtime_error("cannot start a new process");
}

// Answers each command, and goes on after one that fails.
void Serve(Driver& driver, bool& failed) {
  while (const auto line = ReadLine()) {
    const std::string_view command = Trim(*line);
    if (command.empty() || command.starts_with('#')) continue;
    const Json answer = driver.Run(command);
    // Invalid UTF-8 is replaced, as dump would otherwise throw. The flush matters too: execv
    // discards whatever is still buffered.
    std::cout << answer.dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
    if (answer["ok"]) continue;
    std::cerr << "failed: " << command << std::endl;
    failed = true;
  }
}

int Playtest(std::vector<std::string> words) {
  Json note;
  if (!words.empty() && words.front().starts_with(kHandOver)) {
    note = Json::parse(words.front().substr(kHandOver.size()));
    words.erase(words.begin());
  }
  DriverOptions options = DriverOptions::Parse(WithScriptOptions(words));
  if (!options.sweep.empty()) return Sweep(options) ? 0 : 1;
  if (options.kills > 0) return KillSoak(options) ? 0 : 1;
  const bool isRestart = note.is_object();
  bool failed = isRestart && note["failed"];
  if (isRestart) {
    options.scratch = note["scratch"].get<std::string>();
    options.now = DateTime::Parse(note["now"].get<std::string>()).value();
    options.prefs.clear();
    // HandOver does not return, so the new process gives the answer that the old one could not.
    std::cout << Json{{"ok", true}} << std::endl;
  } else if (!options.script.empty()) {
    OpenAsInput(options.script);
  }

  {
    Driver driver(options);
    // failed is captured by reference, so the note carries its value at the moment of the restart.
    driver.replaceProcess = [&](const DriverOptions& current) { HandOver(words, current, failed); };
    Serve(driver, failed);
  }
  // Waits until the block above has destroyed the driver.
  if (isRestart) RemovePath(options.scratch);
  return failed ? 1 : 0;
}

}  // namespace
}  // namespace plosk

int main(int count, char** arguments) try {
  plosk::SetConsoleLogLevel(plosk::LogLevel::Fault);
  bool faulted = false;
  const plosk::LogListener listener(
      [&](plosk::LogLevel level, std::string_view) { faulted |= level == plosk::LogLevel::Fault; });
  const int status = plosk::Playtest({arguments + 1, arguments + count});
  return faulted ? 1 : status;
} catch (const std::exception& error) {
  std::cerr << "playtest: " << error.what() << std::endl;
  return 2;
}
