// The worker threads of a Monte Carlo command. The window thread hands out a batch of runs,
// waits while the workers take them one at a time, and meanwhile lets the user in; the
// workers never touch the window layer.
#pragma once

#include <atomic>
#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

// The threads a Monte Carlo command runs on: PELKI_THREADS when it holds a count from 1 on (1
// is the one-thread path), else every hardware thread.
int McThreadCount();

class RunPool {
 public:
  explicit RunPool(int workers);
  ~RunPool();
  RunPool(const RunPool&) = delete;
  RunPool& operator=(const RunPool&) = delete;

  int Workers() const { return static_cast<int>(threads_.size()); }

  // task(worker, index) for every index 0..count-1, each once, on the workers (worker is
  // 0..Workers()-1, so a task can use that worker's own workspace). Once stop is true no
  // further index is started. While the workers are busy the calling thread calls waiting()
  // every few milliseconds. Returns when every started task has ended; an exception thrown by
  // a task is thrown again here.
  void Run(int count, const std::function<void(int worker, int index)>& task,
           const std::function<void()>& waiting, const std::atomic<bool>& stop);

 private:
  void Work(int worker);

  std::vector<std::thread> threads_;
  std::mutex mutex_;
  std::condition_variable wake_, finished_;
  const std::function<void(int, int)>* task_ = nullptr;
  const std::atomic<bool>* stop_ = nullptr;
  int count_ = 0;
  std::atomic<int> next_{0};
  int generation_ = 0;
  int busy_ = 0;
  bool quit_ = false;
  std::exception_ptr failure_;
};
