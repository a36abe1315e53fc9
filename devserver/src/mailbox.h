#pragma once

#include <filesystem>
#include <mutex>
#include <string>

// Where e-mailed codes go: the log and a JSON-lines file that tests and developers read.
class Mailbox {
public:
  explicit Mailbox(std::filesystem::path file) : file_(std::move(file)) {}
  void deliver(const std::string& to, const std::string& subject, const std::string& code);
  std::string contents() const; // the file's JSON lines
  const std::filesystem::path& file() const { return file_; }

private:
  std::filesystem::path file_;
  mutable std::mutex mutex_;
};
