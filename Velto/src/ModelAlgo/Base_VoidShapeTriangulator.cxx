/*
 * The C entry point passes its arguments to Discret, which returns a triangulator whose Perform
 * leaves the shape untouched.
 */
#include <Base_VoidShapeTriangulator.hxx>

namespace velto {
namespace internal {

void Base_VoidShapeTriangulator::Perform (const Message_ProgressRange&)
{
}

int Base_VoidShapeTriangulator::Discret (const TopoDS_Shape& theShape,
                                         double,
                                         double,
                                         BRepMesh_DiscretRoot*& theResult)
{
    Base_VoidShapeTriangulator* aTriangulator = new Base_VoidShapeTriangulator();
    aTriangulator->SetShape (theShape);
    theResult = aTriangulator;
    return 0;
}

const TCollection_AsciiString& Base_VoidShapeTriangulator::LibName()
{
    // Built on the first call and kept until exit, so the returned reference stays valid.
    static const TCollection_AsciiString aName ("VeltoCore");
    return aName;
}

} // namespace internal
} // namespace velto

// C linkage comes from the header's declaration; with other parameter types this would be a
// separate, name-mangled C++ overload.
int DISCRETALGO (const TopoDS_Shape& theShape, double theDeflection, double theAngle, BRepMesh_DiscretRoot*& theResult)
{
    return velto::internal::Base_VoidShapeTriangulator::Discret (theShape, theDeflection, theAngle, theResult);
}
