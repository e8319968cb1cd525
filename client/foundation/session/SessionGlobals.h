// The program-wide session values. One set a process, read and written on the GUI thread only.
#pragma once

#include <QPointer>
#include <QString>

class HomepageDialog;
class LoginDialog;
class MessageTips;
class QSettings;
class SinglePointLogin;
class WelcomeDlg;

/// The values of the login reply's "role" that the client tells apart; any other is an ordinary account.
enum AccountRole : int {
    RoleDistributed = 3,  ///< handed out by an institution: name and password cannot be changed
    RoleCourseNumber = 4, ///< a student who logged in with a course number
};

struct SessionGlobals {
    // From start-up.
    QString appDataDir;  ///< the data directory, ending with "/"
    QString lastPickDir; ///< where the next file picker starts
    QString serverHost;
    QString uploadHost;
    QString launchArg; ///< the launch link, until the automatic login has used it

    // From the login reply. Logging out does not clear them.
    QString ticketId;
    int uiId = -1;
    int niId = 0;
    int role = -1; ///< see AccountRole
    QString nickName;
    QString userPwd;
    QString phone;
    QString headImg;
    QString chatServer;
    QString chatHost;
    int chatPort = -1;
    QString fileServer;
    QString fileHost;
    int filePort = -1;
    QString fdfsServer;

    QString playingVoiceKey; ///< the voice message now playing; one plays at a time

    // From the open classroom; -1 for none.
    int currentRoomId = -1;
    int roomTeacherId = -1; ///< who gives the class
    int roomSpeakerId = -1; ///< who holds the speaking right
    int ownCjuType = -1;    ///< the own member type in the course

    // Shared objects. The application owns `settings`, main() owns `tips`; the windows own themselves.
    QSettings* settings = nullptr; ///< "config.ini"
    MessageTips* tips = nullptr;
    QPointer<LoginDialog> loginDialog;
    QPointer<WelcomeDlg> welcomeDialog;
    QPointer<HomepageDialog> homepage;
    QPointer<SinglePointLogin> singlePointLogin;
};

SessionGlobals& session();
