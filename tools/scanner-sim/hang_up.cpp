#include "simulator.h"

#include <unistd.h>

namespace sim {

// Stops answering (what a silence holds is lost), takes the links away, then closes the simulator's end of the line: the program's
// end is hung up, as a port whose cable was pulled.
void scanner_simulator::hang_up() {
    remove_links();
    (void)!::write(wake_[1], "x", 1);
    if (thread_.joinable()) thread_.join();
    std::lock_guard lock(mutex_);
    if (master_ >= 0) ::close(master_);
    master_ = -1;
}

}  // namespace sim
