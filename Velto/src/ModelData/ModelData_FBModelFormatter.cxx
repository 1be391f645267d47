/*
 * Turns a model, handed over piece by piece, into one main FlatBuffers file and a set of bundle
 * files named by GUID. Light records such as colours and scene elements are built straight in the
 * main buffer. Each B-rep, polygonal representation, property table and PMI table gets a buffer of
 * its own between its Begin and End calls, is placed in an open bundle, and is then named in the
 * main buffer by GUID. Full bundles go out early, the others at the section's end, in tasks when
 * concurrent mode is on. DoCloseFile waits for them before it writes the main file.
 */
#include <ModelData_FBModelFormatter.hxx>

#include <ModelData_Appearance.hxx>
#include <ModelData_Assembly.hxx>
#include <ModelData_BaseObjectImpl.hxx>
#include <ModelData_Body.hxx>
#include <ModelData_Box.hxx>
#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_ColorObject.hxx>
#include <ModelData_FileTexture.hxx>
#include <ModelData_IndexedTriangleSet.hxx>
#include <ModelData_Instance.hxx>
#include <ModelData_LineProperties.hxx>
#include <ModelData_MaterialObject.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_PixMap.hxx>
#include <ModelData_PixMapTexture.hxx>
#include <ModelData_Plane.hxx>
#include <ModelData_PMICamera.hxx>
#include <ModelData_PMICompositeOutline.hxx>
#include <ModelData_PMICurve2dOutline.hxx>
#include <ModelData_PMICurveOutline.hxx>
#include <ModelData_PMIData.hxx>
#include <ModelData_PMIGraphicalElement.hxx>
#include <ModelData_PMIHelper.hxx>
#include <ModelData_PMIOutlinedComponent.hxx>
#include <ModelData_PMIOutlineVisitor.hxx>
#include <ModelData_PMIPlane.hxx>
#include <ModelData_PMIPoly2dOutline.hxx>
#include <ModelData_PMIPolyOutline.hxx>
#include <ModelData_PMISavedView.hxx>
#include <ModelData_PMITable.hxx>
#include <ModelData_PMITextComponent.hxx>
#include <ModelData_PMITriangulatedComponent.hxx>
#include <ModelData_Point.hxx>
#include <ModelData_PolyLine2dSet.hxx>
#include <ModelData_PolyLineSet.hxx>
#include <ModelData_PolyPointSet.hxx>
#include <ModelData_PolyRepresentation.hxx>
#include <ModelData_PolyVertexSet.hxx>
#include <ModelData_PolyVertexSetImpl.hxx>
#include <ModelData_SceneGraphElementImpl.hxx>
#include <ModelData_StringStorage.hxx>
#include <ModelData_Texture.hxx>
#include <ModelData_TextureParameters.hxx>
#include <ModelData_Transformation.hxx>
#include <ModelData_XmlFormatHelper.hxx>

#include <X3DBase_MFInt32.hxx>
#include <X3DBase_MFVec3d.hxx>
#include <X3DExp_IndexedFaceSetFlattener.hxx>
#include <X3DGeometry3D_IndexedFaceSet.hxx>
#include <X3DRendering_Color.hxx>
#include <X3DRendering_LineSet.hxx>
#include <X3DRendering_PointSet.hxx>
#include <X3DRendering_X3DGeometryNode.hxx>

#include <Base_Logger.hxx>
#include <Base_OFStream.hxx>
#include <Base_Settings.hxx>
#include <Base_Tools.hxx>

#include <ModelData_Bundle_generated.h>

#include <Geom_Plane.hxx>
#include <gp_Pln.hxx>

#include <tbb/task_group.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <deque>
#include <exception>
#include <mutex>
#include <sstream>
#include <vector>

namespace velto {
namespace internal {

namespace ModelData_FBModelFormatterTools {

namespace fbs = flatbuffers;

// An offset has a meaning only in the builder that returned it, and a builder cannot start a
// string, vector or table while a table is open in it. That is why children are created before
// their parents throughout.
typedef fbs::FlatBufferBuilder Builder;

// Copies the bytes in the order in which boost keeps them, with no swapping.
fb::UUID ToUUID (const boost::uuids::uuid& theGuid)
{
    fb::UUID anId;
    // Stops the build if the schema's struct gets a size that the fixed copy below would overrun
    // or leave partly unset.
    static_assert (sizeof (anId) == 16, "a UUID struct is its 16 bytes");
    std::memcpy (static_cast<void*> (&anId), theGuid.data, 16);
    return anId;
}

// Gives the names of the bundle files as well as text for the log, so another text form here would
// change the names under which bundles are stored.
std::string GuidText (const boost::uuids::uuid& theGuid)
{
    // The text form has 36 characters: 32 hexadecimal digits and 4 hyphens. The array has room to
    // spare, and the string gets its length explicitly, so the result does not depend on a
    // terminator.
    char aText[40];
    ModelData_XmlFormatHelper::Convert (theGuid, aText);
    return std::string (aText, 36);
}

// An empty text is still written, as a string of length zero; OptionalText is the variant that
// leaves it out.
fbs::Offset<fbs::String> Text (Builder& theBuilder, const Base_UTF16String& theText)
{
    const Base_String anUtf8 = theText.ToUTF8();
    return theBuilder.CreateString (anUtf8.Data(), anUtf8.Length());
}

//! Absent when empty.
fbs::Offset<fbs::String> OptionalText (Builder& theBuilder, const Base_UTF16String& theText)
{
    return theText.IsEmpty() ? fbs::Offset<fbs::String>() : Text (theBuilder, theText);
}

// The list is first copied into a contiguous vector of the stored width, which CreateVector needs.
// An empty list still gives a present, empty vector, so callers that want the field absent test
// for that themselves.
fbs::Offset<fbs::Vector<int32_t>> Ints (Builder& theBuilder, const ModelData_ModelFormatter::IndexList& theList)
{
    const std::vector<int32_t> aValues (theList.begin(), theList.end());
    return theBuilder.CreateVector (aValues);
}

// Alpha is kept here, while GeometryArrays::AddColors stores red, green and blue only.
fb::RGBA ToRGBA (const ModelData_Color& theColor)
{
    return fb::RGBA (theColor.R(), theColor.G(), theColor.B(), theColor.A());
}

// --- geometry arrays --------------------------------------------------------------

//! The arrays of one BufferGeometry, filled from X3D nodes.
struct GeometryArrays
{
    // The arrays are flat: three floats per vertex for positions, normals and colours, two for
    // texture coordinates and for the positions of 2D lines. Indices count vertices and not
    // floats, so index 2 means the floats 6, 7 and 8 of a 3D position array.
    std::vector<uint32_t> myIndices;
    std::vector<float>    myPositions;
    std::vector<float>    myNormals;
    std::vector<float>    myColors;
    std::vector<float>    myUVs;
    // Says whether this kind of geometry has indices at all, so that an indexed one writes its
    // vector even when it came out empty, as for polylines of one vertex each.
    bool                  myHasIndices = false;

    // Appends to what is already there, which lets several nodes share one array; the caller keeps
    // the vertex offset for its indices. Coordinates are stored in single precision.
    void AddPositions (const X3DRendering_X3DGeometryNode& theNode)
    {
        const int aNb = theNode.NumberOfVertices();
        myPositions.reserve (myPositions.size() + 3 * static_cast<size_t> (aNb));
        for (int i = 0; i < aNb; ++i) {
            const ModelData_Point& aPoint = theNode.Coordinate (i);
            myPositions.push_back (static_cast<float> (aPoint.X()));
            myPositions.push_back (static_cast<float> (aPoint.Y()));
            myPositions.push_back (static_cast<float> (aPoint.Z()));
        }
    }

    // Callers use this only when every node of the batch has colours. A node without them would
    // leave the colours shorter than the positions and shift those of the nodes behind it.
    void AddColors (const X3DRendering_X3DGeometryNode& theNode)
    {
        for (int i = 0; i < theNode.NumberOfColors(); ++i) {
            const ModelData_Color& aColor = theNode.Color (i);
            myColors.push_back (aColor.R());
            myColors.push_back (aColor.G());
            myColors.push_back (aColor.B());
        }
    }

