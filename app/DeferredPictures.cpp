// SPDX-License-Identifier: GPL-3.0-or-later
#include "DeferredPictures.h"

#include <QPixmap>
#ifdef _WIN32
#include <QImageReader>
#endif

#include "AssetIcons.h"
#include "Image.h"

namespace {
thread_local TDeferredPictures* CurrentScope = nullptr;

#ifdef _WIN32
// The first picture read in the process lists Qt's image-format plugins, with a regular
// expression; on Windows that crashes in a thread started by the C++ library (winpthreads),
// so the list is made here, on the building thread, by a reader that reads nothing.
void ListImagePluginsHere() {
    QImageReader Reader(SelvaneAssets::PicturePath(QStringLiteral("Image29")), "png");
    Reader.setAutoDetectImageFormat(false);
    (void)Reader.canRead();
}
#endif
}  // namespace

TDeferredPictures::TDeferredPictures() : Outer_(CurrentScope) {
    CurrentScope = this;
#ifdef _WIN32
    ListImagePluginsHere();
#endif
    Worker_ = std::thread([this] { Decode(); });
}

TDeferredPictures::~TDeferredPictures() {
    {
        const std::lock_guard<std::mutex> Guard(Lock_);
        Closed_ = true;
        Next_ = Requests_.size();  // what is still queued is not decoded
    }
    Arrived_.notify_one();
    if (Worker_.joinable()) Worker_.join();
    if (CurrentScope == this) CurrentScope = Outer_;
}

TDeferredPictures* TDeferredPictures::Current() { return CurrentScope; }

void TDeferredPictures::Request(TImage* Target, const QString& Name) {
    if (Finished_) {
        Target->SetPicture(QPixmap::fromImage(SelvaneAssets::DecodePicture(Name)));
        return;
    }
    {
        const std::lock_guard<std::mutex> Guard(Lock_);
        Requests_.push_back({Target, Name, QImage()});
    }
    Arrived_.notify_one();
}

void TDeferredPictures::Decode() {
    for (;;) {
        TRequest* Taken = nullptr;
        {
            std::unique_lock<std::mutex> Guard(Lock_);
            Arrived_.wait(Guard, [this] { return Closed_ || Next_ < Requests_.size(); });
            if (Next_ >= Requests_.size()) return;  // closed, and nothing left
            Taken = &Requests_[Next_++];
        }
        // Only this thread touches a taken request until it is joined.
        Taken->Picture = SelvaneAssets::DecodePicture(Taken->Name);
    }
}

void TDeferredPictures::Finish() {
    if (Finished_) return;
    {
        const std::lock_guard<std::mutex> Guard(Lock_);
        Closed_ = true;
    }
    Arrived_.notify_one();
    Worker_.join();
    Finished_ = true;
    if (CurrentScope == this) CurrentScope = Outer_;
    for (TRequest& Done : Requests_)
        if (Done.Target) Done.Target->SetPicture(QPixmap::fromImage(std::move(Done.Picture)));
    Requests_.clear();
}
