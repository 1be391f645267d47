/*
 * Stores one X3D geometry node as a binary record and reads it back. Storing sends the node
 * through a visitor, which writes a kind byte and then the arrays and flags of that kind.
 * Retrieving reads the kind byte, builds the matching node and fills it in the same field order,
 * with the version deciding whether texture data is expected. The result is then checked for
 * counts and indices that do not fit the vertices. The public storage class wraps a driver that
 * holds the node.
 */
#include <ModelData_X3DStorage.hxx>

#include <ModelData_BinFormatHelper.hxx>

#include <Base_NoCopy.hxx>

#include <X3DBase_MFColor.hxx>
#include <X3DBase_MFInt32.hxx>
#include <X3DBase_MFVec2f.hxx>
#include <X3DBase_MFVec3d.hxx>
#include <X3DBase_MFVec3f.hxx>
#include <X3DBase_VoidNodeVisitor.hxx>
#include <X3DGeometry3D_IndexedFaceSet.hxx>
#include <X3DRendering_Color.hxx>
#include <X3DRendering_IndexedTriangleSet.hxx>
#include <X3DRendering_LineSet.hxx>
#include <X3DRendering_Normal.hxx>
#include <X3DRendering_PointSet.hxx>
#include <X3DRendering_TextureCoordinate.hxx>

#include <ostream>

namespace velto {
namespace internal {

namespace ModelData_X3DStorageTools {

// These values are stored in the record; changing one would make existing records decode as
// another kind.
enum NodeKind : uint8_t { THE_POINT_SET = 1, THE_LINE_SET = 2, THE_FACE_SET = 3, THE_TRIANGLE_SET = 4 };

// Texture coordinates joined the face and triangle records after this version.
const int THE_LAST_VERSION_WITHOUT_TEXTURES = 505;

static_assert (sizeof (ModelData_Point) == 24, "a point is three doubles");

typedef ModelData_BinFormatHelper H;

// Writes a 32-bit count, then the elements as one block: three elements of 24 bytes give a count
// of 3 and a block of 72 bytes. A null handle and an empty array both give a count of 0, so a
// reader cannot tell them apart.
template <typename TheArray>
void PutArray (std::ostream& theStream, const opencascade::handle<TheArray>& theArray)
{
    const int32_t aCount = theArray.IsNull() ? 0 : static_cast<int32_t> (theArray->size());
    H::FormatBuffer (&aCount, sizeof (aCount), theStream);
    if (aCount > 0) {
        H::FormatBuffer (theArray->data(), sizeof (typename TheArray::value_type) * static_cast<size_t> (aCount), theStream);
    }
}

inline void PutFlag (std::ostream& theStream, bool theValue)
{
    const uint8_t aByte = theValue ? 1 : 0;
    H::FormatBuffer (&aByte, 1, theStream);
}

//! Writes the four geometry node types the mesh record knows.
class ModelData_GeometryNodeBinFormatter : public X3DBase_VoidNodeVisitor, private Base_NoCopy
{
public:
    ModelData_GeometryNodeBinFormatter (std::ostream& theStream, bool theWithTextures)
    : myStream (theStream), myWithTextures (theWithTextures), myIsWritten (false) {}

    // Becomes true with the kind byte, so it tells whether a known node type was met, not whether
    // the stream took the data.
    bool IsWritten() const { return myIsWritten; }

    bool VisitEnter (const X3DRendering_PointSet& theNode) override
    {
        PutKind (THE_POINT_SET);
        PutArray (myStream, theNode.Coord());
        H::Format (theNode.ColorNode(), myStream);
        return false;
    }

    bool VisitEnter (const X3DRendering_LineSet& theNode) override
    {
        PutKind (THE_LINE_SET);
        PutArray (myStream, theNode.Coord());
        H::Format (theNode.ColorNode(), myStream);
        PutArray (myStream, theNode.VertexCount());
        return false;
    }

    bool VisitEnter (const X3DGeometry3D_IndexedFaceSet& theNode) override
    {
        PutKind (THE_FACE_SET);
        PutComposed (theNode);
        PutArray (myStream, theNode.CoordIndex());
        PutArray (myStream, theNode.NormalIndex());
        PutArray (myStream, theNode.ColorIndex());
        // A count of 0 is still written when textures are off, so the field is present in either
        // case and the reader can go by the version alone.
        PutArray (myStream, myWithTextures ? theNode.TexCoordIndex() : opencascade::handle<X3DBase_MFInt32>());
        return false;
    }

