#include "Exception.h"

#include <dlfcn.h>

// Not inlined, so that the return address is the raising site.
[[gnu::noinline]] Exception::Exception(const QString &message)
    : message(message), raiseAddress(__builtin_return_address(0))
{}

quintptr Exception::RaiseOffset() const
{
    Dl_info info{};
    if (raiseAddress && dladdr(raiseAddress, &info) && info.dli_fbase)
        return reinterpret_cast<quintptr>(raiseAddress) -
               reinterpret_cast<quintptr>(info.dli_fbase);
    return reinterpret_cast<quintptr>(raiseAddress);
}
