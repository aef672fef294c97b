// A defaults domain kept as one JSON document, <folder>/<domain>.json, with
// the folder $XDG_CONFIG_HOME/app.brisquander (else ~/.config/app.brisquander).
//
// Every change rewrites the document through a temporary file and a rename,
// so a crash or a kill leaves either the old or the new document, never half
// of one; a write the disk cannot take whole (full, or past a size limit)
// fails and leaves the old document. A document that is not a JSON object,
// or is larger than 16 MiB, is moved aside (renamed with ".unreadable" in its
// name) rather than overwritten. When the folder cannot
// be written, or the path is not a regular file (a FIFO, a device: never
// waited on), the values live in memory for the session; each of these cases
// logs one line. Temporary files that a killed write left behind are removed
// on load.
#pragma once

#include "platform/Defaults.h"

#include <QJsonObject>

namespace bq {

class FileDefaults : public Defaults {
public:
    explicit FileDefaults(QString domain, QString folder = defaultFolder());

    // $XDG_CONFIG_HOME/app.brisquander when XDG_CONFIG_HOME is an absolute
    // path, else ~/.config/app.brisquander.
    static QString defaultFolder();

    QString domain() const override { return domain_; }
    QJsonValue value(const QString& key) const override;
    void setValue(const QString& key, const QJsonValue& value) override;
    void remove(const QString& key) override;

    QString filePath() const;
    // Where an unreadable document was moved at load; empty when none was.
    QString movedAsidePath() const { return movedAside_; }
    // Whether the last write reached the disk (true before any write).
    bool lastWriteSucceeded() const { return lastWriteOk_; }

private:
    void removeStaleTemporaries();
    void load();
    void write();

    QString domain_;
    QString folder_;
    QJsonObject values_;
    QString movedAside_;
    // False when the document on disk could not be read nor moved aside: it
    // is then never overwritten in this session.
    bool mayWrite_ = true;
    bool lastWriteOk_ = true;
};

} // namespace bq
