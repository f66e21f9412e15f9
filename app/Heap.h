#pragma once

// How the program uses the C library's heap.

// Hands memory the program has freed back to the system. The C library keeps freed blocks
// for reuse, so after a huge text is gone the process would go on holding its size.
void ReturnFreedMemory();

// Every thread takes its memory from the one heap. The C library would give each new thread
// that allocates while another runs a heap of its own, kept for the whole run: the program's
// few threads (its start-up helpers, Qt's event reader) need no such spread.
void KeepOneHeap();
