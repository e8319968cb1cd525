// The least Qt program that shows a Chinese word: the baseline of the client's start. Its window has the
// login window's title, by which the bench knows both.
#include <QApplication>
#include <QDialog>
#include <QLabel>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QDialog dialog;
    dialog.setWindowTitle("登录");
    QLabel label("登录", &dialog);
    return dialog.exec();
}
