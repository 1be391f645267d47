#ifndef _ModelProjector_PolySectionEdgeExtractor_HeaderFile
#define _ModelProjector_PolySectionEdgeExtractor_HeaderFile

#include <ModelProjector_PolyModelDataExtractor.hxx>

namespace velto {
namespace internal {

//! The segments along which triangles of a mesh cross one another (bodies
//! passing through each other without a shared edge).
class VELTO_EXPORT ModelProjector_PolySectionEdgeExtractor
{
public:
    //! Segments in the order of the pairs (i ascending, then j), whether or
    //! not the work runs in parallel.
    static ModelProjector_PolyCurveVector Perform (const ModelProjector_TriangleVector& theTriangles, bool theParallel);
};

} // namespace internal
} // namespace velto

#endif
