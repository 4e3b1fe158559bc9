// Detached start of another program through QProcess.
#include "ui/about/program_starter.h"

#include <QProcess>

#include "ui/about/windows_path.h"

namespace kanzaro {

bool DetachedProgramStarter::Start(const QString& program) {
  // A relative name would start whatever lies in the current folder or, with
  // no separator, on the PATH.
  if (!IsFullPath(program)) return false;
  QProcess process;
  process.setProgram(LocalPathFromWindowsPath(program));
  return StartsAsNamed(process, program) && process.startDetached();
}

ProgramStarter& DefaultProgramStarter() {
  static DetachedProgramStarter starter;
  return starter;
}

}  // namespace kanzaro
