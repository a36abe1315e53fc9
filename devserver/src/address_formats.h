#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// Deposit-address formats of the networks the wallets live on, to make new addresses and
// to tell whether a typed one belongs to a network.
enum class AddressFamily { Bitcoin, Litecoin, Ethereum };

// A fresh random address of the family's native form (bech32 P2WPKH, or 0x + 40 hex digits).
std::string newAddress(AddressFamily family);

// The same form for a given 20-byte key hash, so that generated histories can be repeated.
std::string addressFromHash(AddressFamily family, const std::array<std::uint8_t, 20>& hash);

// True when the text is well formed for the family, checksums included (bech32 and
// base58check; Ethereum addresses are checked for form only).
bool isValidAddress(AddressFamily family, std::string_view text);
