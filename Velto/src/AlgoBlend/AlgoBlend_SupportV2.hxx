#ifndef _AlgoBlend_SupportV2_HeaderFile
#define _AlgoBlend_SupportV2_HeaderFile

#include <Base_Macro.hxx>

#include <gp_Pnt.hxx>
#include <gp_Pnt2d.hxx>
#include <gp_Vec.hxx>

#include <array>
#include <cstddef>
#include <memory>

namespace velto {
namespace internal {

class AlgoBlend_CurveSupport;
class AlgoBlend_PointData;
class AlgoBlend_SurfaceSupport;

//! A geometry a blend ball or an intersection point rests on: a surface
//! (two parameters) or a curve (one). Domains give the range of each
//! parameter; an unbounded or periodic one is {-2e100, 2e100}. A support
//! keeps lazily built projection state and serves one thread at a time;
//! Copy gives an independent one.
class VELTO_EXPORT AlgoBlend_SupportV2
{
public:
    typedef std::array<std::array<double, 2>, 2> DomainType;

    enum { SurfaceType = 0, CurveType = 1 };

    class Visitor
    {
    public:
        virtual ~Visitor() {}
        virtual void operator() (const AlgoBlend_SurfaceSupport& theSupport) = 0;
        virtual void operator() (const AlgoBlend_CurveSupport& theSupport)   = 0;
    };

    //! Builds and densifies the grid extrema of a support.
    struct Helper
    {
        template <class S>
        static void DoReInitializeExtrema (S& theSupport, int theDensity);
    };

    virtual ~AlgoBlend_SupportV2() {}

    virtual std::shared_ptr<AlgoBlend_SupportV2> Copy() const = 0;

    //! 0 for a surface, 1 for a curve.
    virtual int Type() const        = 0;
    virtual int NbVariables() const = 0;

    //! The domain of the geometry solved on (extended) and of its basis.
    virtual DomainType Domain() const      = 0;
    virtual DomainType BasisDomain() const = 0;

    virtual bool   IsPeriodic0 (size_t theIndex) const = 0;
    virtual double Period0 (size_t theIndex) const     = 0;

    virtual bool IsInsideBasisDomain (const gp_Pnt2d& theUV) const = 0;

    //! The point of the support at distance |theR| from theP (the nearest
    //! one for theR = 0) into theUV (start guess on input) and theS; a found
    //! distance further than theMaxDev from |theR| may be refused.
    virtual bool Project (const gp_Pnt& theP, double theR, gp_Pnt2d& theUV, gp_Pnt& theS, double theMaxDev) = 0;

    //! A start for the projection of theP.
    virtual bool FindApproximation (const gp_Pnt& theP, double theR, gp_Pnt2d& theUV) = 0;

    //! Newton projection from theUV, retried from grid starts of growing
    //! density; 0 solved, 1 solved on the basis domain's boundary, 2 failed.
    virtual int ProjectWithApproximation (const gp_Pnt& theP, double theR, gp_Pnt2d& theUV, gp_Pnt& theS,
                                          double theMaxDev);

    //! Block theJ of the record at its parameters: the point, the partial
    //! derivatives to theOrder + 1 and the normal.
    virtual void ComputeSupportData (AlgoBlend_PointData& thePD, int theJ, int theOrder) const = 0;

    //! The normal of block theJ and its derivatives along the spine to
    //! theOrder into theND[0..theOrder].
    virtual void ComputeNormalDerivatives (AlgoBlend_PointData& thePD, int theJ, int theOrder, gp_Vec* theND) const = 0;

    virtual void Accept (Visitor& theVisitor) const = 0;

    //! The basis geometry is elementary: the kernel's extrema project on it.
    virtual bool IsAnalytical() const = 0;

    //! Builds the grid extrema at theDensity unless they are as dense already.
    virtual void ReInitializeExtrema (int theDensity) = 0;
    virtual int  ExtremaDensity() const = 0;

    //! Project without the projected point.
    bool Project (const gp_Pnt& theP, double theR, gp_Pnt2d& theUV, double theMaxDev)
    {
        gp_Pnt aS;
        return Project (theP, theR, theUV, aS, theMaxDev);
    }

protected:
    //! The choice among extrema shared by both supports: the deviation of a
    //! candidate is | d - |r| |; inside the basis domain wins over outside
    //! unless outside is better by more than 1e-5.
    struct ExtremaChoice
    {
        double Best    = 1.7976931348623157e308;
        bool   Outside = true;
        bool   Taken   = false;

        //! True when the candidate replaces the best.
        bool Offer (double theDeviation, bool theIsInside);
    };
};

typedef std::array<std::shared_ptr<AlgoBlend_SupportV2>, 2> AlgoBlend_SupportV2Pair;
typedef std::array<AlgoBlend_SupportV2*, 2>                 AlgoBlend_SupportV2PtrPair;

} // namespace internal
} // namespace velto

#endif
