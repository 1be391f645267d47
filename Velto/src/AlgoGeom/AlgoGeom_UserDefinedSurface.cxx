/*
 * Adapts a surface defined by one array-based DN to the kernel's Geom_Surface interface. D0 to D3
 * call DN with a local array and unpack it by position, so the array order is a contract between
 * this code and each derived class. The continuity queries derive from UContinuity and
 * VContinuity, and the iso curves are objects that refer back to this surface.
 */
#include <AlgoGeom_UserDefinedSurface.hxx>

#include <AlgoGeom_IsoCurve.hxx>

#include <gp_Pnt.hxx>
#include <gp_Vec.hxx>

#include <algorithm>
#include <cstdlib>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (AlgoGeom_UserDefinedSurface, Geom_Surface)

namespace {

bool AlgoGeom_UserDefinedSurface_IsCN (GeomAbs_Shape theContinuity, int theN)
{
    static const GeomAbs_Shape THE_LEVELS[] = { GeomAbs_C0, GeomAbs_C1, GeomAbs_C2, GeomAbs_C3, GeomAbs_CN };
    // The index is capped at 4, so theN = 7 asks for CN, and theN = -2 asks for C2. The comparison
    // relies on the enumeration running from lower to higher continuity; G1 lies between C0 and C1
    // and so passes only theN = 0.
    return theContinuity >= THE_LEVELS[std::min (std::abs (theN), 4)];
}

} // namespace

GeomAbs_Shape AlgoGeom_UserDefinedSurface::Continuity() const
{
    return std::min (VContinuity(), UContinuity());
}

Standard_Boolean AlgoGeom_UserDefinedSurface::IsCNu (const Standard_Integer theN) const
{
    return AlgoGeom_UserDefinedSurface_IsCN (UContinuity(), theN);
}

Standard_Boolean AlgoGeom_UserDefinedSurface::IsCNv (const Standard_Integer theN) const
{
    return AlgoGeom_UserDefinedSurface_IsCN (VContinuity(), theN);
}

void AlgoGeom_UserDefinedSurface::D0 (const Standard_Real theU, const Standard_Real theV, gp_Pnt& theP) const
{
    gp_Vec aScratch (0., 0., 0.);
    DN (theU, theV, 0, theP, &aScratch);
}

void AlgoGeom_UserDefinedSurface::D1 (const Standard_Real theU, const Standard_Real theV, gp_Pnt& theP,
                                      gp_Vec& theD1U, gp_Vec& theD1V) const
{
    gp_Vec aV[2];
    if (DN (theU, theV, 1, theP, aV)) {
        theD1U = aV[0];
        theD1V = aV[1];
    }
}

void AlgoGeom_UserDefinedSurface::D2 (const Standard_Real theU, const Standard_Real theV, gp_Pnt& theP,
                                      gp_Vec& theD1U, gp_Vec& theD1V, gp_Vec& theD2U, gp_Vec& theD2V, gp_Vec& theD2UV) const
{
    gp_Vec aV[5];
    if (DN (theU, theV, 2, theP, aV)) {
        theD1U = aV[0];
        theD1V = aV[1];
        theD2U = aV[2];
        theD2V = aV[3];
        theD2UV = aV[4];
    }
}

void AlgoGeom_UserDefinedSurface::D3 (const Standard_Real theU, const Standard_Real theV, gp_Pnt& theP,
                                      gp_Vec& theD1U, gp_Vec& theD1V, gp_Vec& theD2U, gp_Vec& theD2V, gp_Vec& theD2UV,
                                      gp_Vec& theD3U, gp_Vec& theD3V, gp_Vec& theD3UUV, gp_Vec& theD3UVV) const
{
    // Order n takes n(n + 3) / 2 vectors, which gives 2, 5 and 9 for orders 1 to 3. A shorter
    // array would let DN write past its end.
    gp_Vec aV[9];
    if (DN (theU, theV, 3, theP, aV)) {
        theD1U = aV[0];
        theD1V = aV[1];
        theD2U = aV[2];
        theD2V = aV[3];
        theD2UV = aV[4];
        theD3U = aV[5];
        theD3V = aV[6];
        theD3UUV = aV[7];
        theD3UVV = aV[8];
    }
}

opencascade::handle<Geom_Curve> AlgoGeom_UserDefinedSurface::UIso (const Standard_Real theU) const
{
    // The reference count lives in the surface itself, so a pointer made from this joins the
    // existing owners. On a surface that no handle owns, releasing the last such pointer would
    // destroy it.
    const boost::intrusive_ptr<Geom_Surface> aThis (const_cast<AlgoGeom_UserDefinedSurface*> (this));
    return new AlgoGeom_IsoCurve (aThis, GeomAbs_IsoU, theU);
}

opencascade::handle<Geom_Curve> AlgoGeom_UserDefinedSurface::VIso (const Standard_Real theV) const
{
    const boost::intrusive_ptr<Geom_Surface> aThis (const_cast<AlgoGeom_UserDefinedSurface*> (this));
    // V stays fixed at theV, so the curve's own parameter runs along U.
    return new AlgoGeom_IsoCurve (aThis, GeomAbs_IsoV, theV);
}

} // namespace internal
} // namespace velto
