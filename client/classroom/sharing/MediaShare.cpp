/*
 * Holds one shared file and replaces its player whenever it is started again. Starting, beginning
 * and ending go through dropPlayer(), which raises the player number so that late reports can be
 * told apart.
 */
#include "classroom/sharing/MediaShare.h"

#include "classroom/session/ClassClock.h"
#include "clouddisk/ResourceNode.h"
#include "foundation/gates/SafeText.h"

bool SharedFile::isVideo() const
{
    return type == ResourceVideo || type == ResourceRecording;
}

void MediaShare::begin(const SharedFile& file)
{
    dropPlayer();
    m_file = file;
    m_isOn = true;
}

void MediaShare::end()
{
    dropPlayer();
    m_isOn = false;
}

bool MediaShare::startPlayer(_video_play* observer, int speakerIndex, int resumePercent)
{
    dropPlayer();
    if (isHttpUrl(m_file.address))
        m_player.reset(clip_player::create(m_file.address.toUtf8().constData(), observer, speakerIndex));
    // Covers both an address that is not HTTP and a player that could not be created.
    if (!m_player)
        return false;
    m_isLoading = true;
    m_resumePercent = resumePercent;
    m_player->start();
    return true;
}

void MediaShare::dropPlayer()
{
    // The player is destroyed before the number changes, because its thread may be reading it.
    m_player.reset();
    ++m_playerNumber;
    m_isLoading = false;
}

bool MediaShare::resumeAfterLoading()
{
    m_isLoading = false;
    // 0 stands for no resume position.
    if (m_resumePercent == 0)
        return false;
    seek(m_resumePercent);
    return true;
}

void MediaShare::pause()
{
    m_player->pause(true);
}

void MediaShare::seek(int percent)
{
    // Any seek uses up the resume position, so a later progress does not jump back. Needs a
    // player, as pause() does.
    m_resumePercent = 0;
    m_player->seek(percent);
}

QString playTimeText(unsigned position, unsigned length)
{
    return clockText(position) + '/' + clockText(length);
}
