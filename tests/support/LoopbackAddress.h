#pragma once
// A loopback address on a free port, for the tests that start an RPC server.
#include <stdexcept>
#include <string>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

// A loopback address on a port that no socket holds: the port the kernel
// gives a socket bound to port 0, closed again at once (a socket that never
// connected leaves the port free). A fixed port may be held by another
// program on the machine, or be the local port of a connection that a test
// made shortly before (the kernel takes those from the same range): a
// server's bind there fails.
inline std::string freeLoopbackAddress() {
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = 0;
  socklen_t size = sizeof address;
  int const s = socket(AF_INET, SOCK_STREAM, 0);
  bool const bound = s >= 0 && bind(s, reinterpret_cast<sockaddr*>(&address), size) == 0 &&
                     getsockname(s, reinterpret_cast<sockaddr*>(&address), &size) == 0;
  if (s >= 0) close(s);
  if (!bound) throw std::runtime_error("no free loopback port");
  return "127.0.0.1:" + std::to_string(ntohs(address.sin_port));
}
