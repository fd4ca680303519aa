#pragma once

namespace platform {

// A GL context that shares objects with the main one, for one worker thread: made and
// dropped on the main thread while no thread has it current.
class WorkerGlContext {
public:
    virtual ~WorkerGlContext() = default;
    // On the worker, before its first GL call; false when the context cannot be used.
    virtual bool makeCurrent() = 0;
    // On the worker, after its last GL call, whether or not makeCurrent worked: what the
    // thread holds for the context goes.
    virtual void release() = 0;
};

} // namespace platform
