/*
 * Appends tessellated curves, triangulated surfaces and polylines to the line and triangle sets of
 * the caller. The 3D and 2D entry points for tessellated items differ just in how they fill a
 * small placer, which holds either a length factor or a plane; two shared local routines do the
 * rest. Those routines place the whole coordinate list first, note which entries had enough
 * values, and then resolve the 1-based indices of the strips and fans against that list. A bad
 * index costs its own strip or fan, not the whole set. Nothing is kept between calls.
 */
#include <STEPGGeom_PolyConverter.hxx>

#include <STEPGGeom_Helper.hxx>

#include <STEPSchema_CartesianPoint.hxx>
#include <STEPSchema_ComplexTriangulatedSurfaceSet.hxx>
#include <STEPSchema_CoordinatesList.hxx>
#include <STEPSchema_Polyline.hxx>
#include <STEPSchema_TessellatedCurveSet.hxx>
#include <STEPSchema_TessellatedGeometricSet.hxx>

#include <ModelData_IndexedTriangleSet.hxx>
#include <ModelData_PolyLineSet.hxx>

#include <ElSLib.hxx>
#include <gp_Pln.hxx>

namespace velto {
namespace internal {

namespace {

//! Where coordinates go: model space scaled, or a plane unscaled.
struct STEPGGeom_PolyConverter_Placer
{
    // Null selects model space. The plane is borrowed, so it has to outlive the placer.
    const gp_Pln* myPlane = nullptr;
    // Read in model space only; plane coordinates go through without it.
    double        myFactor = 1.;

    // The least number of values operator() reads: a coordinate of two values can be laid on a
    // plane but cannot be placed in 3D. Extra values are ignored.
    size_t Needed() const { return myPlane ? 2 : 3; }

