// An invisible modal window that holds the client still while the program pickhost shows a file dialog.
// Run it with exec() and read `m_Content` afterwards; most callers want the functions of FilePicker.h.
#pragma once

#include <QDialog>
#include <QProcess>

class PickhostDialog : public QDialog
{
    Q_OBJECT

public:
    static constexpr const char* openFile = "getOpenFileName";
    static constexpr const char* saveFile = "getSaveFileName";

    /// `dir` is the start folder or, for saving, the proposed name.
    PickhostDialog(const QString& type, const QString& caption, const QString& dir, const QString& filter,
                   QWidget* parent = nullptr);
    ~PickhostDialog() override;

    /// Has every later picker start `path` in place of the pickhost beside the client. For tests.
    static void setProgram(const QString& path);

    /// The chosen path; empty when nothing was chosen.
    QString m_Content;

public slots:
    void slot_SelfLogin();
    void done(int result) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private slots:
    void slot_init();
    void slot_finished(int exitCode);
    void slot_errorOccurred(QProcess::ProcessError error);
    void slot_readyReadStandardOutput();
    void slot_readyReadStandardError();

private:
    void endProgram();

    QStringList m_arguments;
    QProcess m_process;
    QByteArray m_output;
    QString m_staleAnswer; ///< What an earlier run left in the answer file, if that could not be removed.
    bool m_ended = false;
};
