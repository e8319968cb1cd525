// Turns the camera and share frames of the room into pixmaps, off the GUI thread.
#pragma once

#include "classroom/media/FrameWorker.h"

#include <QPixmap>

class ThreadVideoStream : public FrameWorker
{
    Q_OBJECT

public:
    ThreadVideoStream();
    ~ThreadVideoStream() override;

    /// Queues the frame, or drops it when eleven already wait.
    void AddCaremaData(CaremaDataPtr frame);

signals:
    /// Emitted on the worker's thread.
    void signal_SendPixmap(const QPixmap& pix, int UserId, int MediaType);

private:
    void convert(const CaremaData& frame) override;
};
