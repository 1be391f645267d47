#ifndef _AlgoGeom_CurveGrid_HeaderFile
#define _AlgoGeom_CurveGrid_HeaderFile

#include <AlgoGeom_CurveGridProvider.hxx>

#include <NCollection_Array1.hxx>

#include <boost/container/small_vector.hpp>

#include <cstdint>
#include <memory>

namespace velto {
class ModelData_Box;

namespace internal {

//! Samples of one curve, with points and first derivatives cached on demand,
//! that seed local searches of the points of the curve nearest to a given
//! point: a query gives the sample segments whose ends bracket a foot of
//! perpendicular. The provider places the samples. A grid is used by one
//! thread at a time: even its const queries fill the cache.
class VELTO_EXPORT AlgoGeom_CurveGrid
{
public:
    struct CacheData
    {
        gp_Pnt myPoint;
        gp_Vec myD1;
        uint16_t myFlags = 0;   //!< 1: the point is valid, 2: the derivative is
    };

    typedef boost::container::small_vector<unsigned int, 32, Base_Allocator<unsigned int>> IndexList;

    AlgoGeom_CurveGrid();
    ~AlgoGeom_CurveGrid();

    //! Keeps the curve and builds the grid when a provider is set. The
    //! tolerance is not used.
    void Init (const boost::intrusive_ptr<Geom_Curve>& theCurve, double theTolerance);

    //! Keeps the provider and builds the grid when a curve is set.
    void SetGridProvider (const std::shared_ptr<AlgoGeom_CurveGridProvider>& theProvider);

    //! Asks the provider for the samples when there are none yet (a grid
    //! keeps its samples, densified or not, once built), then remakes the cache.
    void BuildGrid();

    //! A new cache; the interior samples are evaluated at once, the ends on
    //! first use.
    void UpdateDataCache();

    //! Inserts the middle of every two neighbours: n samples become 2n - 1.
    //! Fewer than two samples are left as they are.
    static void IncreaseGridDensity (AlgoGeom_CurveSplitHelper::ParameterList& theParameters);

    //! Densifies this grid's samples and remakes the cache.
    void IncreaseGridDensity();

    const AlgoGeom_CurveSplitHelper::ParameterList& Parameters() const { return myParameters; }

    void D0 (unsigned int theIndex, gp_Pnt& thePoint) const;
    void D1 (unsigned int theIndex, gp_Pnt& thePoint, gp_Vec& theD1) const;

    //! Whether segment theIndex brackets a stationary point of the distance
    //! to thePoint: (C - P).C' changes sign over it, or is near zero at an
    //! end (within 1e-4, absolute). The tolerance and the box are not read.
    //! True for an index beyond the last segment.
    bool Intersects (unsigned int theIndex, const gp_Pnt& thePoint, double theTolerance, const ModelData_Box& theBox) const;

    //! The segments that pass Intersects; when none does, the segment that
    //! starts at the nearest sample (the one before it for the last sample).
    //! A grid of fewer than two samples has no segment and gives none.
    IndexList FindStartPoints (const gp_Pnt& thePoint) const;

private:
    const CacheData& data (unsigned int theIndex, uint16_t theFlags) const;

    AlgoGeom_CurveSplitHelper::ParameterList myParameters;
    boost::intrusive_ptr<Geom_Curve> myCurve;
    std::shared_ptr<AlgoGeom_CurveGridProvider> myProvider;
    std::unique_ptr<NCollection_Array1<CacheData>> myCache;
};

} // namespace internal
} // namespace velto

#endif
