// Socket pieces the misbehaving loopback peers share.
#pragma once

#include <atomic>
#include <string>

namespace enginetest {

// How often a peer looks up from a wait to see whether it is stopping.
inline constexpr int kPeerStepMilliseconds = 20;

bool readable(int socket, int milliseconds);
// A listening socket on a free loopback port (written to `port`), or -1.
int listenOnLoopback(int& port, int backlog);
// Sends every byte unless the other side goes away.
void sendAll(int socket, const std::string& bytes);
// Sleeps up to `seconds` in short steps; false once `stopping` is set.
bool pauseUnlessStopping(double seconds, const std::atomic<bool>& stopping);

}  // namespace enginetest
