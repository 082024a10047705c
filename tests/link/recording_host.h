/*
 * Stands between a transfer and the test: the transfer calls the CloneHost overrides, which keep
 * what they are given in lists, counts and the latest state for the test to read afterwards.
 * Messages are answered at once from a queue, so the test has to line up its answers with
 * answerRetry and answerCancel before the transfer asks. Once the queue is empty, a message gets
 * no retry.
 */
#pragma once
// A transfer host for the tests: records what the transfer asked for and answers messages from
// a queue (Retry or not).

#include "link/clone_host.h"

#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace zelmora::link::testing {

class RecordingHost final : public CloneHost {
public:
    struct Shown {
        std::string text;
        CloneMessageKind kind;
        bool retryAllowed;
        // Copied from ticking_ when the message comes, so a test can tell whether the tick was
        // stopped before the question was put.
        bool tickRunningWhileShown;
        std::string detail;
    };

    void startTick() override { ticking_ = true; }
    void stopTick() override { ticking_ = false; }
    void setProgress(std::int32_t position) override { progress_.push_back(position); }
    bool showMessage(const CloneMessage& message) override {
        shown_.push_back({std::string(message.text), message.kind, message.retryAllowed, ticking_,
                          std::string(message.detail)});
        if (answers_.empty()) {
            return false;
        }
        const bool retry = answers_.front();
        answers_.pop_front();
        // The queued answer is used up even when the message offers no retry; a queued true then
        // still comes back as false.
        return retry && message.retryAllowed;
    }
    void returnedToIdle() override { ++idleReturns_; }
    void finished(CloneOutcome outcome) override {
        ++finishCalls_;
        outcome_ = outcome;
    }

    void answerRetry() { answers_.push_back(true); }
    void answerCancel() { answers_.push_back(false); }

    bool ticking() const { return ticking_; }
    const std::vector<std::int32_t>& progress() const { return progress_; }
    // -1 means that no position has been reported yet.
    std::int32_t lastProgress() const { return progress_.empty() ? -1 : progress_.back(); }
    const std::vector<Shown>& shown() const { return shown_; }
    std::vector<std::string> shownTexts() const {
        std::vector<std::string> texts;
        for (const auto& s : shown_) {
            texts.push_back(s.text);
        }
        return texts;
    }
    int idleReturns() const { return idleReturns_; }
    int finishCalls() const { return finishCalls_; }
    std::optional<CloneOutcome> outcome() const { return outcome_; }

private:
    bool ticking_ = false;
    std::vector<std::int32_t> progress_;
    std::vector<Shown> shown_;
    std::deque<bool> answers_;
    int idleReturns_ = 0;
    int finishCalls_ = 0;
    std::optional<CloneOutcome> outcome_;
};

} // namespace zelmora::link::testing
