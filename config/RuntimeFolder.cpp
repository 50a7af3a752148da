/*
 * Gives XDG_RUNTIME_DIR a private folder of the effective user when it is unset or empty, which
 * must happen before Qt looks it up.
 */
#include "config/RuntimeFolder.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>

namespace trq::config {

void provideRuntimeFolder() {
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) return;
    const passwd* user = getpwuid(geteuid());
    if (!user) return;
    const QByteArray folder =
        QFile::encodeName(QDir::tempPath()) + "/runtime-" + QByteArray(user->pw_name);
    ::mkdir(folder.constData(), S_IRWXU);
    // mkdir fails harmlessly on a folder left by an earlier start; lstat, following no link,
    // decides.
    struct stat facts {};
    if (::lstat(folder.constData(), &facts) != 0 || !S_ISDIR(facts.st_mode) ||
        facts.st_uid != geteuid() || (facts.st_mode & 0777) != S_IRWXU) {
        return;
    }
    qputenv("XDG_RUNTIME_DIR", folder);
}

}  // namespace trq::config
