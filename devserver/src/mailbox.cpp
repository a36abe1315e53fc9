/*
 * Appends each mailed code as one JSON line and reads the file back, both under one mutex so that
 * contents() does not meet a half-written line.
 */
#include "mailbox.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <fstream>
#include <iostream>
#include <sstream>

void Mailbox::deliver(const std::string& to, const std::string& subject, const std::string& code) {
  const auto now =
      std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch());
  const nlohmann::ordered_json mail = {{"time", now.count()}, {"to", to}, {"subject", subject}, {"code", code}};
  std::lock_guard lock(mutex_);
  // The temporary stream closes at the semicolon, which flushes the line before the lock is
  // released.
  std::ofstream(file_, std::ios::app) << mail.dump() << '\n';
  std::clog << "mail to " << to << ": " << subject << ", code " << code << std::endl;
}

std::string Mailbox::contents() const {
  std::lock_guard lock(mutex_);
  std::ifstream in(file_);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}
