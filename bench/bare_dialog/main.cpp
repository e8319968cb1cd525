// The least Qt program that shows a Chinese word: the baseline of the client's start.
#include <QApplication>
#include <QDialog>
#include <QLabel>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QDialog dialog;
    QLabel label("登录", &dialog);
    return dialog.exec();
}
