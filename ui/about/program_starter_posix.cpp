// Outside Windows QProcess execs the program itself with the argument list:
// spaces, quotes and ";" in the path stay part of its name.
#include "ui/about/program_starter.h"

namespace kanzaro {

bool DetachedProgramStarter::StartsAsNamed(QProcess& /*process*/, const QString& /*program*/) {
  return true;
}

}  // namespace kanzaro
