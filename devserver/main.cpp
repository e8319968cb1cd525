// The development server as a program. It runs until it is killed; every change is stored at once.
#include "devserver/DevServer.h"
#include "devserver/seed/Seed.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

using namespace devserver;

namespace {

void printDemoLogins(QTextStream& out)
{
    out << "Demo accounts, all with the password " << seed::password << ":\n";
    // Pads short user names to ten columns; longer ones are not cut.
    for (const seed::User& user : seed::users)
        out << "  " << QString(user.username).leftJustified(10) << user.phone << "  "
            << QString(user.nickName) << '\n';

    const seed::Course& course = seed::lockedCourse;
    out << "Demo course number " << course.ciNumber << ": teacher's pass code " << course.tiPassword
        << ", students' " << course.ciPassword << '\n';
}

} // namespace

int main(int argc, char* argv[])
{
    // Comes before the server, whose sockets need Qt's event loop, and so is also destroyed after
    // it.
    QCoreApplication app(argc, argv);

    const QCommandLineOption port("port", "The port on 127.0.0.1; 0 takes a free one.", "port", "8780");
    const QCommandLineOption state("state", "The folder that keeps the state.", "folder", "devserver-state");
    QCommandLineParser parser;
    parser.setApplicationDescription("A local stand-in for the back end of the Tova service.");
    parser.addHelpOption();
    parser.addOptions({port, state});
    parser.process(app);

    bool isPort = false;
    Options options;
    // Accepts 0 to 65535 only: "70000" or "http" gives 0 and leaves isPort false, which tells a
    // bad value from a real 0.
    options.port = parser.value(port).toUShort(&isPort);
    options.stateDir = parser.value(state);
    options.recordCalls = false;
    // Prints the help and exits with code 2; it does not return, so the server never starts on a
    // port that was not asked for.
    if (!isPort)
        parser.showHelp(2);

    DevServer server;
    if (!server.start(options)) {
        QTextStream(stderr) << "devserver: " << server.errorString() << '\n';
        return 1;
    }

    // The stream is buffered; Qt::endl after the last line flushes everything before exec()
    // blocks.
    QTextStream out(stdout);
    out.setCodec("UTF-8");
    printDemoLogins(out);
    // Scripts wait for this line.
    out << "devserver ready on " << server.host() << Qt::endl;
    return app.exec();
}
