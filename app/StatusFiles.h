// The two small status files that tell tools outside the process how the
// shortcuts and permissions stand: $XDG_CACHE_HOME/app.brisquander/
// "shortcuts.txt" and "permissions.txt".
#pragma once

#include <QString>

namespace bq {

class StatusFiles {
public:
    // The folder of both files (XDG cache home, else ~/.cache, plus the app id).
    static QString folder();
    // Replaces `name` in the folder with `text` as a whole (temporary file,
    // then rename). Creates the folder first. Errors (a full disk among
    // them) leave the old file; one line says so when a file starts failing.
    static void write(const QString& name, const QString& text);
};

} // namespace bq
