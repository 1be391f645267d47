/*
 * Gives a numerical solver the residuals and the 4 x 4 matrix of derivatives for a point shared by
 * two surfaces and a plane. Value, Derivatives and Values first test the unknowns against the
 * surfaces' domains, then pass to Evaluate, where a null pointer means that output is not wanted.
 * The surfaces and the three points are fixed at construction, and an evaluation changes no
 * member, so calls may come in any order.
 */
#include <Algo_IntSSPV2Func.hxx>

#include <AlgoGeom_IntersectionCurveHelper.hxx>
#include <AlgoGeom_RollingBallSurface.hxx>

#include <Geom_ElementarySurface.hxx>

namespace velto {
namespace internal {

namespace {

//! Elementary bases accept any parameter (their evaluation is total);
//! free-form ones only their bounds in directions that are not periodic. A
//! rolling-ball surface bounds its U only: V runs along the spine, which its
//! evaluation extends.
bool Algo_IntSSPV2Func_InDomain (const boost::intrusive_ptr<Geom_Surface>& theSurface, double theU, double theV)
{
    // The basis only tells the kind of surface; the bounds and periodicity below are asked of
    // theSurface itself.
    const boost::intrusive_ptr<Geom_Surface> aBasis = AlgoGeom_IntersectionCurveHelper::GetBasisSurface (theSurface);
    if (dynamic_cast<const Geom_ElementarySurface*> (aBasis.get())) {
        return true;
    }
    double aU1, aU2, aV1, aV2;
    theSurface->Bounds (aU1, aU2, aV1, aV2);
    if (dynamic_cast<const AlgoGeom_RollingBallSurface*> (aBasis.get())) {
        return theU >= aU1 && theU <= aU2;
    }
    // The bounds themselves are inside: on a non-periodic [0, 1], 1.0 passes and 1.0001 fails.
    if ((theU < aU1 || theU > aU2) && !theSurface->IsUPeriodic()) {
        return false;
    }
    if ((theV < aV1 || theV > aV2) && !theSurface->IsVPeriodic()) {
        return false;
    }
    return true;
}

} // namespace

Algo_IntSSPV2Func::Algo_IntSSPV2Func (std::array<boost::intrusive_ptr<Geom_Surface>, 2> theSurfaces,
                                      gp_Pnt                                             theP0,
                                      gp_Pnt                                             theP1,
                                      gp_Pnt                                             theP2)
    : myS1 (std::move (theSurfaces[0])), myS2 (std::move (theSurfaces[1])), myP0 (theP0), myP1 (theP1), myP2 (theP2)
{}

bool Algo_IntSSPV2Func::IsInDomain (const math_Vector& theX) const
{
    const int aL = theX.Lower();
    return Algo_IntSSPV2Func_InDomain (myS1, theX (aL), theX (aL + 1))
           && Algo_IntSSPV2Func_InDomain (myS2, theX (aL + 2), theX (aL + 3));
}

void Algo_IntSSPV2Func::Evaluate (const math_Vector& theX, math_Vector* theF, math_Matrix* theD) const
{
    const int aL = theX.Lower();
    // The normal is not scaled to unit length, so the fourth residual is the distance to the plane
    // times |P2 - P1|: with P2 - P1 = (0, 0, 2), a point 3 above P0 gives 6. P1 and P2 must
    // differ, as equal points would zero that equation and its row.
    const gp_Vec aNormal (myP1, myP2);
    gp_Pnt aP1, aP2;
    gp_Vec aD1U, aD1V, aD2U, aD2V;
    if (theD) {
        myS1->D1 (theX (aL), theX (aL + 1), aP1, aD1U, aD1V);
        myS2->D1 (theX (aL + 2), theX (aL + 3), aP2, aD2U, aD2V);
    } else {
        // Without a matrix to fill, the points alone are enough and the derivatives are not
        // computed.
        myS1->D0 (theX (aL), theX (aL + 1), aP1);
        myS2->D0 (theX (aL + 2), theX (aL + 3), aP2);
    }
    if (theF) {
        const int aF = theF->Lower();
        for (int i = 1; i <= 3; ++i) {
            (*theF) (aF + i - 1) = aP1.Coord (i) - aP2.Coord (i);
        }
        (*theF) (aF + 3) = gp_Vec (myP0, aP1).Dot (aNormal);
    }
    // Columns follow the unknowns (u1, v1, u2, v2). S2 enters the difference with a minus sign,
    // hence its negated derivatives, and it has no part in the plane equation, hence the two zeros
    // in the last row.
    if (theD) {
        const int aR = theD->LowerRow(), aC = theD->LowerCol();
        for (int i = 1; i <= 3; ++i) {
            (*theD) (aR + i - 1, aC)     = aD1U.Coord (i);
            (*theD) (aR + i - 1, aC + 1) = aD1V.Coord (i);
            (*theD) (aR + i - 1, aC + 2) = -aD2U.Coord (i);
            (*theD) (aR + i - 1, aC + 3) = -aD2V.Coord (i);
        }
        (*theD) (aR + 3, aC)     = aD1U.Dot (aNormal);
        (*theD) (aR + 3, aC + 1) = aD1V.Dot (aNormal);
        (*theD) (aR + 3, aC + 2) = 0.;
        (*theD) (aR + 3, aC + 3) = 0.;
    }
}

Standard_Boolean Algo_IntSSPV2Func::Value (const math_Vector& theX, math_Vector& theF)
{
    if (!IsInDomain (theX)) {
        return false;
    }
    Evaluate (theX, &theF, nullptr);
    return true;
}

Standard_Boolean Algo_IntSSPV2Func::Derivatives (const math_Vector& theX, math_Matrix& theD)
{
    if (!IsInDomain (theX)) {
        return false;
    }
    Evaluate (theX, nullptr, &theD);
    return true;
}

Standard_Boolean Algo_IntSSPV2Func::Values (const math_Vector& theX, math_Vector& theF, math_Matrix& theD)
{
    if (!IsInDomain (theX)) {
        return false;
    }
    Evaluate (theX, &theF, &theD);
    return true;
}

} // namespace internal
} // namespace velto
