// The signalling session: joining the room with the chosen devices, and losing it.

#include "classroom/ClassroomDialog.h"

#include "chat/ChatClient.h"
#include "classroom/ClassroomForm.h"
#include "classroom/devices/DeviceChoices.h"
#include "classroom/participants/WidgetUser.h"
#include "foundation/net/Service.h"
#include "foundation/session/SessionGlobals.h"

#include <QDebug>

// Creates the signalling client, selects the devices in it and announces them to the room once the
// connection stands. The result of the selection is kept in m_ownMedia, a bit mask that the own
// row shows and the Entered message carries. A client that cannot be created, a state other than
// Connected and a lost connection all end in giveUpWith.
void ClassroomDialog::setUpSession()
{
    connect(this, &Self::signal_connect2mcu_state, this, &Self::slot_connect2mcu_state);
    connect(this, &Self::signal_disconnect_from_mcu, this, &Self::slot_disconnect_from_mcu);
    // Decided once, at set-up, so the session's user id and the class data must be known by then.
    // For other users the greeting is not connected.
    if (session().uiId == m_info.tiId)
        connect(this, &Self::signal_user_arrived, this, &Self::sendClassNotice);
}

void ClassroomDialog::slot_SelfAddComplete()
{
    qDebug() << "ClassroomDialog::slot_SelfAddComplete";
    if (m_departure.isLeaving())
        return;
    if (ownRow()->IsCourseTeacher())
        setAllVisible({ui->LabelTopSplit4, ui->PButtonUserList}, true);

    // The bytes behind constData belong to a temporary that lives until this call returns, and no
    // longer.
    m_signalling = Sigwire::create(this, session().uiId, m_info.ciId, m_info.mcuIp.toUtf8().constData(),
                                   static_cast<ushort>(m_info.mcuPort));
    if (!m_signalling)
        return giveUpWith("连接MCU失败！");
    selectDevices();
}

void ClassroomDialog::selectDevices()
{
    if (!m_signalling)
        return;

    DeviceChoices choices = DeviceChoices::load();
    // Both camera slots must not name the same device. A stored pair of 2 and 2 becomes 0 and 1
    // and is saved that way.
    if (choices.cameras[0] == choices.cameras[1]) {
        choices.cameras = {0, 1};
        choices.save();
    }

    const auto select = [this](int kind, int index, const char* failure) {
        // Each device that could be selected adds its bit. A failure is logged and leaves the bit
        // out, and the other devices are still tried.
        if (m_signalling->select_device(kind, index) != sigwire::Failed)
            m_ownMedia |= kind;
        else
            qDebug().nospace() << "ClassroomDialog::slot_SelfAddComplete：" << failure;
    };
    // Starts from nothing, so that a repeated selection does not keep a device that fails this
    // time.
    m_ownMedia = 0;
    select(MediaType::Camera1, choices.cameras[0], "选定第一路摄像头失败！");
    select(MediaType::Camera2, choices.cameras[1], "选定第二路摄像头失败！");
    select(MediaType::Microphone, choices.microphone, "选定麦克风失败！");
    if (m_signalling->select_speaker(choices.speaker) == sigwire::Failed)
        qDebug() << "ClassroomDialog::slot_SelfAddComplete：选定扬声器失败！";

    if (WidgetUser* own = ownRow())
        own->SetDevices(m_ownMedia);
}

void ClassroomDialog::slot_connect2mcu_state(int state)
{
    qDebug() << "ClassroomDialog::slot_connect2mcu_state:state=" << state;
    if (state != sigwire::Connected)
        return slot_disconnect_from_mcu();
    // Relies on selectDevices having filled m_ownMedia; the mask is sent as decimal text.
    slot_sendMcuMsg(classroomMessage(MessageType::Entered, {{"mediaType", QString::number(m_ownMedia)}}));
}

void ClassroomDialog::slot_disconnect_from_mcu()
{
    giveUpWith("网络差请检查！");
}

/// The course's teacher greets whoever comes in on that user's personal channel.
void ClassroomDialog::sendClassNotice(int userId)
{
    const QJsonObject content{{"roomId", QString::number(m_info.ciId)},
                              {"courseName", m_info.ciName},
                              {"classroomType", "1"},
                              {"duration", "15"},
                              {"option", "start"}};
    // The details travel as JSON text inside the chat message, not as a nested object.
    const QJsonObject notice = ChatClient::genCommonChatMsg(ChatRoom::Personal, nobody, ChatType::ClassNotice,
                                                            QString::fromUtf8(compactJson(content)));
    ChatClient::getInstance()->sendChatMsg(ChatRoom::Personal, notice, QString::number(userId));
}
