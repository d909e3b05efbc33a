// Lets go of the COM objects that the process-wide services hold.
#pragma once

// The services come to life on first use, and their destructors run under the loader lock, where COM must not be
// called. So the module calls this when it agrees to be unloaded. They work again afterwards.
void ReleaseRuntimeComObjects();
