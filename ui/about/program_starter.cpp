// Detached start of another program through QProcess.
#include "ui/about/program_starter.h"

#include <QProcess>
#include <QStringList>

#include "ui/about/windows_path.h"

namespace kanzaro {

bool DetachedProgramStarter::Start(const QString& program) {
  if (program.isEmpty()) return false;
#ifdef _WIN32
  // Windows starts a program from one command line, which QProcess builds by
  // quoting the name only when it has a space and no quote at either end; a
  // quote in the registry value could then split it into a program and
  // arguments. No Windows file name holds a quote, so such a path names none.
  if (program.contains(QLatin1Char('"'))) return false;
#endif
  // Elsewhere QProcess execs the program itself with the argument list:
  // spaces, quotes and ";" in the path stay part of its name.
  return QProcess::startDetached(LocalPathFromWindowsPath(program), QStringList());
}

ProgramStarter& DefaultProgramStarter() {
  static DetachedProgramStarter starter;
  return starter;
}

}  // namespace kanzaro
