// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pictures of a window being built, decoded on a worker thread while the rest of the
// window is built: decoding them is about a fifth of the work before the first frame, and
// none of the building reads a picture back. While a TDeferredPictures lives on the
// building thread, FormControls::MakePicture hands it its picture instead of decoding it;
// Finish gives every control its picture, as MakePicture would have, before anything is
// shown. Without Finish (building stopped by an exception) the pictures are dropped.

#include <QImage>
#include <QPointer>
#include <QString>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

class TImage;

class TDeferredPictures {
public:
    TDeferredPictures();
    ~TDeferredPictures();
    TDeferredPictures(const TDeferredPictures&) = delete;
    TDeferredPictures& operator=(const TDeferredPictures&) = delete;

    // The scope in force on this thread, or null: the pictures are then decoded at once.
    static TDeferredPictures* Current();

    // Target is to show the compiled picture Name.
    void Request(TImage* Target, const QString& Name);
    // Waits for the decodes and sets each picture; later requests are decoded at once.
    void Finish();

private:
    struct TRequest {
        QPointer<TImage> Target;
        QString Name;
        QImage Picture;
    };
    void Decode();  // the worker: every request in turn until the queue is closed

    TDeferredPictures* Outer_;
    std::mutex Lock_;
    std::condition_variable Arrived_;
    std::deque<TRequest> Requests_;  // references stay valid as requests are added
    std::size_t Next_ = 0;           // the first request not yet taken by the worker
    bool Closed_ = false;
    bool Finished_ = false;
    std::thread Worker_;
};
