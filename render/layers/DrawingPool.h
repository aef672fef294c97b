// The drawing thread pool: shares the parts of one piece of pixel work
// (bands of a picture, the shadows of a frame) out to a fixed set of
// threads, created once for the process, that sleep while there is none.
#pragma once

#include <QtGlobal>

#include <functional>

namespace bq {

// Calls body(i) for every i in [0, parts) on the shared threads and the
// calling thread, returning once all are done. When the threads are busy
// with another caller's work (or this is one of them) the calling thread
// does every part itself, so parts must not wait on each other.
void shareOut(int parts, const std::function<void(int)>& body);

// Calls rows(from, to) for rows [first, first + count) of `width` pixels:
// in bands on the shared threads when there is enough work (a band of at
// least 40,000 pixels and `minRows` rows, at most eight bands), else once.
void shareRows(int first, int count, qint64 width, int minRows, const std::function<void(int, int)>& rows);

// While one lives, the calling thread shares out nothing: a frame too small
// for the drawing threads to gain, where waking them and waiting for the
// last costs more CPU (and more context switches) than their share saves.
class DrawingAlone {
public:
    explicit DrawingAlone(bool alone);
    ~DrawingAlone();
    DrawingAlone(const DrawingAlone&) = delete;
    DrawingAlone& operator=(const DrawingAlone&) = delete;

    // True while one lives on this thread.
    static bool active();

private:
    bool was_;
};

// Starts the drawing threads, and those of Qt's raster engine (which splits
// large fills and scaled images across its global pool), once for the
// process: a fixed, small number that never expire, so a switch neither
// waits for threads to start nor changes how many the process has.
void prepareDrawingThreads();

} // namespace bq
