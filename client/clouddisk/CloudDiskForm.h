// The cloud disk: the user's own files and the organisation's library. It is a page of the homepage, and in a
// classroom the window from which files are shared into the class.
#pragma once

#include "clouddisk/CloudDiskResource.h"
#include "clouddisk/CloudDiskWidgets.h"

#include <QTimer>
#include <QWidget>

class FilterDrag;
class QAbstractButton;

class CloudDiskForm : public QWidget
{
    Q_OBJECT

public:
    explicit CloudDiskForm(QWidget* parent = nullptr);

    /// Goes back to the first tab. In a classroom `userMode` is the own member type, which decides whether
    /// the own files are opened. The last three values are of no effect.
    void init(bool inClassroom, int userMode, int id = 0, double value = 0, bool flag = false);
    /// `typeFilter` lists the resource types that may be shared, as in "1,7,8,9". While the class runs, sound
    /// and video are not previewed: the microphone would pick them up. `tiId` and the three flags are of no
    /// effect.
    void initClassroomData(int roomId, int tiId, const QString& typeFilter, bool, bool, bool,
                           bool classRunning);

    void SetRefreshTimerEnabled(bool enabled);
    /// Returns the list to its first page.
    void SetTeacherMode(int);
    /// Ends the preview.
    void StopMediaPlay();

signals:
    /// A converted document is shared; `uiId` uploaded its pages.
    void signal_cloud_share(int roomId, int uiId, const QString& startFileName, int fileNameCount);
    /// A picture, sound or video is shared.
    void signal_cloud_share(int type, const QString& fdfs_path, const QString& strFileName);
    /// False when the classroom's window closes.
    void Signal_Clolse_CloudDisk(bool open);

    /// The close button was clicked on the homepage, whose top bar this page covers.
    void signal_closeRequested();
    void Signal_ShowMask(bool bState);
    /// False while the pointer is over the list or the preview, which must not drag the homepage.
    void Signal_DragEnable(bool bState);
    void signal_SelfLogin();

public slots:
    /// Switches the view by the button's text, "云盘" or "资源库".
    void slot_CloudDiskButtonClicked(QAbstractButton* button);
    void slot_SelfLogin();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void openTree(ResourceTree tree);
    void open(const ResourceNode& node);
    void goBack();
    void share(const ResourceNode& node);
    void showFullScreen(const QPixmap& picture);

    void enterCurrentFolder();
    void refresh();
    void showListing(const QString& textWhileUnknown);
    void showPath(const QString& previewedName = {});
    ResourceFolderKey currentFolder() const;
    bool isPreviewing() const;

    CloudDiskWidgets ui{this};
    QTimer m_refreshTimer{this};
    FilterDrag* m_titleDrag = nullptr;

    bool m_inClassroom = false;
    int m_roomId = 0;
    std::optional<ResourceTree> m_tree; ///< nothing while no tab has been opened
    QVector<ResourceNode> m_path;       ///< the folders entered, outermost first
    bool m_reportFailure = false;       ///< only what the user asked for; the timer's refreshes fail silently
};
