#ifndef _FBXBase_Geometry_HeaderFile
#define _FBXBase_Geometry_HeaderFile

#include <FBXBase_NodeAttribute.hxx>
#include <FBXBase_Vector3.hxx>

#include <vector>

namespace velto {
namespace internal {

//! A node attribute with control points: the base of meshes and lines.
//! Points are kept as consecutive x, y, z doubles, as the file stores them.
class VELTO_EXPORT FBXBase_Geometry : public FBXBase_NodeAttribute
{
public:
    int GetControlPointsCount() const { return static_cast<int> (myPoints.size() / 3); }
    //! Resizes to theCount points, new ones at the origin.
    void InitControlPoints (int theCount);
    //! Point i (no bounds check).
    FBXBase_Vector3 GetControlPointAt (int theIndex) const
    {
        const double* aPoint = myPoints.data() + 3 * static_cast<size_t> (theIndex);
        return FBXBase_Vector3 (aPoint[0], aPoint[1], aPoint[2]);
    }
    //! Sets point i, growing the list when i is past its end.
    void SetControlPointAt (const FBXBase_Vector3& thePoint, int theIndex);

    //! All coordinates, three per point.
    const std::vector<double>& ControlPointCoordinates() const { return myPoints; }
    std::vector<double>&       ControlPointCoordinates() { return myPoints; }

protected:
    FBXBase_Geometry (FBXBase_Model&     theModel,
                      Kind               theKind,
                      AttributeType      theType,
                      int64_t            theId,
                      const std::string& theName)
    : FBXBase_NodeAttribute (theModel, theKind, theType, theId, theName)
    {}

private:
    std::vector<double> myPoints;
};

} // namespace internal
} // namespace velto

#endif
