#pragma once

namespace tolvari {

// 128-bit integers, wide enough for the 80-bit intermediate of multiplication
// and division.
__extension__ typedef unsigned __int128 WideUnsigned;
__extension__ typedef __int128 WideSigned;

}  // namespace tolvari
