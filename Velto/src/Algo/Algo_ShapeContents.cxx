/*
 * Counts what a shape holds in three independent groups: sub-shapes by kind, faces by surface
 * class and edges by curve class. Each NumberOf overload fills its group's array on the first
 * request, sets that group's flag and afterwards only reads the array. The counters are addressed
 * by enumeration value, so the class tables used for counting must stay in the same order as the
 * enumerations. The child queries are apart from this: they walk the direct children on each call
 * and keep nothing.
 */
#include <Algo_ShapeContents.hxx>

#include <ModelData_BodyList.hxx>
#include <ModelData_ShapeFactory.hxx>

#include <BRep_Tool.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_BezierCurve.hxx>
#include <Geom_BezierSurface.hxx>
#include <Geom_Circle.hxx>
#include <Geom_ConicalSurface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Ellipse.hxx>
#include <Geom_Hyperbola.hxx>
#include <Geom_Line.hxx>
#include <Geom_OffsetCurve.hxx>
#include <Geom_OffsetSurface.hxx>
#include <Geom_Parabola.hxx>
#include <Geom_Plane.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Geom_SurfaceOfLinearExtrusion.hxx>
#include <Geom_SurfaceOfRevolution.hxx>
#include <Geom_ToroidalSurface.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Iterator.hxx>

