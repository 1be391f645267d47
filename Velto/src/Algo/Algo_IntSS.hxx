#ifndef _Algo_IntSS_HeaderFile
#define _Algo_IntSS_HeaderFile

#include <Base_Macro.hxx>

#include <Bnd_Box.hxx>
#include <GeomAdaptor_Surface.hxx>
#include <Geom_Curve.hxx>
#include <Geom_Surface.hxx>
#include <NCollection_Array1.hxx>
#include <NCollection_IncAllocator.hxx>
#include <NCollection_List.hxx>
#include <gp_XYZ.hxx>

class GeomInt_IntSS;

namespace velto {
namespace internal {

//! Intersects two elementary surfaces with the kernel's intersector, after
//! conditioning them for fewer numerically hard cases (flat cones become
//! planes, far pairs are moved near the origin, nearly parallel cylinder
//! axes made parallel, a cylinder along a cone generator cut to a region of
//! interest, cylinder origins moved), and joins open pieces that continue
//! each other. One object serves one thread at a time.
class VELTO_EXPORT Algo_IntSS
{
public:
    //! The region of interest of the pair, asked for only when a cylinder
    //! runs along a generator of a cone. The base gives a void box.
    class VELTO_EXPORT BndBoxProvider
    {
    public:
        virtual ~BndBoxProvider() {}
        virtual const Bnd_Box& Get();
        static const Bnd_Box& VoidBox();
    };

    //! The box of the caller's points, made on the first request.
    class VELTO_EXPORT PointBndBoxProvider : public BndBoxProvider
    {
    public:
        explicit PointBndBoxProvider (const NCollection_Array1<gp_Pnt>& thePoints) : myPoints (thePoints) {}
        const Bnd_Box& Get() override;

    private:
        Bnd_Box                           myBox;
        const NCollection_Array1<gp_Pnt>& myPoints;
    };

    typedef NCollection_List<opencascade::handle<Geom_Curve>> CurveList;

    Algo_IntSS();

    const CurveList& Curves() const { return myCurves; }

    //! True when at least one intersection curve was found. Kernel failures
    //! inside the intersection are caught (false); a null surface raises.
    bool Perform (const opencascade::handle<Geom_Surface>& theS1, const opencascade::handle<Geom_Surface>& theS2,
                  double theTolerance, bool theApproxS1, bool theApproxS2, BndBoxProvider& theBoxes);

    //! The two adaptors the kernel will intersect; false when the pair must
    //! not be intersected (a non-elementary surface, or a cylinder tangent
    //! to a torus along its equator).
    bool PreProcess (const opencascade::handle<Geom_Surface>& theS1, const opencascade::handle<Geom_Surface>& theS2,
                     BndBoxProvider& theBoxes, opencascade::handle<GeomAdaptor_Surface>& theHS1,
                     opencascade::handle<GeomAdaptor_Surface>& theHS2);

    void PostProcess (const GeomInt_IntSS& theIntersector, double theTolerance);

private:
    Algo_IntSS (const Algo_IntSS&) = delete;
    Algo_IntSS& operator= (const Algo_IntSS&) = delete;

    opencascade::handle<NCollection_IncAllocator> myAllocator;
    CurveList                                     myCurves;
    gp_XYZ                                        myTranslation;
    bool                                          myTranslated;
};

} // namespace internal
} // namespace velto

#endif
