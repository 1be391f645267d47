/*
 * Answers every query of the kernel's surface adaptor interface from one of two sources, chosen
 * once in the constructor: the surface itself when it is an AlgoGeom_UserDefinedSurface, otherwise
 * a GeomAdaptor_Surface built over it. After construction exactly one of myOwn and myKernel is
 * set, so each query tests myOwn alone and uses the other without a further check. Both are plain
 * pointers: mySurface keeps the first one's object alive and myRef the second's, so a change to
 * either owner must renew its pointer too.
 */
#include <AlgoGeom_SurfaceAdaptor.hxx>

#include <AlgoGeom_UserDefinedSurface.hxx>

#include <GeomAdaptor_Surface.hxx>
#include <Standard_NullObject.hxx>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (AlgoGeom_SurfaceAdaptor, AlgoGeom_RefSurfaceAdaptor)

AlgoGeom_SurfaceAdaptor::AlgoGeom_SurfaceAdaptor (const boost::intrusive_ptr<Geom_Surface>& theSurface)
    : mySurface (theSurface), myOwn (dynamic_cast<const AlgoGeom_UserDefinedSurface*> (theSurface.get())), myKernel (nullptr)
{
    // A null surface also leaves myOwn null, so without this test it would be taken for a kernel
    // surface and wrapped in an adaptor.
    if (!mySurface) {
        throw Standard_NullObject ("AlgoGeom_SurfaceAdaptor: null surface");
    }
    if (!myOwn) {
        // The reference count lives in the surface object, so a handle made from the raw pointer
        // shares ownership with mySurface instead of starting a second count.
        const opencascade::handle<GeomAdaptor_Surface> aKernel =
            new GeomAdaptor_Surface (opencascade::handle<Geom_Surface> (mySurface.get()));
        myRef = aKernel;
        // Kept with its concrete type so that the queries need no downcast of myRef.
        myKernel = aKernel.get();
    }
}

// The copy shares the surface, not its geometry data anew. For a kernel surface the constructor
// runs again and gives the copy a kernel adaptor of its own.
opencascade::handle<Adaptor3d_Surface> AlgoGeom_SurfaceAdaptor::ShallowCopy() const
{
    return new AlgoGeom_SurfaceAdaptor (mySurface);
}

// Bounds delivers its four values together, in the order U1, U2, V1, V2, so one is picked by
// index. The index must be 0 to 3 and myOwn must be set; neither is checked here.
double AlgoGeom_SurfaceAdaptor::ownBound (int theIndex) const
{
    double aBounds[4];
    myOwn->Bounds (aBounds[0], aBounds[1], aBounds[2], aBounds[3]);
    return aBounds[theIndex];
}

Standard_Real AlgoGeom_SurfaceAdaptor::FirstUParameter() const
{
    // The qualified name binds the call to GeomAdaptor_Surface at compile time. That holds because
    // the constructor creates exactly that class and no descendant of it.
    return myOwn ? ownBound (0) : myKernel->GeomAdaptor_Surface::FirstUParameter();
}

Standard_Real AlgoGeom_SurfaceAdaptor::LastUParameter() const
{
    return myOwn ? ownBound (1) : myKernel->GeomAdaptor_Surface::LastUParameter();
}

Standard_Real AlgoGeom_SurfaceAdaptor::FirstVParameter() const
{
    return myOwn ? ownBound (2) : myKernel->GeomAdaptor_Surface::FirstVParameter();
}

Standard_Real AlgoGeom_SurfaceAdaptor::LastVParameter() const
{
    return myOwn ? ownBound (3) : myKernel->GeomAdaptor_Surface::LastVParameter();
}

GeomAbs_Shape AlgoGeom_SurfaceAdaptor::UContinuity() const
{
    return myOwn ? myOwn->UContinuity() : myKernel->GeomAdaptor_Surface::UContinuity();
}

GeomAbs_Shape AlgoGeom_SurfaceAdaptor::VContinuity() const
{
    return myOwn ? myOwn->VContinuity() : myKernel->GeomAdaptor_Surface::VContinuity();
}

