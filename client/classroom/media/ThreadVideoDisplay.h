// Turns the frames of a shared media file into pixmaps of the size they are shown in, off the GUI thread.
#pragma once

#include "classroom/media/FrameWorker.h"

#include <QPixmap>

class ThreadVideoDisplay : public FrameWorker
{
    Q_OBJECT

public:
    ThreadVideoDisplay();
    ~ThreadVideoDisplay() override;

    /// Queues a copy of the packed RGB888 picture. When four already wait, it is not even copied.
    void AddVideoFrame(const uchar* rgb, int width, int height);
    void SetPixmapSize(int width, int height);

signals:
    /// Emitted on the worker's thread, about thirty times a second at most.
    void signal_SendPixmap(const QPixmap& pix);

private:
    void convert(const CaremaData& frame) override;
    QSize pixmapSize() const;

    mutable std::mutex m_sizeMutex;
    QSize m_size{250, 150};
};
