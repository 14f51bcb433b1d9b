/*
 * Parses a client's address and reduces it to the text shared by clients that count as one.
 */
#include "server/limits/AddressGroup.hpp"

#include <boost/asio/ip/address.hpp>

namespace zorvik::scores {

std::string addressGroupOf(std::string_view address) {
    namespace ip = boost::asio::ip;
    boost::system::error_code error;
    const ip::address parsed = ip::make_address(std::string(address), error);
    if (error) return std::string(address);
    if (parsed.is_v4()) return parsed.to_string();
    const ip::address_v6 v6 = parsed.to_v6();
    if (v6.is_v4_mapped()) return ip::make_address_v4(ip::v4_mapped, v6).to_string();
    ip::address_v6::bytes_type bytes = v6.to_bytes();
    // Bytes 8 to 15 are the host half; with them zeroed, all addresses that share the first 64
    // bits give one text.
    for (std::size_t i = 8; i < bytes.size(); ++i) bytes[i] = 0;
    return ip::make_address_v6(bytes).to_string() + "/64";
}

}  // namespace zorvik::scores
