#pragma once

#include <QProcess>
#include <QTemporaryDir>

#include <cstdint>
#include <vector>

/// A private PulseAudio with speakers that play into nothing and a microphone that hears what a test plays to
/// it. While the object lives, this process and the processes that it starts use that server.
class SoundServer
{
public:
    /// Everything that a test plays or hears through this class is mono at this rate.
    static constexpr int rate = 48000;

    // The devices by their names on the server. The first speaker and the microphone are the defaults.
    static constexpr char speaker[] = "speaker";
    static constexpr char headphones[] = "headphones";

    SoundServer();
    ~SoundServer();

    /// Plays a tone into the microphone until the server goes, or until `stopHumming`.
    void humIntoMicrophone(int hertz);
    void stopHumming();

    /// Waits until `device` plays a tone of that pitch, processing events meanwhile.
    bool waitForTone(int hertz, const char* device = speaker);
    /// The same for sound of any kind, and for a third of a second without any.
    bool waitForSound(const char* device = speaker);
    bool waitForSilence(const char* device = speaker);

    /// Runs pactl and returns what it prints.
    static QString control(const QStringList& arguments);

    /// Ends the server, as a crash would.
    void kill();

private:
    QTemporaryDir m_folder;
    QByteArray m_previousServer;
    QProcess m_server;
    QProcess m_hum;
};

std::vector<std::int16_t> tone(int hertz, int milliseconds, int rate = SoundServer::rate, int channels = 1);

/// The amplitude of that pitch in mono sound; a full `tone` gives about 1.
double strengthOf(int hertz, const std::vector<std::int16_t>& samples, int rate = SoundServer::rate);

/// Whether some tenth of a second of the mono sound is a `tone` of that pitch.
bool containsTone(int hertz, const std::vector<std::int16_t>& samples);
