#pragma once
// A read made on a worker thread for the GUI thread, ahead of the moment its result is needed (a
// window's first fill while the window is built and painted). Started on the GUI thread, which
// first completes any save left waiting; its result serves only while no file has changed since it
// started (`Fichiers::modifications`), so that nothing is shown from files as they were.
#include <future>
#include <optional>
#include <system_error>
#include <utility>

#include "store/Fichiers.h"
#include "store/Journal.h"

template <class T>
class LectureEnAvance {
public:
    LectureEnAvance() = default;
    // `lit` runs on a worker thread and returns a T; without a thread to spare nothing is started.
    template <class F>
    explicit LectureEnAvance(F lit) : modifications_((Journal::avantLecture(), Fichiers::modifications())) {
        try {
            lu_ = std::async(std::launch::async, [lit = std::move(lit)]() mutable {
                Journal::LectureDeFond deFond;
                return lit();
            });
        } catch (const std::system_error&) {
            // Nothing read ahead: whoever needs it reads itself.
        }
    }

    // Whether a read was started and not taken yet.
    bool lancee() const { return lu_.valid(); }
    // What was read, taken once (waiting for it); nothing when nothing was started, the read failed
    // or a file changed since it started. A save left waiting is completed first: one the start
    // could not complete, made while the worker read, makes what it read out of date.
    std::optional<T> prend() {
        if (!lu_.valid()) return std::nullopt;
        std::optional<T> lu;
        try {
            lu = lu_.get();
        } catch (...) {
            // Read again by whoever needs it, who reports what fails.
        }
        Journal::avantLecture();
        if (!aJour()) lu.reset();
        return lu;
    }
    // Whether no file changed since the read started: what it read still stands.
    bool aJour() const { return Fichiers::modifications() == modifications_; }

private:
    quint64 modifications_ = 0;
    std::future<T> lu_;
};
