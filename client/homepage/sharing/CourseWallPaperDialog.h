// A course's poster with the QR code of its live page, to be copied and pasted into a chat program.
#pragma once

#include "homepage/sharing/CourseWallPaperForm.h"

#include <QDialog>

class PictureLoader;
struct CourseItem;

class CourseWallPaperDialog : public QDialog
{
    Q_OBJECT

public:
    CourseWallPaperDialog(const CourseItem& course, const QString& url, const QPoint& centre,
                          QWidget* parent = nullptr);

    QPoint getCenterPoint() const;
    void slot_SelfLogin() { reject(); }

private:
    void slot_getUserInfoById_reply_finished(const QJsonObject& obj);
    void slot_GetCoverImg(const QPixmap& pix);
    void on_pushButtonDuplicate_clicked();

    CourseWallPaperForm ui;
    PictureLoader* headLoader;
    QString teacherHeadImg;
};
