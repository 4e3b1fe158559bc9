// The program-start seam: runs another program on its own, without waiting.
#pragma once

#include <QString>

class QProcess;

namespace kanzaro {

class ProgramStarter {
 public:
  virtual ~ProgramStarter() = default;
  // Starts the program at `program` with no arguments and returns at once;
  // false when nothing could be started (the empty text included). The whole
  // text is the program's name, never a command line, and it is started
  // exactly: a path that is not a full one (IsFullPath) starts nothing, and
  // Windows adds no ".exe". "\" separates folders on every platform.
  virtual bool Start(const QString& program) = 0;
};

// Starts the program detached, directly and never through a shell.
class DetachedProgramStarter final : public ProgramStarter {
 public:
  bool Start(const QString& program) override;

 private:
  // Readies `process` for `program`, a full path, so that exactly that file
  // starts; false when it cannot be. The platform's part of the start:
  // program_starter_posix.cpp or program_starter_windows.cpp.
  static bool StartsAsNamed(QProcess& process, const QString& program);
};

// The starter the dialog uses unless handed another.
ProgramStarter& DefaultProgramStarter();

}  // namespace kanzaro
