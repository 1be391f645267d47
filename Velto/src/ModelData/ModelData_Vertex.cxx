/*
 * Builds a vertex shape from a point and reads point and tolerance back through the kernel's
 * BRep_Tool.
 */
#include <ModelData_Vertex.hxx>

#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRep_Tool.hxx>
#include <TopoDS.hxx>

namespace velto {

ModelData_Vertex::ModelData_Vertex (const ModelData_Point& thePoint)
    : ModelData_Shape (BRepBuilderAPI_MakeVertex (thePoint).Vertex(), true)
{
}

ModelData_Point ModelData_Vertex::Point() const
{
    return BRep_Tool::Pnt (TopoDS::Vertex (static_cast<const TopoDS_Shape&> (*this)));
}

double ModelData_Vertex::Tolerance() const
{
    // The kernel reports at least its confusion precision, however small the stored value.
    return BRep_Tool::Tolerance (TopoDS::Vertex (static_cast<const TopoDS_Shape&> (*this)));
}

} // namespace velto
