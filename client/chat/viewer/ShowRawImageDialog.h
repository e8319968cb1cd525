#pragma once

#include <QDialog>
#include <QPixmap>

#include <memory>
#include <optional>

class DownloadZk;
struct ShowRawImageForm;

/// Shows the full-size picture of a chat message, fetching it when it is not in the cache. The picture can be
/// turned, and one larger than the window can also be shown at its natural size, zoomed and dragged.
class ShowRawImageDialog : public QDialog
{
    Q_OBJECT

public:
    explicit ShowRawImageDialog(QWidget* parent = nullptr);
    ~ShowRawImageDialog() override;

    /// A picture that cannot be had leaves the window empty.
    void loadImage(int roomId, int sendUserId, const QString& fileName);

    void slot_SelfLogin();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void showFile(const QString& path);
    void showPixmap(const QPixmap& pm);
    void rotate(int degrees);
    bool isLargePicture() const;

    void slot_dh_DownloadComplete(DownloadZk* dh, bool bl);
    void slot_PButtonScale_clicked(bool bl);
    void on_pbReverse_clicked();
    void on_PButtonRotate_clicked();
    void on_pbImageZoom_clicked();

    std::unique_ptr<ShowRawImageForm> ui;
    QPixmap m_picture;       ///< At its natural size, after any turns.
    QPixmap m_fittedPicture; ///< What 100 % of the wheel zoom means: the fitted or the natural picture.
    int m_zoomPercent = 100;
    std::optional<QPoint> m_dragOffset; ///< From the picture's corner to the pointer, while it is dragged.
};
