/*
 * Runs a PulseAudio of its own in a temporary folder and judges what its devices play.
 * Construction loads the sinks and the microphone, points PULSE_SERVER at the new socket and then
 * sets the defaults; pacat, parec and pactl inherit that variable and so reach the same server.
 * The waiting methods record a sink's monitor window by window and put each window to a test of
 * pitch or loudness. The free functions at the end make and measure the tones.
 */
#include "support/SoundServer.h"

#include "support/Wait.h"

#include <QDebug>
#include <QFile>
#include <QtMath>

#include <algorithm>
#include <complex>

namespace {

using Samples = std::vector<std::int16_t>;

constexpr double toneAmplitude = 8000;
constexpr int audibleLevel = 300;

const QStringList rawFormat{"--raw", "--format=s16le", "--channels=1",
                            QString("--rate=%1").arg(SoundServer::rate), "--latency-msec=50"};

void end(QProcess& process)
{
    // Waiting matters because `humIntoMicrophone` starts the same QProcess again, which Qt refuses
    // while the old process runs. For one that is not running, both calls return at once.
    process.kill();
    process.waitForFinished();
}

/// Listens to `device` until its last `milliseconds` satisfy `isWanted`.
template <typename Predicate>
bool listenUntil(const char* device, int milliseconds, Predicate isWanted)
{
    QProcess recorder;
    recorder.start("parec", rawFormat + QStringList{QString("--device=%1.monitor").arg(device)});
    // At 48000 Hz, 100 ms are 4800 samples or 9600 bytes.
    Samples window(static_cast<std::size_t>(SoundServer::rate * milliseconds / 1000));
    const auto bytes = static_cast<qint64>(window.size() * sizeof(std::int16_t));

    qint64 windows = 0;
    int loudest = 0;
    const bool heard = waitUntil([&] {
        // Windows follow one another without overlap. An incomplete one stays in the process's
        // buffer until a later poll.
        while (recorder.bytesAvailable() >= bytes) {
            recorder.read(reinterpret_cast<char*>(window.data()), bytes);
            ++windows;
            for (const std::int16_t sample : window)
                loudest = std::max(loudest, std::abs(int{sample}));
            if (isWanted(window))
                return true;
        }
        return false;
    });
    if (!heard) {
        // Tells the causes of a failure apart: a recorder that ended, one that delivered no
        // window, or sound that came but was too quiet or of the wrong kind.
        qWarning().nospace() << "SoundServer: " << device << " never did; parec "
                             << (recorder.state() == QProcess::Running ? "ran" : "had ended") << ", "
                             << windows << " windows heard, loudest sample " << loudest << ", "
                             << recorder.readAllStandardError().trimmed();
    }
    end(recorder);
    return heard;
}

bool isAudible(const Samples& samples)
{
    return std::any_of(samples.begin(), samples.end(),
                       [](std::int16_t sample) { return sample > audibleLevel; });
}

} // namespace

