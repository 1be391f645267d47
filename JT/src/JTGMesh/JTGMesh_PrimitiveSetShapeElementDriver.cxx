/*
 * Turns each primitive of a set into a solid, meshes the solid and gathers the meshes as shapes of
 * one group. Paste first has the element compute its primitive parameters, drops those with
 * non-finite numbers, then calls JTGMesh_MakePrimitiveSolid for the rest. Lengths are scaled to
 * the generator's unit before the solid is built, so the mesh needs no later scaling. A primitive
 * that gives no solid does not stop the others.
 */
#include <JTGMesh_PrimitiveSetShapeElementDriver.hxx>

#include <JTE_PrimitiveSetShapeElement.hxx>

#include <Base_GeneratorV2.hxx>
#include <Base_Logger.hxx>
#include <ModelAlgo_BRepMesher.hxx>
#include <ModelAlgo_BRepMesherParameters.hxx>
#include <ModelData_Body.hxx>
#include <ModelData_IndexedTriangleSet.hxx>
#include <ModelData_IndexedTriangleSetImpl.hxx>
#include <ModelData_PolyShapeList.hxx>
#include <ModelData_ShapeConverter.hxx>
#include <X3DCore_X3DNode.hxx>
#include <X3DGeometry3D_IndexedFaceSet.hxx>
#include <X3DGrouping_Group.hxx>
#include <X3DShape_Appearance.hxx>
#include <X3DShape_Material.hxx>
#include <X3DShape_Shape.hxx>

#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCone.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakeSphere.hxx>
#include <BRepPrimAPI_MakeWedge.hxx>
#include <Standard_Failure.hxx>
#include <TopLoc_Location.hxx>
#include <gp_Ax2.hxx>
#include <gp_Quaternion.hxx>
#include <gp_Trsf.hxx>

#include <algorithm>
#include <cmath>

