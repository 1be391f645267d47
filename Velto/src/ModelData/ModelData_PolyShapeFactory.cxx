/*
 * Converts X3D geometry into vertex sets: Create sends a visitor to the node and reads back the
 * set it stored. Point sets, line sets and indexed face sets are built straight from their nodes.
 * For a primitive the visitor checks the sizes, builds a kernel shape centred on the origin, turns
 * the round ones from the Z axis to Y, and meshes the result. A primitive with refused sizes
 * leaves the visitor's set null, and the overload for shape nodes then adds no appearance.
 */
#include <ModelData_PolyShapeFactory.hxx>

#include <ModelAlgo_BRepMesherParameters.hxx>
#include <ModelAlgo_TopoPrimitives.hxx>
#include <ModelAlgo_TransformationApplier.hxx>
#include <Base_Logger.hxx>
#include <ModelData_Appearance.hxx>
#include <ModelData_Axis1Placement.hxx>
#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_Face.hxx>
#include <ModelData_IndexedTriangleSet.hxx>
#include <ModelData_IndexedTriangleSetImpl.hxx>
#include <ModelData_ImplTool.hxx>
#include <ModelData_PolyLineSet.hxx>
#include <ModelData_PolyRepresentation.hxx>
#include <ModelData_PolyPointSet.hxx>
#include <ModelData_PolyShapeList.hxx>
#include <ModelData_Shell.hxx>
#include <ModelData_Transformation.hxx>
#include <X3DGeometry3D_Box.hxx>
#include <X3DGeometry3D_Cone.hxx>
#include <X3DGeometry3D_Cylinder.hxx>
#include <X3DGeometry3D_IndexedFaceSet.hxx>
#include <X3DGeometry3D_Sphere.hxx>
#include <X3DRendering_LineSet.hxx>
#include <X3DRendering_PointSet.hxx>
#include <X3DShape_Appearance.hxx>
#include <X3DShape_AppearanceHelper.hxx>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <sstream>
#include <string>