    // Without positions the result is an empty table, whatever the other arrays hold. Otherwise
    // normals, colours and texture coordinates without content are left out, so a reader finds an
    // absent field and not an empty vector; the indices go by myHasIndices instead.
    fbs::Offset<fb::BufferGeometry> Build (Builder& theBuilder) const
    {
        if (myPositions.empty()) {
            return fb::CreateBufferGeometry (theBuilder);
        }
        // The vectors are arguments, so they are finished before the table is started inside the
        // call.
        return fb::CreateBufferGeometry (theBuilder,
                                         myHasIndices ? theBuilder.CreateVector (myIndices) : 0,
                                         theBuilder.CreateVector (myPositions),
                                         myNormals.empty() ? 0 : theBuilder.CreateVector (myNormals),
                                         myColors.empty() ? 0 : theBuilder.CreateVector (myColors),
                                         myUVs.empty() ? 0 : theBuilder.CreateVector (myUVs));
    }
};

//! Segments of the line sets as index pairs over one running vertex number.
GeometryArrays EncodeLines (const std::vector<const X3DRendering_LineSet*>& theSets)
{
    // Null entries are allowed and skipped, as EncodeQueue passes null for an item without a
    // boundary. The first pass counts vertices and checks colours, because it must be known before
    // the first set is added whether colours are written.
    GeometryArrays anArrays;
    anArrays.myHasIndices = true;
    bool hasAllColors = true;
    size_t aTotal = 0;
    for (const X3DRendering_LineSet* aSet : theSets) {
        if (aSet) {
            aTotal += static_cast<size_t> (aSet->NumberOfVertices());
            hasAllColors = hasAllColors && aSet->HasColors();
        }
    }
    // No vertex at all: the fresh object has no index flag either, and Build makes an empty
    // geometry of it.
    if (aTotal == 0) {
        return GeometryArrays();
    }
    // Number of the current polyline's first vertex in the joined position array; it goes on
    // across sets.
    uint32_t aRunning = 0;
    for (const X3DRendering_LineSet* aSet : theSets) {
        if (!aSet) {
            continue;
        }
        anArrays.AddPositions (*aSet);
        if (hasAllColors) {
            anArrays.AddColors (*aSet);
        }
        // A polyline of n vertices becomes n - 1 segments. Two polylines of 3 and 2 vertices give
        // 0 1, 1 2 and then 3 4: the running number moves on by 3, and no segment joins vertex 2
        // to vertex 3.
        for (int p = 0; p < aSet->NumberOfPolylines(); ++p) {
            const int aCount = aSet->NumberOfVertices (p);
            for (int v = 0; v + 1 < aCount; ++v) {
                anArrays.myIndices.push_back (aRunning + static_cast<uint32_t> (v));
                anArrays.myIndices.push_back (aRunning + static_cast<uint32_t> (v) + 1);
            }
            // A negative count is taken as zero, so the unsigned number cannot jump. The counts of
            // the polylines have to add up to the vertices that AddPositions appended, or the
            // indices of the next set would point at wrong vertices.
            aRunning += static_cast<uint32_t> (std::max (aCount, 0));
        }
    }
    return anArrays;
}

// Treats null entries and colours as EncodeLines does, but writes no indices: each vertex is a
// point by itself.
GeometryArrays EncodePoints (const std::vector<const X3DRendering_PointSet*>& theSets)
{
    GeometryArrays anArrays;
    bool hasAllColors = true;
    size_t aTotal = 0;
    for (const X3DRendering_PointSet* aSet : theSets) {
        if (aSet) {
            aTotal += static_cast<size_t> (aSet->NumberOfVertices());
            hasAllColors = hasAllColors && aSet->HasColors();
        }
    }
    if (aTotal == 0) {
        return anArrays;
    }
    for (const X3DRendering_PointSet* aSet : theSets) {
        if (aSet) {
            anArrays.AddPositions (*aSet);
            if (hasAllColors) {
                anArrays.AddColors (*aSet);
            }
        }
    }
    return anArrays;
}

//! A single-indexed face set with per-vertex normals: the set itself when it
//! is one already, else the flattener's copy (face normals filled in when asked).
opencascade::handle<X3DGeometry3D_IndexedFaceSet> Prepared (const X3DGeometry3D_IndexedFaceSet& theFaces,
                                                            bool theNeedsNormals)
{
    // Ready means flattened and, when normals are asked for, having one per vertex. Without that
    // demand a flattened set passes with whatever normals it has.
    const bool isReady = theFaces.IsFlattened() && (!theNeedsNormals || (theFaces.HasNormals() && theFaces.NormalPerVertex()));
    if (isReady) {
        // The const cast serves the handle's type only; nothing is changed through it. The handle
        // keeps its reference count inside the object, so the set must already be owned by
        // handles, or letting go of this one would delete it.
        return opencascade::handle<X3DGeometry3D_IndexedFaceSet> (const_cast<X3DGeometry3D_IndexedFaceSet*> (&theFaces));
    }
    return X3DExp_IndexedFaceSetFlattener::Flatten (theFaces, theNeedsNormals);
}

//! Face sets one after the other; colours and texture coordinates only
//! when every set has them.
GeometryArrays EncodeFaces (const std::vector<opencascade::handle<X3DGeometry3D_IndexedFaceSet>>& theSets, bool theWithNormals)
{
    // Entries must not be null, unlike in the line and point versions.
    GeometryArrays anArrays;
    anArrays.myHasIndices = true;
    bool hasAllColors = true, hasAllUVs = true;
    size_t aVertices = 0, anIndices = 0;
    for (const auto& aSet : theSets) {
        aVertices += static_cast<size_t> (aSet->NumberOfVertices());
        anIndices += aSet->CoordIndex().IsNull() ? 0 : aSet->CoordIndex()->size();
        hasAllColors = hasAllColors && aSet->HasColors();
        hasAllUVs = hasAllUVs && aSet->HasTexCoords();
    }
    // Vertices without indices give no face, so one zero count is enough for the empty geometry.
    if (aVertices == 0 || anIndices == 0) {
        return GeometryArrays();
    }
    anArrays.myIndices.reserve (anIndices);
    uint32_t aBase = 0;
    for (const auto& aSet : theSets) {
        const int aNb = aSet->NumberOfVertices();
        anArrays.AddPositions (*aSet);
        if (!aSet->CoordIndex().IsNull()) {
            for (int anIndex : aSet->CoordIndex()->Array()) {
                // Each set numbers its vertices from 0, so its indices are moved by the vertices
                // already added. If the first set has 4 vertices, 0 1 2 of the second set becomes
                // 4 5 6.
                anArrays.myIndices.push_back (aBase + static_cast<uint32_t> (anIndex));
            }
        }
        // Normals must stay in step with positions. A vertex that has none gets a zero vector, so
        // with theWithNormals the array holds one normal per vertex across the whole batch.
        if (theWithNormals || aSet->HasNormals()) {
            for (int i = 0; i < aNb; ++i) {
                const bool hasNormal = aSet->HasNormals() && i < aSet->NumberOfNormals();
                const ModelData_BaseVector<float> aNormal = hasNormal ? aSet->Normal (i) : ModelData_BaseVector<float> (0.f, 0.f, 0.f);
                anArrays.myNormals.push_back (aNormal.X());
                anArrays.myNormals.push_back (aNormal.Y());
                anArrays.myNormals.push_back (aNormal.Z());
            }
        }
        if (hasAllColors) {
            anArrays.AddColors (*aSet);
        }
        // One set without texture coordinates drops them for the whole batch, since a gap would
        // shift the coordinates of the sets after it.
        if (hasAllUVs) {
            for (int i = 0; i < aSet->NumberOfTexCoords(); ++i) {
                anArrays.myUVs.push_back (static_cast<float> (aSet->TexCoord (i).X()));
                anArrays.myUVs.push_back (static_cast<float> (aSet->TexCoord (i).Y()));
            }
        }
        // Moves on even if the set has no index array, because its positions were added all the
        // same.
        aBase += static_cast<uint32_t> (aNb);
    }
    return anArrays;
}

//! Element count of a node for the per-item arrays.
uint32_t ElementCount (const X3DRendering_X3DGeometryNode* theNode)
{
    // A missing node counts as zero, which is how an item without a boundary keeps its place in
    // the per-item arrays.
    if (!theNode) {
        return 0;
    }
    // Counts index entries and not faces: two triangles give 6.
    if (const auto* aFaces = dynamic_cast<const X3DGeometry3D_IndexedFaceSet*> (theNode)) {
        return aFaces->CoordIndex().IsNull() ? 0 : static_cast<uint32_t> (aFaces->CoordIndex()->size());
    }
    if (const auto* aLines = dynamic_cast<const X3DRendering_LineSet*> (theNode)) {
        uint32_t aCount = 0;
        for (int p = 0; p < aLines->NumberOfPolylines(); ++p) {
            // Two indices per segment, the number that EncodeLines produces: polylines of 4 and 1
            // vertices give 6 and 0. The subtraction is done on int and held at zero, so an empty
            // polyline cannot wrap round when it is made unsigned.
            aCount += 2 * static_cast<uint32_t> (std::max (aLines->NumberOfVertices (p) - 1, 0));
        }
        return aCount;
    }
    // Points have no index array, so their elements are the vertices themselves.
    return static_cast<uint32_t> (theNode->NumberOfVertices());
}

//! One node as a presentation of its own (polygonal vertex sets and PMI).
fbs::Offset<fb::PVSPrs> EncodeNode (Builder& theBuilder, const X3DRendering_X3DGeometryNode& theNode, int theId)
{
    // theId is stored as it comes: the appearance index for a polygonal vertex set, -1 for PMI
    // geometry. A node of another kind than the three below ends as an empty point set, since that
    // type is set at the start and no array is filled.
    GeometryArrays anArrays;
    fb::PVSType aType = fb::PVSType_PolyPointSet;
    if (const auto* aFaces = dynamic_cast<const X3DGeometry3D_IndexedFaceSet*> (&theNode)) {
        aType = fb::PVSType_IndexedTriangleSet;
        // The handle keeps a flattened copy alive while EncodeFaces reads it. Normals are not
        // asked for, so a set without them is written without them.
        const opencascade::handle<X3DGeometry3D_IndexedFaceSet> aSet = Prepared (*aFaces, false);
        anArrays = EncodeFaces ({ aSet }, false);
    } else if (const auto* aLines = dynamic_cast<const X3DRendering_LineSet*> (&theNode)) {
        aType = fb::PVSType_PolyLineSet;
        anArrays = EncodeLines ({ aLines });
    } else if (const auto* aPoints = dynamic_cast<const X3DRendering_PointSet*> (&theNode)) {
        anArrays = EncodePoints ({ aPoints });
    }
    const fbs::Offset<fb::BufferGeometry> aGeometry = anArrays.Build (theBuilder);
    return fb::CreatePVSPrs (theBuilder, aType, aGeometry, theId);
}

// Numbers vertices and segments as EncodeLines does, but stores two floats per vertex, so a reader
// has to go by the type to know the stride. No id is passed, which leaves the schema's default.
fbs::Offset<fb::PVSPrs> EncodeLines2d (Builder& theBuilder, const ModelData_PolyLine2dSet& theSet)
{
    GeometryArrays anArrays;
    anArrays.myHasIndices = true;
    uint32_t aRunning = 0;
    for (int p = 0; p < theSet.NumberOfPolyLines(); ++p) {
        const int aCount = theSet.NumberOfVertices (p);
        for (int v = 0; v < aCount; ++v) {
            anArrays.myPositions.push_back (static_cast<float> (theSet.Coordinate (p, v).X()));
            anArrays.myPositions.push_back (static_cast<float> (theSet.Coordinate (p, v).Y()));
            // The last vertex of a polyline starts no segment.
            if (v + 1 < aCount) {
                anArrays.myIndices.push_back (aRunning + static_cast<uint32_t> (v));
                anArrays.myIndices.push_back (aRunning + static_cast<uint32_t> (v) + 1);
            }
        }
        aRunning += static_cast<uint32_t> (std::max (aCount, 0));
    }
    return fb::CreatePVSPrs (theBuilder, fb::PVSType_PolyLine2dSet, anArrays.Build (theBuilder));
}

// The pointer does not own the node: something else has to keep the geometry alive while the
// caller reads it. A null set gives null, which callers take as nothing to encode.
const X3DRendering_X3DGeometryNode* NodeOf (const ModelData_PolyVertexSet& theSet)
{
    return theSet.IsNull() ? nullptr : static_cast<ModelData_PolyVertexSetImpl*> (theSet.Impl())->Geometry().get();
}

// --- PMI outlines ----------------------------------------------------------------------

//! Builds the table of one outline: polylines in 2D and, placed on the
//! element's plane, in 3D.
class PMIOutlineFormatter : public ModelData_PMIOutlineVisitor
{
public:
    // The type stays NONE until an outline has been visited, so a visitor that met nothing reports
    // no union member. One visitor holds one result; a second visit would replace the first.
    PMIOutlineFormatter (Builder& theBuilder, const gp_Pln& thePlane)
    : myBuilder (theBuilder), myPlane (thePlane), myType (fb::PMIOutline_NONE) {}

    // The line set is taken as it stands: neither the plane nor a conversion plays a part.
    void operator() (const ModelData_PMIPolyOutline& theOutline) override
    {
        const X3DRendering_X3DGeometryNode* aNode = NodeOf (theOutline.LineSet());
        const fbs::Offset<fb::PVSPrs> aLines = aNode ? EncodeNode (myBuilder, *aNode, -1) : 0;
        Set (fb::PMIOutline_PMIPolyOutline, fb::CreatePMIPolyOutline (myBuilder, aLines).Union());
    }

    // Stores both forms, the 2D lines and the same outline put on the element's plane. Each can be
    // absent by itself, when the set is null or the conversion gives no node.
    void operator() (const ModelData_PMIPoly2dOutline& theOutline) override
    {
        const ModelData_PolyLine2dSet aSet2d = theOutline.LineSet();
        const fbs::Offset<fb::PVSPrs> aLines2d = aSet2d.IsNull() ? 0 : EncodeLines2d (myBuilder, aSet2d);
        const fbs::Offset<fb::PVSPrs> aLines = Placed (theOutline);
        Set (fb::PMIOutline_PMIPoly2dOutline, fb::CreatePMIPoly2dOutline (myBuilder, aLines2d, aLines).Union());
    }

    // A curve outline is stored as polylines: Placed converts it, and the result is wrapped in a
    // poly outline table inside the curve outline's own table.
    void operator() (const ModelData_PMICurveOutline& theOutline) override
    {
        const fbs::Offset<fb::PVSPrs> aLines = Placed (theOutline);
        const fbs::Offset<fb::PMIPolyOutline> anInner = fb::CreatePMIPolyOutline (myBuilder, aLines);
        Set (fb::PMIOutline_PMICurveOutline, fb::CreatePMICurveOutline (myBuilder, anInner).Union());
    }

    // The inner table gets only the 2D polylines, and the 3D lines go into the outer one. In the
    // Poly2d case above both sit side by side in a single table.
    void operator() (const ModelData_PMICurve2dOutline& theOutline) override
    {
        const ModelData_PolyLine2dSet aSet2d = ModelData_PMIHelper::Convert (theOutline);
        const fbs::Offset<fb::PVSPrs> aLines2d = aSet2d.IsNull() ? 0 : EncodeLines2d (myBuilder, aSet2d);
        const fbs::Offset<fb::PMIPoly2dOutline> anInner = fb::CreatePMIPoly2dOutline (myBuilder, aLines2d);
        const fbs::Offset<fb::PVSPrs> aLines = Placed (theOutline);
        Set (fb::PMIOutline_PMICurve2dOutline, fb::CreatePMICurve2dOutline (myBuilder, anInner, aLines).Union());
    }

