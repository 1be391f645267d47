#ifndef _ModelData_FeedApart_HeaderFile
#define _ModelData_FeedApart_HeaderFile

#include <Base_Macro.hxx>

#include <functional>

namespace velto {
namespace internal {

//! Runs theFeed, one provider's feed of its lazy owner, on the calling
//! thread, apart from the parallel work around it; what theFeed throws is
//! thrown here.
//!
//! Isolated in the task arena: while the caller holds the owner's lock,
//! this thread takes up only tasks of the feed's own parallel work, never
//! an outer task that could wait for that lock.
//!
//! In a cancellation group of its own: where the owners are read side by
//! side (the parts of a model converted for a writer), an exception out of
//! one of them cancels the loop that reads them, and a cancellation reaches
//! every group bound to it. A feed still at work would then find its own
//! parallel loops and groups returned early, their work partly undone, and
//! read what they never wrote: a check of a cut read results never made,
//! and the heap was corrupted. Its own failure still cancels its own work,
//! and it ends by its status as before.
VELTO_EXPORT void ModelData_FeedApart (const std::function<void()>& theFeed);

} // namespace internal
} // namespace velto

#endif
