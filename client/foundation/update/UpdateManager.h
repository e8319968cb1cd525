// Asks the service for the newest version at start-up, offers it, and starts its installer if its publisher
// has signed it (see docs/updates.md). Meanwhile one window waits, hidden: the login window or the welcome
// pages. It lives on the GUI thread; only the check of the installer runs on a thread of its own, since the
// system may take many seconds to fetch revocation lists for it.
#pragma once

#include "foundation/update/DialogDownloadProgress.h"
#include "platform/Installers.h"

#include <QPointer>
#include <QTimer>

#include <functional>
#include <memory>

class NAManager;

class UpdateManager : public QObject
{
    Q_OBJECT

public:
    /// Decides on the check's thread whether a held installer may be started.
    using Checker =
        std::function<platform::InstallerCheck(const platform::HeldInstaller&, const platform::Publisher&)>;

    /// Trusts the publisher that the build names.
    UpdateManager();
    explicit UpdateManager(platform::Publisher publisher, Checker checker = platform::checkInstaller);
    /// Waits for a check that still runs, and removes an installer that has not been started.
    ~UpdateManager() override;

    /// Answers with signal_UpdateVer.
    void CheckUpdate();
    /// Answers with signal_WelComeVer.
    void CheckWelComeUpdate();

signals:
    /// True: a newer version is on offer. False: there is none, or nobody could tell.
    void signal_UpdateVer(bool bCkeck);
    void signal_WelComeVer(bool bCkeck);
    /// The offer was declined or could not be installed: the waiting window goes on after all.
    void signal_updateAbandoned();
    /// The client has to end, so that its files can be replaced.
    void signal_installerStarted();

private slots:
    void slot_CheckUpdate_NReply(const QJsonObject& jo);
    void slot_CheckWelComeUpdate_NReply(const QJsonObject& jo);
    void slot_CallInterface_timeout();
    void slot_GetSignature_NReply(const QByteArray& ba);
    void slot_GetExe_downloadProgress(qlonglong cur, qlonglong total);
    void slot_GetExe_NReply(const QByteArray& ba);
    void slot_installerChecked(platform::InstallerCheck verdict);
    void slot_waitForInstaller();
    void slot_cancelDownload();

private:
    void askForVersion(void (UpdateManager::*slot)(const QJsonObject&));
    void handleVersion(const QJsonObject& reply, void (UpdateManager::*answer)(bool));
    void showUpdate(const QString& url, const QString& version, const QString& description);
    void download(const QString& url, void (UpdateManager::*slot)(const QByteArray&));
    void downloadInstaller();
    bool save(const QString& installer, const QByteArray& bytes) const;
    void check();
    void start(const QString& installer);
    void handOver();
    void discardInstaller();
    void giveUpStart(const QString& reason);
    void abandon(const QString& reason);

    const platform::Publisher m_publisher;
    const Checker m_checker;
    /// Of the detached signature: empty where installers carry theirs inside.
    const QString m_signatureEnding;
    DialogDownloadProgress m_progress;
    QTimer m_answerTimer{this};
    QPointer<NAManager> m_download;
    QString m_installerUrl;
    QByteArray m_signature;
    /// From the check until the installer holds its file itself, or has been given up.
    std::unique_ptr<platform::HeldInstaller> m_held;
    /// From its start until it holds its file.
    std::unique_ptr<platform::StartedInstaller> m_started;
    /// The step that starts the new client after the installer, from just before the installer's start
    /// until the hand-over, or the end of a failed start.
    std::unique_ptr<platform::WaitingStep> m_step;
    QTimer m_startTimer{this};
    /// While the check runs; it reads m_held.
    QPointer<QThread> m_check;
};