Standard_Integer AlgoGeom_SurfaceAdaptor::NbUIntervals (const GeomAbs_Shape theS) const
{
    return myOwn ? myOwn->NbUIntervals (theS) : myKernel->GeomAdaptor_Surface::NbUIntervals (theS);
}

Standard_Integer AlgoGeom_SurfaceAdaptor::NbVIntervals (const GeomAbs_Shape theS) const
{
    return myOwn ? myOwn->NbVIntervals (theS) : myKernel->GeomAdaptor_Surface::NbVIntervals (theS);
}

// By the kernel's convention theT needs one place more than NbUIntervals gives for the same theS,
// since it receives the ends of the intervals: 3 intervals have 4 ends.
void AlgoGeom_SurfaceAdaptor::UIntervals (TColStd_Array1OfReal& theT, const GeomAbs_Shape theS) const
{
    if (myOwn) {
        myOwn->UIntervals (theT, theS);
    } else {
        myKernel->GeomAdaptor_Surface::UIntervals (theT, theS);
    }
}

void AlgoGeom_SurfaceAdaptor::VIntervals (TColStd_Array1OfReal& theT, const GeomAbs_Shape theS) const
{
    if (myOwn) {
        myOwn->VIntervals (theT, theS);
    } else {
        myKernel->GeomAdaptor_Surface::VIntervals (theT, theS);
    }
}

// A caller must be ready for the null handle of an own surface. For a kernel surface the trimmed
// adaptor comes from the kernel and is not an AlgoGeom_SurfaceAdaptor.
opencascade::handle<Adaptor3d_Surface> AlgoGeom_SurfaceAdaptor::UTrim (const Standard_Real theFirst, const Standard_Real theLast,
                                                                       const Standard_Real theTol) const
{
    return myOwn ? opencascade::handle<Adaptor3d_Surface>() : myKernel->UTrim (theFirst, theLast, theTol);
}

opencascade::handle<Adaptor3d_Surface> AlgoGeom_SurfaceAdaptor::VTrim (const Standard_Real theFirst, const Standard_Real theLast,
                                                                       const Standard_Real theTol) const
{
    return myOwn ? opencascade::handle<Adaptor3d_Surface>() : myKernel->VTrim (theFirst, theLast, theTol);
}

Standard_Boolean AlgoGeom_SurfaceAdaptor::IsUClosed() const
{
    return myOwn ? myOwn->IsUClosed() : myKernel->GeomAdaptor_Surface::IsUClosed();
}

Standard_Boolean AlgoGeom_SurfaceAdaptor::IsVClosed() const
{
    return myOwn ? myOwn->IsVClosed() : myKernel->GeomAdaptor_Surface::IsVClosed();
}

Standard_Boolean AlgoGeom_SurfaceAdaptor::IsUPeriodic() const
{
    return myOwn ? myOwn->IsUPeriodic() : myKernel->GeomAdaptor_Surface::IsUPeriodic();
}

// The period has a meaning only where IsUPeriodic is true, so that is asked first. VPeriod depends
// on IsVPeriodic in the same way.
Standard_Real AlgoGeom_SurfaceAdaptor::UPeriod() const
{
    return myOwn ? myOwn->UPeriod() : myKernel->GeomAdaptor_Surface::UPeriod();
}

Standard_Boolean AlgoGeom_SurfaceAdaptor::IsVPeriodic() const
{
    return myOwn ? myOwn->IsVPeriodic() : myKernel->GeomAdaptor_Surface::IsVPeriodic();
}

Standard_Real AlgoGeom_SurfaceAdaptor::VPeriod() const
{
    return myOwn ? myOwn->VPeriod() : myKernel->GeomAdaptor_Surface::VPeriod();
}

gp_Pnt AlgoGeom_SurfaceAdaptor::Value (const Standard_Real theU, const Standard_Real theV) const
{
    return myOwn ? myOwn->Value (theU, theV) : myKernel->GeomAdaptor_Surface::Value (theU, theV);
}

