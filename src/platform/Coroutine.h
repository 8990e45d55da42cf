#pragma once
// The coroutine library types, from <coroutine> where the standard library has it, else from the
// older <experimental/coroutine> (libc++ 13, which the web build uses); the compiler takes either.
#if __has_include(<coroutine>)
#include <coroutine>
namespace ka::coroutine {
using std::coroutine_handle;
using std::suspend_always;
}  // namespace ka::coroutine
#else
#include <experimental/coroutine>
namespace ka::coroutine {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
}  // namespace ka::coroutine
#endif
