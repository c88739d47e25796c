#pragma once

#include <QThreadPool>

#include <memory>
#include <utility>

// Lets go of a large value on a pool thread, so neither the UI thread nor the database worker spends
// its time freeing it (a replaced list of a hundred thousand documents takes tens of milliseconds).
// Only for values whose parts may be freed on any thread: implicitly shared Qt values, shared_ptr.
template <typename T>
void releaseInBackground(T value)
{
    auto holder = std::make_shared<T>(std::move(value));
    QThreadPool::globalInstance()->start([holder]() mutable { holder.reset(); });
}