void AlgoGeom_SurfaceAdaptor::D0 (const Standard_Real theU, const Standard_Real theV, gp_Pnt& theP) const
{
    if (myOwn) {
        myOwn->D0 (theU, theV, theP);
    } else {
        myKernel->GeomAdaptor_Surface::D0 (theU, theV, theP);
    }
}

void AlgoGeom_SurfaceAdaptor::D1 (const Standard_Real theU, const Standard_Real theV, gp_Pnt& theP, gp_Vec& theD1U,
                                  gp_Vec& theD1V) const
{
    if (myOwn) {
        myOwn->D1 (theU, theV, theP, theD1U, theD1V);
    } else {
        myKernel->GeomAdaptor_Surface::D1 (theU, theV, theP, theD1U, theD1V);
    }
}

void AlgoGeom_SurfaceAdaptor::D2 (const Standard_Real theU, const Standard_Real theV, gp_Pnt& theP, gp_Vec& theD1U,
                                  gp_Vec& theD1V, gp_Vec& theD2U, gp_Vec& theD2V, gp_Vec& theD2UV) const
{
    if (myOwn) {
        myOwn->D2 (theU, theV, theP, theD1U, theD1V, theD2U, theD2V, theD2UV);
    } else {
        myKernel->GeomAdaptor_Surface::D2 (theU, theV, theP, theD1U, theD1V, theD2U, theD2V, theD2UV);
    }
}

// The vectors go out in the order D1U, D1V, D2U, D2V, D2UV, D3U, D3V, D3UUV, D3UVV. They all have
// one type, so the compiler would not notice two of them exchanged in either branch.
void AlgoGeom_SurfaceAdaptor::D3 (const Standard_Real theU, const Standard_Real theV, gp_Pnt& theP, gp_Vec& theD1U,
                                  gp_Vec& theD1V, gp_Vec& theD2U, gp_Vec& theD2V, gp_Vec& theD2UV, gp_Vec& theD3U,
                                  gp_Vec& theD3V, gp_Vec& theD3UUV, gp_Vec& theD3UVV) const
{
    if (myOwn) {
        myOwn->D3 (theU, theV, theP, theD1U, theD1V, theD2U, theD2V, theD2UV, theD3U, theD3V, theD3UUV, theD3UVV);
    } else {
        myKernel->GeomAdaptor_Surface::D3 (theU, theV, theP, theD1U, theD1V, theD2U, theD2V, theD2UV, theD3U, theD3V,
                                           theD3UUV, theD3UVV);
    }
}

gp_Vec AlgoGeom_SurfaceAdaptor::DN (const Standard_Real theU, const Standard_Real theV, const Standard_Integer theNu,
                                    const Standard_Integer theNv) const
{
    return myOwn ? myOwn->DN (theU, theV, theNu, theNv) : myKernel->GeomAdaptor_Surface::DN (theU, theV, theNu, theNv);
}

// Turns a length in space into a step of the U parameter, which is why it has to come from the
// same source as the derivatives.
Standard_Real AlgoGeom_SurfaceAdaptor::UResolution (const Standard_Real theR3d) const
{
    return myOwn ? myOwn->UResolution (theR3d) : myKernel->GeomAdaptor_Surface::UResolution (theR3d);
}

Standard_Real AlgoGeom_SurfaceAdaptor::VResolution (const Standard_Real theR3d) const
{
    return myOwn ? myOwn->VResolution (theR3d) : myKernel->GeomAdaptor_Surface::VResolution (theR3d);
}

// With GeomAbs_OtherSurface kernel algorithms do not ask for an analytic form such as a plane or a
// cylinder, but work through the points and derivatives above.
GeomAbs_SurfaceType AlgoGeom_SurfaceAdaptor::GetType() const
{
    return myOwn ? GeomAbs_OtherSurface : myKernel->GeomAdaptor_Surface::GetType();
}

} // namespace internal
} // namespace velto
