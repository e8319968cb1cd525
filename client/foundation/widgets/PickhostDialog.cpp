#include "foundation/widgets/PickhostDialog.h"

#include <QDebug>
#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QTimer>

namespace {

const QString answerKey = QStringLiteral("set/pickhost");

QString& programOverride()
{
    static QString path;
    return path;
}

/// Always a full path: a search along PATH could start somebody else's program.
QString programPath()
{
    if (!programOverride().isEmpty())
        return programOverride();
#ifdef Q_OS_WIN
    return QCoreApplication::applicationDirPath() + "/pickhost.exe";
#else
    return QCoreApplication::applicationDirPath() + "/pickhost";
#endif
}

/// Where the program may leave its answer when it has no standard output.
QString answerFilePath()
{
    return QDir::homePath() + "/AppData/Local/pickhost.ini";
}

QString storedAnswer()
{
    return QSettings(answerFilePath(), QSettings::IniFormat).value(answerKey).toString();
}

/// Returns the answer that is still in the file afterwards.
QString removeStoredAnswer()
{
    const QString answer = storedAnswer();
    if (answer.isEmpty())
        return {};
    QSettings file(answerFilePath(), QSettings::IniFormat);
    file.remove(answerKey);
    file.sync();
    return file.status() == QSettings::NoError ? QString() : answer;
}

QString encoded(const QString& text)
{
    return QString::fromLatin1(text.toUtf8().toBase64());
}

} // namespace

PickhostDialog::PickhostDialog(const QString& type, const QString& caption, const QString& dir,
                               const QString& filter, QWidget* parent)
    : QDialog(parent), m_arguments{type, encoded(caption), encoded(dir), encoded(filter)}
{
    qDebug() << "PickhostDialog::PickhostDialog:type=" << type << ",caption=" << caption << ",dir=" << dir
             << ",filter=" << filter;
    setObjectName("PickhostDialog");
    setWindowTitle("文件框使用中");
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint);
    setAttribute(Qt::WA_TranslucentBackground);
    resize(QGuiApplication::primaryScreen()->availableSize());
    // Being modal is what blocks the client. The window itself must neither swallow clicks meant for the
    // file dialog nor turn the screen black where nothing draws translucency.
    setMask(QRect(0, 0, 1, 1));

    connect(&m_process, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), this,
            &PickhostDialog::slot_finished);
    connect(&m_process, &QProcess::errorOccurred, this, &PickhostDialog::slot_errorOccurred);
    connect(&m_process, &QProcess::readyReadStandardOutput, this,
            &PickhostDialog::slot_readyReadStandardOutput);
    connect(&m_process, &QProcess::readyReadStandardError, this,
            &PickhostDialog::slot_readyReadStandardError);
    QTimer::singleShot(0, this, &PickhostDialog::slot_init);
}

PickhostDialog::~PickhostDialog()
{
    qDebug() << "PickhostDialog::~PickhostDialog";
    endProgram();
}

void PickhostDialog::setProgram(const QString& path)
{
    programOverride() = path;
}

void PickhostDialog::slot_SelfLogin()
{
    qDebug() << "PickhostDialog::slot_SelfLogin";
    reject();
}

void PickhostDialog::done(int result)
{
    endProgram();
    QDialog::done(result);
}

void PickhostDialog::keyPressEvent(QKeyEvent*)
{
    // Escape belongs to the file dialog.
}

void PickhostDialog::slot_init()
{
    qDebug() << "PickhostDialog::slot_init";
    if (m_ended)
        return;
    m_staleAnswer = removeStoredAnswer();
    m_process.start(programPath(), m_arguments);
}

void PickhostDialog::slot_finished(int)
{
    qDebug() << "PickhostDialog::slot_finished";
    slot_readyReadStandardOutput();
    m_Content = QString::fromUtf8(QByteArray::fromBase64(m_output));
    if (m_Content.isEmpty() && storedAnswer() != m_staleAnswer)
        m_Content = storedAnswer();
    qDebug() << "PickhostDialog::slot_finished:m_Content=" << m_Content;
    reject();
}

void PickhostDialog::slot_errorOccurred(QProcess::ProcessError error)
{
    qDebug() << "PickhostDialog::slot_errorOccurred" << error;
    reject();
}

void PickhostDialog::slot_readyReadStandardOutput()
{
    // The answer may arrive in pieces that cannot be decoded on their own.
    m_output += m_process.readAllStandardOutput();
}

void PickhostDialog::slot_readyReadStandardError()
{
    qDebug() << "PickhostDialog::slot_readyReadStandardError";
    m_process.readAllStandardError();
}

void PickhostDialog::endProgram()
{
    m_ended = true;
    m_process.disconnect(this);
    m_process.close();
}