namespace velto {
namespace internal {

namespace ModelData_PolyShapeFactoryTool {

//! The kernel builds round primitives about +Z; X3D has them about +Y.
ModelData_Shape TurnToY (const ModelData_Shape& theShape)
{
    // A turn of -90 degrees about X takes (0, 0, 1) to (0, 1, 0), so the end that was up along Z
    // is up along Y.
    const ModelData_Transformation aTurn (ModelData_Axis1Placement::OX(), -M_PI / 2, ModelData_Vector (0., 0., 0.), 1e-12);
    return ModelAlgo_TransformationApplier::Transform (theShape, aTurn);
}

// Centres a primitive that was built from z = 0 up to theHeight: a height of 10 then spans -5 to
// 5. The shift is along Z, so it has to come before TurnToY; afterwards it would push the shape
// sideways.
ModelData_Shape MoveDown (const ModelData_Shape& theShape, double theHeight)
{
    return ModelAlgo_TransformationApplier::Transform (theShape, ModelData_Transformation (ModelData_Vector (0., 0., -theHeight / 2.)));
}

//! Meshes the shape through a polygonal representation of it (medium,
//! merged face sets, own triangulator) and converts the first triangle set.
ModelData_PolyVertexSet Mesh (const ModelData_Shape& theShape, const X3DCore_X3DNode& thePrimitive)
{
    ModelAlgo_BRepMesherParameters aParams (ModelAlgo_BRepMesherParameters::Medium, true);
    aParams.SetTriangulatorVersion (ModelAlgo_BRepMesherParameters::V3);
    const ModelData_PolyRepresentation aPoly (ModelData_BRepRepresentation (theShape), aParams, false);
    const ModelData_PolyShapeList aList = aPoly.Get();
    // The cast below holds only for a triangle set, so an empty mesh or a first element of another
    // type gives a null set instead.
    if (aList.Size() == 0 || aList.Element (0).IsNull()
     || aList.Element (0).TypeId() != ModelData_IndexedTriangleSet::GetTypeId()) {
        return ModelData_PolyVertexSet();
    }
    const ModelData_IndexedTriangleSetImpl* aSetImpl = ModelData_ImplTool::ImplOf<ModelData_IndexedTriangleSetImpl> (aList.Element (0));
    // The returned set is made anew from the mesh's face set node and is named after the
    // primitive's DEF, which ties it to the node it came from.
    ModelData_PolyVertexSet aSet = ModelData_IndexedTriangleSet (aSetImpl->FaceSet());
    aSet.SetName (thePrimitive.DEF());
    return aSet;
}

//! The largest size of a primitive, and the smallest part of the largest
//! that another size may be: past these (and at NaN, infinities, zero or
//! below) the kernel's primitives throw or the mesher runs for minutes
//! and gigabytes on one node.
const double THE_MAX_SIZE       = 1e10;
const double THE_MIN_SIZE_RATIO = 1e-12;

//! True when theSizes of the primitive thePrimitive (of type theType) can be
//! meshed; otherwise an ERROR names it and its sizes: it is left out, and
//! with it the geometry it stands for.
bool CanMesh (const char* theType, std::initializer_list<double> theSizes, const X3DCore_X3DNode& thePrimitive)
{
    double aMax = 0.;
    bool   isValid = true;
    for (const double aSize : theSizes) {
        isValid = isValid && std::isfinite (aSize) && aSize > 0. && aSize <= THE_MAX_SIZE;
        // Infinities and NaN have already made isValid false; keeping them out of the maximum
        // leaves it a usable number.
        aMax    = std::isfinite (aSize) ? std::max (aMax, aSize) : aMax;
    }
    // Needs the final maximum, hence a second loop. With a height of 1e10 the smallest radius
    // allowed is 1e10 * 1e-12 = 0.01, so a radius of 0.001 is refused although it passed the first
    // loop. A sphere has a single size, which is its own maximum and passes here.
    for (const double aSize : theSizes) {
        isValid = isValid && aSize >= aMax * THE_MIN_SIZE_RATIO;
    }
    if (!isValid) {
        std::ostringstream aSizes;
        for (const double aSize : theSizes) {
            // The stream position is 0 until the first size is written, so blanks go between the
            // sizes and not in front.
            aSizes << (aSizes.tellp() > 0 ? " " : "") << aSize;
        }
        const std::string aName = thePrimitive.DEF().IsEmpty() ? std::string() : std::string (" ") + thePrimitive.DEF().Data();
        VELTO_LOG_ERROR (theType << aName << " of sizes " << aSizes.str() << " is left out: its sizes must be finite numbers above zero, at most "
                                 << THE_MAX_SIZE << " and at least " << THE_MIN_SIZE_RATIO << " of the largest");
    }
    return isValid;
}

} // namespace ModelData_PolyShapeFactoryTool

ModelData_PolyVertexSet ModelData_PolyShapeFactory::Create (const opencascade::handle<X3DRendering_X3DGeometryNode>& theNode)
{
    if (theNode.IsNull()) {
        return ModelData_PolyVertexSet();
    }
    ModelData_NodeConverterVisitor aVisitor;
    theNode->Accept (aVisitor);
    return aVisitor.GetPolyVertexSet();
}

ModelData_PolyVertexSet ModelData_PolyShapeFactory::Create (const opencascade::handle<X3DShape_Shape>& theNode)
{
    if (theNode.IsNull()) {
        return ModelData_PolyVertexSet();
    }
    ModelData_PolyVertexSet aSet = Create (theNode->Geometry());
    // DownCast gives null for a missing appearance as well as for a node of another type; the set
    // is then returned without one.
    const opencascade::handle<X3DShape_Appearance> anX3DApp = opencascade::handle<X3DShape_Appearance>::DownCast (theNode->Appearance());
    if (!aSet.IsNull() && !anX3DApp.IsNull()) {
        ModelData_Appearance anApp;
        if (X3DShape_AppearanceHelper::Convert (*anX3DApp, anApp)) {
            aSet.SetAppearance (anApp);
        }
    }
    return aSet;
}

bool ModelData_PolyShapeFactory::ModelData_NodeConverterVisitor::VisitEnter (const X3DRendering_PointSet& theNode)
{
    mySet = ModelData_PolyPointSet (theNode);
    return false;
}

bool ModelData_PolyShapeFactory::ModelData_NodeConverterVisitor::VisitEnter (const X3DRendering_LineSet& theNode)
{
    mySet = ModelData_PolyLineSet (theNode);
    return false;
}

bool ModelData_PolyShapeFactory::ModelData_NodeConverterVisitor::VisitEnter (const X3DGeometry3D_IndexedFaceSet& theNode)
{
    mySet = ModelData_IndexedTriangleSet (theNode);
    return false;
}

bool ModelData_PolyShapeFactory::ModelData_NodeConverterVisitor::VisitEnter (const X3DGeometry3D_Box& theNode)
{
    // An X3D box spans its three sizes along x, y and z. It has no round
    // axis, so it is not turned like the other primitives: turning it would
    // swap its y and z sizes.
    if (!ModelData_PolyShapeFactoryTool::CanMesh ("Box", { theNode.Size()[0], theNode.Size()[1], theNode.Size()[2] }, theNode)) {
        return false;
    }
    // Sizes 2, 4 and 6 give the corners (-1, -2, -3) and (1, 2, 3), so the box is centred as built
    // and needs no MoveDown.
    const double sx = theNode.Size()[0] / 2., sy = theNode.Size()[1] / 2., sz = theNode.Size()[2] / 2.;
    const ModelData_Solid aBox = ModelAlgo_TopoPrimitives::CreateBox (ModelData_Point (-sx, -sy, -sz), ModelData_Point (sx, sy, sz));
    mySet = ModelData_PolyShapeFactoryTool::Mesh (aBox, theNode);
    return false;
}

bool ModelData_PolyShapeFactory::ModelData_NodeConverterVisitor::VisitEnter (const X3DGeometry3D_Sphere& theNode)
{
    if (!ModelData_PolyShapeFactoryTool::CanMesh ("Sphere", { theNode.Radius() }, theNode)) {
        return false;
    }
    // A full turn of longitude and latitudes from -90 to 90 degrees make a whole ball. It is
    // centred already, so it is only turned, which lays its poles on the Y axis.
    const ModelData_Solid aSphere = ModelAlgo_TopoPrimitives::CreateSphere (theNode.Radius(), 2. * M_PI, -M_PI / 2., M_PI / 2.);
    mySet = ModelData_PolyShapeFactoryTool::Mesh (ModelData_PolyShapeFactoryTool::TurnToY (aSphere), theNode);
    return false;
}

bool ModelData_PolyShapeFactory::ModelData_NodeConverterVisitor::VisitEnter (const X3DGeometry3D_Cylinder& theNode)
{
    if (!ModelData_PolyShapeFactoryTool::CanMesh ("Cylinder", { theNode.Radius(), theNode.Height() }, theNode)) {
        return false;
    }
    const double h = theNode.Height();
    ModelData_Shape aShape = ModelData_PolyShapeFactoryTool::MoveDown (ModelAlgo_TopoPrimitives::CreateCylinder (theNode.Radius(), h, 2. * M_PI), h);
    // With all three parts wanted the solid is meshed whole. Otherwise its faces are told apart
    // and the wanted ones gathered in a shell.
    if (!(theNode.Side() && theNode.Top() && theNode.Bottom())) {
        ModelData_Face aSide, aTop, aBottom;
        // The side is known by its cylindrical surface. Both caps are planes, so order decides:
        // the first one met is the top and the next the bottom. This relies on the order in which
        // the solid lists its faces.
        for (ModelData_Shape::Iterator anIt (aShape, ModelData_ST_Face); anIt.HasNext();) {
            const ModelData_Face aFace = ModelData_Face::Cast (anIt.Next());
            const ModelData_SurfaceType aType = aFace.Surface().Type();
            if (aType == ModelData_SrfT_Cylinder) {
                aSide = aFace;
            } else if (aType == ModelData_SrfT_Plane) {
                (aTop.IsNull() ? aTop : aBottom) = aFace;
            }
        }
        ModelData_Shell aShell;
        if (theNode.Side()) {
            aShell.Append (aSide);
        }
        if (theNode.Top()) {
            aShell.Append (aTop);
        }
        if (theNode.Bottom()) {
            aShell.Append (aBottom);
        }
        // The faces were taken after MoveDown, so the shell is centred already and only the turn
        // remains.
        aShape = aShell;
    }
    mySet = ModelData_PolyShapeFactoryTool::Mesh (ModelData_PolyShapeFactoryTool::TurnToY (aShape), theNode);
    return false;
}

bool ModelData_PolyShapeFactory::ModelData_NodeConverterVisitor::VisitEnter (const X3DGeometry3D_Cone& theNode)
{
    if (!ModelData_PolyShapeFactoryTool::CanMesh ("Cone", { theNode.BottomRadius(), theNode.Height() }, theNode)) {
        return false;
    }
    const double h = theNode.Height();
    // The second radius of 0 makes the apex. For a height of 4 the base lies at z = -2 and the
    // apex at z = 2, and TurnToY takes these to y = -2 and y = 2.
    ModelData_Shape aShape = ModelData_PolyShapeFactoryTool::MoveDown (ModelAlgo_TopoPrimitives::CreateCone (theNode.BottomRadius(), 0., h, 2. * M_PI), h);
    if (!(theNode.Side() && theNode.Bottom())) {
        ModelData_Face aSide, aBottom;
        for (ModelData_Shape::Iterator anIt (aShape, ModelData_ST_Face); anIt.HasNext();) {
            const ModelData_Face aFace = ModelData_Face::Cast (anIt.Next());
            const ModelData_SurfaceType aType = aFace.Surface().Type();
            if (aType == ModelData_SrfT_Cone) {
                aSide = aFace;
            } else if (aType == ModelData_SrfT_Plane) {
                // A pointed cone has one flat face, so the surface type alone identifies it and
                // face order plays no part, unlike with the cylinder's caps.
                aBottom = aFace;
            }
        }
        ModelData_Shell aShell;
        if (theNode.Side()) {
            aShell.Append (aSide);
        }
        if (theNode.Bottom()) {
            aShell.Append (aBottom);
        }
        aShape = aShell;
    }
    mySet = ModelData_PolyShapeFactoryTool::Mesh (ModelData_PolyShapeFactoryTool::TurnToY (aShape), theNode);
    return false;
}

} // namespace internal
} // namespace velto
