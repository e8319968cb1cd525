#include "voicenote/VoiceFile.h"
#include "voicenote/voicenote.h"

#include <QFile>

namespace voicenote {
namespace {

class Recorder final : public libvoicenote_record
{
public:
    bool start(media::Backend& backend, const QString& path)
    {
        m_microphone = backend.openMicrophone(
            media::defaultDevice, pcmFormat,
            [this](const std::int16_t* samples, std::size_t count) { m_file.write(encode(samples, count)); });
        m_file.setFileName(path);
        if (!m_microphone || !m_file.open(QIODevice::WriteOnly))
            return false;
        m_file.write(fileSignature());
        m_microphone->start();
        return true;
    }

private:
    // In this order: the microphone stops before the file is closed.
    QFile m_file;
    std::unique_ptr<media::Device> m_microphone;
};

} // namespace
} // namespace voicenote

libvoicenote_record* libvoicenote_record::create(const char* path, unsigned short)
{
    media::Backend* backend = media::backend();
    auto recorder = std::make_unique<voicenote::Recorder>();
    return backend && recorder->start(*backend, QString::fromLocal8Bit(path)) ? recorder.release() : nullptr;
}
