#pragma once

// Hands memory the program has freed back to the system. The C library keeps freed blocks
// for reuse, so after a huge text is gone the process would go on holding its size.
void ReturnFreedMemory();
