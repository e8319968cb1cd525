#include "foundation/update/UpdateManager.h"

#include "foundation/gates/SafeText.h"
#include "foundation/net/Service.h"
#include "foundation/session/Files.h"
#include "foundation/update/DialogUpdateTip.h"
#include "foundation/update/Installer.h"
#include "foundation/update/Version.h"
#include "foundation/widgets/Notices.h"
#include "foundation/widgets/Window.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QProcess>
#include <QThread>

namespace {

constexpr int answerTimeoutMs = 6000;
constexpr QPoint timeoutToastCenter(960, 540);
const QString downloadFailed = "升级包下载失败";

} // namespace

UpdateManager::UpdateManager() : UpdateManager(updatePublisher()) {}

UpdateManager::UpdateManager(platform::Publisher publisher, Checker checker)
    : m_publisher(std::move(publisher)), m_checker(std::move(checker)),
      m_signatureEnding(QString::fromStdString(platform::detachedSignatureEnding()))
{
    m_answerTimer.setSingleShot(true);
    connect(&m_answerTimer, &QTimer::timeout, this, &UpdateManager::slot_CallInterface_timeout);
    connect(&m_progress, &QDialog::rejected, this, &UpdateManager::slot_cancelDownload);
}

UpdateManager::~UpdateManager()
{
    if (m_check)
        m_check->wait();
}

// --- The version

void UpdateManager::CheckUpdate()
{
    askForVersion(&UpdateManager::slot_CheckUpdate_NReply);
}

void UpdateManager::CheckWelComeUpdate()
{
    askForVersion(&UpdateManager::slot_CheckWelComeUpdate_NReply);
}

void UpdateManager::askForVersion(void (UpdateManager::*slot)(const QJsonObject&))
{
    callService(Service::Aas, "software", "getSoftwareVersionsTop", {{"type", "1"}}, this, slot);
    m_answerTimer.start(answerTimeoutMs);
}

void UpdateManager::slot_CallInterface_timeout()
{
    // Only a notice: a late answer is still handled.
    showToast("连接超时", timeoutToastCenter);
}

void UpdateManager::slot_CheckUpdate_NReply(const QJsonObject& jo)
{
    handleVersion(jo, &UpdateManager::signal_UpdateVer);
}

void UpdateManager::slot_CheckWelComeUpdate_NReply(const QJsonObject& jo)
{
    handleVersion(jo, &UpdateManager::signal_WelComeVer);
}

void UpdateManager::handleVersion(const QJsonObject& reply, void (UpdateManager::*answer)(bool))
{
    m_answerTimer.stop();
    const QJsonObject body = replyBody(reply);
    qDebug().noquote() << "UpdateManager::slot_CheckUpdate_NReply:jot=" << forLog(body);

    const QString version = body["svVersion"].toString();
    const QString installed = fileVersionOf(QCoreApplication::applicationFilePath());
    const bool wanted = !replyError(reply) && isUpdateWanted(installed, version);
    emit(this->*answer)(wanted);
    if (wanted)
        showUpdate(body["svUrl"].toString(), version, body["svUpdateDesc"].toString());
}

void UpdateManager::showUpdate(const QString& url, const QString& version, const QString& description)
{
    DialogUpdateTip prompt;
    prompt.slot_VerInfo(version, description);
    restoreAndRaise(&prompt);
    if (prompt.exec() != QDialog::Accepted)
        return abandon({});

    m_installerUrl = url;
    m_progress.show();
    if (m_signatureEnding.isEmpty())
        downloadInstaller();
    else
        download(url + m_signatureEnding, &UpdateManager::slot_GetSignature_NReply);
}

// --- The installer

/// Hands the bytes to `slot`, or abandons the update.
void UpdateManager::download(const QString& url, void (UpdateManager::*slot)(const QByteArray&))
{
    auto* request = new NAManager;
    m_download = request;
    // Only a download that succeeded answers with bytes, but every one ends with its request object.
    auto bytes = std::make_shared<QByteArray>();
    connect(request, NAManager::bytesReply, this, [bytes](const QByteArray& received) { *bytes = received; });
    const auto finish = [this, bytes, slot] {
        if (m_progress.isHidden())
            return;
        if (bytes->isEmpty())
            return abandon(downloadFailed);
        (this->*slot)(*bytes);
    };
    connect(request, &QObject::destroyed, this, finish, Qt::QueuedConnection);
    request->requestNoUserData(url, {}, NAManager::Download);
}