    // Each child gets a visitor of its own, as one visitor keeps only one result. A composite
    // inside a composite works the same way by recursion, with the tables all going into the one
    // builder.
    bool VisitEnter (const ModelData_PMICompositeOutline& theOutline) override
    {
        std::vector<uint8_t> aTypes;
        std::vector<fbs::Offset<void>> aTables;
        for (size_t i = 0; i < theOutline.NumberOfOutlines(); ++i) {
            const ModelData_PMIOutline& aChild = theOutline.Outline (i);
            if (aChild.IsNull()) {
                continue;
            }
            PMIOutlineFormatter aVisitor (myBuilder, myPlane);
            aChild.Accept (aVisitor);
            // Types and tables are parallel vectors, so a child without a result is left out of
            // both. Three children with a null one in the middle give two types and two tables.
            if (aVisitor.myType != fb::PMIOutline_NONE) {
                aTypes.push_back (aVisitor.myType);
                aTables.push_back (aVisitor.myTable);
            }
        }
        const auto aTypeVector = aTypes.empty() ? 0 : myBuilder.CreateVector (aTypes);
        const auto aTableVector = aTables.empty() ? 0 : myBuilder.CreateVector (aTables);
        Set (fb::PMIOutline_PMICompositeOutline, fb::CreatePMICompositeOutline (myBuilder, aTypeVector, aTableVector).Union());
        // False because the loop above has already encoded the children.
        return false;
    }

    void VisitLeave (const ModelData_PMICompositeOutline&) override {}

    uint8_t Type() const { return myType; }
    fbs::Offset<void> Table() const { return myTable; }

private:
    // A union member is read as a pair, so its two halves are set together.
    void Set (uint8_t theType, fbs::Offset<void> theTable)
    {
        myType = theType;
        myTable = theTable;
    }

    // The transformation passed is the identity, so the plane alone decides where the lines lie. A
    // result without a node gives offset 0, which leaves the field out of the table.
    fbs::Offset<fb::PVSPrs> Placed (const ModelData_PMIOutline& theOutline)
    {
        // This set has to outlive the encoding, because the node pointer taken from it does not
        // own the node.
        const ModelData_PolyLineSet aSet = ModelData_PMIHelper::Convert (theOutline, myPlane, gp_Trsf());
        const X3DRendering_X3DGeometryNode* aNode = NodeOf (aSet);
        return aNode ? EncodeNode (myBuilder, *aNode, -1) : 0;
    }

    Builder&          myBuilder;
    gp_Pln            myPlane;
    uint8_t           myType;
    fbs::Offset<void> myTable;
};

//! The outline as a union member: type 0 when there is nothing.
std::pair<uint8_t, fbs::Offset<void>> EncodeOutline (Builder& theBuilder, const ModelData_PMIOutline& theOutline,
                                                     const gp_Pln& thePlane)
{
    if (theOutline.IsNull()) {
        return std::make_pair (static_cast<uint8_t> (fb::PMIOutline_NONE), fbs::Offset<void>());
    }
    // Accept calls the overload for the outline's own kind, and that overload leaves its type and
    // table in the visitor.
    PMIOutlineFormatter aVisitor (theBuilder, thePlane);
    theOutline.Accept (aVisitor);
    return std::make_pair (aVisitor.Type(), aVisitor.Table());
}

} // namespace ModelData_FBModelFormatterTools

namespace FBT = ModelData_FBModelFormatterTools;

// --- partitions and bundles ----------------------------------------------------------

//! One partition: a finished buffer of its own, stored in a bundle.
struct ModelData_FBFileUnitData
{
    // 1024 is only the builder's first size in bytes; it grows as data is added.
    ModelData_FBFileUnitData (const boost::uuids::uuid& theGuid, int theKind) : myGuid (theGuid), myKind (theKind), myBuilder (1024) {}

    // Written both into the bundle's data unit and into the main record, so a reader can find the
    // partition within its bundle.
    boost::uuids::uuid myGuid;
    // An fb::DataUnitType value held as int; WriteBundle casts it back.
    int                myKind;
    FBT::Builder       myBuilder;
};

//! One bundle file: its GUID and the partitions it holds.
struct ModelData_FBBundleData
{
    // The GUID is made long before the file is written: it becomes the file's name, and a main
    // record refers to it as soon as its partition has been placed.
    ModelData_FBBundleData() : myGuid (Base_Tools::GenerateGUID()), mySize (0) {}

    boost::uuids::uuid                                     myGuid;
    std::vector<std::shared_ptr<ModelData_FBFileUnitData>> myUnits;
    // Bytes of the finished partitions together, before compression and without the bundle's own
    // tables.
    uint64_t                                               mySize;
};

//! The open bundles of one section, and the partition being built.
struct ModelData_FBAggregateFileData
{
    // Null between partitions. The write methods test it and do nothing when no partition is open.
    std::shared_ptr<ModelData_FBFileUnitData>            myCurrent;
    // Bundles that still take partitions. A bundle is removed from here before a job gets it, so
    // nothing is added to it while a task reads it.
    std::deque<std::shared_ptr<ModelData_FBBundleData>> myBundles;
};

//! The PMI data item being written and its graphical element's components.
struct ModelData_FBPMIDataBuilder
{
    // Parallel vectors with one entry per component. Their offsets belong to the open partition's
    // builder, so they must be used up before that partition is finished.
    std::vector<uint8_t>                  myTypes;
    std::vector<FBT::fbs::Offset<void>>   myTables;
    ModelData_PMIData                     myData;
    ModelData_PMIGraphicalElement         myElement;
    // The indices stay -1 until the matching Begin call sets them.
    int                                   myDataIndex = -1;
    int                                   myElementIndex = -1;
    int                                   myDataProperty = -1;
    int                                   myElementPlane = -1;
};

//! What a main-file record of a heavy object keeps until its partition has
//! found its bundle.
struct ModelData_FBPendingRecord
{
    // Set by Enter, read by the matching End method and then reset to these values.
    int                myId = -1;
    Base_UTF16String   myName;
    boost::uuids::uuid myPartition = boost::uuids::uuid();
};

// Holds offsets of two buffers side by side. Those in myBodies, myVertexSets, myItems,
// myPMIDataList, myViews and myPlanes belong to the open partition; the header, colours,
// materials, appearances, textures, scene elements and the B-rep, poly, property and PMI records
// belong to myMain. An offset used with the other builder would point at unrelated bytes.
class ModelData_FBModelFormatterState
{
public:
    // Untyped, for union members and for partition roots, which are tables of different types.
    typedef FBT::fbs::Offset<void> AnyOffset;

    ModelData_FBModelFormatterState() : myMain (1024), myModelGuid(), myIsFailed (false), myIsIncomplete (false)
    {
        // Concurrent mode is on unless the setting says otherwise. When it is off, myTasks stays
        // null and WriteBundlesLater does its work in the caller's thread.
        if (Base_Settings::Default()->BoolValue (Base_Settings::Common_ConcurrentMode, true)) {
            myTasks.reset (new tbb::task_group());
        }
    }

    ~ModelData_FBModelFormatterState()
    {
        // Tasks hold the address of myIsFailed, so they must have ended before the members go. The
        // wait can rethrow what a task threw, and no exception may leave a destructor.
        if (myTasks) {
            try {
                myTasks->wait();
            } catch (...) {
            }
        }
    }

    // Valid only between Enter and Leave; callers outside that span test the pointers first.
    FBT::Builder& Partition() { return myAggregate->myCurrent->myBuilder; }

    // The aggregate is made with the first partition, so a section without partitions leaves
    // nothing to write. An earlier partition must have gone through Leave, as its buffer is
    // replaced here.
    void Enter (const boost::uuids::uuid& theGuid, int theKind, int theId, const Base_UTF16String& theName)
    {
        if (!myAggregate) {
            myAggregate = std::make_shared<ModelData_FBAggregateFileData>();
        }
        myAggregate->myCurrent = std::make_shared<ModelData_FBFileUnitData> (theGuid, theKind);
        myRecord.myId = theId;
        myRecord.myName = theName;
        myRecord.myPartition = theGuid;
    }

    //! Finishes the partition and places it in a bundle; returns the bundle GUID.
    boost::uuids::uuid Leave (const char* theIdentifier, AnyOffset theRoot)
    {
        // Clearing myCurrent below closes the partition for the write methods, while this pointer
        // keeps the finished buffer alive until a bundle owns it. myRecord is left for the caller,
        // who still needs it for the main record.
        const std::shared_ptr<ModelData_FBFileUnitData> aUnit = myAggregate->myCurrent;
        // Finish wants a typed offset, so the untyped root is rebuilt from its raw value. The
        // identifier must have exactly four characters, the room that FlatBuffers gives it.
        aUnit->myBuilder.Finish (FBT::fbs::Offset<FBT::fbs::Table> (theRoot.o), theIdentifier);
        myAggregate->myCurrent.reset();
        return Place (aUnit);
    }

    // Takes the first open bundle with room, oldest first. Suppose the maximum were 100 and full
    // meant 80, with open bundles of 70 and 30. A partition of 40 passes the first, as 110 is too
    // much, and brings the second to 70, which stays open. A partition of 25 then brings the first
    // to 95, and that one is written.
    boost::uuids::uuid Place (const std::shared_ptr<ModelData_FBFileUnitData>& theUnit)
    {
        const uint64_t aSize = theUnit->myBuilder.GetSize();
        std::deque<std::shared_ptr<ModelData_FBBundleData>>& aBundles = myAggregate->myBundles;
        for (auto anIt = aBundles.begin(); anIt != aBundles.end(); ++anIt) {
            const std::shared_ptr<ModelData_FBBundleData> aBundle = *anIt;
            // The comparison is strict, so a bundle that takes a further partition stays below the
            // maximum.
            if (aSize + aBundle->mySize < ModelData_FBModelFormatter::MaxBundleSize) {
                aBundle->myUnits.push_back (theUnit);
                aBundle->mySize += aSize;
                VELTO_LOG_DEBUG ("Add file " << FBT::GuidText (theUnit->myGuid) << " to existing bundle "
                                 << FBT::GuidText (aBundle->myGuid));
                if (aBundle->mySize > ModelData_FBModelFormatter::FullBundleSize) {
                    // The iterator is unusable after the erase, which is why the method returns
                    // without going on. aBundle is a copy of the pointer and keeps the bundle
                    // alive.
                    aBundles.erase (anIt);
                    WriteBundleLater (aBundle);
                }
                return aBundle->myGuid;
            }
            // Only a bundle begun with one large partition can be full and still open, as a new
            // bundle is not tested when it is made. It goes out now, and the search ends because
            // the erase has spoilt the iterator; the partition gets a new bundle even if a later
            // one had room.
            if (aBundle->mySize > ModelData_FBModelFormatter::FullBundleSize) {
                aBundles.erase (anIt);
                WriteBundleLater (aBundle);
                break;
            }
        }
        // A partition of the maximum size or more also ends here and stays alone, so the maximum
        // limits sharing and not the size of a single partition.
        const std::shared_ptr<ModelData_FBBundleData> aBundle = std::make_shared<ModelData_FBBundleData>();
        aBundle->myUnits.push_back (theUnit);
        aBundle->mySize = aSize;
        aBundles.push_back (aBundle);
        VELTO_LOG_DEBUG ("Add file " << FBT::GuidText (theUnit->myGuid) << " to new bundle " << FBT::GuidText (aBundle->myGuid));
        return aBundle->myGuid;
    }

    //! Compresses a finished buffer into the stream ("B1" and one zlib
    //! stream); false when it could not be written.
    static bool WriteBuffer (const uint8_t* theData, size_t theSize, std::ostream& theOutput)
    {
        // The storage reads from a stream, so the buffer is copied into one and the read position
        // set to the start before anything is compressed.
        ModelData_StringStorage::StreamType aSource (std::ios_base::in | std::ios_base::out | std::ios_base::binary);
        aSource.write (reinterpret_cast<const char*> (theData), static_cast<std::streamsize> (theSize));
        aSource.seekg (0);
        std::string aBlob;
        ModelData_StringStorage aStorage (aSource, ModelData_DataStorage::Compressed);
        if (!aStorage.Store (aBlob)) {
            return false;
        }
        theOutput.write (aBlob.data(), static_cast<std::streamsize> (aBlob.size()));
        // Pushes the bytes out before the state is tested, so that an error which shows only when
        // the stream is emptied counts as a failure too.
        theOutput.flush();
        return theOutput.good();
    }

