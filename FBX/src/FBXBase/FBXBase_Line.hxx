#ifndef _FBXBase_Line_HeaderFile
#define _FBXBase_Line_HeaderFile

#include <FBXBase_Geometry.hxx>

#include <vector>

namespace velto {
namespace internal {

//! Polylines over control points: a list of point indices, some marked as
//! the end point of a segment (the next index starts a new segment). A line
//! read from a file names only existing control points.
class VELTO_EXPORT FBXBase_Line : public FBXBase_Geometry
{
public:
    std::string TemplateName() const override { return "FbxLine"; }

    int  GetIndexArraySize() const { return static_cast<int> (myIndices.size()); }
    int  GetPointIndexAt (int theIndex) const { return myIndices[static_cast<size_t> (theIndex)]; }
    bool IsEndPoint (int theIndex) const { return myEnds[static_cast<size_t> (theIndex)] != 0; }
    //! Indices marked as segment ends.
    int GetEndPointCount() const;

    //! Appends a point index, marked as a segment end or not.
    void AddPointIndex (int theIndex, bool theIsEndPoint = false);

    //! Checks that every index names a control point; explains a failure in theError.
    bool Check (std::string& theError) const;

    //! Removes the point indices (the control points stay).
    void ClearIndices();

protected:
    friend class FBXBase_Model;
    FBXBase_Line (FBXBase_Model& theModel, int64_t theId, const std::string& theName)
    : FBXBase_Geometry (theModel, LineKind, eLine, theId, theName)
    {}

private:
    std::vector<int>     myIndices;
    std::vector<uint8_t> myEnds;
};

} // namespace internal
} // namespace velto

#endif
