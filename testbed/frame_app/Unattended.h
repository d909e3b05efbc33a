// What the frame program does when it is asked for pictures rather than for a window.
#pragma once

#include "testbed/frame_app/CFrameWindow.h"

namespace testbed {

/// Takes the screenshot and makes the tour that the options ask for, and closes the data set. Prints each fault that
/// it meets: an error in the DTM's trace, a failure in the control, a missing text, a page that never comes to rest.
/// True when there was none.
bool RunUnattended(CFrameWindow& window, const Options& options);

} // namespace testbed
