#pragma once
// The key the per-address limits count a client under. One IPv6 subscriber is handed a whole /64
// and can pick a fresh address in it for every request, so an IPv6 client counts as its /64; an
// IPv4 client (also written IPv4-mapped) as its address. Text that is no address counts as itself.
#include <string>
#include <string_view>

namespace zorvik::scores {

std::string addressGroupOf(std::string_view address);

}  // namespace zorvik::scores
