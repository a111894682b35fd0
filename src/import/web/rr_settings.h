#pragma once
// Settings of the web-service window under their own registry key. Every value
// carries one trailing "x" that the reader drops, as under the program's key.
#include <cstdint>
#include <string>

inline constexpr const char* kWebServiceKey = "Software\\Zarvo\\Dornweld\\settings";
inline constexpr const char* kDefaultServiceRoot = "https://www.radioreference.com";

// fallback ends in "x" ("1x"); "" stays "".
std::string rr_read_setting(const std::string& name, const std::string& fallback);
// Stores value + "x".
void rr_save_setting(const std::string& name, const std::string& value);

// Scheme and host (and port) of the service, setting "root"; an address that is
// not plain http(s) gives the default.
std::string rr_service_root();
// 1 (USA) or 2 (Canada); anything outside 1..255 gives 1.
int16_t rr_country();

// The password from the protected store. One found in the settings in the old
// plain form is moved into the store and removed from the settings; while no
// store answers it stays there.
std::string rr_read_password();
