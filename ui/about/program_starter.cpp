// Detached start of another program through QProcess.
#include "ui/about/program_starter.h"

#ifdef _WIN32
#include <windows.h>
#endif

#include <QProcess>

#include "ui/about/windows_path.h"

namespace kanzaro {

bool DetachedProgramStarter::Start(const QString& program) {
  // A relative name would start whatever lies in the current folder or, with
  // no separator, on the PATH.
  if (!IsFullPath(program)) return false;
  QProcess process;
  process.setProgram(LocalPathFromWindowsPath(program));
#ifdef _WIN32
  // Windows starts a program from one command line, which QProcess builds by
  // quoting the name only when it has a space and no quote at either end; a
  // quote in the registry value could then split it into a program and
  // arguments. No Windows file name holds a quote, so such a path names none.
  if (program.contains(QLatin1Char('"'))) return false;
  // From the command line alone Windows would run "C:\tools\x.exe" for
  // "C:\tools\x"; the application name is taken as it is. And it must be there
  // as named, not as another file that Windows would find for it.
  const auto* name = reinterpret_cast<const wchar_t*>(program.utf16());
  const DWORD attributes = GetFileAttributesW(name);
  if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY))
    return false;
  process.setCreateProcessArgumentsModifier(
      [name](QProcess::CreateProcessArguments* arguments) { arguments->applicationName = name; });
#endif
  // Elsewhere QProcess execs the program itself with the argument list:
  // spaces, quotes and ";" in the path stay part of its name.
  return process.startDetached();
}

ProgramStarter& DefaultProgramStarter() {
  static DetachedProgramStarter starter;
  return starter;
}

}  // namespace kanzaro