    //! Writes one bundle file; runs in the driver's thread or in a task.
    static bool WriteBundle (const ModelData_FBBundleData& theBundle, const boost::uuids::uuid& theModel,
                             const Base_UTF16String& theDirectory)
    {
        // Works on its arguments and locals and on no member of the state, which lets several
        // bundles be written at the same time.
        FBT::Builder aBuilder (1024);
        std::vector<FBT::fbs::Offset<fb::DataUnit>> aUnits;
        aUnits.reserve (theBundle.myUnits.size());
        for (const std::shared_ptr<ModelData_FBFileUnitData>& aUnit : theBundle.myUnits) {
            // A partition is read in place from its byte vector: the vector is
            // aligned as the partition's own buffer needs (its doubles included).
            const size_t aSize = aUnit->myBuilder.GetSize();
            // Has to come right before CreateVector, as it pads the builder's current position for
            // the vector that follows. The floor of 8 holds even when the partition itself asks
            // for less.
            aBuilder.ForceVectorAlignment (aSize, sizeof (uint8_t), std::max<size_t> (8, aUnit->myBuilder.GetBufferMinAlignment()));
            const auto aData = aBuilder.CreateVector (aUnit->myBuilder.GetBufferPointer(), aSize);
            const fb::UUID anId = FBT::ToUUID (aUnit->myGuid);
            aUnits.push_back (fb::CreateDataUnit (aBuilder, &anId, static_cast<fb::DataUnitType> (aUnit->myKind), aData));
        }
        const fb::UUID aModel = FBT::ToUUID (theModel);
        aBuilder.Finish (fb::CreateBundle (aBuilder, &aModel, aBuilder.CreateVector (aUnits)), "BNDL");
        const std::string aName = FBT::GuidText (theBundle.myGuid);
        VELTO_LOG_DEBUG ("Writing fb bundle " << aName);
        // The GUID text is appended to the directory as it is, with no extension and no separator,
        // so a directory that is not empty has to end with its separator already.
        const Base_UTF16String aPath = theDirectory + Base_UTF16String (aName.c_str());
        Base_OFStream aFile (aPath);
        if (!aFile.IsOpen() || !WriteBuffer (aBuilder.GetBufferPointer(), aBuilder.GetSize(), aFile.Stream())) {
            VELTO_LOG_ERROR ("Bundle writer: the bundle file " << aPath.ToUTF8().Data() << " could not be written");
            return false;
        }
        return true;
    }

    // Wraps the single bundle, so that full bundles and those left at a section's end go through
    // the same job.
    void WriteBundleLater (const std::shared_ptr<ModelData_FBBundleData>& theBundle)
    {
        WriteBundlesLater (std::deque<std::shared_ptr<ModelData_FBBundleData>> (1, theBundle));
    }

    // The bundles given are written one after the other in one job. The end of a section thus
    // costs one task, while a bundle that fills up earlier gets a task of its own.
    void WriteBundlesLater (std::deque<std::shared_ptr<ModelData_FBBundleData>> theBundles)
    {
        if (theBundles.empty()) {
            return;
        }
        // The job can run after the section has ended, so it takes copies of the GUID and the
        // directory and shares ownership of the bundles. The failure flag and the status are
        // reached by pointer: the state's destructor waits for the tasks, and the status object
        // has to last as long.
        const boost::uuids::uuid aModel = myModelGuid;
        const Base_UTF16String aDirectory = myDirectory;
        std::atomic<bool>* aFailed = &myIsFailed;
        const Base_ProgressStatus* aStatus = myStatus;
        auto aJob = [theBundles, aModel, aDirectory, aFailed, aStatus]() {
            for (const std::shared_ptr<ModelData_FBBundleData>& aBundle : theBundles) {
                // Asked to stop (Ctrl+C): the bundles left are not written.
                if (aStatus && aStatus->WasCanceled()) {
                    // A cancelled job counts as failed, so that DoCloseFile does not write a main
                    // file naming bundles that are not there.
                    aFailed->store (true);
                    return;
                }
                // A failed bundle does not stop the others of the job; the flag is what tells
                // DoCloseFile about it.
                if (!WriteBundle (*aBundle, aModel, aDirectory)) {
                    aFailed->store (true);
                }
            }
        };
        if (myTasks) {
            myTasks->run (aJob);
        } else {
            aJob();
        }
    }

    //! The section's open bundles go out; the next partition starts afresh.
    void WriteOpenBundles()
    {
        // Called at the end of a section and once more on closing, so finding nothing open is a
        // normal case.
        if (!myAggregate) {
            return;
        }
        const std::shared_ptr<ModelData_FBAggregateFileData> anAggregate = myAggregate;
        myAggregate.reset();
        WriteBundlesLater (anAggregate->myBundles);
    }

public:
    std::unique_ptr<Base_OFStream>                      myOutput;
    FBT::Builder                                        myMain;
    std::shared_ptr<ModelData_FBAggregateFileData>      myAggregate;
    // Nil until WriteHeader sets it. Partition roots and bundle jobs copy it, so the header has to
    // come before them.
    boost::uuids::uuid                                  myModelGuid;
    Base_UTF16String                                    myDirectory;
    Base_UTF16String                                    myMainName;
    FBT::fbs::Offset<fb::Header>                        myHeader;
    FBT::fbs::Offset<fb::BReps>                         myBRepsTable;
    FBT::fbs::Offset<fb::Polys>                         myPolysTable;
    FBT::fbs::Offset<fb::SceneGraph>                    mySceneGraph;
    std::vector<FBT::fbs::Offset<fb::Color>>            myColors;
    std::vector<FBT::fbs::Offset<fb::Material>>         myMaterials;
    std::vector<FBT::fbs::Offset<fb::Appearance>>       myAppearances;
    std::vector<FBT::fbs::Offset<fb::BRep>>             myBReps;
    std::vector<FBT::fbs::Offset<fb::Poly>>             myPolys;
    std::vector<FBT::fbs::Offset<fb::Property>>         myProperties;
    std::vector<FBT::fbs::Offset<fb::PMI>>              myPMIs;
    // Parallel to myTextures: entry i is the union type of table i.
    std::vector<uint8_t>                                myTextureTypes;
    std::vector<AnyOffset>                              myTextures;
    std::vector<FBT::fbs::Offset<fb::SGE>>              myElements;
    std::vector<int32_t>                                myRoots;
    ModelData_FBPendingRecord                           myRecord;

