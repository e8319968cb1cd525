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
#include <QThread>

namespace {

constexpr int answerTimeoutMs = 6000;
/// The installer takes hold of its file within moments, and then waits for this client to end. One that shows
/// no window is let go of at most 20 seconds after its start (platform::StartedInstaller).
constexpr int installerPollMs = 50;
/// Tells the installer that the client's waiting step, the process whose number follows ("/NOSTART=1234"),
/// starts the new client: the installer starts none, unless that process has ended by the installation's
/// end.
const char noStartSwitch[] = "/NOSTART";
constexpr QPoint timeoutToastCenter(960, 540);
const QString downloadFailed = "升级包下载失败";
const QString startFailed = "升级程序启动失败";

} // namespace

UpdateManager::UpdateManager() : UpdateManager(updatePublisher()) {}

UpdateManager::UpdateManager(platform::Publisher publisher, Checker checker)
    : m_publisher(std::move(publisher)), m_checker(std::move(checker)),
      m_signatureEnding(QString::fromStdString(platform::detachedSignatureEnding()))
{
    m_answerTimer.setSingleShot(true);
    connect(&m_answerTimer, &QTimer::timeout, this, &UpdateManager::slot_CallInterface_timeout);
    connect(&m_progress, &QDialog::rejected, this, &UpdateManager::slot_cancelDownload);
    m_startTimer.setSingleShot(true);
    m_startTimer.setInterval(installerPollMs);
    connect(&m_startTimer, &QTimer::timeout, this, &UpdateManager::slot_waitForInstaller);
}

UpdateManager::~UpdateManager()
{
    if (m_check)
        m_check->wait();
    // The client ends while the installer is checked, or before it could be started.
    if (m_held && !m_started)
        discardInstaller();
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
    // Marked, and started, by the path that leads to the held file itself.
    setRunAsAdmin(QString::fromStdString(m_held->resolvedPath()));
    start(installer);
}

/// Starts the held installer and follows it until it holds its own file. Meanwhile the file stays held, and
/// so while the user answers the system's question for administrator rights: no program can put another
/// installer under its name for the installer to read.
void UpdateManager::start(const QString& installer)
{
    // The client that the installer brings runs as the user at the desk and without the installer's rights,
    // started by the waiting step, whoever typed his password at the system's question. It starts first: the
    // installer is told to start no client only where the step runs, and which process it is, so that it
    // starts the client after all where the step has ended by the installation's end without following it.
    if (const std::unique_ptr<platform::HeldInstaller> waiter = prepareWaiter())
        m_step = std::make_unique<platform::WaitingStep>(
            *waiter, QCoreApplication::applicationFilePath().toStdString());
    std::vector<std::string> arguments;
    if (m_step && m_step->isRunning())
        arguments.push_back(QString("%1=%2").arg(noStartSwitch).arg(m_step->processId()).toStdString());
    else if (m_step)
        qDebug() << "UpdateManager::start: the waiting step did not start";
    m_started = std::make_unique<platform::StartedInstaller>(*m_held, arguments,
                                                             platform::WindowId(m_progress.winId()));
    switch (m_started->outcome()) {
    case platform::StartedInstaller::Outcome::Running:
        break;
    case platform::StartedInstaller::Outcome::Declined:
        return giveUpStart({});
    case platform::StartedInstaller::Outcome::Failed:
        return giveUpStart(startFailed);
    }
    qDebug().noquote() << "UpdateManager::start:" << installer;
    if (!arguments.empty() && !m_step->follow(*m_started))
        qDebug() << "UpdateManager::start: the waiting step could not follow the installer";
    m_progress.hide();
    slot_waitForInstaller();
}

void UpdateManager::slot_waitForInstaller()
{
    // In this order: an installer that ends between the two questions has ended by the second.
    const bool holds = m_started->holdsItsFile();
    if (const std::optional<unsigned long> exitCode = m_started->exitCode(); exitCode && *exitCode != 0) {
        // It gave up before it could take over, and the waiting step starts nothing: this client stays.
        qDebug() << "UpdateManager::slot_waitForInstaller: the installer ended with" << *exitCode;
        return giveUpStart(startFailed);
    }
    if (!holds)
        return m_startTimer.start();
    handOver();
}

/// Lets go of the installer, which now runs by itself, and ends the client so that its files can be replaced.
void UpdateManager::handOver()
{
    m_held.reset();
    m_started.reset();
    // It runs on by itself, until the installer has ended.
    m_step.reset();
    // Where the installer still reads it, it stays until a later start.
    QFile::remove(installerPath());
    emit signal_installerStarted();
}

/// The installer was not started, or gave up at once: nothing of the update stays, and this client goes on.
void UpdateManager::giveUpStart(const QString& reason)
{
    m_started.reset();
    // The step ends, and its copy goes with the installer. It ends at once, and a step that does not is left
    // to a later start of the client, which removes what an update left.
    if (m_step && !m_step->end(std::chrono::seconds(5)))
        qDebug() << "UpdateManager::giveUpStart: the waiting step did not end";
    m_step.reset();
    discardInstaller();
    abandon(reason);
}

/// Lets go of the installer, which must not stay behind.
void UpdateManager::discardInstaller()
{
    m_held.reset();
    discardLeftInstaller();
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
