// The files and connections that tests give programs, and read back.
#pragma once

#include <string>
#include <utility>

// Ends the test with what failed and the system's error number.
[[noreturn]] void fail_with_errno(const std::string& what);

// A TCP connection on the loopback with the segment size of an Ethernet link and small
// buffers: gives the near end (for the program) and the far end (for the test).
std::pair<int, int> loopback_connection();

// A file in a fresh temporary folder, removed with the folder when the process ends.
std::string temporary_path(const std::string& name);
// A new such file holding bytes.
std::string file_holding(const std::string& name, const std::string& bytes);
std::string read_file(const std::string& path);
// Reads a descriptor to its end.
std::string read_all(int descriptor);
