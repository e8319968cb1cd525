// pickhost shows one file dialog for the client, in a process of its own, so that a misbehaving shell
// extension cannot take a running lesson down.
//
//     pickhost getOpenFileName|getSaveFileName <caption> <folder or proposed name> <filter>
//
// The last three arguments, and the chosen path on standard output, are Base64 of UTF-8. A cancelled dialog
// prints nothing.

#include <QApplication>
#include <QFileDialog>
#include <QLibraryInfo>
#include <QTranslator>

#include <cstdio>

namespace {

constexpr int usageError = 2;

QString decoded(const QString& argument)
{
    return QString::fromUtf8(QByteArray::fromBase64(argument.toLatin1()));
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);

    const QStringList arguments = QApplication::arguments();
    const bool saving = arguments.value(1) == "getSaveFileName";
    if (arguments.size() != 5 || (!saving && arguments[1] != "getOpenFileName")) {
        std::fputs("usage: pickhost getOpenFileName|getSaveFileName <caption> <folder> <filter>\n", stderr);
        return usageError;
    }

    // Where the desktop has no dialog of its own, Qt's should speak the client's language.
    QTranslator translator;
    if (translator.load("qtbase_zh_CN", QLibraryInfo::location(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&translator);

    QFileDialog dialog(nullptr, decoded(arguments[2]), decoded(arguments[3]), decoded(arguments[4]));
    dialog.setAcceptMode(saving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(saving ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // A name typed without a suffix gets that of a filter such as "*.png".
    if (const QString filter = decoded(arguments[4]); saving && filter.startsWith("*.") && filter != "*.*")
        dialog.setDefaultSuffix(filter.mid(2));
    // The client takes no input meanwhile, so the dialog must not get lost behind it.
    dialog.setWindowFlag(Qt::WindowStaysOnTopHint);

    if (dialog.exec() == QDialog::Accepted)
        std::fputs(dialog.selectedFiles().value(0).toUtf8().toBase64().constData(), stdout);
    return 0;
}