void UpdateManager::slot_GetSignature_NReply(const QByteArray& ba)
{
    m_signature = ba;
    downloadInstaller();
}

void UpdateManager::downloadInstaller()
{
    download(m_installerUrl, &UpdateManager::slot_GetExe_NReply);
    connect(m_download, &NAManager::signal_download_progress, this,
            &UpdateManager::slot_GetExe_downloadProgress);
}

void UpdateManager::slot_GetExe_downloadProgress(qlonglong cur, qlonglong total)
{
    qDebug() << "UpdateManager::slot_GetExe_downloadProgress:cur=" << cur << ",total=" << total;
    if (total > 0)
        m_progress.setPercent(int(cur * 100 / total));
}

void UpdateManager::slot_GetExe_NReply(const QByteArray& ba)
{
    const QString installer = installerPath();
    if (save(installer, ba))
        m_held = std::make_unique<platform::HeldInstaller>(installer.toStdString());
    if (!m_held || !m_held->isOpen()) {
        discardInstaller();
        return abandon("升级包保存失败");
    }
    check();
}

bool UpdateManager::save(const QString& installer, const QByteArray& bytes) const
{
    return saveFile(installer, bytes) &&
           (m_signatureEnding.isEmpty() || saveFile(installer + m_signatureEnding, m_signature));
}

/// Checks the held installer off the GUI thread: the download window goes on painting, and can still be
/// closed meanwhile.
void UpdateManager::check()
{
    const auto verdict = std::make_shared<platform::InstallerCheck>(platform::InstallerCheck::Unsigned);
    QThread* thread =
        QThread::create([checker = m_checker, publisher = m_publisher, held = m_held.get(), verdict] {
            *verdict = checker(*held, publisher);
            // Refused before the system is asked for administrator rights for a program that cannot start.
            if (*verdict == platform::InstallerCheck::Trusted && !platform::runsHere(*held))
                *verdict = platform::InstallerCheck::CannotRunHere;
        });
    thread->setParent(this);
    m_check = thread;
    connect(thread, &QThread::finished, this, [this, thread, verdict] {
        thread->deleteLater();
        slot_installerChecked(*verdict);
    });
    thread->start();
}

void UpdateManager::slot_installerChecked(platform::InstallerCheck verdict)
{
    const QString installer = installerPath();
    if (!m_signatureEnding.isEmpty())
        QFile::remove(installer + m_signatureEnding);
    // The user closed the download window meanwhile: the late verdict starts nothing.
    if (m_progress.isHidden())
        return discardInstaller();
    if (const QString refusal = refusalOf(verdict); !refusal.isEmpty()) {
        discardInstaller();
        return abandon(refusal);
    }
    setRunAsAdmin(installer);
    // Held until the installer runs, and so while the user answers the system's question for administrator
    // rights.
    const bool started = QProcess::startDetached(installer, {});
    m_held.reset();
    if (!started)
        return abandon("升级程序启动失败");

    m_progress.hide();
    emit signal_installerStarted();
}

/// Lets go of the installer, which must not stay behind.
void UpdateManager::discardInstaller()
{
    m_held.reset();
    const QString installer = installerPath();
    QFile::remove(installer);
    if (!m_signatureEnding.isEmpty())
        QFile::remove(installer + m_signatureEnding);
}

void UpdateManager::slot_cancelDownload()
{
    if (m_download)
        m_download->deleteLater();
    abandon({});
}

/// An empty `reason` means that it was the user's own choice.
void UpdateManager::abandon(const QString& reason)
{
    m_progress.hide();
    if (!reason.isEmpty()) {
        qDebug().noquote() << "UpdateManager::abandon:" << reason;
        showMessage(reason);
    }
    emit signal_updateAbandoned();
}
