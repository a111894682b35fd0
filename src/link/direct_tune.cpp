/*
 * Opens the configured port for one command, then closes it whether or not the write succeeded.
 */
#include "link/direct_tune.h"

#include "link/commands.h"
#include "link/scanner_port.h"

bool direct_tune(int channel) {
    scanner_port port;
    if (port.open_configured() != 0) return false;
    const bool sent = port.send(select_channel_command(channel)) == 0;
    port.close();
    return sent;
}
