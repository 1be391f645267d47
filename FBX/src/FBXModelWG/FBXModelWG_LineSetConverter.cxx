/*
 * Writes a polyline set as a single FBX line whose points are numbered through all the polylines.
 * Those with fewer than two vertices are passed over, as they have no segment.
 */
#include <FBXModelWG_LineSetConverter.hxx>

#include <FBXBase_Line.hxx>
#include <FBXBase_Model.hxx>
#include <ModelData_Point.hxx>

namespace velto {
namespace internal {

FBXBase_Line* FBXModelWG_LineSetConverter::Convert (const ModelData_PolyLineSet& theSet, double theCoefficient, FBXBase_Model& theScene)
{
    if (theSet.IsNull()) {
        return nullptr;
    }
    // Looked for before CreateLine, so that a set with nothing to draw leaves no empty line in the
    // scene.
    bool hasSegment = false;
    for (int i = 0; i < theSet.NumberOfPolyLines(); ++i) {
        hasSegment = hasSegment || theSet.NumberOfVertices (i) >= 2;
    }
    if (!hasSegment) {
        return nullptr;
    }
    FBXBase_Line* aLine  = theScene.CreateLine (std::string (theSet.Name().ToUTF8().Data()));
    // Counts written points only and is not reset between polylines. Polylines of 3, 1 and 2
    // vertices give the points 0 to 4, with ends marked at 2 and 4.
    int           aPoint = 0;
    for (int i = 0; i < theSet.NumberOfPolyLines(); ++i) {
        const int aCount = theSet.NumberOfVertices (i);
        if (aCount < 2) {
            continue;
        }
        for (int j = 0; j < aCount; ++j, ++aPoint) {
            const ModelData_Point& aValue = theSet.Coordinate (i, j);
            aLine->SetControlPointAt (FBXBase_Vector3 (aValue.X() / theCoefficient, aValue.Y() / theCoefficient, aValue.Z() / theCoefficient),
                                      aPoint);
            aLine->AddPointIndex (aPoint, j + 1 == aCount);
        }
    }
    return aLine;
}

} // namespace internal
} // namespace velto
