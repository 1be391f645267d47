/*
 * Converts the sets of a polygonal representation one by one into IFC geometry. The call operator
 * looks at each set's type, hands it to the matching Convert overload and wraps the item it gets
 * back in a shape representation of its own; a null item means there was nothing to write, and the
 * set is skipped. Before returning an item the overloads pass it to ConvertAppearance, which
 * records its style in the shared context. The part's style must therefore be stored there before
 * conversion starts.
 */
#include <IFCModelWG_PolyRepresentationConverter.hxx>

#include <Base_ProgressScope.hxx>
#include <IFC4Schema_IfcCartesianPoint.hxx>
#include <IFC4Schema_IfcCartesianPointList3D.hxx>
#include <IFC4Schema_IfcClosedShell.hxx>
#include <IFC4Schema_IfcFace.hxx>
#include <IFC4Schema_IfcFaceOuterBound.hxx>
#include <IFC4Schema_IfcFacetedBrep.hxx>
#include <IFC4Schema_IfcGeometricCurveSet.hxx>
#include <IFC4Schema_IfcOpenShell.hxx>
#include <IFC4Schema_IfcPolyLoop.hxx>
#include <IFC4Schema_IfcPolyline.hxx>
#include <IFC4Schema_IfcPresentationStyle.hxx>
#include <IFC4Schema_IfcRepresentationContext.hxx>
#include <IFC4Schema_IfcShapeRepresentation.hxx>
#include <IFC4Schema_IfcShellBasedSurfaceModel.hxx>
#include <IFC4Schema_IfcSurfaceStyle.hxx>
#include <IFCModelWG_PartConverterContext.hxx>
#include <IFCWGGeom_Helper.hxx>
#include <IFCWG_AppearanceHelper.hxx>
#include <IFC_WriterParameters.hxx>
#include <ModelData_Appearance.hxx>
#include <ModelData_IndexedTriangleSet.hxx>
#include <ModelData_PolyLineSet.hxx>
#include <ModelData_PolyPointSet.hxx>
#include <ModelData_PolyRepresentation.hxx>
#include <ModelData_PolyShapeList.hxx>

#include <gp_Pnt.hxx>
#include <gp_Vec.hxx>

#include <algorithm>
#include <cstdint>
#include <unordered_map>

