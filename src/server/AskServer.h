#pragma once

#include "framework/runtime/AsyncUtils.h"
#include "server/NetworkProvider.h"

namespace tarnwick {

/// Makes one of the server's plain queries a task, which fails with a `ManagedException`.
template <class Record>
Task<Record> AskServer(void (IConnectionMethods::*query)(Answer<Record>, FailCallback))
{
    return AsyncUtils::WrapInTaskAsync<Record>(
        [query](auto success, auto fail) { (NetworkProvider::ConnectionMethods().*query)(success, fail); });
}

} // namespace tarnwick
