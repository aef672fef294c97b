/*
 * Captures one window as a stream of frames, with the preview's own state handled on the main
 * thread and each stream's samples on the queue of its Output. start() posts startAsync(), which
 * looks the window up, creates the stream, attaches an Output and starts the capture. Each sample
 * then passes through handleSampleBuffer() and is posted to the main thread as a Frame. stop()
 * detaches both objects at once, and the Output hands back its still after the capture has ended.
 */
#include "windows/LivePreview.h"

#include "cards/CardPictures.h"
#include "platform/Dispatch.h"

#include <algorithm>
#include <cmath>

namespace bq {

// ---- Output

LivePreview::Output::Output(uint32_t windowID, bool wantsReflection, Deliver deliver, Finished finished)
    : queue_(std::make_shared<SerialQueue>("brisquander.live")), windowID_(windowID),
      wantsReflection_(wantsReflection), deliver_(std::move(deliver)), finished_(std::move(finished)) {}

void LivePreview::Output::handleSampleBuffer(const StreamSample& sample) {
    if (sample.type != StreamSample::Type::screen || done_ || !sample.valid)
        return;
    if (sample.status != StreamSample::Status::complete)
        return;
    if (sample.surface.isNull())
        return;
    // Stored before the throttling below, so finish() returns the newest picture even when that
    // frame was never delivered.
    lastBuffer_ = sample.surface;

    std::optional<QImage> reflection;
    double now = Dispatch::time();
    // The first frame gets a reflection, later ones only after more than 0.25 s. At 30 frames a
    // second that is every eighth frame (8/30 = 0.267 s). The time is noted before drawing, so a
    // failed attempt also waits its turn.
    if (wantsReflection_ && (!lastReflection_ || now - *lastReflection_ > reflectionInterval)) {
        lastReflection_ = now;
        QImage r = makeReflection(sample.surface.convertToFormat(QImage::Format_ARGB32_Premultiplied), 0);
        if (!r.isNull())
            reflection = std::move(r);
    }

    // At most one frame on its way to the main thread; a newer one simply
    // becomes lastBuffer_, except that a new reflection always goes out.
    if (pending_ && !reflection)
        return;
    pending_ = true;
    Frame frame{windowID_, sample.surface, std::move(reflection)};
    std::weak_ptr<Output> weak = weak_from_this();
    // Delivery needs only the copied callback and frame. The flag is cleared after `deliver`
    // returns, and back on queue_, where it belongs; a slow main thread therefore loses frames
    // instead of piling them up.
    Dispatch::onMain([deliver = deliver_, frame = std::move(frame), weak] {
        if (deliver)
            deliver(frame);
        if (auto self = weak.lock())
            self->queue_->async([weak] {
                if (auto o = weak.lock())
                    o->pending_ = false;
            });
    });
}

void LivePreview::Output::finish() {
    // Makes a second call, or one after discard(), do nothing. Setting done_ also turns away
    // samples that arrive later.
    if (done_)
        return;
    done_ = true;
    if (lastBuffer_.isNull())
        return;
    QImage image = std::exchange(lastBuffer_, QImage());
    Dispatch::onMain([finished = finished_, id = windowID_, image] {
        if (finished)
            finished(id, image);
    });
}

void LivePreview::Output::discard() {
    done_ = true;
    lastBuffer_ = QImage();
}

// ---- LivePreview

LivePreview::LivePreview(ScreenCapture& capture) : capture_(capture) {}

// Ending life_ first cuts off the callbacks still waiting for this object. The work stop() posts
// holds the stream and output themselves, so the last still can arrive after the preview is gone.
LivePreview::~LivePreview() {
    life_.end();
    stop();
}

StreamConfiguration LivePreview::configuration(QSizeF size) {
    StreamConfiguration c;
    // A size of 801.4 x 0.6 becomes 801 x 2.
    c.width = std::max(2, int(std::lround(size.width())));
    c.height = std::max(2, int(std::lround(size.height())));
    c.minimumFrameInterval = frameInterval;
    c.queueDepth = queueDepth;
    return c;
}

void LivePreview::start(uint32_t id, QSizeF size, bool wantsReflection, Deliver deliver, Finished finished) {
    // For the window already live, the new size and callbacks are ignored too; a changed size
    // needs a stop() first.
    if (windowID_ == id)
        return;
    stop();
    generation_++;
    windowID_ = id;
    int g = generation_;
    // Runs in a later turn of the main thread, so when starts follow each other quickly, the
    // overtaken ones end in startAsync() without asking for a capture.
    Dispatch::onMain(life_.guard([id, g, size, wantsReflection, deliver = std::move(deliver),
                                  finished = std::move(finished)](LivePreview& self) {
        self.startAsync(id, g, size, wantsReflection, deliver, finished);
    }));
}

void LivePreview::startAsync(uint32_t id, int g, QSizeF size, bool wantsReflection, Deliver deliver,
                             Finished finished) {
    if (!current(g))
        return;
    capture_.shareableWindowAsync(id, [weak = life_.handle(), id, g, size, wantsReflection,
                                       deliver = std::move(deliver),
                                       finished = std::move(finished)](auto window) mutable {
        LivePreview* self = weak.get();
        // Frees the window id after a failure, since start() would otherwise take a retry for the
        // same window as already live. An overtaken start must leave the id alone, as it now
        // belongs to another.
        auto giveUp = [&] {
            if (self && self->current(g))
                self->windowID_.reset();
        };
        if (!window) {
            giveUp();
            return;
        }
        if (!self)
            return;
        auto output = std::make_shared<Output>(id, wantsReflection, std::move(deliver), std::move(finished));
        std::shared_ptr<CaptureStream> stream = self->capture_.createStream(*window, configuration(size));
        // The stream's callback holds the output weakly, so the stream does not keep it alive;
        // once the output is released, further samples are dropped.
        std::weak_ptr<Output> weakOutput = output;
        if (!stream || !stream->addOutput(output->queue(), [weakOutput](const StreamSample& s) {
                if (auto o = weakOutput.lock())
                    o->handleSampleBuffer(s);
            })) {
            giveUp();
            return;
        }
        if (!self->current(g))
            return; // dropped without being started
        self->stream_ = stream;
        self->output_ = output;
        CaptureStream* raw = stream.get();
        // The raw pointer serves only to compare identities in streamEnded(). Capturing the shared
        // pointer in the stream's own callback would make the stream keep itself alive.
        stream->onEnded = self->life_.guard([raw](LivePreview& s) { s.streamEnded(raw); });
        stream->startCapture([weak, g, stream](bool ok) {
            LivePreview* self = weak.get();
            if (!ok) {
                if (self && self->current(g)) {
                    self->stream_.reset();
                    self->output_.reset();
                    self->windowID_.reset();
                }
                return;
            }
            if (self && self->current(g) && self->stream_ == stream)
                return; // streaming
            // A stop or another start came in while it was starting.
            stream->stopCapture([stream](bool) {});
        });
    });
}

void LivePreview::stop() {
    // Moved on even when nothing is streaming, which cancels a start still waiting for its window.
    generation_++;
    windowID_.reset();
    if (!stream_) {
        output_.reset();
        return;
    }
    std::shared_ptr<CaptureStream> stream = std::move(stream_);
    std::shared_ptr<Output> output = std::move(output_);
    stream_.reset();
    output_.reset();
    Dispatch::onMain([stream, output] {
        // finish() is queued only after the capture has ended, so it runs behind the samples
        // already on that queue and hands back the last of them.
        stream->stopCapture([stream, output](bool) {
            // Stopped or not, the card gets the newest frame.
            output->queue()->async([output] { output->finish(); });
        });
    });
}

void LivePreview::streamEnded(CaptureStream* stream) {
    if (stream_.get() != stream)
        return; // already stopped: that stop hands back (or not) its still
    generation_++;
    windowID_.reset();
    std::shared_ptr<Output> output = std::move(output_);
    output_.reset();
    output->queue()->async([output] { output->discard(); });
    // Released on the main queue, not from inside the stream's own callback.
    Dispatch::onMain([stream = std::move(stream_)] {});
    stream_.reset();
}

} // namespace bq
