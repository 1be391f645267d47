/*
 * Supplies the run-time type descriptors of the user-defined curve bases from a source file, so
 * the traits header does not include the AlgoGeom headers.
 */
#include <ModelData_CurveTraits.hxx>

#include <AlgoGeom_UserDefinedCurve.hxx>
#include <AlgoGeom_UserDefinedCurve2d.hxx>

namespace velto {
namespace internal {

const opencascade::handle<Standard_Type>& ModelData_CurveTraits<3>::UDOCCType()
{
    return AlgoGeom_UserDefinedCurve::get_type_descriptor();
}

const opencascade::handle<Standard_Type>& ModelData_CurveTraits<2>::UDOCCType()
{
    return AlgoGeom_UserDefinedCurve2d::get_type_descriptor();
}

} // namespace internal
} // namespace velto