    bool VisitEnter (const X3DRendering_IndexedTriangleSet& theNode) override
    {
        PutKind (THE_TRIANGLE_SET);
        PutComposed (theNode);
        PutArray (myStream, theNode.Index());
        return false;
    }

private:
    void PutKind (NodeKind theKind)
    {
        const uint8_t aKind = theKind;
        H::FormatBuffer (&aKind, 1, myStream);
        myIsWritten = true;
    }

    // Writes the fields shared by face and triangle sets. ReadComposed must take them in this same
    // order, as the record has no field tags.
    void PutComposed (const X3DRendering_X3DComposedGeometryNode& theNode)
    {
        PutArray (myStream, theNode.Coord());
        H::Format (theNode.ColorNode(), myStream);
        H::Format (theNode.NormalNode(), myStream);
        H::Format (myWithTextures ? theNode.TexCoordNode() : opencascade::handle<X3DRendering_TextureCoordinate>(), myStream);
        PutFlag (myStream, theNode.Ccw());
        PutFlag (myStream, theNode.ColorPerVertex());
        PutFlag (myStream, theNode.NormalPerVertex());
        PutFlag (myStream, true); // reserved
        PutFlag (myStream, theNode.Solid());
    }

private:
    std::ostream& myStream;
    bool          myWithTextures;
    bool          myIsWritten;
};

//! An array of a node field: a positive count makes a new array, a count of
//! 0 leaves the field without one.
template <typename TheArray>
bool ReadArray (std::istream& theStream, opencascade::handle<TheArray>& theArray)
{
    // Read into a local handle so that a failed parse leaves the caller's handle as it was.
    opencascade::handle<TheArray> aRead;
    if (!H::ParseX3DHVector (theStream, aRead)) {
        return false;
    }
    theArray = aRead;
    return true;
}

inline bool ReadFlag (std::istream& theStream, bool& theValue)
{
    return H::ParsePOD (theStream, theValue);
}

// Fills the part common to face and triangle sets. On false the node may be partly filled, since
// fields are set as they are read.
template <typename TheNode>
bool ReadComposed (std::istream& theStream, TheNode& theNode, bool theWithTextures)
{
    opencascade::handle<X3DBase_MFVec3d> aCoord;
    ReadArray (theStream, aCoord); // a failure shows in the reads that follow
    theNode.SetCoord (aCoord);
    opencascade::handle<X3DRendering_Color> aColor;
    H::Parse (theStream, aColor);
    theNode.SetColorNode (aColor);
    opencascade::handle<X3DRendering_Normal> aNormal;
    if (!H::Parse (theStream, aNormal)) {
        return false;
    }
    theNode.SetNormalNode (aNormal);
    // Records of version 505 and older have no texture coordinates here; trying to read them would
    // consume the flag bytes that follow.
    if (theWithTextures) {
        opencascade::handle<X3DRendering_TextureCoordinate> aTexCoord;
        if (!H::Parse (theStream, aTexCoord)) {
            return false;
        }
        theNode.SetTexCoordNode (aTexCoord);
    }
    // Older records hold four flags and newer ones five. The reserved byte is read only to reach
    // the solid flag behind it, and its value is dropped.
    bool aCcw = true, aColorPerVertex = true, aNormalPerVertex = true, aReserved = true, aSolid = false;
    if (!ReadFlag (theStream, aCcw) || !ReadFlag (theStream, aColorPerVertex) || !ReadFlag (theStream, aNormalPerVertex)
     || (theWithTextures && !ReadFlag (theStream, aReserved)) || !ReadFlag (theStream, aSolid)) {
        return false;
    }
    theNode.SetCcw (aCcw);
    theNode.SetColorPerVertex (aColorPerVertex);
    theNode.SetNormalPerVertex (aNormalPerVertex);
    theNode.SetSolid (aSolid);
    return true;
}

//! Every index within [0, theBound), and the list a whole number of triangles.
bool TrianglesFit (const opencascade::handle<X3DBase_MFInt32>& theIndex, int theBound)
{
    if (theIndex.IsNull()) {
        return true;
    }
    if (theIndex->size() % 3 != 0) {
        return false;
    }
    for (int anIndex : *theIndex) {
        if (anIndex < 0 || anIndex >= theBound) {
            return false;
        }
    }
    return true;
}

//! A per-vertex attribute array, when present, covers every vertex.
inline bool CoversVertices (int theSize, bool theIsPresent, int theNbVertices)
{
    // Surplus entries are allowed: for 8 vertices, 10 colours pass and 7 do not.
    return !theIsPresent || theSize >= theNbVertices;
}

// Checks that the polylines together use no more points than there are. Counts of 3 and 4 with 8
// vertices sum to 7 and pass, leaving one point unused; without a count array the sum is 0.
bool LineSetFits (const X3DRendering_LineSet& theNode)
{
    // Summed in 64 bits, since large 32-bit counts could otherwise overflow and slip below the
    // limit.
    int64_t aSum = 0;
    if (!theNode.VertexCount().IsNull()) {
        for (int aCount : *theNode.VertexCount()) {
            // A negative count would lower the sum and hide an excess elsewhere.
            if (aCount < 0) {
                return false;
            }
            aSum += aCount;
        }
    }
    return aSum <= theNode.NumberOfVertices()
        && CoversVertices (theNode.NumberOfColors(), theNode.HasColors(), theNode.NumberOfVertices());
}

// Colours and normals are held to the vertex count only when they apply per vertex; otherwise
// their size is not checked here. Texture coordinates have no such switch, so they must cover the
// vertices whenever present.
bool TriangleSetFits (const X3DRendering_IndexedTriangleSet& theNode)
{
    const int aNbVertices = theNode.NumberOfVertices();
    return TrianglesFit (theNode.Index(), aNbVertices)
        && CoversVertices (theNode.NumberOfColors(), theNode.HasColors() && theNode.ColorPerVertex(), aNbVertices)
        && CoversVertices (theNode.NumberOfNormals(), theNode.HasNormals() && theNode.NormalPerVertex(), aNbVertices)
        && CoversVertices (theNode.NumberOfTexCoords(), theNode.HasTexCoords(), aNbVertices);
}

} // namespace ModelData_X3DStorageTools

//! Driver of the mesh storage: one geometry node.
class ModelData_X3DStorageDriver : public ModelData_DataStorage::Driver
{
public:
    ModelData_X3DStorageDriver (const opencascade::handle<X3DRendering_X3DGeometryNode>& theNode, bool theWithTextures)
    : myNode (theNode), myWithTextures (theWithTextures) {}

