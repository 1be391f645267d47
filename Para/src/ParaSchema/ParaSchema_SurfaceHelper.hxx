#ifndef _ParaSchema_SurfaceHelper_HeaderFile
#define _ParaSchema_SurfaceHelper_HeaderFile

#include <Base_Macro.hxx>

namespace velto {
namespace internal {

class Surface;

//! Questions about XT surface nodes that need several nodes.
class VELTO_EXPORT ParaSchema_SurfaceHelper
{
public:
    //! The same node, after looking through blend bounds to their blends:
    //! two distinct nodes are never the same, however equal their data.
    static bool IsSame (const Surface& theFirst, const Surface& theSecond);

    //! How many blend bounds IsSame looks through at most: a damaged file's
    //! bounds may lead round in a cycle.
    static constexpr int THE_MAX_STEPS = 64;
};

} // namespace internal
} // namespace velto

#endif
