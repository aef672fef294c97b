// The live picture of one window: at most one stream at a time, its frames
// handed to the main thread, and, when it stops, its newest frame handed back
// as a still picture so the card keeps the window's latest look.
//
// Every start and stop moves `generation` on; the asynchronous parts of a
// start act only while their generation is current, so a start overtaken by
// a stop or another start never touches the preview, and a stream that came
// up too late is stopped again at once. A stream whose window goes away ends
// without a still picture (the window number may soon name another window).
#pragma once

#include "platform/Lifetime.h"

#include "platform/ScreenCapture.h"

#include <QImage>
#include <QSizeF>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace bq {

class SerialQueue;

class LivePreview {
public:
    // One live frame; `reflection` only on frames that carry a new one.
    struct Frame {
        uint32_t windowID = 0;
        QImage surface;
        std::optional<QImage> reflection;
    };
    using Deliver = std::function<void(const Frame&)>;
    using Finished = std::function<void(uint32_t, const QImage&)>;

    // Reflections are made at most this often, seconds.
    static constexpr double reflectionInterval = 0.25;
    static constexpr double frameInterval = 1.0 / 30;
    static constexpr int queueDepth = 4;

    // Receives the samples of one stream on its own "brisquander.live" queue.
    class Output : public std::enable_shared_from_this<Output> {
    public:
        Output(uint32_t windowID, bool wantsReflection, Deliver deliver, Finished finished);

        // On queue(): one sample of the stream.
        void handleSampleBuffer(const StreamSample& sample);
        // On queue(): hands the newest frame back as a still, once.
        void finish();
        // On queue(): ends without a still (the window has gone).
        void discard();

        const std::shared_ptr<SerialQueue>& queue() const { return queue_; }
        uint32_t windowID() const { return windowID_; }

    private:
        const std::shared_ptr<SerialQueue> queue_;
        const uint32_t windowID_;
        const bool wantsReflection_;
        const Deliver deliver_;
        const Finished finished_;
        // Touched only on queue_.
        QImage lastBuffer_;
        std::optional<double> lastReflection_; // none: no reflection made yet
        bool pending_ = false;
        bool done_ = false;
    };

    // `capture` must outlive the preview.
    explicit LivePreview(ScreenCapture& capture);
    ~LivePreview();
    LivePreview(const LivePreview&) = delete;
    LivePreview& operator=(const LivePreview&) = delete;

    // Streams window `id` at `size` pixels; nothing happens when it is the
    // window already live. Main thread.
    void start(uint32_t id, QSizeF size, bool wantsReflection, Deliver deliver, Finished finished);
    // Ends the current stream, if any; its still picture follows. Main thread.
    void stop();

    // The window live or about to be; none when idle.
    std::optional<uint32_t> windowID() const { return windowID_; }
    int generation() const { return generation_; }
    bool streaming() const { return stream_ != nullptr; }

    // The stream size for a requested size: each side rounded, at least 2.
    static StreamConfiguration configuration(QSizeF size);

private:
    void startAsync(uint32_t id, int g, QSizeF size, bool wantsReflection, Deliver deliver,
                    Finished finished);
    void streamEnded(CaptureStream* stream);
    bool current(int g) const { return generation_ == g; }

    ScreenCapture& capture_;
    std::shared_ptr<CaptureStream> stream_;
    std::shared_ptr<Output> output_;
    int generation_ = 0;
    std::optional<uint32_t> windowID_;
    Lifetime<LivePreview> life_{this}; // for the asynchronous parts
};

} // namespace bq
