// Detached start of another program through QProcess.
#include "ui/about/program_starter.h"

#include <QProcess>
#include <QStringList>

#include "ui/about/windows_path.h"

namespace kanzaro {

bool DetachedProgramStarter::Start(const QString& program) {
  if (program.isEmpty()) return false;
  // With an argument list QProcess execs the program itself: spaces, quotes
  // and ";" in the path stay part of its name.
  return QProcess::startDetached(LocalPathFromWindowsPath(program), QStringList());
}

ProgramStarter& DefaultProgramStarter() {
  static DetachedProgramStarter starter;
  return starter;
}

}  // namespace kanzaro
