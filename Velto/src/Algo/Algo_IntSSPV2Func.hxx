#ifndef _Algo_IntSSPV2Func_HeaderFile
#define _Algo_IntSSPV2Func_HeaderFile

#include <Base_IntrusiveTransient.hxx>
#include <Base_Macro.hxx>

#include <Geom_Surface.hxx>
#include <gp_Pnt.hxx>
#include <math_FunctionSetWithDerivatives.hxx>
#include <math_Matrix.hxx>
#include <math_Vector.hxx>

#include <array>

namespace velto {
namespace internal {

//! The point common to two surfaces that lies in the plane through P0 with
//! normal P2 - P1. Unknowns (u1, v1, u2, v2); equations S1 - S2 (three) and
//! (S1 - P0) . (P2 - P1). Vectors and matrices are read from their lower
//! indices. A parameter outside a bounded direction of a free-form surface
//! makes every evaluation return false without writing.
class VELTO_EXPORT Algo_IntSSPV2Func : public math_FunctionSetWithDerivatives
{
public:
    Algo_IntSSPV2Func (std::array<boost::intrusive_ptr<Geom_Surface>, 2> theSurfaces,
                       gp_Pnt                                             theP0,
                       gp_Pnt                                             theP1,
                       gp_Pnt                                             theP2);

    Standard_Integer NbVariables() const override { return 4; }
    Standard_Integer NbEquations() const override { return 4; }

    Standard_Boolean Value (const math_Vector& theX, math_Vector& theF) override;
    Standard_Boolean Derivatives (const math_Vector& theX, math_Matrix& theD) override;
    Standard_Boolean Values (const math_Vector& theX, math_Vector& theF, math_Matrix& theD) override;

private:
    bool IsInDomain (const math_Vector& theX) const;
    void Evaluate (const math_Vector& theX, math_Vector* theF, math_Matrix* theD) const;

    boost::intrusive_ptr<Geom_Surface> myS1;
    boost::intrusive_ptr<Geom_Surface> myS2;
    gp_Pnt                             myP0;
    gp_Pnt                             myP1;
    gp_Pnt                             myP2;
};

} // namespace internal
} // namespace velto

#endif