    ModelData_DataStorage::Mode GetMode() const override { return ModelData_DataStorage::Binary; }

    bool Store (std::ostream& theStream) override
    {
        if (myNode.IsNull()) {
            return false;
        }
        ModelData_X3DStorageTools::ModelData_GeometryNodeBinFormatter aFormatter (theStream, myWithTextures);
        myNode->Accept (aFormatter);
        // A node of a type the record does not know is not stored as an empty mesh.
        return aFormatter.IsWritten();
    }

    bool Retrieve (std::istream& theStream, int theVersion) override;

    const opencascade::handle<X3DRendering_X3DGeometryNode>& Node() const { return myNode; }

private:
    bool RetrieveLineSet (std::istream& theStream);
    bool RetrieveFaceSet (std::istream& theStream, bool theWithTextures);
    bool RetrieveTriangleSet (std::istream& theStream, bool theWithTextures);

private:
    opencascade::handle<X3DRendering_X3DGeometryNode> myNode;
    bool                                              myWithTextures;
};

// The Retrieve helpers and the point-set case put the new node in myNode before filling it, so
// after a false return it can hold a partly read mesh. Callers must go by the result, not by
// Node().
bool ModelData_X3DStorageDriver::Retrieve (std::istream& theStream, int theVersion)
{
    using namespace ModelData_X3DStorageTools;
    uint8_t aKind = 0;
    if (!theStream.good() || !H::ParsePOD (theStream, aKind)) {
        return false;
    }
    // Version 505 reads without textures, 506 with them; the myWithTextures member plays no part
    // in reading.
    const bool isWithTextures = theVersion > THE_LAST_VERSION_WITHOUT_TEXTURES;
    switch (aKind) {
    case THE_POINT_SET: {
        opencascade::handle<X3DRendering_PointSet> aNode = new X3DRendering_PointSet();
        myNode = aNode;
        opencascade::handle<X3DBase_MFVec3d> aCoord;
        ReadArray (theStream, aCoord);
        aNode->SetCoord (aCoord);
        opencascade::handle<X3DRendering_Color> aColor;
        H::Parse (theStream, aColor);
        aNode->SetColorNode (aColor);
        return CoversVertices (aNode->NumberOfColors(), aNode->HasColors(), aNode->NumberOfVertices());
    }
    case THE_LINE_SET:
        return RetrieveLineSet (theStream);
    case THE_FACE_SET:
        return RetrieveFaceSet (theStream, isWithTextures);
    case THE_TRIANGLE_SET:
        return RetrieveTriangleSet (theStream, isWithTextures);
    default:
        // Drops any node held from before, so that an unknown kind cannot be mistaken for earlier
        // content.
        myNode.Nullify();
        return false;
    }
}

bool ModelData_X3DStorageDriver::RetrieveLineSet (std::istream& theStream)
{
    using namespace ModelData_X3DStorageTools;
    opencascade::handle<X3DRendering_LineSet> aNode = new X3DRendering_LineSet();
    myNode = aNode;
    opencascade::handle<X3DBase_MFVec3d> aCoord;
    ReadArray (theStream, aCoord);
    aNode->SetCoord (aCoord);
    opencascade::handle<X3DRendering_Color> aColor;
    H::Parse (theStream, aColor);
    aNode->SetColorNode (aColor);
    opencascade::handle<X3DBase_MFInt32> aCounts;
    if (!ReadArray (theStream, aCounts)) {
        return false;
    }
    aNode->SetVertexCount (aCounts);
    // The check asks the node itself for its counts, so every field has to be set first.
    return LineSetFits (*aNode);
}

bool ModelData_X3DStorageDriver::RetrieveFaceSet (std::istream& theStream, bool theWithTextures)
{
    using namespace ModelData_X3DStorageTools;
    opencascade::handle<X3DGeometry3D_IndexedFaceSet> aNode = new X3DGeometry3D_IndexedFaceSet();
    myNode = aNode;
    if (!ReadComposed (theStream, *aNode, theWithTextures)) {
        return false;
    }
    opencascade::handle<X3DBase_MFInt32> aCoordIndex, aNormalIndex, aColorIndex, aTexCoordIndex;
    if (!ReadArray (theStream, aCoordIndex) || !ReadArray (theStream, aNormalIndex) || !ReadArray (theStream, aColorIndex)
     || (theWithTextures && !ReadArray (theStream, aTexCoordIndex))) {
        return false;
    }
    aNode->SetCoordIndex (aCoordIndex);
    aNode->SetNormalIndex (aNormalIndex);
    aNode->SetColorIndex (aColorIndex);
    aNode->SetTexCoordIndex (aTexCoordIndex);
    // Whole triangles are required: 12 coordinate indices pass, 13 fail. Further index checks are
    // left to the node's own HasValidIndices.
    return (aCoordIndex.IsNull() || aCoordIndex->size() % 3 == 0) && aNode->HasValidIndices();
}

bool ModelData_X3DStorageDriver::RetrieveTriangleSet (std::istream& theStream, bool theWithTextures)
{
    using namespace ModelData_X3DStorageTools;
    opencascade::handle<X3DRendering_IndexedTriangleSet> aNode = new X3DRendering_IndexedTriangleSet();
    myNode = aNode;
    if (!ReadComposed (theStream, *aNode, theWithTextures)) {
        return false;
    }
    // One index list serves positions and per-vertex attributes alike, unlike the separate lists
    // of a face set.
    opencascade::handle<X3DBase_MFInt32> anIndex;
    if (!ReadArray (theStream, anIndex)) {
        return false;
    }
    aNode->SetIndex (anIndex);
    return TriangleSetFits (*aNode);
}

ModelData_X3DStorage::ModelData_X3DStorage()
{
}

ModelData_X3DStorage::ModelData_X3DStorage (const opencascade::handle<X3DRendering_X3DGeometryNode>& theNode,
                                            ProcessingLevel theLevel, bool theWithTextures)
: ModelData_DataStorage (boost::shared_ptr<Driver> (new ModelData_X3DStorageDriver (theNode, theWithTextures)), theLevel)
{
}

opencascade::handle<X3DRendering_X3DGeometryNode> ModelData_X3DStorage::Get() const
{
    // Both a missing driver and one of another class make the cast give null, and so a null node.
    const ModelData_X3DStorageDriver* aDriver = dynamic_cast<const ModelData_X3DStorageDriver*> (BaseDriver().get());
    return aDriver != nullptr ? aDriver->Node() : opencascade::handle<X3DRendering_X3DGeometryNode>();
}

// Makes an empty driver to read into. The mode is ignored because this driver is binary whatever
// is asked, and the false texture flag does not affect Retrieve, which goes by the version.
boost::shared_ptr<ModelData_DataStorage::Driver> ModelData_X3DStorage::CreateDriver (Mode)
{
    return boost::shared_ptr<Driver> (new ModelData_X3DStorageDriver (opencascade::handle<X3DRendering_X3DGeometryNode>(), false));
}

} // namespace internal
} // namespace velto
