#ifndef _AlgoSplitter_HoleFinder_HeaderFile
#define _AlgoSplitter_HoleFinder_HeaderFile

#include <AlgoSplitter_Hole.hxx>
#include <Base_Allocator.hxx>

#include <memory>
#include <vector>

namespace velto {
namespace internal {

typedef std::vector<std::unique_ptr<AlgoSplitter_Hole>, Base_Allocator<std::unique_ptr<AlgoSplitter_Hole>>> AlgoSplitter_HoleVector;

//! The closed free boundary wires of a shell as holes of their kinds. The
//! holes refer to theShell itself (the caller's variable) and share one
//! incidence map of it.
class VELTO_EXPORT AlgoSplitter_HoleFinder
{
public:
    static AlgoSplitter_HoleVector Find (const TopoDS_Shell& theShell);
};

} // namespace internal
} // namespace velto

#endif
