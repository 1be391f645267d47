#ifndef _AlgoBlend_SMinDistance_HeaderFile
#define _AlgoBlend_SMinDistance_HeaderFile

#include <Base_IntrusiveTransient.hxx>
#include <Base_Macro.hxx>

#include <Geom_Surface.hxx>
#include <gp_Pnt.hxx>
#include <math_Matrix.hxx>
#include <math_MultipleVarFunctionWithHessian.hxx>

namespace velto {
namespace internal {

//! The squared distance from a fixed point to a point moving on a surface, with exact gradient
//! and Hessian, for the kernel's minimisers. Variables are read from the
//! vector's own bounds; so is the Hessian.
class VELTO_EXPORT AlgoBlend_SMinDistance : public math_MultipleVarFunctionWithHessian
{
public:
    AlgoBlend_SMinDistance (const boost::intrusive_ptr<Geom_Surface>& theGeometry, const gp_Pnt& theP)
        : myGeometry (theGeometry), myP (theP)
    {}

    Standard_Integer NbVariables() const override { return 2; }
    Standard_Boolean Value (const math_Vector& theX, Standard_Real& theF) override;
    Standard_Boolean Gradient (const math_Vector& theX, math_Vector& theG) override;
    Standard_Boolean Values (const math_Vector& theX, Standard_Real& theF, math_Vector& theG) override;
    Standard_Boolean Values (const math_Vector& theX, Standard_Real& theF, math_Vector& theG, math_Matrix& theH) override;

private:
    boost::intrusive_ptr<Geom_Surface> myGeometry;
    gp_Pnt                     myP;
};

} // namespace internal
} // namespace velto

#endif