namespace velto {
namespace internal {

// Nothing is counted here; the false flags make the first request of each group do the work.
Algo_ShapeContents::Algo_ShapeContents (const TopoDS_Shape& theShape)
: myShape (theShape),
  myShapeCounts(),
  mySurfaceCounts(),
  myCurveCounts(),
  myShapesCounted (false),
  mySurfacesCounted (false),
  myCurvesCounted (false)
{
}

uint64_t Algo_ShapeContents::NumberOf (ModelData_ShapeType theType)
{
    if (!myShapesCounted) {
        CountShapes();
        // Set only after the counting has returned, so that an exception on the way leaves the
        // group to be counted afresh.
        myShapesCounted = true;
    }
    // The shape kinds start at 1 and the array at 0. Body, as 1, reads entry 0 and Vertex, as 7,
    // reads entry 6. A kind of 0 becomes -1, which wraps to a huge index that the checked access
    // refuses.
    return myShapeCounts.at (static_cast<size_t> (static_cast<int> (theType) - 1));
}

uint64_t Algo_ShapeContents::NumberOf (ModelData_SurfaceType theType)
{
    if (!mySurfacesCounted) {
        CountSurfaces();
        mySurfacesCounted = true;
    }
    // Surface kinds start at 0 and need no shift, unlike the shape kinds.
    return mySurfaceCounts.at (static_cast<size_t> (theType));
}

uint64_t Algo_ShapeContents::NumberOf (ModelData_CurveType theType)
{
    if (!myCurvesCounted) {
        CountCurves();
        myCurvesCounted = true;
    }
    return myCurveCounts.at (static_cast<size_t> (theType));
}

// Starts from zeroed counters, so it can be repeated without adding up. It leaves the flag alone:
// called directly before any request, it is run once more by the first NumberOf.
void Algo_ShapeContents::CountShapes()
{
    myShapeCounts.fill (0);
    // Bodies are not a topological type of the kernel, so their number comes from the body list
    // and not from a map. They take entry 0, which is why the kinds below are stored at i + 1.
    myShapeCounts[0] = ModelData_ShapeFactory::CreateBodyList (myShape).Size();
    const TopAbs_ShapeEnum aTypes[6] = { TopAbs_SOLID, TopAbs_SHELL, TopAbs_FACE, TopAbs_WIRE, TopAbs_EDGE, TopAbs_VERTEX };
    for (size_t i = 0; i < 6; ++i) {
        // The map drops repeats that differ only in orientation, while the same sub-shape at
        // another location counts again. A plain box gives 1 solid, 1 shell, 6 faces, 6 wires, 12
        // edges and 8 vertices, although a walk would meet each edge twice.
        TopTools_IndexedMapOfShape aMap;
        TopExp::MapShapes (myShape, aTypes[i], aMap);
        myShapeCounts[i + 1] = static_cast<uint64_t> (aMap.Extent());
    }
}

void Algo_ShapeContents::CountSurfaces()
{
    mySurfaceCounts.fill (0);
    // The position in this table is the index of the counter, so it has to match the values of
    // ModelData_SurfaceType: a class inserted or moved here shifts the counts of the others.
    static const opencascade::handle<Standard_Type> THE_TYPES[11] = {
        STANDARD_TYPE (Geom_Plane),          STANDARD_TYPE (Geom_CylindricalSurface),
        STANDARD_TYPE (Geom_ConicalSurface), STANDARD_TYPE (Geom_SphericalSurface),
        STANDARD_TYPE (Geom_ToroidalSurface), STANDARD_TYPE (Geom_SurfaceOfLinearExtrusion),
        STANDARD_TYPE (Geom_SurfaceOfRevolution), STANDARD_TYPE (Geom_BezierSurface),
        STANDARD_TYPE (Geom_BSplineSurface), STANDARD_TYPE (Geom_OffsetSurface),
        STANDARD_TYPE (Geom_RectangularTrimmedSurface)
    };
    TopTools_IndexedMapOfShape aFaces;
    TopExp::MapShapes (myShape, TopAbs_FACE, aFaces);
    // Faces are counted, not surfaces: two faces lying on one plane add 2. The kernel's indexed
    // maps run from 1 to Extent.
    for (int i = 1; i <= aFaces.Extent(); ++i) {
        const opencascade::handle<Geom_Surface> aSurface = BRep_Tool::Surface (TopoDS::Face (aFaces (i)));
        if (aSurface.IsNull()) {
            continue;
        }
        for (size_t k = 0; k < 11; ++k) {
            // Compares the exact dynamic type, so a trimmed surface counts as trimmed whatever its
            // basis is. A surface of a class outside the table raises no counter, and the sum can
            // be below the number of faces.
            if (aSurface->DynamicType() == THE_TYPES[k]) {
                ++mySurfaceCounts[k];
                break;
            }
        }
    }
}

void Algo_ShapeContents::CountCurves()
{
    myCurveCounts.fill (0);
    // Bound to the values of ModelData_CurveType by position, as the surface table is to its own
    // enumeration.
    static const opencascade::handle<Standard_Type> THE_TYPES[9] = {
        STANDARD_TYPE (Geom_Line),        STANDARD_TYPE (Geom_Circle),       STANDARD_TYPE (Geom_Ellipse),
        STANDARD_TYPE (Geom_Hyperbola),   STANDARD_TYPE (Geom_Parabola),     STANDARD_TYPE (Geom_BezierCurve),
        STANDARD_TYPE (Geom_BSplineCurve), STANDARD_TYPE (Geom_OffsetCurve), STANDARD_TYPE (Geom_TrimmedCurve)
    };
    TopTools_IndexedMapOfShape anEdges;
    TopExp::MapShapes (myShape, TopAbs_EDGE, anEdges);
    for (int i = 1; i <= anEdges.Extent(); ++i) {
        double aFirst = 0., aLast = 0.;
        // The range is required by the call and not used. An edge that has only curves on
        // surfaces, such as a degenerated one, gives a null curve and is passed over.
        const opencascade::handle<Geom_Curve> aCurve = BRep_Tool::Curve (TopoDS::Edge (anEdges (i)), aFirst, aLast);
        if (aCurve.IsNull()) {
            continue;
        }
        for (size_t k = 0; k < 9; ++k) {
            if (aCurve->DynamicType() == THE_TYPES[k]) {
                ++myCurveCounts[k];
                break;
            }
        }
    }
}

// Children are counted as they are listed: a sub-shape entered twice counts twice, unlike in the
// mapped counts. A null shape has none.
uint64_t Algo_ShapeContents::NumberOfChildren() const
{
    uint64_t aCount = 0;
    if (!myShape.IsNull()) {
        for (TopoDS_Iterator anIt (myShape); anIt.More(); anIt.Next()) {
            ++aCount;
        }
    }
    return aCount;
}

// Looks no further than the first child, so it is cheaper than comparing NumberOfChildren with
// zero.
bool Algo_ShapeContents::HasChildren() const
{
    return !myShape.IsNull() && TopoDS_Iterator (myShape).More();
}

// Listed in the order of the counters, so entry i is the kind whose number is stored at index i.
const std::array<ModelData_ShapeType, 7>& Algo_ShapeContents::ShapeTypes()
{
    static const std::array<ModelData_ShapeType, 7> THE_TYPES = { ModelData_ST_Body, ModelData_ST_Solid, ModelData_ST_Shell,
                                                                  ModelData_ST_Face, ModelData_ST_Wire,  ModelData_ST_Edge,
                                                                  ModelData_ST_Vertex };
    return THE_TYPES;
}

const std::array<ModelData_SurfaceType, 11>& Algo_ShapeContents::SurfaceTypes()
{
    static const std::array<ModelData_SurfaceType, 11> THE_TYPES = {
        ModelData_SrfT_Plane,      ModelData_SrfT_Cylinder, ModelData_SrfT_Cone,   ModelData_SrfT_Sphere,
        ModelData_SrfT_Torus,      ModelData_SrfT_LinearExtrusion, ModelData_SrfT_Revolution, ModelData_SrfT_Bezier,
        ModelData_SrfT_BSpline,    ModelData_SrfT_Offset,   ModelData_SrfT_Trimmed
    };
    return THE_TYPES;
}

const std::array<ModelData_CurveType, 9>& Algo_ShapeContents::CurveTypes()
{
    static const std::array<ModelData_CurveType, 9> THE_TYPES = {
        ModelData_CT_Line,   ModelData_CT_Circle,  ModelData_CT_Ellipse, ModelData_CT_Hyperbola, ModelData_CT_Parabola,
        ModelData_CT_Bezier, ModelData_CT_BSpline, ModelData_CT_Offset,  ModelData_CT_Trimmed
    };
    return THE_TYPES;
}

} // namespace internal
} // namespace velto