namespace velto {
namespace internal {

namespace {

//! The solid of one primitive (null for an unknown type or sizes that make
//! no solid); lengths times theCoef.
TopoDS_Shape JTGMesh_MakePrimitiveSolid (const JTE_PrimitiveSetShapeElement::PrimitiveParams_type& theParams, double theCoef)
{
    // The meaning of Size and Rotation depends on the type: for type 1 Size is the axis vector and
    // Rotation starts with two radii, for type 3 Size[0] is the radius.
    const float* p = theParams.Position;
    const gp_Pnt O (p[0] * theCoef, p[1] * theCoef, p[2] * theCoef);
    const double a = theParams.Size[0] * theCoef, b = theParams.Size[1] * theCoef, h = theParams.Size[2] * theCoef;
    try {
        switch (theParams.PrimitiveType) {
            case 0:
            case 2:
            case 4: {
                // The scalar part is stored first, while gp_Quaternion takes it last: a stored (1,
                // 0, 0, 0) is no rotation.
                gp_Quaternion aRotation (theParams.Rotation[1], theParams.Rotation[2], theParams.Rotation[3], theParams.Rotation[0]);
                // A quaternion of nearly zero length has no direction to normalize, so it counts
                // as no rotation. The negated comparison catches NaN too.
                if (!(aRotation.SquareNorm() > 1e-30) || !std::isfinite (aRotation.SquareNorm())) {
                    aRotation = gp_Quaternion();
                }
                aRotation.Normalize();
                gp_Trsf aRotationTrsf;
                aRotationTrsf.SetRotation (aRotation);
                const gp_Dir X = gp::DX().Transformed (aRotationTrsf), Y = gp::DY().Transformed (aRotationTrsf), Z = gp::DZ().Transformed (aRotationTrsf);
                if (theParams.PrimitiveType == 0) {
                    // Position is a corner of the box, from which it extends by a, b and h along
                    // the rotated axes.
                    return BRepPrimAPI_MakeBox (gp_Ax2 (O, Z, X), a, b, h).Shape();
                }
                if (theParams.PrimitiveType == 2) {
                    // Position is the centre of the pyramid's base, but a wedge starts at its
                    // corner, so the origin moves back by half of each base side.
                    const gp_Pnt anOrigin = O.Translated (gp_Vec (X) * (-a / 2.) + gp_Vec (Y) * (-b / 2.));
                    // In this frame the wedge's x, y and z run along Y, Z and X, and its top face
                    // shrinks to one point. With a = 4, b = 2, h = 3 and no rotation, the base
                    // spans -2 to 2 in X and -1 to 1 in Y around O, with the apex 3 above O.
                    return BRepPrimAPI_MakeWedge (gp_Ax2 (anOrigin, X, Y), b, h, a, b / 2., a / 2., b / 2., a / 2.).Shape();
                }
                gp_Trsf M = aRotationTrsf;
                // The translation is set after the rotation, so the prism turns about its own
                // corner and that corner lands on O.
                M.SetTranslationPart (gp_Vec (O.XYZ()));
                // A top length of 0 makes the cross-section a right triangle: a = 4, b = 2 gives
                // corners (0, 0), (4, 0) and (0, 2), extended by h along Z.
                TopoDS_Shape aWedge = BRepPrimAPI_MakeWedge (a, b, h, 0.).Shape();
                return aWedge.Moved (TopLoc_Location (M));
            }
            case 1: {
                const gp_Vec anAxis (theParams.Size[0], theParams.Size[1], theParams.Size[2]);
                // The length of the axis vector is the height: Size (0, 0, 5) with a coefficient
                // of 2 gives 10 along Z.
                const double aHeight = anAxis.Magnitude() * theCoef;
                const double r1 = theParams.Rotation[0] * theCoef, r2 = theParams.Rotation[1] * theCoef;
                // A zero axis makes gp_Dir throw, which ends in the null shape below.
                const gp_Ax2 aFrame (O, gp_Dir (anAxis));
                // The kernel refuses a cone with equal radii, so these become a cylinder. The
                // radii are compared after scaling.
                if (std::abs (r1 - r2) < 1e-7) {
                    return BRepPrimAPI_MakeCylinder (aFrame, r1, aHeight).Shape();
                }
                return BRepPrimAPI_MakeCone (aFrame, r1, r2, aHeight).Shape();
            }
            case 3:
                return BRepPrimAPI_MakeSphere (O, a).Shape();
            default:
                break;
        }
    } catch (const Standard_Failure&) {
    }
    return TopoDS_Shape();
}

//! Whether every number that places and sizes a primitive (and colours it,
//! with theIsColored) is finite: a NaN or an infinity makes no solid the
//! kernel can be trusted with, and a rotation of them is no rotation.
bool JTGMesh_IsFinitePrimitive (const JTE_PrimitiveSetShapeElement::PrimitiveParams_type& theParams, bool theIsColored)
{
    auto isFinite = [] (const float* theValues, int theCount) { return std::all_of (theValues, theValues + theCount, [] (float v) { return std::isfinite (v); }); };
    // The colour is tested only where it will be used, so a NaN in an unused colour does not cost
    // the primitive.
    return isFinite (theParams.Position, 3) && isFinite (theParams.Size, 3) && isFinite (theParams.Rotation, 4)
        && (!theIsColored || isFinite (theParams.Color, 3));
}

} // namespace

const opencascade::handle<Standard_Type>& JTGMesh_PrimitiveSetShapeElementDriver::GetSourceType()
{
    return STANDARD_TYPE (JTE_PrimitiveSetShapeElement);
}

void JTGMesh_PrimitiveSetShapeElementDriver::Paste (const opencascade::handle<Standard_Transient>& theSource,
                                                    opencascade::handle<Standard_Transient>&       theResult,
                                                    Base_GeneratorV2*                              theGenerator) const
{
    const JTE_PrimitiveSetShapeElement& anElement = static_cast<const JTE_PrimitiveSetShapeElement&> (*theSource);
    std::vector<JTE_PrimitiveSetShapeElement::PrimitiveParams_type> aParams;
    anElement.Data.ComputePrimitiveParams (aParams);
    const opencascade::handle<X3DGrouping_Group> aGroup      = make_handle<X3DGrouping_Group>();
    const bool                                   isColored   = anElement.Data.IsColorBindingPerVertex();
    const double                                 aCoef       = theGenerator->UnitCoef();
    size_t aNbNonFinite = 0;
    for (const JTE_PrimitiveSetShapeElement::PrimitiveParams_type& aPrimitive : aParams) {
        if (!JTGMesh_IsFinitePrimitive (aPrimitive, isColored)) {
            ++aNbNonFinite;
            continue;
        }
        opencascade::handle<X3DRendering_X3DGeometryNode> aGeometry;
        const TopoDS_Shape                                aSolid = JTGMesh_MakePrimitiveSolid (aPrimitive, aCoef);
        if (!aSolid.IsNull()) {
            ModelAlgo_BRepMesher aMesher;
            aMesher.Parameters().SetGranularity (ModelAlgo_BRepMesherParameters::Fine);
            const ModelData_PolyShapeList aMesh = aMesher.Compute (ModelData_Body::Create (ModelData_ShapeConverter::Convert (aSolid)));
            // The type is checked before the static_cast below, which would otherwise be undefined
            // for another kind of mesh.
            if (!aMesh.IsNull() && aMesh.Size() > 0 && !aMesh.Element (0).IsNull()
                && aMesh.Element (0).TypeId() == ModelData_IndexedTriangleSet::GetTypeId()) {
                aGeometry = static_cast<const ModelData_IndexedTriangleSetImpl*> (aMesh.Element (0).Impl())->X3DIFS();
            }
        }
        // The shape is added even when aGeometry is still null: of five primitives, one non-finite
        // and one of unknown type, four shapes result, one without geometry.
        const opencascade::handle<X3DShape_Shape> aShape = new X3DShape_Shape();
        aShape->SetGeometry (aGeometry);
        if (isColored) {
            const opencascade::handle<X3DShape_Material> aMaterial = new X3DShape_Material();
            aMaterial->SetAmbientIntensity (1.f);
            aMaterial->SetDiffuseColor (ModelData_Color (aPrimitive.Color[0], aPrimitive.Color[1], aPrimitive.Color[2], 1.f));
            const opencascade::handle<X3DShape_Appearance> anAppearance = new X3DShape_Appearance();
            anAppearance->SetMaterial (aMaterial);
            aShape->SetAppearance (anAppearance);
        }
        aGroup->AddChildren (aShape);
    }
    // One message with the count covers the whole set, rather than one per primitive.
    if (aNbNonFinite > 0) {
        VELTO_LOG_ERROR ("A primitive set holds " << aNbNonFinite << " of " << aParams.size()
                                                  << " primitives whose position, size, rotation or colour is not a finite number; they are left out");
    }
    theResult = aGroup;
}

} // namespace internal
} // namespace velto