    //! Items of the body being presented (faces, lines, points).
    struct Item
    {
        // Handles and not copies: the nodes stay alive until EndBodyPresentation has encoded and
        // cleared the queues.
        opencascade::handle<X3DRendering_X3DGeometryNode> myPrimary;
        opencascade::handle<X3DRendering_X3DGeometryNode> myBoundary;
        int                                                myAppearance;
        // Place in the order of arrival within the body, kept because the queues are later sorted
        // by appearance.
        uint32_t                                           mySequence;
    };
    std::vector<Item>                                   myFaces, myLines, myPoints;
    // Shared by the three queues: a face, a line and a second face get 0, 1 and 2, so the face
    // queue then holds 0 and 2.
    uint32_t                                            mySequence = 0;
    std::vector<FBT::fbs::Offset<fb::BodyPrs>>          myBodies;
    std::vector<FBT::fbs::Offset<fb::PVSPrs>>           myVertexSets;
    std::vector<FBT::fbs::Offset<fb::PropertyItem>>     myItems;
    // Null except between BeginPMIData and EndPMIData.
    std::shared_ptr<ModelData_FBPMIDataBuilder>         myPMIData;
    std::vector<FBT::fbs::Offset<fb::PMIData>>          myPMIDataList;
    std::vector<FBT::fbs::Offset<fb::PMISavedView>>     myViews;
    std::vector<FBT::fbs::Offset<fb::PMIPlane>>         myPlanes;
    std::unique_ptr<tbb::task_group>                    myTasks;
    std::atomic<bool>                                   myIsFailed;     //!< a bundle file could not be written
    const Base_ProgressStatus*                          myStatus = nullptr; //!< see ModelData_ModelFormatter::SetStatus
    // Does not stop the writing: the files are still completed, and DoCloseFile then returns
    // false.
    bool                                                myIsIncomplete; //!< something was left out
};

namespace ModelData_FBModelFormatterTools {

typedef ModelData_FBModelFormatterState::Item Item;

//! The per-item arrays of one sorted queue, for one kind of element count.
void ItemArrays (const std::vector<Item>& theItems, bool theOfBoundary,
                 std::vector<uint32_t>& theItemEnds, std::vector<uint32_t>& theGroupEnds)
{
    // theItems must be sorted by appearance, or one appearance would give several groups. Both
    // results are running totals: counts of 3, 6 and 6 with appearances 2, 2 and 5 give the item
    // ends 3, 9, 15 and the group ends 9, 15.
    uint32_t aRunning = 0;
    for (size_t i = 0; i < theItems.size(); ++i) {
        aRunning += ElementCount (theOfBoundary ? theItems[i].myBoundary.get() : theItems[i].myPrimary.get());
        // An item without elements repeats the end before it, so there is one entry for each item.
        theItemEnds.push_back (aRunning);
        // A group ends at the last item or where the next appearance differs. The size test comes
        // first, so nothing past the end is read.
        if (i + 1 == theItems.size() || theItems[i + 1].myAppearance != theItems[i].myAppearance) {
            theGroupEnds.push_back (aRunning);
        }
    }
}

// Writes one queue of a body as two presentations, the geometry itself and its boundary, with the
// same items in the same order. Sorting by appearance puts each group into one stretch of the
// arrays. The queue is sorted in place, which does no harm as the caller clears it afterwards.
fbs::Offset<fb::ShapePrs> EncodeQueue (Builder& theBuilder, std::vector<Item>& theItems, fb::PVSType theType)
{
    // Stable, so items of one appearance keep their order of arrival.
    std::stable_sort (theItems.begin(), theItems.end(),
                      [] (const Item& theLeft, const Item& theRight) { return theLeft.myAppearance < theRight.myAppearance; });
    GeometryArrays aPrimary, aBoundary;
    if (theType == fb::PVSType_IndexedTriangleSet) {
        std::vector<opencascade::handle<X3DGeometry3D_IndexedFaceSet>> aSets;
        for (const Item& anItem : theItems) {
            // The cast relies on WriteShapePresentation having put only face sets into this queue.
            // Normals are asked for here, and the handles keep flattened copies alive until
            // EncodeFaces has run.
            aSets.push_back (Prepared (static_cast<const X3DGeometry3D_IndexedFaceSet&> (*anItem.myPrimary), true));
        }
        aPrimary = EncodeFaces (aSets, true);
    } else if (theType == fb::PVSType_PolyLineSet) {
        std::vector<const X3DRendering_LineSet*> aSets;
        for (const Item& anItem : theItems) {
            aSets.push_back (static_cast<const X3DRendering_LineSet*> (anItem.myPrimary.get()));
        }
        aPrimary = EncodeLines (aSets);
    } else {
        // The boundary of a point item is itself a point set, so this branch makes both arrays;
        // faces and lines share the line boundaries below.
        std::vector<const X3DRendering_PointSet*> aSets, aBoundaries;
        for (const Item& anItem : theItems) {
            aSets.push_back (static_cast<const X3DRendering_PointSet*> (anItem.myPrimary.get()));
            aBoundaries.push_back (dynamic_cast<const X3DRendering_PointSet*> (anItem.myBoundary.get()));
        }
        aPrimary = EncodePoints (aSets);
        aBoundary = EncodePoints (aBoundaries);
    }
    if (theType != fb::PVSType_PolyPointSet) {
        std::vector<const X3DRendering_LineSet*> aBoundaries;
        for (const Item& anItem : theItems) {
            // An item without a boundary gives null, which EncodeLines skips.
            aBoundaries.push_back (dynamic_cast<const X3DRendering_LineSet*> (anItem.myBoundary.get()));
        }
        aBoundary = EncodeLines (aBoundaries);
    }

    std::vector<int32_t> aGroupAppearances;
    std::vector<uint32_t> anOrder;
    for (size_t i = 0; i < theItems.size(); ++i) {
        // Lets a reader undo the sorting: arrivals 0, 1 and 2 with the appearances 5, 2 and 5 are
        // written in the order 1, 0, 2.
        anOrder.push_back (theItems[i].mySequence);
        if (i + 1 == theItems.size() || theItems[i + 1].myAppearance != theItems[i].myAppearance) {
            // Found by the same test as the group ends in ItemArrays, so entry i here belongs to
            // group end i there.
            aGroupAppearances.push_back (theItems[i].myAppearance);
        }
    }
    std::vector<uint32_t> aPrimaryItems, aPrimaryGroups, aBoundaryItems, aBoundaryGroups;
    // The two are counted apart because an item has different numbers of elements in each, while
    // the order and the group appearances hold for both.
    ItemArrays (theItems, false, aPrimaryItems, aPrimaryGroups);
    ItemArrays (theItems, true, aBoundaryItems, aBoundaryGroups);

    const fb::PVSType aBoundaryType = theType == fb::PVSType_PolyPointSet ? fb::PVSType_PolyPointSet : fb::PVSType_PolyLineSet;
    const auto aPrimaryGeometry = aPrimary.Build (theBuilder);
    // The id is -1 because appearances are given per group here and not for the presentation as a
    // whole.
    const auto aPrimaryPrs = fb::CreatePVSPrs (theBuilder, theType, aPrimaryGeometry, -1,
                                               theBuilder.CreateVector (aPrimaryGroups), theBuilder.CreateVector (aGroupAppearances),
                                               theBuilder.CreateVector (aPrimaryItems), theBuilder.CreateVector (anOrder));
    const auto aBoundaryGeometry = aBoundary.Build (theBuilder);
    const auto aBoundaryPrs = fb::CreatePVSPrs (theBuilder, aBoundaryType, aBoundaryGeometry, -1,
                                                theBuilder.CreateVector (aBoundaryGroups), theBuilder.CreateVector (aGroupAppearances),
                                                theBuilder.CreateVector (aBoundaryItems), theBuilder.CreateVector (anOrder));
    return fb::CreateShapePrs (theBuilder, aPrimaryPrs, aBoundaryPrs);
}

fbs::Offset<fb::TextureParameters> EncodeParameters (Builder& theBuilder, const ModelData_Texture& theTexture)
{
    const ModelData_TextureParameters aParameters = theTexture.Parameters();
    // Offset 0 makes the texture's table leave the field out.
    if (aParameters.IsNull()) {
        return 0;
    }
    // Structs are stored inside the table itself, so they are passed by address and copied during
    // the call; locals are enough.
    const fb::XY aScale (aParameters.ScaleU(), aParameters.ScaleV());
    const fb::XY aTranslation (aParameters.TranslationU(), aParameters.TranslationV());
    return fb::CreateTextureParameters (theBuilder, aParameters.GenerateMipmaps(),
                                        static_cast<int8_t> (aParameters.MagnificationFilter()),
                                        static_cast<int8_t> (aParameters.MinificationFilter()),
                                        static_cast<int8_t> (aParameters.WrapModeU()),
                                        static_cast<int8_t> (aParameters.WrapModeV()),
                                        static_cast<int8_t> (aParameters.BlendMode()),
                                        static_cast<int8_t> (aParameters.MappingMode()),
                                        aParameters.Rotation(), &aScale, &aTranslation);
}

} // namespace ModelData_FBModelFormatterTools

// --- the formatter ---------------------------------------------------------------------

ModelData_FBModelFormatter::ModelData_FBModelFormatter()
: myState (new ModelData_FBModelFormatterState())
{
    // Texture files go beside the main file.
    myTextures.SetTextureDirectory (Base_UTF16String());
}

ModelData_FBModelFormatter::~ModelData_FBModelFormatter()
{}

ModelData_FormatterSettings ModelData_FBModelFormatter::Settings() const
{
    FormatterSettings aSettings;
    aSettings.Format = 3;
    aSettings.FormatterVersion = 1;
    aSettings.KeepsProviders = false;
    // In line with what is stored: a B-rep partition holds only the presentations that came
    // through WriteShapePresentation.
    aSettings.WritesShapeData = false;
    aSettings.ProcessingLevel = ModelData_DataStorage::Raw;
    aSettings.WritesPresentations = true;
    aSettings.Flags = FormatterSettings::WithGuids;
    return aSettings;
}

bool ModelData_FBModelFormatter::DoOpenFile (const Base_UTF16String& thePath)
{
    myState->myOutput.reset (new Base_OFStream (thePath));
    // Bundle jobs take directory and status from the state, so both have to be set on the
    // formatter before the file is opened.
    myState->myDirectory = myOutputDirectory;
    myState->myStatus    = Status();
    // A texture file of the same name must not replace the main file.
    const std::string aPath = thePath.ToUTF8().Data();
    const size_t aSlash = aPath.find_last_of ("/\\");
    // Keeps what follows the last slash or backslash, so out/model.bin gives model.bin. Without a
    // separator the whole path is the name.
    myState->myMainName = Base_UTF16String (aPath.substr (aSlash == std::string::npos ? 0 : aSlash + 1).c_str());
    myTextures.ReserveName (myState->myMainName);
    return myState->myOutput->IsOpen();
}

bool ModelData_FBModelFormatter::DoCloseFile()
{
    ModelData_FBModelFormatterState& aState = *myState;
    FBT::Builder& aMain = aState.myMain;
    bool isWritten = true;
    try {
        // Covers a section that got no End call; after a regular end nothing is open any more.
        aState.WriteOpenBundles();
        const fb::UUID anId = FBT::ToUUID (aState.myModelGuid);
        // A section table that was not made has offset zero and is left out, while the vectors
        // created here are written even when empty.
        const auto aModel = fb::CreateModel (aMain, &anId, aState.myHeader,
                                             aMain.CreateVector (aState.myColors), aMain.CreateVector (aState.myMaterials),
                                             aMain.CreateVector (aState.myAppearances), aMain.CreateVector (aState.myProperties),
                                             aState.myBRepsTable, aState.myPolysTable, aState.mySceneGraph,
                                             aMain.CreateVector (aState.myPMIs), aMain.CreateVector (aState.myTextureTypes),
                                             aMain.CreateVector (aState.myTextures));
        aMain.Finish (aModel, "VNRM");
        // Every bundle is on disk (or failed) before the main file names them.
        if (aState.myTasks) {
            // The wait also passes on an exception from a task, which the catch below turns into a
            // failed result. The flag is read only afterwards, when no task can set it any more.
            aState.myTasks->wait();
        }
        if (aState.myIsFailed) {
            // Cancelling is no error, so nothing is logged for it, but the main file is held back
            // all the same.
            if (!aState.myStatus || !aState.myStatus->WasCanceled()) {
                VELTO_LOG_ERROR ("Bundle writer: a bundle file could not be written; the main file is not written");
            }
            isWritten = false;
        } else if (!aState.myOutput || !aState.myOutput->IsOpen()
                   || !ModelData_FBModelFormatterState::WriteBuffer (aMain.GetBufferPointer(), aMain.GetSize(),
                                                                     aState.myOutput->Stream())) {
            VELTO_LOG_ERROR ("Bundle writer: the main file could not be written");
            isWritten = false;
        }
    } catch (const std::exception& theError) {
        VELTO_LOG_ERROR ("Bundle writer: " << theError.what());
        isWritten = false;
    }
    // Reached after an exception as well, so the stream is released before the result is returned.
    aState.myOutput.reset();
    // Also false when something was left out, although the main file has been written in that
    // case.
    return isWritten && !aState.myIsIncomplete;
}

void ModelData_FBModelFormatter::WriteHeader (int theVersion, const ModelData_FileModel::Header& theHeader)
{
    FBT::Builder& aMain = myState->myMain;
    // The name is left out when empty, while the generator is written in any case.
    const auto aName = FBT::OptionalText (aMain, theHeader.Name);
    const auto aGenerator = FBT::Text (aMain, theHeader.Generator);
    myState->myHeader = fb::CreateHeader (aMain, theVersion, theHeader.FormatterVersion, aName, theHeader.CreationTime, aGenerator);
    myState->myModelGuid = theHeader.Guid;
}

// --- colours, materials, appearances ---------------------------------------------------

void ModelData_FBModelFormatter::BeginColors (unsigned long theCount)
{
    // The count only reserves room: the vector grows past it if more entries come, and the same
    // goes for the other counts that are reserved.
    myState->myColors.reserve (theCount);
}

void ModelData_FBModelFormatter::Write (const ModelData_ColorObject& theColor, const int& theIndex)
{
    FBT::Builder& aMain = myState->myMain;
    const auto aName = FBT::OptionalText (aMain, theColor.Name());
    // A null colour is written with the default value, so its index still has a record.
    const fb::RGBA aValue = FBT::ToRGBA (theColor.IsNull() ? ModelData_Color() : theColor.Get());
    myState->myColors.push_back (fb::CreateColor (aMain, theIndex, &aValue, aName));
}

void ModelData_FBModelFormatter::BeginMaterials (unsigned long theCount)
{
    myState->myMaterials.reserve (theCount);
}

void ModelData_FBModelFormatter::Write (const ModelData_MaterialObject& theMaterial, const int& theIndex)
{
    FBT::Builder& aMain = myState->myMain;
    const auto aName = FBT::OptionalText (aMain, theMaterial.Name());
    // Null is replaced by a default material for the same reason.
    const ModelData_Material aValue = theMaterial.IsNull() ? ModelData_Material() : theMaterial.Value();
    const fb::RGBA anAmbient = FBT::ToRGBA (aValue.AmbientColor()), aDiffuse = FBT::ToRGBA (aValue.DiffuseColor());
    const fb::RGBA anEmission = FBT::ToRGBA (aValue.EmissionColor()), aSpecular = FBT::ToRGBA (aValue.SpecularColor());
    myState->myMaterials.push_back (fb::CreateMaterial (aMain, theIndex, &anAmbient, &aDiffuse, &anEmission, &aSpecular,
                                                        aValue.Shininess(), aName));
}

void ModelData_FBModelFormatter::BeginAppearances (unsigned long theCount)
{
    myState->myAppearances.reserve (theCount);
}

void ModelData_FBModelFormatter::Write (const ModelData_Appearance& theAppearance, const int& theIndex,
                                        const int& theGenericColor, const int& theMaterial, const IndexList& theTextures)
{
    FBT::Builder& aMain = myState->myMain;
    const auto aName = FBT::OptionalText (aMain, theAppearance.Name());
    const auto aTextures = FBT::Ints (aMain, theTextures);
    // These two values stay when the appearance is null or has no line properties.
    int8_t aLineType = 1;
    float aLineWidth = 0.f;
    if (!theAppearance.IsNull() && theAppearance.HasLineProperties()) {
        aLineType = static_cast<int8_t> (theAppearance.LineProperties().Type());
        aLineWidth = theAppearance.LineProperties().WidthScaleFactor();
    }
    myState->myAppearances.push_back (fb::CreateAppearance (aMain, theIndex, theGenericColor, theMaterial, aLineType,
                                                            aLineWidth, aTextures, aName));
}

// --- B-reps ----------------------------------------------------------------------------

void ModelData_FBModelFormatter::BeginBReps (unsigned long theCount)
{
    myState->myBReps.reserve (theCount);
}

void ModelData_FBModelFormatter::BeginBRep (const ModelData_BRepRepresentation& theRep, const int& theIndex,
                                            const boost::uuids::uuid& theGuid)
{
    // The index and name are kept in the state, since the main record can only be made in EndBRep.
    myState->Enter (theGuid, fb::DataUnitType_BRepUnit, theIndex, theRep.Name());
    // Offsets left over from an earlier partition would point into a buffer that is already
    // finished.
    myState->myBodies.clear();
}

void ModelData_FBModelFormatter::BeginBRepPresentation (unsigned long theCount)
{
    myState->myBodies.reserve (theCount);
}

void ModelData_FBModelFormatter::WriteShapePresentation (const X3DRendering_X3DGeometryNode& theNode, const int& theAppearance,
                                                         const X3DRendering_X3DGeometryNode* theBoundary)
{
    // Nothing is encoded yet: items can be grouped by appearance only when the whole body is
    // known, so each node waits in the queue of its kind until EndBodyPresentation.
    ModelData_FBModelFormatterState& aState = *myState;
    std::vector<ModelData_FBModelFormatterState::Item>* aQueue = nullptr;
    if (dynamic_cast<const X3DGeometry3D_IndexedFaceSet*> (&theNode)) {
        aQueue = &aState.myFaces;
    } else if (dynamic_cast<const X3DRendering_LineSet*> (&theNode)) {
        aQueue = &aState.myLines;
    } else if (dynamic_cast<const X3DRendering_PointSet*> (&theNode)) {
        aQueue = &aState.myPoints;
    } else {
        // Other kinds of node are left out and use up no sequence number.
        return;
    }
    ModelData_FBModelFormatterState::Item anItem;
    // The handle type needs a pointer that is not const; the node is only read. It must be a node
    // that handles own, as the queue's handle takes part in its reference count. A null boundary
    // gives a null handle.
    anItem.myPrimary = const_cast<X3DRendering_X3DGeometryNode*> (&theNode);
    anItem.myBoundary = const_cast<X3DRendering_X3DGeometryNode*> (theBoundary);
    anItem.myAppearance = theAppearance;
    anItem.mySequence = aState.mySequence++;
    aQueue->push_back (anItem);
}

void ModelData_FBModelFormatter::EndBodyPresentation (const ModelData_Body& theBody)
{
    ModelData_FBModelFormatterState& aState = *myState;
    // Without an open partition there is no builder to write to.
    if (!aState.myAggregate || !aState.myAggregate->myCurrent) {
        return;
    }
    FBT::Builder& aBuilder = aState.Partition();
    std::vector<FBT::fbs::Offset<fb::ShapePrs>> aShapes;
    // Only kinds that occur get a shape, so a body has at most three and a reader has to go by the
    // type and not by the position.
    if (!aState.myFaces.empty()) {
        aShapes.push_back (FBT::EncodeQueue (aBuilder, aState.myFaces, fb::PVSType_IndexedTriangleSet));
    }
    if (!aState.myLines.empty()) {
        aShapes.push_back (FBT::EncodeQueue (aBuilder, aState.myLines, fb::PVSType_PolyLineSet));
    }
    if (!aState.myPoints.empty()) {
        aShapes.push_back (FBT::EncodeQueue (aBuilder, aState.myPoints, fb::PVSType_PolyPointSet));
    }
    const int8_t aType = theBody.IsNull() ? 0 : static_cast<int8_t> (theBody.BodyType());
    // A body without shapes is written too, so the list keeps one entry for each body that ends.
    aState.myBodies.push_back (fb::CreateBodyPrs (aBuilder, aType, aShapes.empty() ? 0 : aBuilder.CreateVector (aShapes)));
    // Lets go of the nodes, and the numbering below starts at 0 again for the next body.
    aState.myFaces.clear();
    aState.myLines.clear();
    aState.myPoints.clear();
    aState.mySequence = 0;
}

void ModelData_FBModelFormatter::EndBRep()
{
    ModelData_FBModelFormatterState& aState = *myState;
    if (!aState.myAggregate || !aState.myAggregate->myCurrent) {
        return;
    }
    FBT::Builder& aBuilder = aState.Partition();
    const fb::UUID aModel = FBT::ToUUID (aState.myModelGuid);
    // The root needs the body offsets of this same builder and has to be complete before Leave
    // finishes the buffer; nothing can be added after that.
    const auto aRoot = fb::CreateBRepPartition (aBuilder, &aModel, aState.myRecord.myId, aBuilder.CreateVector (aState.myBodies));
    const boost::uuids::uuid aBundle = aState.Leave ("BRPP", aRoot.Union());
    aState.myBodies.clear();

    FBT::Builder& aMain = aState.myMain;
    const auto aName = FBT::OptionalText (aMain, aState.myRecord.myName);
    const fb::UUID aPartition = FBT::ToUUID (aState.myRecord.myPartition), aBundleId = FBT::ToUUID (aBundle);
    // The main record holds no geometry. Its bundle GUID tells which file to open, and its
    // partition GUID which data unit to take from it.
    aState.myBReps.push_back (fb::CreateBRep (aMain, aState.myRecord.myId, aName, &aPartition, &aBundleId));
    aState.myRecord = ModelData_FBPendingRecord();
}

void ModelData_FBModelFormatter::EndBReps()
{
    ModelData_FBModelFormatterState& aState = *myState;
    aState.WriteOpenBundles();
    // B-reps and polygonal representations get a table of their own in the main buffer, made here
    // once the last record is known. Property and PMI records stay in their vectors until
    // DoCloseFile.
    aState.myBRepsTable = fb::CreateBReps (aState.myMain, aState.myMain.CreateVector (aState.myBReps));
    aState.myBReps.clear();
}

// --- polygonal representations ----------------------------------------------------------

void ModelData_FBModelFormatter::BeginPolys (unsigned long theCount)
{
    myState->myPolys.reserve (theCount);
}

void ModelData_FBModelFormatter::BeginPoly (const ModelData_PolyRepresentation& theRep, const int& theIndex,
                                            const boost::shared_ptr<ModelAlgo_BRepMesherParameters>&,
                                            const boost::uuids::uuid& theGuid)
{
    myState->Enter (theGuid, fb::DataUnitType_PolyUnit, theIndex, theRep.Name());
    // Starts the list afresh, as its offsets are tied to the partition just opened.
    myState->myVertexSets.clear();
}

void ModelData_FBModelFormatter::BeginPolyShapeList (unsigned long theCount)
{
    myState->myVertexSets.reserve (theCount);
}

void ModelData_FBModelFormatter::Write (const ModelData_PolyVertexSet&, const int& theAppearance,
                                        const X3DRendering_X3DGeometryNode& theGeometry)
{
    ModelData_FBModelFormatterState& aState = *myState;
    if (!aState.myAggregate || !aState.myAggregate->myCurrent) {
        return;
    }
    // Encoded at once, unlike the items of a body: each set stays a presentation of its own with
    // its appearance index as the id, so there is nothing to gather or sort.
    aState.myVertexSets.push_back (FBT::EncodeNode (aState.Partition(), theGeometry, theAppearance));
}

void ModelData_FBModelFormatter::EndPoly()
{
    ModelData_FBModelFormatterState& aState = *myState;
    if (!aState.myAggregate || !aState.myAggregate->myCurrent) {
        return;
    }
    FBT::Builder& aBuilder = aState.Partition();
    const fb::UUID aModel = FBT::ToUUID (aState.myModelGuid);
    const auto aRoot = fb::CreatePolyPartition (aBuilder, &aModel, aState.myRecord.myId, aBuilder.CreateVector (aState.myVertexSets));
    // Must come before the main record, as only placing the partition tells which bundle took it.
    const boost::uuids::uuid aBundle = aState.Leave ("PLYP", aRoot.Union());
    aState.myVertexSets.clear();

    FBT::Builder& aMain = aState.myMain;
    const auto aName = FBT::OptionalText (aMain, aState.myRecord.myName);
    const fb::UUID aPartition = FBT::ToUUID (aState.myRecord.myPartition), aBundleId = FBT::ToUUID (aBundle);
    aState.myPolys.push_back (fb::CreatePoly (aMain, aState.myRecord.myId, aName, &aPartition, &aBundleId));
    aState.myRecord = ModelData_FBPendingRecord();
}

void ModelData_FBModelFormatter::EndPolys()
{
    ModelData_FBModelFormatterState& aState = *myState;
    aState.WriteOpenBundles();
    aState.myPolysTable = fb::CreatePolys (aState.myMain, aState.myMain.CreateVector (aState.myPolys));
    aState.myPolys.clear();
}

// --- property tables --------------------------------------------------------------------

void ModelData_FBModelFormatter::BeginProperties (unsigned long theCount)
{
    myState->myProperties.reserve (theCount);
}

void ModelData_FBModelFormatter::BeginPropertyTable (const ModelData_PropertyTable& theTable, const int& theIndex,
                                                     unsigned long, const boost::uuids::uuid& theGuid)
{
    myState->Enter (theGuid, fb::DataUnitType_PropertyUnit, theIndex, theTable.Name());
    myState->myItems.clear();
}

void ModelData_FBModelFormatter::BeginPropertyItems (unsigned long theCount)
{
    myState->myItems.reserve (theCount);
}

namespace ModelData_FBModelFormatterTools {

// Shared by the WriteProperty overloads. theMake builds the value table in the partition's builder
// and returns it untyped; it runs within this call, so an overload may capture by reference.
// theType must name the very table that theMake builds, since a reader decodes the value by it.
template <typename TheMake>
void AddItem (ModelData_FBModelFormatterState& theState, const Base_UTF16String& theName, fb::ValueType theType, TheMake theMake)
{
    if (!theState.myAggregate || !theState.myAggregate->myCurrent) {
        return;
    }
    Builder& aBuilder = theState.Partition();
    // Value and name are finished first; the item that refers to them is started last.
    const fbs::Offset<void> aValue = theMake (aBuilder);
    const auto aName = Text (aBuilder, theName);
    theState.myItems.push_back (fb::CreatePropertyItem (aBuilder, aName, theType, aValue));
}

} // namespace ModelData_FBModelFormatterTools

void ModelData_FBModelFormatter::WriteProperty (const Base_UTF16String& theName, int theValue)
{
    FBT::AddItem (*myState, theName, fb::ValueType_IntValue,
                  [theValue] (FBT::Builder& theBuilder) { return fb::CreateIntValue (theBuilder, theValue).Union(); });
}

void ModelData_FBModelFormatter::WriteProperty (const Base_UTF16String& theName, long theValue)
{
    // The stored type follows the overload, so an int and a long of equal value are written as
    // different types.
    FBT::AddItem (*myState, theName, fb::ValueType_LongValue,
                  [theValue] (FBT::Builder& theBuilder) { return fb::CreateLongValue (theBuilder, theValue).Union(); });
}

void ModelData_FBModelFormatter::WriteProperty (const Base_UTF16String& theName, float theValue)
{
    FBT::AddItem (*myState, theName, fb::ValueType_FloatValue,
                  [theValue] (FBT::Builder& theBuilder) { return fb::CreateFloatValue (theBuilder, theValue).Union(); });
}

void ModelData_FBModelFormatter::WriteProperty (const Base_UTF16String& theName, double theValue)
{
    FBT::AddItem (*myState, theName, fb::ValueType_DoubleValue,
                  [theValue] (FBT::Builder& theBuilder) { return fb::CreateDoubleValue (theBuilder, theValue).Union(); });
}

void ModelData_FBModelFormatter::WriteProperty (const Base_UTF16String& theName, ModelData_PropertyTable::TimeType theValue)
{
    // The raw number of the time type is stored, with no change of unit.
    const int64_t aValue = static_cast<int64_t> (theValue.myValue);
    FBT::AddItem (*myState, theName, fb::ValueType_TimeValue,
                  [aValue] (FBT::Builder& theBuilder) { return fb::CreateTimeValue (theBuilder, aValue).Union(); });
}

void ModelData_FBModelFormatter::WriteProperty (const Base_UTF16String& theName, const Base_UTF16String& theValue)
{
    FBT::AddItem (*myState, theName, fb::ValueType_StringValue, [&theValue] (FBT::Builder& theBuilder) {
        // An empty value is written as an empty string and not left out, so it can be told from a
        // missing one.
        const auto aText = FBT::Text (theBuilder, theValue);
        return fb::CreateStringValue (theBuilder, aText).Union();
    });
}

void ModelData_FBModelFormatter::WriteProperty (const Base_UTF16String& theName, const ModelData_Point& theValue)
{
    // Lives until AddItem returns, so the lambda can hold it by reference.
    const fb::XYZ aPoint (theValue.X(), theValue.Y(), theValue.Z());
    FBT::AddItem (*myState, theName, fb::ValueType_PointValue,
                  [&aPoint] (FBT::Builder& theBuilder) { return fb::CreatePointValue (theBuilder, &aPoint).Union(); });
}

void ModelData_FBModelFormatter::WriteProperty (const Base_UTF16String& theName, const ModelData_Box& theValue)
{
    const fb::Box aBox (fb::XYZ (theValue.MinCorner().X(), theValue.MinCorner().Y(), theValue.MinCorner().Z()),
                        fb::XYZ (theValue.MaxCorner().X(), theValue.MaxCorner().Y(), theValue.MaxCorner().Z()));
    FBT::AddItem (*myState, theName, fb::ValueType_BoxValue,
                  [&aBox] (FBT::Builder& theBuilder) { return fb::CreateBoxValue (theBuilder, &aBox).Union(); });
}

void ModelData_FBModelFormatter::EndPropertyTable()
{
    ModelData_FBModelFormatterState& aState = *myState;
    if (!aState.myAggregate || !aState.myAggregate->myCurrent) {
        return;
    }
    FBT::Builder& aBuilder = aState.Partition();
    const fb::UUID aModel = FBT::ToUUID (aState.myModelGuid);
    const auto aRoot = fb::CreatePropertyPartition (aBuilder, &aModel, aState.myRecord.myId, aBuilder.CreateVector (aState.myItems));
    const boost::uuids::uuid aBundle = aState.Leave ("PROP", aRoot.Union());
    aState.myItems.clear();

    FBT::Builder& aMain = aState.myMain;
    const auto aName = FBT::OptionalText (aMain, aState.myRecord.myName);
    const fb::UUID aPartition = FBT::ToUUID (aState.myRecord.myPartition), aBundleId = FBT::ToUUID (aBundle);
    // The name comes last here, unlike in the B-rep, poly and PMI records, where it follows the
    // id.
    aState.myProperties.push_back (fb::CreateProperty (aMain, aState.myRecord.myId, &aPartition, &aBundleId, aName));
    aState.myRecord = ModelData_FBPendingRecord();
}

void ModelData_FBModelFormatter::EndProperties()
{
    myState->WriteOpenBundles();
}

// --- PMI --------------------------------------------------------------------------------

void ModelData_FBModelFormatter::BeginPMITableItems (unsigned long theCount)
{
    myState->myPMIs.reserve (theCount);
}

void ModelData_FBModelFormatter::BeginPMITable (const ModelData_PMITable& theTable, const int& theIndex,
                                                const boost::uuids::uuid& theGuid)
{
    myState->Enter (theGuid, fb::DataUnitType_PMIUnit, theIndex, theTable.Name());
    // The three lists hold offsets of one table's partition, so each table starts with them empty.
    myState->myPMIDataList.clear();
    myState->myViews.clear();
    myState->myPlanes.clear();
}

void ModelData_FBModelFormatter::BeginPMIData (const ModelData_PMIData& theData, const int& theIndex, const int& theProperties)
{
    // A fresh object for each data item, so the element, plane and components of the one before
    // cannot carry over.
    myState->myPMIData = std::make_shared<ModelData_FBPMIDataBuilder>();
    myState->myPMIData->myData = theData;
    myState->myPMIData->myDataIndex = theIndex;
    myState->myPMIData->myDataProperty = theProperties;
}

void ModelData_FBModelFormatter::BeginPMIGraphicalElement (const ModelData_PMIGraphicalElement& theElement, const int& theIndex,
                                                           const int& thePlane)
{
    // An element outside a data item is ignored, as there is nothing to attach it to.
    if (myState->myPMIData) {
        myState->myPMIData->myElement = theElement;
        myState->myPMIData->myElementIndex = theIndex;
        myState->myPMIData->myElementPlane = thePlane;
    }
}

void ModelData_FBModelFormatter::BeginPMIGraphicalElementComponents (unsigned long theCount)
{
    if (myState->myPMIData) {
        myState->myPMIData->myTypes.reserve (theCount);
        myState->myPMIData->myTables.reserve (theCount);
    }
}

namespace ModelData_FBModelFormatterTools {

//! The plane of the element being written; the XY plane when it has none.
gp_Pln ElementPlane (const ModelData_FBPMIDataBuilder& theData)
{
    // The element, its plane, the surface and the kernel object may each be null; a gap at one of
    // them leads to the default plane.
    if (!theData.myElement.IsNull()) {
        const ModelData_PMIPlane aPlane = theData.myElement.Plane();
        if (!aPlane.IsNull()) {
            const ModelData_Plane aSurface = aPlane.Plane();
            if (!aSurface.IsNull()) {
                // aGeom refers to what the conversion of aSurface returns, so aSurface is a named
                // local that lasts until the plane has been copied out.
                const opencascade::handle<Geom_Plane>& aGeom = aSurface;
                if (!aGeom.IsNull()) {
                    return aGeom->Pln();
                }
            }
        }
    }
    return gp_Pln();
}

// A component needs both a data item that collects it and a partition whose builder takes its
// tables.
bool IsComponentOpen (const ModelData_FBModelFormatterState& theState)
{
    return theState.myPMIData && theState.myAggregate && theState.myAggregate->myCurrent;
}

} // namespace ModelData_FBModelFormatterTools

void ModelData_FBModelFormatter::WritePMIComponent (const ModelData_PMIOutlinedComponent& theComponent)
{
    ModelData_FBModelFormatterState& aState = *myState;
    if (theComponent.IsNull() || !FBT::IsComponentOpen (aState)) {
        return;
    }
    FBT::Builder& aBuilder = aState.Partition();
    // Uses the plane of the element set by BeginPMIGraphicalElement, so that call has to come
    // first; otherwise the outline is placed on the XY plane.
    const auto anOutline = FBT::EncodeOutline (aBuilder, theComponent.Outline(), FBT::ElementPlane (*aState.myPMIData));
    // A component without an outline is still written, as an empty table, so it is not lost from
    // the list.
    const auto aTable = anOutline.first == fb::PMIOutline_NONE
        ? fb::CreatePMIOutlinedComponent (aBuilder)
        : fb::CreatePMIOutlinedComponent (aBuilder, static_cast<fb::PMIOutline> (anOutline.first), anOutline.second);
    aState.myPMIData->myTypes.push_back (fb::PMIComponent_PMIOutlinedComponent);
    aState.myPMIData->myTables.push_back (aTable.Union());
}

void ModelData_FBModelFormatter::WritePMIComponent (const ModelData_PMITextComponent& theComponent)
{
    ModelData_FBModelFormatterState& aState = *myState;
    if (theComponent.IsNull() || !FBT::IsComponentOpen (aState)) {
        return;
    }
    FBT::Builder& aBuilder = aState.Partition();
    const auto anOutline = FBT::EncodeOutline (aBuilder, theComponent.Outline(), FBT::ElementPlane (*aState.myPMIData));
    // An empty text is left out, while the text origin is written in any case.
    const auto aText = FBT::OptionalText (aBuilder, theComponent.Text());
    const ModelData_Point2d anOrigin = theComponent.TextOrigin();
    const fb::XY anXY (anOrigin.X(), anOrigin.Y());
    const auto aTable = fb::CreatePMITextComponent (aBuilder, aText, &anXY, theComponent.FontSize(),
                                                    static_cast<fb::PMIOutline> (anOutline.first),
                                                    anOutline.first == fb::PMIOutline_NONE ? 0 : anOutline.second);
    aState.myPMIData->myTypes.push_back (fb::PMIComponent_PMITextComponent);
    aState.myPMIData->myTables.push_back (aTable.Union());
}

void ModelData_FBModelFormatter::WritePMIComponent (const ModelData_PMITriangulatedComponent& theComponent)
{
    ModelData_FBModelFormatterState& aState = *myState;
    if (theComponent.IsNull() || !FBT::IsComponentOpen (aState)) {
        return;
    }
    FBT::Builder& aBuilder = aState.Partition();
    const X3DRendering_X3DGeometryNode* aNode = FBT::NodeOf (theComponent.TriangleSet());
    // A component without a triangle set keeps its entry, with the triangles absent.
    const auto aTriangles = aNode ? FBT::EncodeNode (aBuilder, *aNode, -1) : 0;
    aState.myPMIData->myTypes.push_back (fb::PMIComponent_PMITriangulatedComponent);
    aState.myPMIData->myTables.push_back (fb::CreatePMITriangulatedComponent (aBuilder, aTriangles).Union());
}

void ModelData_FBModelFormatter::EndPMIData()
{
    ModelData_FBModelFormatterState& aState = *myState;
    // Taken out of the state before the tests, so that components which come later are ignored
    // even when this method returns early.
    const std::shared_ptr<ModelData_FBPMIDataBuilder> aData = aState.myPMIData;
    aState.myPMIData.reset();
    if (!aData || aData->myData.IsNull() || !aState.myAggregate || !aState.myAggregate->myCurrent) {
        return;
    }
    FBT::Builder& aBuilder = aState.Partition();
    const Base_UTF16String aName = aData->myData.Name();
    FBT::fbs::Offset<fb::PMIGraphicalElement> anElement;
    if (!aData->myElement.IsNull()) {
        // Strings and vectors come before anElementBuilder, and the element is finished before
        // aDataBuilder is made: such a builder object opens its table at once, and nothing else
        // can be started until its Finish.
        const auto anElementName = FBT::OptionalText (aBuilder, aName);
        // Components are added to both vectors together, so the two fields are either both present
        // or both absent.
        const auto aTypes = aData->myTypes.empty() ? 0 : aBuilder.CreateVector (aData->myTypes);
        const auto aTables = aData->myTables.empty() ? 0 : aBuilder.CreateVector (aData->myTables);
        fb::PMIGraphicalElementBuilder anElementBuilder (aBuilder);
        anElementBuilder.add_version (2);
        anElementBuilder.add_id (aData->myElementIndex);
        anElementBuilder.add_name (anElementName);
        anElementBuilder.add_plane (aData->myElementPlane);
        anElementBuilder.add_components_type (aTypes);
        anElementBuilder.add_components (aTables);
        anElement = anElementBuilder.Finish();
    }
    const auto aDataName = FBT::OptionalText (aBuilder, aName);
    fb::PMIDataBuilder aDataBuilder (aBuilder);
    aDataBuilder.add_id (aData->myDataIndex);
    aDataBuilder.add_name (aDataName);
    aDataBuilder.add_type (static_cast<int16_t> (aData->myData.Type()));
    aDataBuilder.add_property (aData->myDataProperty);
    // The offset is zero when there is no element, and the add call then leaves the field out.
    aDataBuilder.add_element (anElement);
    aState.myPMIDataList.push_back (aDataBuilder.Finish());
}

void ModelData_FBModelFormatter::BeginPMISavedViewItems (unsigned long theCount)
{
    myState->myViews.reserve (theCount);
}

void ModelData_FBModelFormatter::Write (const ModelData_PMISavedView& theView, const IndexList& theElements)
{
    ModelData_FBModelFormatterState& aState = *myState;
    if (theView.IsNull() || !aState.myAggregate || !aState.myAggregate->myCurrent) {
        return;
    }
    FBT::Builder& aBuilder = aState.Partition();
    const auto aName = FBT::OptionalText (aBuilder, theView.Name());
    // An empty element list is left out and not written as an empty vector.
    const auto anElements = theElements.empty() ? 0 : FBT::Ints (aBuilder, theElements);
    // Stays zero for a view without a camera, which leaves that field out.
    FBT::fbs::Offset<fb::PMICamera> aCamera;
    const ModelData_PMICamera aViewCamera = theView.Camera();
    if (!aViewCamera.IsNull()) {
        const auto aCameraName = FBT::OptionalText (aBuilder, aViewCamera.Name());
        const ModelData_Point& aLocation = aViewCamera.Location();
        const ModelData_Point& aTarget = aViewCamera.TargetPoint();
        const gp_Dir& anUp = aViewCamera.UpDirection();
        const fb::XYZ aLocationXYZ (aLocation.X(), aLocation.Y(), aLocation.Z());
        const fb::XYZ aTargetXYZ (aTarget.X(), aTarget.Y(), aTarget.Z());
        const fb::XYZ anUpXYZ (anUp.X(), anUp.Y(), anUp.Z());
        aCamera = fb::CreatePMICamera (aBuilder, aCameraName, &aLocationXYZ, &aTargetXYZ, &anUpXYZ);
    }
    fb::PMISavedViewBuilder aViewBuilder (aBuilder);
    aViewBuilder.add_name (aName);
    aViewBuilder.add_elements (anElements);
    aViewBuilder.add_camera (aCamera);
    aState.myViews.push_back (aViewBuilder.Finish());
}

void ModelData_FBModelFormatter::BeginPMIPlanes (unsigned long theCount)
{
    myState->myPlanes.reserve (theCount);
}

void ModelData_FBModelFormatter::Write (const ModelData_PMIPlane& thePlane, const int& theIndex, const IndexList&)
{
    ModelData_FBModelFormatterState& aState = *myState;
    if (thePlane.IsNull() || !aState.myAggregate || !aState.myAggregate->myCurrent) {
        return;
    }
    FBT::Builder& aBuilder = aState.Partition();
    const auto aName = FBT::OptionalText (aBuilder, thePlane.Name());
    // The default system, at the origin and along the main axes, is what gets written when the
    // plane has no surface, so location and both axes are present in each record.
    gp_Ax3 aPosition;
    const ModelData_Plane aSurface = thePlane.Plane();
    if (!aSurface.IsNull()) {
        const opencascade::handle<Geom_Plane>& aGeom = aSurface;
        if (!aGeom.IsNull()) {
            aPosition = aGeom->Position();
        }
    }
    const fb::XYZ aLocation (aPosition.Location().X(), aPosition.Location().Y(), aPosition.Location().Z());
    const fb::XYZ anX (aPosition.XDirection().X(), aPosition.XDirection().Y(), aPosition.XDirection().Z());
    const fb::XYZ anY (aPosition.YDirection().X(), aPosition.YDirection().Y(), aPosition.YDirection().Z());
    fb::PMIPlaneBuilder aPlaneBuilder (aBuilder);
    aPlaneBuilder.add_id (theIndex);
    aPlaneBuilder.add_name (aName);
    aPlaneBuilder.add_location (&aLocation);
    aPlaneBuilder.add_x_axis (&anX);
    aPlaneBuilder.add_y_axis (&anY);
    aState.myPlanes.push_back (aPlaneBuilder.Finish());
}

void ModelData_FBModelFormatter::EndPMITable()
{
    ModelData_FBModelFormatterState& aState = *myState;
    if (!aState.myAggregate || !aState.myAggregate->myCurrent) {
        return;
    }
    FBT::Builder& aBuilder = aState.Partition();
    const fb::UUID aModel = FBT::ToUUID (aState.myModelGuid);
    const auto aViews = aBuilder.CreateVector (aState.myViews);
    const auto aPlanes = aBuilder.CreateVector (aState.myPlanes);
    const auto aData = aBuilder.CreateVector (aState.myPMIDataList);
    const auto aRoot = fb::CreatePMIPartition (aBuilder, &aModel, aState.myRecord.myId, 2, aViews, aPlanes, aData);
    // The three vectors above have to be part of the root by now, as the partition's buffer is
    // closed here.
    const boost::uuids::uuid aBundle = aState.Leave ("PMIT", aRoot.Union());
    aState.myViews.clear();
    aState.myPlanes.clear();
    aState.myPMIDataList.clear();

    FBT::Builder& aMain = aState.myMain;
    const auto aName = FBT::OptionalText (aMain, aState.myRecord.myName);
    const fb::UUID aPartition = FBT::ToUUID (aState.myRecord.myPartition), aBundleId = FBT::ToUUID (aBundle);
    aState.myPMIs.push_back (fb::CreatePMI (aMain, aState.myRecord.myId, aName, &aPartition, &aBundleId));
    aState.myRecord = ModelData_FBPendingRecord();
}

void ModelData_FBModelFormatter::EndPMITableItems()
{
    myState->WriteOpenBundles();
}

// --- scene graph ---------------------------------------------------------------------------

void ModelData_FBModelFormatter::BeginSceneGraph (const IndexList& theRoots, unsigned long theCount)
{
    // The roots wait in the state until EndSceneGraph writes them into the same table as the
    // elements.
    myState->myRoots.assign (theRoots.begin(), theRoots.end());
    myState->myElements.reserve (theCount);
}

namespace ModelData_FBModelFormatterTools {

//! The common part of a scene graph element: name always, a GUID made for
//! this file when the element has none.
struct SGECommon
{
    SGECommon (Builder& theBuilder, const ModelData_SceneGraphElement& theElement,
               const ModelData_FileModel::SGEAttributes& theAttributes)
    {
        myName = Text (theBuilder, theElement.IsNull() ? Base_UTF16String() : theElement.Name());
        // A null element counts as having a nil GUID. The replacement below is random, so such an
        // element gets another GUID each time the model is written.
        const boost::uuids::uuid aGuid = theElement.IsNull() ? boost::uuids::uuid() : theElement.Impl()->Guid();
        myUuid = ToUUID (aGuid.is_nil() ? Base_Tools::GenerateGUID() : aGuid);
        // Without layers the offset stays zero and the field is left out.
        if (!theAttributes.Layers.empty()) {
            myLayers = Ints (theBuilder, theAttributes.Layers);
        }
    }