    // Indexes the values without a size check, so the caller compares the size with Needed()
    // first. With a factor of 1000, (1, 2, 3) becomes (1000, 2000, 3000).
    ModelData_Point operator() (const STEPSchema_List<double>& theValues) const
    {
        if (myPlane) {
            return ModelData_Point (ElSLib::PlaneValue (theValues[0], theValues[1], myPlane->Position()));
        }
        return ModelData_Point (theValues[0] * myFactor, theValues[1] * myFactor, theValues[2] * myFactor);
    }
};

//! Every coordinate of the list placed; theValid tells which had values
//! enough (the others stand as the origin and are never referenced).
std::vector<ModelData_Point> STEPGGeom_PolyConverter_Points (const STEPSchema_CoordinatesList&     theList,
                                                             const STEPGGeom_PolyConverter_Placer& thePlacer,
                                                             std::vector<bool>&                    theValid)
{
    // One point per list entry, short ones included: dropping an entry would shift the later ones,
    // and index n must still find its point at n - 1.
    std::vector<ModelData_Point> aPoints (theList.position_coords.size(), ModelData_Point (0., 0., 0.));
    theValid.assign (aPoints.size(), false);
    for (size_t i = 0; i < aPoints.size(); ++i) {
        if (theList.position_coords[i].size() >= thePlacer.Needed()) {
            aPoints[i]   = thePlacer (theList.position_coords[i]);
            theValid[i] = true;
        }
    }
    return aPoints;
}

// Accepts a list when each index names an existing, valid coordinate. With four valid entries 1 to
// 4 pass, while 0 and 5 fail. An empty list passes too, so the callers test the length themselves.
bool STEPGGeom_PolyConverter_IsUsable (const STEPSchema_List<int>& theIndices, const std::vector<bool>& theValid)
{
    for (const int anIndex : theIndices) {
        // The order of the tests matters: 0 would pass the size test, and the lookup would then
        // read far outside the vector.
        if (anIndex < 1 || static_cast<size_t> (anIndex) > theValid.size() || !theValid[static_cast<size_t> (anIndex - 1)]) {
            return false;
        }
    }
    return true;
}

void STEPGGeom_PolyConverter_CurveSet (const STEPSchema_TessellatedCurveSet&  theSet,
                                       ModelData_PolyLineSet&                 theLines,
                                       const STEPGGeom_PolyConverter_Placer& thePlacer)
{
    if (!theSet.coordinates || theSet.coordinates->position_coords.empty()) {
        return;
    }
    std::vector<bool>                  aValid;
    // Placed once for the whole set, since several strips may share the same coordinates.
    const std::vector<ModelData_Point> aPoints = STEPGGeom_PolyConverter_Points (*theSet.coordinates, thePlacer, aValid);
    std::vector<ModelData_Point>       aLine;
    for (const STEPSchema_List<int>& aStrip : theSet.line_strips) {
        // Fewer than two points make no segment. A refused strip is left out whole, as dropping
        // single points would join neighbours that the file does not connect.
        if (aStrip.size() < 2 || !STEPGGeom_PolyConverter_IsUsable (aStrip, aValid)) {
            continue;
        }
        // The buffer is reused from strip to strip; clearing it keeps its memory.
        aLine.clear();
        aLine.reserve (aStrip.size());
        for (const int anIndex : aStrip) {
            aLine.push_back (aPoints[static_cast<size_t> (anIndex - 1)]);
        }
        theLines.AddPolyLine (aLine.data(), aLine.size());
    }
}

void STEPGGeom_PolyConverter_SurfaceSet (const STEPSchema_ComplexTriangulatedSurfaceSet& theSet,
                                         ModelData_IndexedTriangleSet&                   theTriangles,
                                         const STEPGGeom_PolyConverter_Placer&           thePlacer)
{
    if (!theSet.coordinates || theSet.coordinates->position_coords.empty()
        || (theSet.triangle_strips.empty() && theSet.triangle_fans.empty())) {
        return;
    }
    std::vector<bool>                  aValid;
    const std::vector<ModelData_Point> aPoints  = STEPGGeom_PolyConverter_Points (*theSet.coordinates, thePlacer, aValid);
    // Validity is applied here, so the origin placeholders of short coordinates never end up in a
    // triangle.
    const std::vector<int>             aIndices = STEPGGeom_PolyConverter::CollectTriangleIndices (theSet, aValid);
    // Tested before anything is appended, so a set whose strips and fans were all refused leaves
    // the output untouched.
    if (aIndices.empty()) {
        return;
    }
    // The points go in unfiltered, because the indices count positions in this very list.
    theTriangles.AddCoordinates (aPoints.data(), aPoints.size(), aIndices.data(), aIndices.size());
    // A normal is passed on just when the set has a single one, which then holds for the whole
    // set.
    if (theSet.normals.size() == 1 && theSet.normals.front().size() >= 3) {
        const STEPSchema_List<double>&                 aNormal = theSet.normals.front();
        const internal::ModelData_BaseVector<float>    aVector (static_cast<float> (aNormal[0]), static_cast<float> (aNormal[1]),
                                                             static_cast<float> (aNormal[2]));
        // One entry per triangle corner, each naming normal 0: two triangles give six zeros.
        const std::vector<int>                         aNormalIndices (aIndices.size(), 0);
        theTriangles.AddNormals (&aVector, 1, aNormalIndices.data(), aNormalIndices.size());
    }
}

} // namespace

std::vector<int> STEPGGeom_PolyConverter::CollectTriangleIndices (const STEPSchema_ComplexTriangulatedSurfaceSet& theSet,
                                                                  const std::vector<bool>&                        theValid)
{
    // An upper bound for the reservation, as lists refused later are counted too. A strip of 5
    // indices gives 3 triangles, so 9 entries.
    size_t aCount = 0;
    for (const auto* aLists : { &theSet.triangle_strips, &theSet.triangle_fans }) {
        for (const STEPSchema_List<int>& aList : *aLists) {
            // The size test keeps the unsigned subtraction from wrapping around for lists of 0 or
            // 1 index.
            aCount += aList.size() >= 3 ? 3 * (aList.size() - 2) : 0;
        }
    }
    std::vector<int> aResult;
    aResult.reserve (aCount);
    for (const STEPSchema_List<int>& aStrip : theSet.triangle_strips) {
        if (aStrip.size() < 3 || !STEPGGeom_PolyConverter_IsUsable (aStrip, theValid)) {
            continue;
        }
        for (size_t j = 0; j + 2 < aStrip.size(); ++j) {
            // Neighbouring triangles of a strip run in opposite directions, so each odd one swaps
            // its first two corners to keep a common orientation. The strip 1 2 3 4 gives (0, 1,
            // 2) and (2, 1, 3).
            const bool isOdd = (j % 2) != 0;
            aResult.push_back ((isOdd ? aStrip[j + 1] : aStrip[j]) - 1);
            aResult.push_back ((isOdd ? aStrip[j] : aStrip[j + 1]) - 1);
            aResult.push_back (aStrip[j + 2] - 1);
        }
    }
    for (const STEPSchema_List<int>& aFan : theSet.triangle_fans) {
        if (aFan.size() < 3 || !STEPGGeom_PolyConverter_IsUsable (aFan, theValid)) {
            continue;
        }
        for (size_t j = 0; j + 2 < aFan.size(); ++j) {
            // The first index is the hub shared by the triangles of the fan: 1 2 3 4 gives (0, 1,
            // 2) and (0, 2, 3), with no swap needed.
            aResult.push_back (aFan[0] - 1);
            aResult.push_back (aFan[j + 1] - 1);
            aResult.push_back (aFan[j + 2] - 1);
        }
    }
    return aResult;
}

void STEPGGeom_PolyConverter::ConvertGeometricSet3D (const STEPSchema_TessellatedGeometricSet& theSet,
                                                     ModelData_PolyLineSet&                    theLines,
                                                     ModelData_IndexedTriangleSet&             theTriangles,
                                                     double                                    theLengthCoefficient)
{
    for (const boost::intrusive_ptr<STEPSchema_TessellatedItem>& aChild : theSet.children) {
        // A null child fails both casts and is passed over, as is a child of another type; neither
        // is reported.
        if (const auto* aCurves = dynamic_cast<const STEPSchema_TessellatedCurveSet*> (aChild.get())) {
            ConvertCurveSet3D (*aCurves, theLines, theLengthCoefficient);
        } else if (const auto* aSurfaces = dynamic_cast<const STEPSchema_ComplexTriangulatedSurfaceSet*> (aChild.get())) {
            ConvertSurfaceSet3D (*aSurfaces, theTriangles, theLengthCoefficient);
        }
    }
}

void STEPGGeom_PolyConverter::ConvertGeometricSet2D (const STEPSchema_TessellatedGeometricSet& theSet,
                                                     ModelData_PolyLineSet&                    theLines,
                                                     ModelData_IndexedTriangleSet&             theTriangles,
                                                     const gp_Pln&                             thePlane)
{
    for (const boost::intrusive_ptr<STEPSchema_TessellatedItem>& aChild : theSet.children) {
        // The same dispatch as in 3D, with the plane handed down instead of the factor.
        if (const auto* aCurves = dynamic_cast<const STEPSchema_TessellatedCurveSet*> (aChild.get())) {
            ConvertCurveSet2D (*aCurves, theLines, thePlane);
        } else if (const auto* aSurfaces = dynamic_cast<const STEPSchema_ComplexTriangulatedSurfaceSet*> (aChild.get())) {
            ConvertSurfaceSet2D (*aSurfaces, theTriangles, thePlane);
        }
    }
}

void STEPGGeom_PolyConverter::ConvertCurveSet3D (const STEPSchema_TessellatedCurveSet& theSet, ModelData_PolyLineSet& theLines,
                                                 double theLengthCoefficient)
{
    STEPGGeom_PolyConverter_Placer aPlacer;
    aPlacer.myFactor = theLengthCoefficient;
    STEPGGeom_PolyConverter_CurveSet (theSet, theLines, aPlacer);
}

void STEPGGeom_PolyConverter::ConvertCurveSet2D (const STEPSchema_TessellatedCurveSet& theSet, ModelData_PolyLineSet& theLines,
                                                 const gp_Pln& thePlane)
{
    STEPGGeom_PolyConverter_Placer aPlacer;
    // Borrowing the caller's plane is fine here, as the placer does not outlive this call.
    aPlacer.myPlane = &thePlane;
    STEPGGeom_PolyConverter_CurveSet (theSet, theLines, aPlacer);
}

void STEPGGeom_PolyConverter::ConvertSurfaceSet3D (const STEPSchema_ComplexTriangulatedSurfaceSet& theSet,
                                                   ModelData_IndexedTriangleSet& theTriangles, double theLengthCoefficient)
{
    STEPGGeom_PolyConverter_Placer aPlacer;
    aPlacer.myFactor = theLengthCoefficient;
    STEPGGeom_PolyConverter_SurfaceSet (theSet, theTriangles, aPlacer);
}

void STEPGGeom_PolyConverter::ConvertSurfaceSet2D (const STEPSchema_ComplexTriangulatedSurfaceSet& theSet,
                                                   ModelData_IndexedTriangleSet& theTriangles, const gp_Pln& thePlane)
{
    STEPGGeom_PolyConverter_Placer aPlacer;
    aPlacer.myPlane = &thePlane;
    STEPGGeom_PolyConverter_SurfaceSet (theSet, theTriangles, aPlacer);
}

// Takes points instead of indices, so it needs neither the placer nor the validity list. Null
// points are dropped and the rest joined in their order; if none remains, no line is added.
void STEPGGeom_PolyConverter::ConvertPolyline (const STEPSchema_Polyline& thePolyline, ModelData_PolyLineSet& theLines,
                                               double theLengthCoefficient)
{
    if (thePolyline.points.empty()) {
        return;
    }
    std::vector<ModelData_Point> aPoints;
    aPoints.reserve (thePolyline.points.size());
    for (const boost::intrusive_ptr<STEPSchema_CartesianPoint>& aPoint : thePolyline.points) {
        if (aPoint) {
            aPoints.emplace_back (STEPGGeom_Helper::ConvertPoint3D (*aPoint, theLengthCoefficient));
        }
    }
    if (!aPoints.empty()) {
        theLines.AddPolyLine (aPoints.data(), aPoints.size());
    }
}

} // namespace internal
} // namespace velto
