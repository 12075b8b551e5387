#pragma once

namespace kavrel::Heap {

/// Makes all threads share one heap, of large pages, that keeps what is freed. Call it before any thread is started.
///
/// By default each picture, frame buffer and mesh is mapped afresh and faulted in 4 KB at a time, which can take longer
/// than all the work done on it, above all in a virtual machine.
void Prepare();

}  // namespace kavrel::Heap
