/*
 * Plays the user's side of a transfer: a QTimer feeds onTick() to the transfer given to drive(),
 * and the callbacks note what happened in public fields for the test to read. Until drive() is
 * called a tick does nothing. Replies must be queued in answers before their message comes.
 */
#pragma once
// A transfer host on Qt's event loop with the real transfer tick (kCloneTick), for the tests over a
// pseudo-terminal: records when things happened and answers messages from a queue.

#include "link/clone_host.h"
#include "link/clone_transfer.h"

#include <QTimer>
#include <chrono>
#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace zelmora::test_support {

class LoopHost final : public link::CloneHost {
public:
    using Clock = std::chrono::steady_clock;
    struct Shown {
        std::string text;
        link::CloneMessageKind kind;
        bool retryAllowed;
        Clock::time_point at;
    };

    LoopHost() {
        tick_.setInterval(link::kCloneTick);
        tick_.setTimerType(Qt::PreciseTimer);
        QObject::connect(&tick_, &QTimer::timeout, [this] {
            if (transfer_ != nullptr) {
                transfer_->onTick();
            }
        });
    }
    // Only the address is kept, so the transfer must outlive the ticking.
    void drive(link::CloneTransfer& transfer) { transfer_ = &transfer; }

    void startTick() override { tick_.start(); }
    void stopTick() override { tick_.stop(); }
    void setProgress(std::int32_t position) override {
        lastProgress = position;
        // Position 0 is recorded but not timed, so lastProgressAt dates the latest positive
        // position.
        if (position > 0) {
            lastProgressAt = Clock::now();
        }
    }
    bool showMessage(const link::CloneMessage& message) override {
        shown.push_back(
            {std::string(message.text), message.kind, message.retryAllowed, Clock::now()});
        bool retry = false;
        if (!answers.empty()) {
            retry = answers.front();
            answers.pop_front();
        }
        // A queued Retry counts only where the message allows one, though it is used up either
        // way; an empty queue declines.
        return retry && message.retryAllowed;
    }
    void returnedToIdle() override {
        ++idleReturns;
        if (onIdle) {
            onIdle();
        }
    }
    void finished(link::CloneOutcome) override { tick_.stop(); }

    std::deque<bool> answers; // true = Retry
    std::vector<Shown> shown;
    std::int32_t lastProgress = -1;
    Clock::time_point lastProgressAt{};
    int idleReturns = 0;
    std::function<void()> onIdle;

private:
    QTimer tick_;
    link::CloneTransfer* transfer_ = nullptr;
};

} // namespace zelmora::test_support