SoundServer::SoundServer() : m_previousServer(qgetenv("PULSE_SERVER"))
{
    const QString socket = m_folder.filePath("native");
    const auto nullSink = [](const QString& name, const QString& description) {
        return QString("module-null-sink sink_name=%1 norewinds=1 sink_properties=device.description=%2")
            .arg(name, description);
    };
    // The microphone is the far end of a third speaker. The socket comes last, so that no client is early.
    const QStringList modules{
        nullSink(speaker, "Speaker"),
        nullSink(headphones, "Headphones"),
        nullSink("room", "Room"),
        "module-remap-source source_name=microphone master=room.monitor "
        "source_properties=device.description=Microphone",
        "module-native-protocol-unix auth-anonymous=1 socket=" + socket,
    };
    QStringList arguments{"-n", "--daemonize=no", "--exit-idle-time=30", "--use-pid-file=no",
                          "--disable-shm"};
    for (const QString& module : modules)
        arguments << "-L" << module;

    auto environment = QProcessEnvironment::systemEnvironment();
    // PulseAudio looks for its settings and runtime files under these, so it leaves the user's own
    // alone.
    for (const char* variable : {"HOME", "XDG_RUNTIME_DIR", "XDG_CONFIG_HOME"})
        environment.insert(variable, m_folder.path());
    environment.insert("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    m_server.setProcessEnvironment(environment);
    m_server.start("pulseaudio", arguments);
    EXPECT_TRUE(waitUntil([&] { return QFile::exists(socket); }))
        << m_server.readAllStandardError().constData();

    // Must come before the `control` calls, whose pactl finds the server through this variable.
    qputenv("PULSE_SERVER", "unix:" + QFile::encodeName(socket));
    control({"set-default-sink", speaker});
    control({"set-default-source", "microphone"});
}

SoundServer::~SoundServer()
{
    // The processes end before the members go; the folder, declared first, is removed last.
    kill();
    if (m_previousServer.isEmpty())
        qunsetenv("PULSE_SERVER");
    else
        qputenv("PULSE_SERVER", m_previousServer);
}

void SoundServer::humIntoMicrophone(int hertz)
{
    constexpr int humSeconds = 120;
    // One second of a whole number of hertz holds only full waves, 440 of them at 440 Hz, so the
    // repeated copies join without a click.
    const Samples second = tone(hertz, 1000);
    QFile file(m_folder.filePath("hum.raw"));
    // An earlier pacat has to end before the file that it plays is overwritten.
    end(m_hum);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    for (int i = 0; i < humSeconds; ++i)
        file.write(reinterpret_cast<const char*>(second.data()), rate * sizeof(std::int16_t));
    file.close();

    m_hum.start("pacat", rawFormat + QStringList{"--device=room", file.fileName()});
    // Returns once the tone can be heard in the room, whose monitor feeds the microphone.
    EXPECT_TRUE(waitForTone(hertz, "room"));
}

void SoundServer::stopHumming()
{
    end(m_hum);
}

bool SoundServer::waitForTone(int hertz, const char* device)
{
    double strongest = 0;
    // The 100 ms match the window of `containsTone`, which finds nothing in fewer samples.
    const bool heard = listenUntil(device, 100, [&](const Samples& heard) {
        strongest = std::max(strongest, strengthOf(hertz, heard));
        return containsTone(hertz, heard);
    });
    if (!heard)
        qWarning() << "SoundServer: the strongest" << hertz << "Hz was" << strongest;
    return heard;
}

bool SoundServer::waitForSound(const char* device)
{
    return listenUntil(device, 100, isAudible);
}

bool SoundServer::waitForSilence(const char* device)
{
    return listenUntil(device, 330, [](const Samples& heard) { return !isAudible(heard); });
}

QString SoundServer::control(const QStringList& arguments)
{
    QProcess pactl;
    pactl.start("pactl", arguments);
    pactl.waitForFinished();
    return QString::fromUtf8(pactl.readAllStandardOutput());
}

void SoundServer::kill()
{
    end(m_hum);
    end(m_server);
}

Samples tone(int hertz, int milliseconds, int rate, int channels)
{
    Samples samples;
    // Dividing in two steps keeps the product small: 48000 / 100 * 1000 / 10 gives 48000 samples
    // for a second. The rate should be a multiple of 100, or the first division loses a part.
    for (int i = 0; i < rate / 100 * milliseconds / 10; ++i) {
        const auto sample = static_cast<std::int16_t>(toneAmplitude * std::sin(2 * M_PI * hertz * i / rate));
        samples.insert(samples.end(), static_cast<std::size_t>(channels), sample);
    }
    return samples;
}

double strengthOf(int hertz, const Samples& samples, int rate)
{
    // Correlates the sound with a rotating unit vector of that pitch. The sum is complex, so it
    // does not matter at which phase the window starts.
    std::complex<double> sum;
    for (std::size_t i = 0; i < samples.size(); ++i)
        sum += std::polar(1.0, 2 * M_PI * hertz * static_cast<double>(i) / rate) *
               static_cast<double>(samples[i]);
    // A sine of amplitude A sums to A * n / 2. For 4800 samples at 8000 that is 19.2 million,
    // which the factors bring to 1. Empty sound gives 0 and no division by zero.
    return samples.empty() ? 0 : 2 * std::abs(sum) / static_cast<double>(samples.size()) / toneAmplitude;
}

bool containsTone(int hertz, const Samples& samples)
{
    constexpr int window = SoundServer::rate / 10;
    // Goes on only while a full window is left, so a shorter rest is ignored and the iterator
    // stays within the samples.
    for (auto start = samples.begin(); samples.end() - start >= window; start += window) {
        if (strengthOf(hertz, Samples(start, start + window)) > 0.5)
            return true;
    }
    return false;
}
