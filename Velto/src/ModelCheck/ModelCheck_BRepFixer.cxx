#include <ModelCheck_BRepFixer.hxx>

#include <Algo_FixShape.hxx>
#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_BodyList.hxx>
#include <ModelData_ShapeFactory.hxx>

namespace velto {
namespace internal {

class ModelCheck_BRepFixerImpl
{};

} // namespace internal

ModelCheck_BRepFixer::ModelCheck_BRepFixer()
    : myImpl (std::make_shared<internal::ModelCheck_BRepFixerImpl>())
{}

bool ModelCheck_BRepFixer::Fix (ModelData_Shape& theShape)
{
    if (theShape.IsNull()) {
        return false;
    }
    const TopoDS_Shape aHealed = internal::FixShape (static_cast<const TopoDS_Shape&> (theShape), 1e-7);
    theShape = ModelData_ShapeFactory::Create (aHealed);
    return true;
}

bool ModelCheck_BRepFixer::Fix (ModelData_BRepRepresentation& theRepresentation)
{
    if (theRepresentation.IsNull()) {
        return false;
    }
    // The representation hands out its root body list by reference; healing
    // replaces that list where it is kept.
    ModelData_Shape& aBodies = const_cast<ModelData_BodyList&> (theRepresentation.Get());
    return Fix (aBodies);
}

} // namespace velto
