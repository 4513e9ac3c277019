// SPDX-License-Identifier: GPL-3.0-or-later
#include "DeferredPictures.h"

#include <QPixmap>
#include <QThread>

#include "AssetIcons.h"
#include "Image.h"

namespace {
thread_local TDeferredPictures* CurrentScope = nullptr;
}

TDeferredPictures::TDeferredPictures() : Outer_(CurrentScope) {
    CurrentScope = this;
    Worker_.reset(QThread::create([this] { Decode(); }));
    Worker_->start();
}

TDeferredPictures::~TDeferredPictures() {
    {
        const std::lock_guard<std::mutex> Guard(Lock_);
        Closed_ = true;
        Next_ = Requests_.size();  // what is still queued is not decoded
    }
    Arrived_.notify_one();
    Worker_->wait();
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
    Worker_->wait();
    Finished_ = true;
    if (CurrentScope == this) CurrentScope = Outer_;
    for (TRequest& Done : Requests_)
        if (Done.Target) Done.Target->SetPicture(QPixmap::fromImage(std::move(Done.Picture)));
    Requests_.clear();
}
