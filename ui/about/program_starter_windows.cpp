// On Windows a program starts from one command line, which QProcess builds
// from the name: this keeps the name from being read as anything else.
#include <windows.h>

#include <QProcess>

#include "ui/about/program_starter.h"

namespace kanzaro {

bool DetachedProgramStarter::StartsAsNamed(QProcess& process, const QString& program) {
  // QProcess quotes the name only when it has a space and no quote at either
  // end; a quote in the registry value could then split it into a program and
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
  return true;
}

}  // namespace kanzaro
