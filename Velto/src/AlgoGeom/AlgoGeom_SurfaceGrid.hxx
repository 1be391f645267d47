#ifndef _AlgoGeom_SurfaceGrid_HeaderFile
#define _AlgoGeom_SurfaceGrid_HeaderFile

#include <AlgoGeom_SurfaceGridProvider.hxx>

#include <Extrema_POnSurfParams.hxx>
#include <NCollection_Array2.hxx>

#include <cstdint>
#include <memory>
#include <vector>

namespace velto {
namespace internal {

//! Samples of one surface on a U x V grid, with points and first
//! derivatives cached on demand, that seed local searches of the points of
//! the surface nearest to a given point: a query gives the lower corner node
//! of every cell whose nearest point lies inside it, every interior node
//! across which the distance turns in both directions, and every boundary
//! node no nearer than its neighbours. The provider places the samples. A
//! grid is used by one thread at a time: its queries rewrite its work arrays.
class VELTO_EXPORT AlgoGeom_SurfaceGrid
{
public:
    struct CacheData
    {
        gp_Pnt myPoint;
        gp_Vec myD1U;
        gp_Vec myD1V;
        uint8_t myFlags = 0;   //!< 1: the point is valid, 2: the derivatives are
    };

    //! A node, edge or face record: the fields of Extrema_POnSurfParams.
    //! Types: 0 node, 1 point on a U edge, 2 on a V edge, 3 inside a cell; a
    //! node across which the distance turns in both directions has 16 added.
    struct POnSurf
    {
        double myU = 2e100;
        double myV = 2e100;
        gp_Pnt myPoint = gp_Pnt (2e100, 2e100, 2e100);
        double mySqDistance = 0.;
        int myType = 0;
        int myUIndex = 0;
        int myVIndex = 0;
    };

    typedef std::vector<Extrema_POnSurfParams, Base_Allocator<Extrema_POnSurfParams>> StartPoints;

    AlgoGeom_SurfaceGrid();
    ~AlgoGeom_SurfaceGrid();

    //! Keeps the surface and builds the grid when a provider is set. The
    //! tolerances are not used.
    void Init (const boost::intrusive_ptr<Geom_Surface>& theSurface, const std::array<double, 2>& theTolerances);

    //! Keeps the provider and builds the grid when a surface is set.
    void SetGridProvider (const std::shared_ptr<AlgoGeom_SurfaceGridProvider>& theProvider);

    //! Asks the provider for the samples when there are none yet, then remakes
    //! the cache.
    void BuildGrid();

    //! A new cache; the interior samples are evaluated at once.
    void UpdateDataCache();

    //! Densifies both directions (n samples become 2n - 1) and remakes the cache.
    void IncreaseGridDensity();

    const AlgoGeom_CurveSplitHelper::ParameterList& UParameters() const { return myU; }
    const AlgoGeom_CurveSplitHelper::ParameterList& VParameters() const { return myV; }

    void D0 (unsigned int theRow, unsigned int theColumn, gp_Pnt& thePoint) const;
    void D1 (unsigned int theRow, unsigned int theColumn, gp_Pnt& thePoint, gp_Vec& theD1U, gp_Vec& theD1V) const;

    //! The point of the chord from node theA to node theB nearest to thePoint,
    //! interpolated in direction theDirection (0 U, 1 V) and put on the
    //! surface; a node itself when the nodes coincide (squared chord length
    //! not above theTolerance), when the chord does not show the nearest
    //! point between them, or when the interpolation runs before theA. The
    //! reference stays valid until the next call.
    const POnSurf& ComputeEdgeParameters (int theDirection, const POnSurf& theA, const POnSurf& theB, const gp_Pnt& thePoint,
                                          double theTolerance);

    //! Fills the node, edge and face records for thePoint.
    void PopulateGridData (const gp_Pnt& thePoint);

    //! The node records that seed the search for thePoint, in no particular
    //! order. A grid with fewer than two samples in a direction gives none.
    StartPoints FindStartPoints (const gp_Pnt& thePoint);

private:
    const CacheData& data (unsigned int theRow, unsigned int theColumn, uint8_t theFlags) const;
    void makeWorkArrays (int theNbU, int theNbV);
    bool isLocalMaximum (int theRow, int theColumn) const;

    AlgoGeom_CurveSplitHelper::ParameterList myU;
    AlgoGeom_CurveSplitHelper::ParameterList myV;
    boost::intrusive_ptr<Geom_Surface> mySurface;
    std::shared_ptr<AlgoGeom_SurfaceGridProvider> myProvider;
    std::unique_ptr<NCollection_Array2<CacheData>> myCache;
    std::unique_ptr<NCollection_Array2<POnSurf>> myNodes;
    std::unique_ptr<NCollection_Array2<POnSurf>> myEdges[2];
    std::unique_ptr<NCollection_Array2<POnSurf>> myFaces;
    POnSurf myEdgeScratch;
};

} // namespace internal
} // namespace velto

#endif
