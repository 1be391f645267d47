#include <ModelData_FeedApart.hxx>

#include <oneapi/tbb/task_arena.h>
#include <oneapi/tbb/task_group.h>

namespace velto {
namespace internal {

void ModelData_FeedApart (const std::function<void()>& theFeed)
{
    tbb::this_task_arena::isolate ([&theFeed] {
        tbb::task_group_context aContext (tbb::task_group_context::isolated);
        tbb::task_group         aGroup (aContext);
        // The feed runs as the group's task on this thread, so that the
        // parallel work it starts binds to the group's context.
        aGroup.run_and_wait ([&theFeed] { theFeed(); });
    });
}

} // namespace internal
} // namespace velto
