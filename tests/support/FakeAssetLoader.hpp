/*
 * Records queued directories and hands the whole queue to each load, whose handlers are kept so
 * the test can drive them through report and fail. After a purge both do nothing until the next
 * load.
 */
#pragma once

#include "interfaces/IAssetLoader.hpp"

#include <vector>

namespace testsupport {

// An asset store whose loads end when the test says so.
class FakeAssetLoader : public game::IAssetLoader {
public:
    void enqueueDirectory(const game::DirectoryLoad& directory) override {
        queued.push_back(directory);
    }
    void loadQueue(ProgressHandler onProgress, ErrorHandler onError) override {
        ++loads;
        lastLoad = queued;
        queued.clear();
        progress_ = std::move(onProgress);
        error_ = std::move(onError);
        // With nothing queued, completion (ratio 1) is reported before loadQueue returns.
        if (lastLoad.empty() && progress_) {
            // Run from a copy, since the handler may purge or start another load, replacing
            // progress_ mid-call.
            auto handler = progress_;
            handler(1);
        }
    }
    void prefetch(const std::vector<game::DirectoryLoad>& directories) override {
        readAhead.push_back(directories);
    }
    void purge() override {
        ++purges;
        queued.clear();
        progress_ = {};
        error_ = {};
    }

    void report(double ratio) {
        if (auto handler = progress_) {
            handler(ratio);
        }
    }
    void fail(const std::string& message = "file missing") {
        if (auto handler = error_) {
            handler(message);
        }
    }
    // Stays true after report(1) or fail, as neither drops the handler; purge does.
    bool loading() const { return static_cast<bool>(progress_); }

    std::vector<game::DirectoryLoad> queued;
    std::vector<game::DirectoryLoad> lastLoad;
    std::vector<std::vector<game::DirectoryLoad>> readAhead;
    int loads = 0;
    int purges = 0;

private:
    ProgressHandler progress_;
    ErrorHandler error_;
};

} // namespace testsupport
