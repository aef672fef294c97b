// Shares the parts of one piece of pixel work (bands of a picture) out to a
// few threads that stay warm between calls.
#pragma once

#include <functional>

namespace bq {

// Calls body(i) for every i in [0, parts) on the shared threads and the
// calling thread, returning once all are done. When the threads are busy
// with another caller's work (or this is one of them) the calling thread
// does every part itself, so parts must not wait on each other.
void shareOut(int parts, const std::function<void(int)>& body);

} // namespace bq
