#ifndef _OBJBase_Object_HeaderFile
#define _OBJBase_Object_HeaderFile

#include <Base_Macro.hxx>
#include <ModelData_Appearance.hxx>
#include <ModelData_BaseVector.hxx>
#include <ModelData_IndexedTriangleSet.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_Point.hxx>
#include <ModelData_Point2d.hxx>

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace velto {
namespace internal {

//! The faces of one OBJ object or group while the file is read, sorted into
//! face groups by material name; becomes a part with one triangle set per
//! face group. Faces index the file-wide vertex, normal and texture lists;
//! every triangle set gets its own compact copy of the entries it uses.
class VELTO_EXPORT OBJBase_Object
{
public:
    typedef std::vector<ModelData_Point>                 PointList;
    typedef std::vector<ModelData_BaseVector<float> >    NormalList;
    typedef std::vector<ModelData_Point2d>               TexCoordList;

    //! What building a part left out; the caller reports it.
    struct Dropped
    {
        size_t myOutOfRange = 0; //!< faces with an index outside its list
        size_t myNonFinite  = 0; //!< faces using a point that is not finite
        size_t myBeyond     = 0; //!< faces using a point beyond any model's size (Base_ModelSize)
    };

    class VELTO_EXPORT FaceGroup
    {
    public:
        //! No face was completed in the group.
        bool IsNull() const { return myVertexCounts.empty(); }

        //! Faces whose every index lies inside its list and whose points are
        //! finite; the others are left out and counted.
        ModelData_IndexedTriangleSet CreateIndexedTriangleSet (const PointList& thePoints,
                                                               const NormalList& theNormals,
                                                               const TexCoordList& theTexCoords,
                                                               Dropped& theDropped) const;

        std::vector<int>     myVertexIndices;
        std::vector<int>     myVertexCounts;
        std::vector<int>     myNormalIndices;
        std::vector<int>     myTexCoordIndices;
        ModelData_Appearance myAppearance;
    };

    OBJBase_Object();

    void Reset();

    const std::string& Name() const { return myName; }
    void SetName (const std::string& theName) { myName = theName; }

    //! Faces that follow go to the group of this material name (made when
    //! new); the group takes the appearance, also a null one.
    void SetMaterial (const std::string& theName, const ModelData_Appearance& theAppearance);

    void AddVertexIndex (int theIndex) { myCurrent->myVertexIndices.push_back (theIndex); }
    void AddTexCoordIndex (int theIndex) { myCurrent->myTexCoordIndices.push_back (theIndex); }
    void AddNormalIndex (int theIndex) { myCurrent->myNormalIndices.push_back (theIndex); }
    void AddVertexIndicesCount (int theCount) { myCurrent->myVertexCounts.push_back (theCount); }

    //! Drops the entries added after the given list sizes (an incomplete face).
    void Truncate (size_t theVertices, size_t theTexCoords, size_t theNormals);

    //! The list sizes of the current group, for Truncate.
    void Sizes (size_t& theVertices, size_t& theTexCoords, size_t& theNormals) const;

    //! No face group holds a complete face.
    bool IsNull() const;

    //! A part named with the object's name holding the non-empty groups'
    //! triangle sets; a single set's appearance moves up to the part.
    ModelData_Part CreateMDPart (const PointList& thePoints,
                                 const NormalList& theNormals,
                                 const TexCoordList& theTexCoords,
                                 Dropped& theDropped) const;

private:
    std::string                                                 myName;
    std::unordered_map<std::string, std::shared_ptr<FaceGroup> > myGroupTable;
    std::vector<std::shared_ptr<FaceGroup> >                    myGroups;
    std::shared_ptr<FaceGroup>                                  myCurrent;
};

} // namespace internal
} // namespace velto

#endif