    fbs::Offset<fbs::String>          myName;
    // Held by value, so that its address is good while CreateSGE copies it.
    fb::UUID                          myUuid;
    fbs::Offset<fbs::Vector<int32_t>> myLayers;
};

} // namespace ModelData_FBModelFormatterTools

void ModelData_FBModelFormatter::WritePart (const ModelData_Part& thePart, const int& theIndex,
                                            const ModelData_FileModel::SGEAttributes& theAttributes,
                                            const IndexList& theRepresentations)
{
    FBT::Builder& aMain = myState->myMain;
    const FBT::SGECommon aCommon (aMain, thePart, theAttributes);
    // A part without representations has the field left out, while an assembly below writes its
    // child list even when it is empty.
    const auto aReps = theRepresentations.empty() ? 0 : FBT::Ints (aMain, theRepresentations);
    myState->myElements.push_back (fb::CreateSGE (aMain, fb::SGEType_Part, theIndex, aCommon.myName, &aCommon.myUuid,
                                                  theAttributes.Appearance, theAttributes.Properties, theAttributes.PMI,
                                                  aCommon.myLayers, aReps));
}

void ModelData_FBModelFormatter::WriteAssembly (const ModelData_Assembly& theAssembly, const int& theIndex,
                                                const ModelData_FileModel::SGEAttributes& theAttributes,
                                                const IndexList& theChildren)
{
    FBT::Builder& aMain = myState->myMain;
    const FBT::SGECommon aCommon (aMain, theAssembly, theAttributes);
    const auto aChildren = FBT::Ints (aMain, theChildren);
    // The arguments go by position: after the layers come no representations, -1 for the
    // reference, no placement and then the children.
    myState->myElements.push_back (fb::CreateSGE (aMain, fb::SGEType_Assembly, theIndex, aCommon.myName, &aCommon.myUuid,
                                                  theAttributes.Appearance, theAttributes.Properties, theAttributes.PMI,
                                                  aCommon.myLayers, 0, -1, nullptr, aChildren));
}

void ModelData_FBModelFormatter::WriteInstance (const ModelData_Instance& theInstance, const int& theIndex,
                                                const ModelData_FileModel::SGEAttributes& theAttributes,
                                                const int& theReference)
{
    FBT::Builder& aMain = myState->myMain;
    const FBT::SGECommon aCommon (aMain, theInstance, theAttributes);
    fb::Trsf aTrsf;
    // Null means that no placement is stored. aTrsf is declared outside the block because this
    // pointer is still read after it.
    const fb::Trsf* aPlacement = nullptr;
    if (!theInstance.IsNull() && theInstance.HasTransformation()) {
        const gp_Trsf& aValue = theInstance.Transformation();
        const gp_Mat& aMatrix = aValue.HVectorialPart();
        const gp_XYZ& aMove = aValue.TranslationPart();
        // Three rows of four: the coefficients of the vectorial part, then the translation.
        // HVectorialPart does not include the scale, so the factor is stored behind the rows. A
        // scale of 2 with a move of 10 along X gives 1 0 0 10, 0 1 0 0, 0 0 1 0 and 2, which takes
        // x = 1 to 12.
        aTrsf = fb::Trsf (aMatrix (1, 1), aMatrix (1, 2), aMatrix (1, 3), aMove.X(),
                          aMatrix (2, 1), aMatrix (2, 2), aMatrix (2, 3), aMove.Y(),
                          aMatrix (3, 1), aMatrix (3, 2), aMatrix (3, 3), aMove.Z(), aValue.ScaleFactor());
        aPlacement = &aTrsf;
    }
    myState->myElements.push_back (fb::CreateSGE (aMain, fb::SGEType_Instance, theIndex, aCommon.myName, &aCommon.myUuid,
                                                  theAttributes.Appearance, theAttributes.Properties, theAttributes.PMI,
                                                  aCommon.myLayers, 0, theReference, aPlacement));
}

void ModelData_FBModelFormatter::EndSceneGraph()
{
    ModelData_FBModelFormatterState& aState = *myState;
    // Has to come after the last element was written, as the vector is a copy of the offsets
    // gathered so far.
    aState.mySceneGraph = fb::CreateSceneGraph (aState.myMain, aState.myMain.CreateVector (aState.myElements),
                                                aState.myMain.CreateVector (aState.myRoots));
    aState.myElements.clear();
    aState.myRoots.clear();
}

// --- textures -----------------------------------------------------------------------------

void ModelData_FBModelFormatter::BeginTextures (unsigned long theCount)
{
    myState->myTextureTypes.reserve (theCount);
    myState->myTextures.reserve (theCount);
}

void ModelData_FBModelFormatter::Write (const ModelData_FileTexture& theTexture, const int& theIndex)
{
    // A null texture adds no record. The others carry their own index as id, so a position in the
    // vector can differ from the index.
    if (theTexture.IsNull()) {
        return;
    }
    FBT::Builder& aMain = myState->myMain;
    // myTextures is here the formatter's registry of texture files and not the vector of offsets
    // with the same name in the state. The path is asked for the texture that the registry
    // returns, not for the argument.
    const ModelData_FileTexture& aRegistered = myTextures.Insert (theTexture);
    const auto aPath = FBT::Text (aMain, myTextures.RelativeFilePath (aRegistered));
    const auto aName = FBT::OptionalText (aMain, theTexture.Name());
    const auto aParameters = FBT::EncodeParameters (aMain, theTexture);
    fb::FileTextureBuilder aBuilder (aMain);
    aBuilder.add_id (theIndex);
    aBuilder.add_name (aName);
    aBuilder.add_type (static_cast<int8_t> (theTexture.Type()));
    aBuilder.add_parameters (aParameters);
    aBuilder.add_file_path (aPath);
    // Type and table are added together, as a vector of unions is read from both vectors in step.
    myState->myTextureTypes.push_back (fb::Texture_FileTexture);
    myState->myTextures.push_back (aBuilder.Finish().Union());
}

void ModelData_FBModelFormatter::Write (const ModelData_PixMapTexture& theTexture, const int& theIndex)
{
    if (theTexture.IsNull()) {
        return;
    }
    FBT::Builder& aMain = myState->myMain;
    const ModelData_PixMap aPixMap = theTexture.PixMap();
    // Stays zero when there is no pixmap or when it is left out; the texture still gets its record
    // with name and parameters.
    FBT::fbs::Offset<fb::PixMap> aPixels;
    if (!aPixMap.IsNull()) {
        // The sizes are 16 bits wide: a larger image is left out rather than
        // stored with sizes that do not match its pixels.
        if (aPixMap.Width() > 0xFFFF || aPixMap.Height() > 0xFFFF) {
            VELTO_LOG_ERROR ("Bundle writer: the " << aPixMap.Width() << " x " << aPixMap.Height()
                             << " pixmap of texture " << theTexture.Name().ToUTF8().Data()
                             << " is larger than the form can hold (65535 x 65535); it is left out");
            myState->myIsIncomplete = true;
        } else {
            // The bytes are stored as they are, so a reader needs the format and the sizes written
            // next to them.
            const auto aBytes = aMain.CreateVector (aPixMap.PixelData(), aPixMap.PixelDataSize());
            // The casts cannot cut off a large size, as values above 65535 were turned away
            // before; 65535 itself still fits.
            aPixels = fb::CreatePixMap (aMain, static_cast<int8_t> (aPixMap.PixelFormat()), static_cast<uint16_t> (aPixMap.Width()),
                                        static_cast<uint16_t> (aPixMap.Height()), aBytes);
        }
    }
    const auto aName = FBT::OptionalText (aMain, theTexture.Name());
    const auto aParameters = FBT::EncodeParameters (aMain, theTexture);
    fb::PixMapTextureBuilder aBuilder (aMain);
    aBuilder.add_id (theIndex);
    aBuilder.add_name (aName);
    aBuilder.add_type (static_cast<int8_t> (theTexture.Type()));
    aBuilder.add_parameters (aParameters);
    aBuilder.add_pixmap (aPixels);
    myState->myTextureTypes.push_back (fb::Texture_PixMapTexture);
    myState->myTextures.push_back (aBuilder.Finish().Union());
}

} // namespace internal
} // namespace velto
