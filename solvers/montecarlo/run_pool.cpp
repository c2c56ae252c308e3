/*
 * Keeps a fixed set of threads asleep between batches and shares out the indices of a batch
 * through one atomic counter. The mutex guards the batch description; a new generation number
 * starts each worker once per batch, and busy_ reaching zero ends it.
 */
#include "solvers/montecarlo/run_pool.h"

#include <chrono>
#include <cstdlib>
#include <string>

int McThreadCount() {
  if (const char* text = std::getenv("PELKI_THREADS"); text != nullptr) {
    char* end = nullptr;
    const long count = std::strtol(text, &end, 10);
    // The whole text must be a number: "8x" and "0" fall through to the hardware count, while
    // "1000" is cut to 256.
    if (end != text && *end == '\0' && count >= 1)
      return count > 256 ? 256 : static_cast<int>(count);
  }
  const unsigned hardware = std::thread::hardware_concurrency();
  return hardware == 0 ? 1 : static_cast<int>(hardware);
}

RunPool::RunPool(int workers) {
  for (int w = 0; w < workers; ++w) threads_.emplace_back([this, w] { Work(w); });
}

RunPool::~RunPool() {
  {
    const std::lock_guard lock(mutex_);
    quit_ = true;
  }
  wake_.notify_all();
  for (std::thread& t : threads_) t.join();
}

void RunPool::Run(int count, const std::function<void(int, int)>& task,
                  const std::function<void()>& waiting, const std::atomic<bool>& stop) {
  if (count <= 0) return;
  {
    const std::lock_guard lock(mutex_);
    // Only pointers are kept, which holds because Run does not return normally before every worker
    // has left the batch.
    task_ = &task;
    stop_ = &stop;
    count_ = count;
    next_.store(0);
    busy_ = Workers();
    failure_ = nullptr;
    ++generation_;
  }
  wake_.notify_all();
  std::unique_lock lock(mutex_);
  while (busy_ > 0) {
    if (finished_.wait_for(lock, std::chrono::milliseconds(15)) == std::cv_status::timeout &&
        busy_ > 0) {
      // The lock is released so that workers can report their end while waiting() runs.
      lock.unlock();
      waiting();
      lock.lock();
    }
  }
  task_ = nullptr;
  stop_ = nullptr;
  if (failure_) std::rethrow_exception(failure_);
}

void RunPool::Work(int worker) {
  int seen = 0;
  for (;;) {
    std::unique_lock lock(mutex_);
    wake_.wait(lock, [&] { return quit_ || generation_ != seen; });
    if (quit_) return;
    seen = generation_;
    const std::function<void(int, int)>& task = *task_;
    const std::atomic<bool>& stop = *stop_;
    const int count = count_;
    lock.unlock();
    try {
      // With count 3, indices 0, 1 and 2 are handed out once each; a worker drawing 3 or more
      // leaves the loop.
      for (int i = next_.fetch_add(1); i < count && !stop.load(); i = next_.fetch_add(1)) {
        task(worker, i);
      }
    } catch (...) {
      const std::lock_guard failed(mutex_);
      if (!failure_) failure_ = std::current_exception();
      // Moves the counter to the end so that no further index starts; tasks already running
      // finish, and the first exception is the one kept.
      next_.store(count);
    }
    lock.lock();
    if (--busy_ == 0) finished_.notify_all();
  }
}
