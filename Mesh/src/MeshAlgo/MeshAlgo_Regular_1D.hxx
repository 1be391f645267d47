#ifndef _MeshAlgo_Regular_1D_HeaderFile
#define _MeshAlgo_Regular_1D_HeaderFile

#include <MeshAlgo_NetgenMesher.hxx>

#include <memory>

namespace velto {
namespace internal {

class Mesh_ShapeSizeProvider;

//! The Mefisto mesher's edge rule: each edge divided into
//! ceil(length / limit) segments of equal arc length. The limit is the
//! global maximum length, lowered to the local factor times the size of the
//! edge's smallest face; without a global limit the factor is at least 0.05.
class VELTO_EXPORT MeshAlgo_Regular_1D
{
public:
    //! theMaxLength: the global limit (at least 1e100 when none is set).
    MeshAlgo_Regular_1D (const std::shared_ptr<Mesh_ShapeSizeProvider>& theSizes, double theLocalFactor, double theMaxLength);

    //! The longest segment the edge may have.
    double Limit (const TopoDS_Edge& theEdge) const;

    //! The division points of the edge (none for an edge without a curve).
    void Compute (const TopoDS_Edge& theEdge, MeshAlgo_NetgenMesher::EdgeInfo& theInfo) const;

    //! The local factor both rules apply: theFactor, or 0.05 when it is not
    //! positive and no global limit is set (theMaxLength at least 1e100).
    static double LocalFactor (double theFactor, double theMaxLength);

    //! theLimit lowered to theFactor times theSize where that is positive.
    static double Lowered (double theLimit, double theFactor, double theSize);

private:
    std::shared_ptr<Mesh_ShapeSizeProvider> mySizes;
    double                                  myLocalFactor;
    double                                  myMaxLength;
};

} // namespace internal
} // namespace velto

#endif
