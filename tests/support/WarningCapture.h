// The warnings logged while a WarningCapture lives, for tests that check
// what a fault says (and that it says it once).
#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace bq::testlog {

class WarningCapture {
public:
    WarningCapture() : previous_(qInstallMessageHandler(collect)) { lines().clear(); }
    ~WarningCapture() { qInstallMessageHandler(previous_); }
    WarningCapture(const WarningCapture&) = delete;
    WarningCapture& operator=(const WarningCapture&) = delete;

    static QStringList& lines() {
        static QStringList all;
        return all;
    }

private:
    static void collect(QtMsgType type, const QMessageLogContext&, const QString& msg) {
        if (type == QtWarningMsg)
            lines() << msg;
    }
    QtMessageHandler previous_;
};

} // namespace bq::testlog