namespace velto {
namespace internal {

namespace {

gp_Pnt IFCModelWG_ToPnt (const ModelData_Point& thePoint)
{
    return gp_Pnt (thePoint.X(), thePoint.Y(), thePoint.Z());
}

//! A triangle spans no area: a vertex given twice, or three on one line
//! (relative to its longest edge).
bool IFCModelWG_IsDegenerate (const ModelData_IndexedTriangleSet& theSet, int theFace)
{
    const int anI0 = theSet.CoordinateIndex (theFace, 0);
    const int anI1 = theSet.CoordinateIndex (theFace, 1);
    const int anI2 = theSet.CoordinateIndex (theFace, 2);
    // Equal indices settle the matter without any geometry. Distinct indices may still name the
    // same position, which the test on the coordinates below catches.
    if (anI0 == anI1 || anI1 == anI2 || anI2 == anI0) {
        return true;
    }
    const gp_Pnt aP0 = IFCModelWG_ToPnt (theSet.Coordinate (theFace, 0));
    const gp_Vec anA (aP0, IFCModelWG_ToPnt (theSet.Coordinate (theFace, 1)));
    const gp_Vec aB (aP0, IFCModelWG_ToPnt (theSet.Coordinate (theFace, 2)));
    const double aLongest = std::max ({ anA.SquareMagnitude(), aB.SquareMagnitude(), (aB - anA).SquareMagnitude() });
    // The cross product's length is the longest edge times the height over it, so a triangle
    // counts as degenerate when that height is at most 1e-12 of the edge, whatever the model's
    // size or unit. Points (0,0,0), (1,0,0), (2,0,0) give 0 <= 4e-12. Three coincident points give
    // 0 <= 0, which is why the comparison must include equality.
    return anA.Crossed (aB).Magnitude() <= 1.0e-12 * aLongest;
}

} // namespace

std::vector<boost::intrusive_ptr<IFC4Schema_IfcShapeRepresentation>>
IFCModelWG_PolyRepresentationConverter::operator() (const ModelData_PolyRepresentation& theRep) const
{
    std::vector<boost::intrusive_ptr<IFC4Schema_IfcShapeRepresentation>> aResult;
    if (theRep.IsNull()) {
        return aResult;
    }
    const ModelData_PolyShapeList& aList = theRep.Get();
    if (aList.Size() == 0) {
        return aResult;
    }
    Base_ProgressScope aScope (myStatus, -1.f);
    aScope.SetRange (0.f, static_cast<float> (aList.Size()));
    for (size_t i = 0; i < aList.Size(); ++i) {
        // Opened ahead of the skip below, so a set that yields nothing has its step of the range
        // as well.
        Base_ProgressScope aSetScope (aScope, 1.f);
        const ModelData_PolyVertexSet& aSet = aList.Element (i);
        ItemPtr     anItem;
        const char* aType = nullptr;
        const int   aTypeId = aSet.TypeId();
        // The type id is compared for equality, so the static_cast in each branch matches the
        // set's own type. A set of another type leaves anItem null and is passed over before aType
        // is read.
        if (aTypeId == ModelData_IndexedTriangleSet::GetTypeId()) {
            anItem = Convert (static_cast<const ModelData_IndexedTriangleSet&> (aSet));
            // The triangle overload picks the closed or the open form itself; the type name is
            // read off the item it returned so that the two agree.
            aType = dynamic_cast<const IFC4Schema_IfcFacetedBrep*> (anItem.get()) ? "FacetedBRep" : "SurfaceModel";
        } else if (aTypeId == ModelData_PolyLineSet::GetTypeId()) {
            anItem = Convert (static_cast<const ModelData_PolyLineSet&> (aSet));
            aType = "GeometricSet";
        } else if (aTypeId == ModelData_PolyPointSet::GetTypeId()) {
            anItem = Convert (static_cast<const ModelData_PolyPointSet&> (aSet));
            aType = "PointCloud";
        }
        if (!anItem) {
            continue;
        }
        boost::intrusive_ptr<IFC4Schema_IfcShapeRepresentation> aShape = make_intrusive<IFC4Schema_IfcShapeRepresentation>();
        aShape->ContextOfItems = myContext->RepresentationContext;
        aShape->RepresentationIdentifier = IFC4Schema_String ("Body");
        aShape->RepresentationType = IFC4Schema_String (aType);
        aShape->Items.push_back (anItem);
        aResult.push_back (aShape);
    }
    return aResult;
}

IFCModelWG_PolyRepresentationConverter::ItemPtr
IFCModelWG_PolyRepresentationConverter::Convert (const ModelData_IndexedTriangleSet& theSet) const
{
    const int aNbFaces = theSet.NumberOfFaces();
    // A negative count must not get past here: the cast to size_t for reserve would turn it into a
    // huge number.
    if (aNbFaces <= 0) {
        return ItemPtr();
    }
    const double aCoef = myContext->Parameters->UnitCoef();
    IFC4Schema_List<boost::intrusive_ptr<IFC4Schema_IfcFace>> aFaces;
    aFaces.reserve (static_cast<size_t> (aNbFaces));
    // Each edge by its vertex pair, either way round: how many faces use it.
    std::unordered_map<uint64_t, int> anEdges;
    // Packs the pair into 64 bits, theA in the upper half: (1, 2) gives 4294967298 and (2, 1)
    // gives 8589934593. The step through uint32_t keeps a negative theB from being sign-extended
    // over the upper half.
    const auto aKey = [] (int theA, int theB) {
        return (static_cast<uint64_t> (static_cast<uint32_t> (theA)) << 32) | static_cast<uint32_t> (theB);
    };
    bool hasDegenerate = false;
    for (int t = 0; t < aNbFaces; ++t) {
        if (IFCModelWG_IsDegenerate (theSet, t)) {
            hasDegenerate = true;
            continue;
        }
        boost::intrusive_ptr<IFC4Schema_IfcPolyLoop> aLoop = make_intrusive<IFC4Schema_IfcPolyLoop>();
        // The loop closes itself, so the three corners are listed once; the modulo takes the third
        // edge from corner 2 back to corner 0.
        for (int j = 0; j < 3; ++j) {
            aLoop->Polygon.push_back (IFCWGGeom_Helper::ConvertPoint (IFCModelWG_ToPnt (theSet.Coordinate (t, j)), aCoef));
            const int anA = theSet.CoordinateIndex (t, j);
            const int aB = theSet.CoordinateIndex (t, (j + 1) % 3);
            // Neighbouring faces may run along their shared edge in opposite directions, so both
            // orders are looked up and the edge keeps the single entry made by the first face.
            // Triangles 0-1-2 and 0-2-3 store the shared edge as (2, 0) with count 2 and four
            // other edges with count 1.
            auto aFound = anEdges.find (aKey (anA, aB));
            if (aFound == anEdges.end()) {
                aFound = anEdges.find (aKey (aB, anA));
            }
            if (aFound == anEdges.end()) {
                anEdges.emplace (aKey (anA, aB), 1);
            } else {
                ++aFound->second;
            }
        }
        boost::intrusive_ptr<IFC4Schema_IfcFaceOuterBound> aBound = make_intrusive<IFC4Schema_IfcFaceOuterBound>();
        aBound->Bound = aLoop;
        aBound->Orientation = true;
        boost::intrusive_ptr<IFC4Schema_IfcFace> aFace = make_intrusive<IFC4Schema_IfcFace>();
        aFace->Bounds.push_back (aBound);
        aFaces.push_back (aFace);
    }
    if (hasDegenerate) {
        myContext->Warn ("triangles without area are not written");
    }
    // Has to come before the closed test, because all_of over an empty edge map is true and would
    // give a closed shell without faces. A set of degenerate triangles alone has been warned about
    // by now.
    if (aFaces.empty()) {
        return ItemPtr();
    }
    // A tetrahedron's 4 triangles give 6 edges used twice each, which makes it closed. One edge
    // with a single face, as on the rim of a sheet, makes the whole set a surface model.
    const bool isClosed = std::all_of (anEdges.begin(), anEdges.end(), [] (const std::pair<const uint64_t, int>& theEdge) {
        return theEdge.second >= 2;
    });
    if (isClosed) {
        boost::intrusive_ptr<IFC4Schema_IfcClosedShell> aShell = make_intrusive<IFC4Schema_IfcClosedShell>();
        aShell->CfsFaces = std::move (aFaces);
        boost::intrusive_ptr<IFC4Schema_IfcFacetedBrep> aBrep = make_intrusive<IFC4Schema_IfcFacetedBrep>();
        aBrep->Outer = aShell;
        ConvertAppearance (theSet, aBrep);
        return aBrep;
    }
    boost::intrusive_ptr<IFC4Schema_IfcOpenShell> aShell = make_intrusive<IFC4Schema_IfcOpenShell>();
    aShell->CfsFaces = std::move (aFaces);
    boost::intrusive_ptr<IFC4Schema_IfcShellBasedSurfaceModel> aModel = make_intrusive<IFC4Schema_IfcShellBasedSurfaceModel>();
    IFC4Schema_IfcShell aBoundary;
    aBoundary.myEntity = aShell;
    aModel->SbsmBoundary.push_back (aBoundary);
    ConvertAppearance (theSet, aModel);
    return aModel;
}

IFCModelWG_PolyRepresentationConverter::ItemPtr
IFCModelWG_PolyRepresentationConverter::Convert (const ModelData_PolyLineSet& theSet) const
{
    const double aCoef = myContext->Parameters->UnitCoef();
    boost::intrusive_ptr<IFC4Schema_IfcGeometricCurveSet> aCurves = make_intrusive<IFC4Schema_IfcGeometricCurveSet>();
    bool hasShort = false;
    for (int i = 0; i < theSet.NumberOfPolyLines(); ++i) {
        const int aNbVertices = theSet.NumberOfVertices (i);
        if (aNbVertices < 2) {
            hasShort = true;
            continue;
        }
        boost::intrusive_ptr<IFC4Schema_IfcPolyline> aPolyline = make_intrusive<IFC4Schema_IfcPolyline>();
        for (int j = 0; j < aNbVertices; ++j) {
            aPolyline->Points.push_back (IFCWGGeom_Helper::ConvertPoint (IFCModelWG_ToPnt (theSet.Coordinate (i, j)), aCoef));
        }
        IFC4Schema_IfcGeometricSetSelect anElement;
        anElement.myEntity = aPolyline;
        aCurves->Elements.push_back (anElement);
    }
    if (hasShort) {
        myContext->Warn ("polylines of fewer than two points are not written");
    }
    if (aCurves->Elements.empty()) {
        return ItemPtr();
    }
    ConvertAppearance (theSet, aCurves);
    return aCurves;
}

IFCModelWG_PolyRepresentationConverter::ItemPtr
IFCModelWG_PolyRepresentationConverter::Convert (const ModelData_PolyPointSet& theSet) const
{
    const int aNbVertices = theSet.NumberOfVertices();
    if (aNbVertices <= 0) {
        return ItemPtr();
    }
    const double aCoef = myContext->Parameters->UnitCoef();
    boost::intrusive_ptr<IFC4Schema_IfcCartesianPointList3D> aList = make_intrusive<IFC4Schema_IfcCartesianPointList3D>();
    aList->CoordList.reserve (static_cast<size_t> (aNbVertices));
    for (int i = 0; i < aNbVertices; ++i) {
        const ModelData_Point& aPoint = theSet.Coordinate (i);
        // Here the coefficient is applied directly, since the list holds bare numbers instead of
        // point entities: with a coefficient of 1000, (1500, 0, 250) becomes (1.5, 0, 0.25).
        aList->CoordList.push_back (IFC4Schema_List<double> { aPoint.X() / aCoef, aPoint.Y() / aCoef, aPoint.Z() / aCoef });
    }
    ConvertAppearance (theSet, aList);
    return aList;
}

void IFCModelWG_PolyRepresentationConverter::ConvertAppearance (const ModelData_PolyVertexSet& theSet, const ItemPtr& theItem) const
{
    const ModelData_Appearance anAppearance = theSet.Appearance();
    // Point and curve sets take a surface style too: readers colour every
    // kind of item from it.
    boost::intrusive_ptr<IFC4Schema_IfcPresentationStyle> aStyle;
    if (!anAppearance.IsNull()) {
        aStyle = IFCWG_AppearanceHelper::CreateSurfaceStyle (anAppearance);
    } else {
        // Sets without an appearance of their own share the one style entity of the part. It may
        // be null, and then nothing is recorded for the item.
        aStyle = myContext->PartStyle;
    }
    if (aStyle && theItem) {
        myContext->ItemStyles.emplace (theItem, aStyle);
    }
}

} // namespace internal
} // namespace velto
