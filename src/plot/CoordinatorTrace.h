#pragma once
// View coordinators: small subscribers that keep the work areas, the speed
// interval, the work-area boundary and the grid scales consistent. Each
// watches the settings it is built on and copies a changed value into the
// settings it serves; a copied value is published with the settings journal
// paused (for the scope of the publication, even when a subscriber throws),
// so that only the setting the user changed reaches the journal and a replay
// of that line derives the other values again.
//
// The trace line of every coordinator, under the debug channel "Coordinator".
#include <iostream>

#include "helia/Debug.h"
#include "helia/Publisher.h"
#include "helia/Subscriber.h"
#include "plot/PlotChannels.h"

inline void traceReceive(char const* className, Subscriber const& s, Publisher const& p) {
  if (Debug::debugging(PlotChannels::coordinator))
    std::cerr << className << "::receive(): " << s.subscriberId() << " called by " << p.publisherId() << '\n';
}
