/*
 * Collects the distinct stationary points of the distance from a point to a surface or curve, one
 * seed at a time. The class template holds the grid, the projection function and the results; the
 * two traits structs adapt it to surfaces and curves by converting seeds and results to and from a
 * 2D parameter. The grid supplies seeds, FindSolution refines one seed per call, and Clear must
 * separate the searches for two different points.
 */
#ifndef _AlgoGeom_GenExtPG_HeaderFile
#define _AlgoGeom_GenExtPG_HeaderFile

#include <AlgoBlend_PointData.hxx>
#include <AlgoBlend_ProjSFunc.hxx>
#include <AlgoGeom_CurveGrid.hxx>
#include <AlgoGeom_SupSupFuncApplier.hxx>
#include <AlgoGeom_SurfaceGrid.hxx>
#include <Base_Allocator.hxx>

#include <Extrema_POnCurv.hxx>
#include <Extrema_POnSurf.hxx>
#include <Extrema_POnSurfParams.hxx>

#include <memory>
#include <utility>
#include <vector>

namespace velto {
namespace internal {

//! Grid-seeded extrema on a surface: seeds are grid node records.
struct AlgoGeom_GenExtPSurfaceTraits
{
    typedef AlgoGeom_SurfaceGrid  GridType;
    typedef Extrema_POnSurf       PointType;
    typedef Extrema_POnSurfParams StartType;

    // The grid is not needed here, since a surface seed carries its own u and v.
    static gp_Pnt2d Start (const GridType&, const StartType& theStart)
    {
        double aU = 0., aV = 0.;
        theStart.Parameter (aU, aV);
        return gp_Pnt2d (aU, aV);
    }
    static gp_Pnt2d Parameters (const PointType& thePoint)
    {
        double aU = 0., aV = 0.;
        thePoint.Parameter (aU, aV);
        return gp_Pnt2d (aU, aV);
    }
    static PointType MakePoint (const gp_Pnt2d& theUV, const gp_Pnt& theS) { return PointType (theUV.X(), theUV.Y(), theS); }
};

//! Grid-seeded extrema on a curve: seeds are the middles of grid segments.
struct AlgoGeom_GenExtPCurveTraits
{
    typedef AlgoGeom_CurveGrid GridType;
    typedef Extrema_POnCurv    PointType;
    typedef unsigned int       StartType;

    // theIndex + 1 must also be a valid node, so the last usable index is the node count minus 2.
    // With nodes 0, 2, 6, index 1 starts at 4.
    static gp_Pnt2d Start (const GridType& theGrid, StartType theIndex)
    {
        const auto& aP = theGrid.Parameters();
        return gp_Pnt2d ((aP[theIndex] + aP[theIndex + 1]) * 0.5, 0.);
    }
    // The second coordinate is 0 here and in Start, so the 2D distance test in FindSolution
    // reduces to the difference of the curve parameters.
    static gp_Pnt2d  Parameters (const PointType& thePoint) { return gp_Pnt2d (thePoint.Parameter(), 0.); }
    static PointType MakePoint (const gp_Pnt2d& theUV, const gp_Pnt& theS) { return PointType (theUV.X(), theS); }
};

//! The distinct extrema of a point found by solving the support's
//! projection system from every grid seed. Lives inside its support and
//! serves one thread at a time.
template <class Traits>
class AlgoGeom_GenExtPG
{
public:
    typedef typename Traits::GridType                                                    GridType;
    typedef typename Traits::PointType                                                   PointType;
    typedef std::pair<PointType, double>                                                 SolutionType;
    typedef std::vector<SolutionType, Base_Allocator<SolutionType>>                      SolutionVec;

    AlgoGeom_GenExtPG() : myDone (false) { mySolutions.reserve (8); }

    GridType&          Grid() { return myGrid; }
    AlgoBlend_ProjSFunc* Function() const { return myFunction.get(); }
    // Takes ownership of theFunction and deletes the one held before. A function must be set
    // before FindSolution, which dereferences it unchecked.
    void               SetFunction (AlgoBlend_ProjSFunc* theFunction) { myFunction.reset (theFunction); }
    const SolutionVec& Solutions() const { return mySolutions; }
    bool               IsDone() const { return myDone; }

    // The grid and the function are kept. Without this call, solutions of the previous point would
    // stay and, being compared by parameters alone, could suppress those of the next.
    void Clear()
    {
        mySolutions.clear();
        myDone = false;
    }

    //! Solves the projection of theP from one seed; a solution already held
    //! (within the parametric tolerance) is not stored again.
    void FindSolution (const gp_Pnt& theP, const typename Traits::StartType& theStart)
    {
        AlgoBlend_PointData aRecord;
        aRecord.Position              = theP;
        aRecord.Supports[0].IsValid   = 1;
        aRecord.Supports[0].Parameters = Traits::Start (myGrid, theStart);
        aRecord.XOrder                = -1;
        // The record is both input and output: the seed parameters are replaced by the converged
        // ones. A result of 2 ends the search for this seed and leaves myDone and the stored
        // solutions as they were.
        if (AlgoGeom_SupSupFuncApplier::FindSolution (*myFunction, aRecord, aRecord) == 2) {
            return;
        }
        const double    aTol = myFunction->GetParametricTolerance();
        const gp_Pnt2d& aUV  = aRecord.Supports[0].Parameters;
        for (const SolutionType& aSolution : mySolutions) {
            // Both sides are squared, which avoids a root. With a tolerance of 1e-3, solutions
            // 6e-4 apart in u and in v give 7.2e-7 against 1e-6 and count as one.
            if (Traits::Parameters (aSolution.first).SquareDistance (aUV) <= aTol * aTol) {
                myDone = true;
                return;
            }
        }
        const gp_Pnt& aS = aRecord.Supports[0].Position;
        // The second member of the pair is the squared distance to theP, not the distance.
        mySolutions.emplace_back (Traits::MakePoint (aUV, aS), aS.SquareDistance (theP));
        myDone = true;
    }

private:
    GridType                             myGrid;
    std::unique_ptr<AlgoBlend_ProjSFunc> myFunction;
    SolutionVec                          mySolutions;
    bool                                 myDone;
};

} // namespace internal
} // namespace velto

#endif
