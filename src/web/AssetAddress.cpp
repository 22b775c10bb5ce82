/*
 * Builds an asset's address by copying plain characters and escaping the other bytes one at a
 * time.
 */
#include "web/AssetAddress.h"

std::string assetAddress(const std::string& file) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string address = "assets/";
    for (const char c : file) {
        // Unsigned, so that byte 0xC3 splits into digit indexes 12 and 3, giving %C3; a negative
        // value would index outside kHex.
        const auto byte = static_cast<unsigned char>(c);
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (plain || c == '-' || c == '.' || c == '_' || c == '~' || c == '/') {
            address += c;
        } else {
            address += '%';
            address += kHex[byte >> 4];
            address += kHex[byte & 0xF];
        }
    }
    return address;
}
