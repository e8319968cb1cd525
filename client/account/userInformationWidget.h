// The homepage's profile page: shows the user, and changes his head picture, name and password.
#pragma once

#include "account/profile/ProfileForm.h"
#include "foundation/net/PictureLoader.h"

#include <QWidget>

class userInformationWidget : public QWidget
{
    Q_OBJECT

public:
    explicit userInformationWidget(QWidget* parent = nullptr);
    ~userInformationWidget() override;

signals:
    void signal_back_to_course();
    /// The head picture was loaded or has changed.
    void signal_update_head_image();
    /// For a logout from this page, which has no such button at present.
    void signal_login_out();
    void signal_SelfLogin();

public slots:
    void slot_SelfLogin();

private slots:
    // The head picture
    void slot_GetIconImg(const QPixmap& pix);
    void on_pushButtonFile_clicked();
    void on_pushButtonAdd_clicked();
    void on_pushButtonDown_clicked();
    void on_PButtonOk_clicked();
    void on_PButtonCancel_clicked();
    void slot_widgetFile_PosterSend(const QPixmap& pp);
    void slot_upload_file_reply(const QJsonObject& obj, const QPixmap& sent);
    void slot_request_submit_photo_reply_finished(const QJsonObject& obj, const QPixmap& sent);

    // The name
    void on_pushButtonModifyUserName_clicked();
    void on_pushButtonCancelUserName_clicked();
    void on_pushButtonSetUserName_clicked();
    void slot_modify_username_reply_finished(const QJsonObject& obj, const QString& sent);

    // The password
    void on_pushButtonModifyPassword_clicked();
    void on_pushButtonCancelPassword_clicked();
    void on_pushButtonSetPassword_clicked();
    void on_pushButtonShowEye_clicked();
    void on_lineEditPassword_editingFinished();
    void slot_modify_password_reply_finished(const QJsonObject& obj, const QString& sent);

private:
    void connectForm();
    void concealPassword();

    /// Stores one value of the user. The slot is handed `sent` back, whatever the page shows by then.
    template <class Sent>
    void saveUser(const QString& key, const QString& value, const Sent& sent,
                  void (userInformationWidget::*slot)(const QJsonObject&, const Sent&));

    ProfileForm form{this};
    PictureLoader headLoader{this};
    QPixmap posterPixmap; ///< the last picture that was handed to the upload
    QString uploadTempPath;
};
