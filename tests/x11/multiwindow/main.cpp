// A small Qt program with several top-level windows in one process, for the
// desktop tests: bq_multiwindow --prefix NAME --count N opens windows
// "NAME 1" .. "NAME N" and runs until it is ended.
#include <QApplication>
#include <QCommandLineParser>
#include <QIcon>
#include <QPixmap>
#include <QWidget>

#include <memory>
#include <vector>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("bq-multiwindow"));
    QCommandLineParser parser;
    QCommandLineOption prefix(QStringLiteral("prefix"), QStringLiteral("window title prefix"),
                              QStringLiteral("text"), QStringLiteral("Window"));
    QCommandLineOption count(QStringLiteral("count"), QStringLiteral("number of windows"),
                             QStringLiteral("n"), QStringLiteral("3"));
    parser.addOptions({prefix, count});
    parser.process(app);
    // A plain red icon, so tests can recognise it in _NET_WM_ICON.
    QPixmap icon(48, 48);
    icon.fill(Qt::red);
    app.setWindowIcon(QIcon(icon));
    std::vector<std::unique_ptr<QWidget>> windows;
    for (int i = 1; i <= parser.value(count).toInt(); ++i) {
        auto w = std::make_unique<QWidget>();
        w->setWindowTitle(QStringLiteral("%1 %2").arg(parser.value(prefix)).arg(i));
        w->resize(400, 300);
        w->move(40 * i, 40 * i);
        w->show();
        windows.push_back(std::move(w));
    }
    return app.exec();
}
