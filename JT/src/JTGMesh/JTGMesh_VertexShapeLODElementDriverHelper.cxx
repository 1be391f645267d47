#include <JTGMesh_VertexShapeLODElementDriverHelper.hxx>
#include <Base_Logger.hxx>
#include <Base_ModelSize.hxx>

#include <JTCodec_DualVFMesh.hxx>

#include <Base_GeneratorV2.hxx>
#include <X3DBase_MFColor.hxx>
#include <X3DBase_MFInt32.hxx>
#include <X3DBase_MFVec2f.hxx>
#include <X3DBase_MFVec3d.hxx>
#include <X3DBase_MFVec3f.hxx>
#include <X3DCore_X3DNode.hxx>
#include <X3DGeometry3D_IndexedFaceSet.hxx>
#include <X3DRendering_Color.hxx>
#include <X3DRendering_LineSet.hxx>
#include <X3DRendering_Normal.hxx>
#include <X3DRendering_PointSet.hxx>
#include <X3DRendering_TextureCoordinate.hxx>

#include <algorithm>
#include <string>
#include <cmath>

namespace velto {
namespace internal {

namespace {

typedef std::vector<float> JTGMesh_Floats;

//! The length coefficient, or 1 when within 1e-6 of it.
double JTGMesh_Coef (const Base_GeneratorV2* theGenerator)
{
    const double aCoef = theGenerator ? theGenerator->UnitCoef() : 1.0;
    return std::abs (aCoef - 1.0) < 1e-6 ? 1.0 : aCoef;
}

//! Component c of a codec array, or an empty array.
template <typename A>
const JTGMesh_Floats& JTGMesh_Component (A& theArray, int theComponent)
{
    static const JTGMesh_Floats THE_NONE;
    return theComponent < 3 ? theArray.ToData (theComponent) : THE_NONE;
}

//! The number of entries of a codec array whose first component decoded.
template <typename A>
size_t JTGMesh_Count (A& theArray)
{
    return theArray.Size() == 0 ? 0 : JTGMesh_Component (theArray, 0).size();
}

//! Entry i of each component (0 past the end of one).
template <typename A>
void JTGMesh_Entry (A& theArray, size_t theIndex, double theValues[3])
{
    for (int c = 0; c < 3; ++c) {
        const JTGMesh_Floats& aComponent = JTGMesh_Component (theArray, c);
        theValues[c]                     = theIndex < aComponent.size() ? aComponent[theIndex] : 0.0;
    }
}

//! The three decoded components of a codec array, taken once, so that a
//! walk over every entry does not look them up again for each entry.
struct JTGMesh_Components
{
    const float* Values[3];
    size_t       Sizes[3];

    template <typename A>
    explicit JTGMesh_Components (A& theArray)
    {
        for (int c = 0; c < 3; ++c) {
            const JTGMesh_Floats& aComponent = JTGMesh_Component (theArray, c);
            Values[c]                        = aComponent.data();
            Sizes[c]                         = aComponent.size();
        }
    }

    //! Entry i (0 past the end of a component), as JTGMesh_Entry gives it.
    void Entry (size_t theIndex, double theValues[3]) const
    {
        for (int c = 0; c < 3; ++c) {
            theValues[c] = theIndex < Sizes[c] ? Values[c][theIndex] : 0.0;
        }
    }
};

//! Drops the decoded values a codec array keeps once they are copied onto a
//! node: they are a cache (decoded again when asked for), and a large
//! mesh's would otherwise stay beside the node's copy until the element
//! goes.
template <typename A>
void JTGMesh_ReleaseOutputs (A& theArray)
{
    for (JTGMesh_Floats& anOutput : theArray.Outputs) {
        JTGMesh_Floats().swap (anOutput);
    }
}

//! A colour of a codec array's entry, converted from HSV when the array
//! holds hue, saturation and value.
ModelData_Color JTGMesh_Color (const JTCodec_CompressedVertexColorArray& theColors, const double theValues[3])
{
    float r = static_cast<float> (theValues[0]), g = static_cast<float> (theValues[1]), b = static_cast<float> (theValues[2]);
    if (theColors.Quantizer.HSVFlag != 0 && theColors.NumberOfBits != 0) {
        JTGMesh_VertexShapeLODElementDriverHelper::ConvertHSVToRGB (r, g, b, r, g, b);
    }
    return ModelData_Color (r, g, b, 1.f);
}

//! The four arrays copied entry for entry onto the geometry's fields.
void JTGMesh_DecodeVertexArrays (JTCodec_CompressedVertexCoordinateArray&        theCoordinates,
                                 JTCodec_CompressedVertexNormalArray&            theNormals,
                                 JTCodec_CompressedVertexColorArray&             theColors,
                                 JTCodec_CompressedVertexTextureCoordinateArray& theTexCoords,
                                 double                                          theCoef,
                                 X3DRendering_X3DComposedGeometryNode&           theNode)
{
    const size_t aCount = JTGMesh_Count (theCoordinates);
    if (aCount == 0) {
        return;
    }
    double                                 aValues[3];
    const opencascade::handle<X3DBase_MFVec3d> aCoord = new X3DBase_MFVec3d (aCount);
    {
        const JTGMesh_Components aComponents (theCoordinates);
        ModelData_Point*         aPoints = aCoord->data();
        for (size_t i = 0; i < aCount; ++i) {
            aComponents.Entry (i, aValues);
            aPoints[i] = ModelData_Point (aValues[0] * theCoef, aValues[1] * theCoef, aValues[2] * theCoef);
        }
    }
    JTGMesh_ReleaseOutputs (theCoordinates);
    theNode.SetCoord (aCoord);
    if (const size_t aNormals = JTGMesh_Count (theNormals)) {
        const opencascade::handle<X3DBase_MFVec3f> aField = new X3DBase_MFVec3f (aNormals);
        const JTGMesh_Components                   aComponents (theNormals);
        ModelData_BaseVector<float>*               aVectors = aField->data();
        for (size_t i = 0; i < aNormals; ++i) {
            aComponents.Entry (i, aValues);
            aVectors[i] = ModelData_BaseVector<float> (static_cast<float> (aValues[0]), static_cast<float> (aValues[1]), static_cast<float> (aValues[2]));
        }
        theNode.SetNormalNode (make_handle<X3DRendering_Normal> (aField));
        JTGMesh_ReleaseOutputs (theNormals);
    }
    if (const size_t aColors = JTGMesh_Count (theColors)) {
        const opencascade::handle<X3DBase_MFColor> aField = new X3DBase_MFColor (aColors, ModelData_Color (0.f, 0.f, 0.f, 1.f));
        const JTGMesh_Components                   aComponents (theColors);
        for (size_t i = 0; i < aColors; ++i) {
            aComponents.Entry (i, aValues);
            (*aField)[i] = JTGMesh_Color (theColors, aValues);
        }
        theNode.SetColorNode (make_handle<X3DRendering_Color> (aField));
        JTGMesh_ReleaseOutputs (theColors);
    }
    if (const size_t aTexCoords = JTGMesh_Count (theTexCoords)) {
        const opencascade::handle<X3DBase_MFVec2f> aField = new X3DBase_MFVec2f (aTexCoords);
        const JTGMesh_Components                   aComponents (theTexCoords);
        for (size_t i = 0; i < aTexCoords; ++i) {
            aComponents.Entry (i, aValues);
            (*aField)[i] = ModelData_Point2d (aValues[0], aValues[1]);
        }
        theNode.SetTexCoordNode (make_handle<X3DRendering_TextureCoordinate> (aField));
        JTGMesh_ReleaseOutputs (theTexCoords);
    }
}

//! The plain float records of JT 8 lossless data; attributes only when
//! there is one per vertex.
void JTGMesh_CopyRawVertexData (const JTE_VertexShapeLODElement::LosslessCompressedRawVertexData_type& theRaw,
                                double                                                                 theCoef,
                                X3DRendering_X3DGeometryNode&                                          theNode,
                                X3DRendering_X3DComposedGeometryNode*                                  theComposed)
{
    const size_t aCount = theRaw.Coordinates.size();
    if (aCount == 0) {
        return;
    }
    const opencascade::handle<X3DBase_MFVec3d> aCoord = new X3DBase_MFVec3d (aCount);
    for (size_t i = 0; i < aCount; ++i) {
        const XYZBuffer<float>& aPoint = theRaw.Coordinates[i];
        (*aCoord)[i]                   = ModelData_Point (aPoint.x * theCoef, aPoint.y * theCoef, aPoint.z * theCoef);
    }
    theNode.SetCoord (aCoord);
    if (theRaw.Colors.size() == aCount) {
        const opencascade::handle<X3DBase_MFColor> aField = new X3DBase_MFColor (aCount, ModelData_Color (0.f, 0.f, 0.f, 1.f));
        for (size_t i = 0; i < aCount; ++i) {
            (*aField)[i] = ModelData_Color (theRaw.Colors[i].x, theRaw.Colors[i].y, theRaw.Colors[i].z, 1.f);
        }
        theNode.SetColorNode (make_handle<X3DRendering_Color> (aField));
    }
    if (!theComposed) {
        return;
    }
    if (theRaw.Normals.size() == aCount) {
        const opencascade::handle<X3DBase_MFVec3f> aField = new X3DBase_MFVec3f (aCount);
        for (size_t i = 0; i < aCount; ++i) {
            (*aField)[i] = ModelData_BaseVector<float> (theRaw.Normals[i].x, theRaw.Normals[i].y, theRaw.Normals[i].z);
        }
        theComposed->SetNormalNode (make_handle<X3DRendering_Normal> (aField));
    }
    if (theRaw.TextureCoordinates.size() == 2 * aCount) {
        const opencascade::handle<X3DBase_MFVec2f> aField = new X3DBase_MFVec2f (aCount);
        for (size_t i = 0; i < aCount; ++i) {
            (*aField)[i] = ModelData_Point2d (theRaw.TextureCoordinates[2 * i], theRaw.TextureCoordinates[2 * i + 1]);
        }
        theComposed->SetTexCoordNode (make_handle<X3DRendering_TextureCoordinate> (aField));
    }
}

//! Whether each value of a decoded entry is a finite number.
bool JTGMesh_IsFinite (const ModelData_Point& p)
{
    return std::isfinite (p.X()) && std::isfinite (p.Y()) && std::isfinite (p.Z());
}

bool JTGMesh_IsFinite (const ModelData_BaseVector<float>& v)
{
    return std::isfinite (v.X()) && std::isfinite (v.Y()) && std::isfinite (v.Z());
}

bool JTGMesh_IsFinite (const ModelData_Color& c)
{
    return std::isfinite (c.R()) && std::isfinite (c.G()) && std::isfinite (c.B());
}

bool JTGMesh_IsFinite (const ModelData_Point2d& p)
{
    return std::isfinite (p.X()) && std::isfinite (p.Y());
}

//! The entries of a field holding a value that is not a finite number.
template <typename F>
size_t JTGMesh_NonFinite (const opencascade::handle<F>& theField)
{
    if (theField.IsNull()) {
        return 0;
    }
    return static_cast<size_t> (std::count_if (theField->begin(), theField->end(), [] (const auto& theEntry) { return !JTGMesh_IsFinite (theEntry); }));
}

//! The first coordinate of theField beyond any model's size, in
//! millimetres, or 0 when there is none.
template <typename F>
double JTGMesh_Beyond (const opencascade::handle<F>& theField)
{
    if (!theField.IsNull()) {
        for (const ModelData_Point& p : *theField) {
            for (int k = 0; k < 3; ++k) {
                if (!Base_ModelSize::IsWithin (p.Coord()[k] * 1e-3)) {
                    return p.Coord()[k];
                }
            }
        }
    }
    return 0.;
}

//! Leaves out what a shape LOD decoded to numbers that are not finite: a
//! NaN or an infinity stored as such, or a quantization range made of them,
//! which turns every value of the range into one. A position takes the
//! whole shape with it, as a triangle at NaN is no triangle and no later
//! step tells it; normals, colours and texture coordinates only themselves,
//! the shape being sound without them. Each kind is told once, with its
//! count.
void JTGMesh_KeepFinite (X3DRendering_X3DGeometryNode& theNode, X3DRendering_X3DComposedGeometryNode* theComposed)
{
    const auto aLeaveOut = [&]() {
        theNode.SetCoord (nullptr);
        theNode.SetColorNode (nullptr);
        if (theComposed) {
            theComposed->SetNormalNode (nullptr);
            theComposed->SetTexCoordNode (nullptr);
        }
    };
    if (const size_t aBad = JTGMesh_NonFinite (theNode.Coord())) {
        VELTO_LOG_ERROR ("A shape LOD holds " << aBad << " of " << theNode.NumberOfVertices()
                                              << " vertex coordinates that are not finite numbers; the shape is left out");
        aLeaveOut();
        return;
    }
    // A finite position beyond any model's size (millimetres here) places
    // no triangle a mesher or writer can use: lost content, as a NaN is.
    if (const double aBeyond = JTGMesh_Beyond (theNode.Coord())) {
        VELTO_LOG_ERROR (Base_ModelSize::Beyond ("A shape LOD of " + std::to_string (theNode.NumberOfVertices()) + " vertices",
                                                 "vertex coordinate in millimetres", aBeyond, Base_ModelSize::ShapeLeftOut));
        aLeaveOut();
        return;
    }
    auto aTell = [] (size_t theBad, size_t theAll, const char* theWhat) {
        VELTO_LOG_WARNING ("A shape LOD holds " << theBad << " of " << theAll << " " << theWhat << " that are not finite numbers; its "
                                                << theWhat << " are left out");
    };
    if (theNode.HasColors()) {
        if (const size_t aBad = JTGMesh_NonFinite (theNode.ColorNode()->Field())) {
            aTell (aBad, theNode.ColorNode()->Field()->size(), "vertex colours");
            theNode.SetColorNode (nullptr);
        }
    }
    if (!theComposed) {
        return;
    }
    if (theComposed->HasNormals()) {
        if (const size_t aBad = JTGMesh_NonFinite (theComposed->NormalNode()->Field())) {
            aTell (aBad, theComposed->NormalNode()->Field()->size(), "normals");
            theComposed->SetNormalNode (nullptr);
        }
    }
    if (theComposed->HasTexCoords()) {
        if (const size_t aBad = JTGMesh_NonFinite (theComposed->TexCoordNode()->Field())) {
            aTell (aBad, theComposed->TexCoordNode()->Field()->size(), "texture coordinates");
            theComposed->SetTexCoordNode (nullptr);
        }
    }
}

//! True when the primitive list starts at 0 or more and never goes back;
//! a list that holds entries and is not so is damage, and says where.
bool JTGMesh_IsValidPrimitiveList (const std::vector<int>& theList)
{
    if (theList.empty()) {
        return false;
    }
    for (size_t i = 0; i < theList.size(); ++i) {
        if (theList[i] < (i == 0 ? 0 : theList[i - 1])) {
            VELTO_LOG_WARNING ("A shape LOD's primitive list of " << theList.size() << " entries " << (i == 0 ? "starts below 0" : "goes back")
                                                                  << " at entry " << i << " (" << theList[i]
                                                                  << "), where an ascending list is expected; its primitives are left out");
            return false;
        }
    }
    return true;
}

//! The points of the primitives' positions (coordinates through theCoordIndices,
//! colours through theColorIndices when the colour array has one per
//! position). A vertex whose position the file does not hold is lost: a
//! point set leaves out that point, a polyline set the whole polyline (its
//! neighbours would otherwise be joined across the gap); the loss is told.
//! Returns the vertex count of each primitive kept.
std::vector<int> JTGMesh_DecodeIndexedVertexArrays (const std::vector<int>&                  thePrimitives,
                                                    const std::vector<int>&                  theCoordIndices,
                                                    const std::vector<int>&                  theColorIndices,
                                                    JTCodec_CompressedVertexCoordinateArray& theCoordinates,
                                                    JTCodec_CompressedVertexColorArray&      theColors,
                                                    double                                   theCoef,
                                                    bool                                     theIsPolyline,
                                                    X3DRendering_X3DGeometryNode&            theNode)
{
    std::vector<int> aKeptCounts;
    if (!JTGMesh_IsValidPrimitiveList (thePrimitives)) {
        return aKeptCounts;
    }
    const size_t aFirst = static_cast<size_t> (thePrimitives.front());
    const size_t aLast  = static_cast<size_t> (thePrimitives.back());
    const size_t aCount = aLast - aFirst;
    if (aCount == 0) {
        return aKeptCounts;
    }
    const size_t aNbCoords = JTGMesh_Count (theCoordinates);
    auto         isMissing = [&] (size_t k) {
        return k >= theCoordIndices.size() || theCoordIndices[k] < 0 || static_cast<size_t> (theCoordIndices[k]) >= aNbCoords;
    };
    // the vertices kept, in order: every one a point set names that exists,
    // the vertices of every polyline all of whose vertices exist
    std::vector<size_t> aKept;
    aKept.reserve (aCount);
    size_t aDropped = 0;
    for (size_t p = 0; p + 1 < thePrimitives.size(); ++p) {
        const size_t aBegin = static_cast<size_t> (thePrimitives[p]), anEnd = static_cast<size_t> (thePrimitives[p + 1]);
        size_t       aBad   = 0;
        for (size_t k = aBegin; k < anEnd; ++k) {
            if (isMissing (k)) {
                ++aBad;
            } else if (!theIsPolyline) {
                aKept.push_back (k);
            }
        }
        if (!theIsPolyline) {
            aDropped += aBad;
        } else if (aBad != 0) {
            ++aDropped;
        } else {
            for (size_t k = aBegin; k < anEnd; ++k) {
                aKept.push_back (k);
            }
            aKeptCounts.push_back (static_cast<int> (anEnd - aBegin));
        }
    }
    // what is lost of the file is told as the tri-strip sets tell it, the
    // set named by its kind and size
    const auto aTell = [&] (auto theWhat) {
        if (theIsPolyline) {
            VELTO_LOG_ERROR ("A shape LOD's polyline set (" << (thePrimitives.size() - 1) << " polylines): " << theWhat);
        } else {
            VELTO_LOG_ERROR ("A shape LOD's point set (" << aCount << " points): " << theWhat);
        }
    };
    if (aDropped != 0 && aNbCoords > 0) {
        // (a LOD of no coordinates at all is empty, as there)
        aTell (std::to_string (aDropped) + (theIsPolyline ? " polylines" : " points") + " naming vertices that do not exist are left out");
    }
    if (aKept.empty()) {
        aKeptCounts.clear();
        return aKeptCounts;
    }
    double                                     aValues[3];
    const opencascade::handle<X3DBase_MFVec3d> aCoord = new X3DBase_MFVec3d();
    aCoord->reserve (aKept.size());
    for (const size_t k : aKept) {
        JTGMesh_Entry (theCoordinates, static_cast<size_t> (theCoordIndices[k]), aValues);
        aCoord->push_back (ModelData_Point (aValues[0] * theCoef, aValues[1] * theCoef, aValues[2] * theCoef));
    }
    theNode.SetCoord (aCoord);
    // colours the file holds but that cannot go with the points kept are
    // lost: one vertex naming a colour that is not there, or an array that
    // is not one colour per vertex position, takes all of them
    const size_t aNbColors = JTGMesh_Count (theColors);
    if (aNbColors == 0) {
        return aKeptCounts;
    }
    const size_t aNoColor = static_cast<size_t> (std::count_if (aKept.begin(), aKept.end(), [&] (size_t k) {
        return k >= theColorIndices.size() || theColorIndices[k] < 0 || static_cast<size_t> (theColorIndices[k]) >= aNbColors;
    }));
    if (aNoColor != 0) {
        aTell (std::to_string (aNoColor) + " of " + std::to_string (aKept.size())
               + " vertices name colours that do not exist; its colours are left out");
        return aKeptCounts;
    }
    if (aNbColors != aCount) {
        aTell (std::to_string (aNbColors) + " colours are not one per vertex position; its colours are left out");
        return aKeptCounts;
    }
    const opencascade::handle<X3DBase_MFColor> aField = new X3DBase_MFColor();
    aField->reserve (aKept.size());
    for (const size_t k : aKept) {
        const int anIndex = theColorIndices[k];
        JTGMesh_Entry (theColors, static_cast<size_t> (anIndex), aValues);
        aField->push_back (JTGMesh_Color (theColors, aValues));
    }
    theNode.SetColorNode (make_handle<X3DRendering_Color> (aField));
    return aKeptCounts;
}

//! The unique coordinate of every vertex position: record r belongs to the
//! unique vertex whose range of records holds it.
std::vector<int> JTGMesh_UniqueVertexIndices (const JTGMesh_VertexShapeLODElementDriverHelper::MeshData& theData)
{
    std::vector<int> aResult;
    if (theData.UniqueVertexListMap.empty() || theData.NumberOfVertexRecords() == 0) {
        return aResult;
    }
    std::vector<int64_t> anEnds (theData.UniqueVertexListMap.size());
    int64_t              aTotal = 0;
    for (size_t u = 0; u < anEnds.size(); ++u) {
        aTotal += std::max (0, theData.UniqueVertexListMap[u]);
        anEnds[u] = aTotal;
    }
    aResult.reserve (theData.VertexListIndices.size());
    for (int32_t aRecord : theData.VertexListIndices) {
        const auto anIt = aRecord < 0 ? anEnds.end() : std::upper_bound (anEnds.begin(), anEnds.end(), static_cast<int64_t> (aRecord));
        aResult.push_back (anIt == anEnds.end() ? -1 : static_cast<int> (anIt - anEnds.begin()));
    }
    return aResult;
}

std::vector<int> JTGMesh_VertexCounts (const std::vector<int>& thePrimitives)
{
    std::vector<int> aCounts;
    for (size_t i = 1; i < thePrimitives.size(); ++i) {
        aCounts.push_back (thePrimitives[i] - thePrimitives[i - 1]);
    }
    return aCounts;
}

//! Leaves out the attribute nodes that some corner does not index within;
//! one the set holds is lost content of the file, told with the count of
//! corners naming values that are not there.
void JTGMesh_CheckAttributeIndices (X3DGeometry3D_IndexedFaceSet&               theSet,
                                    const opencascade::handle<X3DBase_MFInt32>& theIndices,
                                    size_t                                      theTriangles)
{
    auto aMissing = [&theIndices] (int theCount) {
        size_t aBad = 0;
        for (int anIndex : *theIndices) {
            aBad += anIndex < 0 || anIndex >= theCount ? 1 : 0;
        }
        return aBad;
    };
    auto aTell = [&] (size_t theBad, const char* theWhat) {
        VELTO_LOG_ERROR ("A shape LOD's tri-strip set (" << theTriangles << " triangles): " << theBad << " of " << theIndices->size()
                                                          << " corners name " << theWhat << " that do not exist; its " << theWhat
                                                          << " are left out");
    };
    if (!theSet.HasNormals()) {
        theSet.SetNormalNode (nullptr);
    } else if (const size_t aBad = aMissing (theSet.NumberOfNormals())) {
        aTell (aBad, "normals");
        theSet.SetNormalNode (nullptr);
    } else {
        theSet.SetNormalIndex (theIndices);
    }
    if (!theSet.HasColors()) {
        theSet.SetColorNode (nullptr);
    } else if (const size_t aBad = aMissing (theSet.NumberOfColors())) {
        aTell (aBad, "colours");
        theSet.SetColorNode (nullptr);
    } else {
        theSet.SetColorIndex (theIndices);
    }
    if (!theSet.HasTexCoords()) {
        theSet.SetTexCoordNode (nullptr);
    } else if (const size_t aBad = aMissing (theSet.NumberOfTexCoords())) {
        aTell (aBad, "texture coordinates");
        theSet.SetTexCoordNode (nullptr);
    } else {
        theSet.SetTexCoordIndex (theIndices);
    }
}

//! The attribute record a corner of a dual face (a topological vertex)
//! takes: the one that begins at the nearest set mask bit at or before the
//! corner's slot, wrapping past slot 0; -1 without any bit.
int JTGMesh_CornerAttribute (const jtspec::DualVFMesh& theMesh, int32_t theFace, int32_t theVertex)
{
    const int32_t d = theMesh.degree (theFace);
    int32_t       s = theMesh.findVtxSlot (theFace, theVertex);
    for (int aPass = 0; aPass < 2; ++aPass) {
        int32_t aCount = 0;
        if (d <= 64) {
            const uint64_t aMask = theMesh.attrMask (theFace);
            const uint64_t aBits = s < 0 || s >= 63 ? aMask : (aMask & ((uint64_t (2) << s) - 1));
            aCount               = jtspec::PopCount64 (aBits);
            if (aCount >= 1) {
                return theMesh.faceAttr (theFace, aCount - 1);
            }
            if (aMask == 0) {
                return -1;
            }
        } else {
            const jtspec::BitVec* aMask = theMesh.attrMaskWide (theFace);
            if (!aMask || !aMask->has_set_bits()) {
                return -1;
            }
            for (int32_t k = 0; s >= 0 && k <= s; ++k) {
                aCount += aMask->test (k) ? 1 : 0;
            }
            if (aCount >= 1) {
                return theMesh.faceAttr (theFace, aCount - 1);
            }
        }
        s = d - 1;
    }
    return -1;
}

} // namespace

void JTGMesh_VertexShapeLODElementDriverHelper::ConvertHSVToRGB (float h, float s, float v, float& theR, float& theG, float& theB)
{
    const float c = v * s;
    const float x = c * (1.f - std::abs (static_cast<float> (std::fmod (static_cast<double> (h), 2.0)) - 1.f));
    const float m = v - c;
    float       r = c, g = 0.f, b = x;
    if (h >= 0.f && h < 1.f) {
        r = c; g = x; b = 0.f;
    } else if (h >= 1.f && h < 2.f) {
        r = x; g = c; b = 0.f;
    } else if (h >= 2.f && h < 3.f) {
        r = 0.f; g = c; b = x;
    } else if (h >= 3.f && h < 4.f) {
        r = 0.f; g = x; b = c;
    } else if (h >= 4.f && h < 5.f) {
        r = x; g = 0.f; b = c;
    }
    theR = r + m;
    theG = g + m;
    theB = b + m;
}

void JTGMesh_VertexShapeLODElementDriverHelper::PasteTriStripSet (TopoData&                                theData,
                                                                  opencascade::handle<Standard_Transient>& theResult,
                                                                  const Base_GeneratorV2*                  theGenerator)
{
    const opencascade::handle<X3DGeometry3D_IndexedFaceSet> aSet = make_handle<X3DGeometry3D_IndexedFaceSet>();
    aSet->SetSolid (false);
    theResult          = aSet;
    const double aCoef = JTGMesh_Coef (theGenerator);
    const std::shared_ptr<jtspec::DualVFMesh> aMesh = theData.ToDualVFMesh();
    if (!aMesh || aMesh->numVts() == 0 || aMesh->numFaces() == 0) {
        return;
    }
    JTE_TriStripSetShapeLODElement::TopologicallyCompressedVertexRecords_type& aRecords = theData.VertexRecords;
    JTGMesh_DecodeVertexArrays (aRecords.Coordinates, aRecords.Normals, aRecords.Colors, aRecords.TextureCoordinates[0], aCoef, *aSet);
    JTGMesh_KeepFinite (*aSet, aSet.get());
    const int aNbCoords = aSet->NumberOfVertices();
    // both index lists are made for every dual vertex being a triangle (as
    // in a mesh the kit wrote) and filled in place; the rare dual vertex
    // that is none only shortens them
    const jtspec::DualVFMesh&                  aDual        = *aMesh;
    const size_t                               aMaxCorners  = 3 * static_cast<size_t> (aDual.numVts());
    const opencascade::handle<X3DBase_MFInt32> aCoordIndex  = new X3DBase_MFInt32 (aMaxCorners);
    const opencascade::handle<X3DBase_MFInt32> anAttributes = new X3DBase_MFInt32 (aMaxCorners);
    int*                                       aCoords      = aCoordIndex->data();
    int*                                       anAttrs      = anAttributes->data();
    size_t aTriangles = 0, aDropped = 0;
    for (int32_t v = 0; v < aDual.numVts(); ++v) {
        if (aDual.vtxGrp (v) < 0 || aDual.valence (v) < 3) {
            continue;
        }
        ++aTriangles;
        int32_t aCorners[3];
        bool    isValid = true;
        for (int32_t j = 0; j < 3; ++j) {
            aCorners[j] = aDual.vtxFace (v, j);
            isValid     = isValid && aCorners[j] >= 0 && aCorners[j] < aNbCoords;
        }
        if (!isValid) {
            ++aDropped;
            continue;
        }
        for (int32_t j = 0; j < 3; ++j) {
            *aCoords++ = aCorners[j];
            *anAttrs++ = JTGMesh_CornerAttribute (aDual, aCorners[j], v);
        }
    }
    // a LOD of no coordinates at all is empty, not damaged here: its shape
    // node's vertex count tells whether anything is missing
    if (aDropped != 0 && aNbCoords > 0) {
        VELTO_LOG_ERROR ("A shape LOD's tri-strip set (" << aTriangles << " triangles): " << aDropped
                                                          << " triangles naming vertices that do not exist are left out");
    }
    const size_t aNbCorners = static_cast<size_t> (aCoords - aCoordIndex->data());
    if (aNbCorners < aMaxCorners) {
        aCoordIndex->Array().resize (aNbCorners);
        aCoordIndex->Array().shrink_to_fit();
        anAttributes->Array().resize (aNbCorners);
        anAttributes->Array().shrink_to_fit();
    }
    if (!aCoordIndex->empty()) {
        aSet->SetCoordIndex (aCoordIndex);
        aSet->SetNormalPerVertex (true);
        aSet->SetColorPerVertex (true);
        JTGMesh_CheckAttributeIndices (*aSet, anAttributes, aTriangles);
    } else {
        aSet->SetCoord (nullptr);
    }
    // the decoded mesh goes once its triangles are out; the symbol streams
    // stay, a third of its size, so that a segment kept loaded (no
    // discarding) converts again for another shape node
    theData.ReleaseDualVFMesh();
}

void JTGMesh_VertexShapeLODElementDriverHelper::PasteTriStripSet (VertexData&                              theData,
                                                                  opencascade::handle<Standard_Transient>& theResult,
                                                                  const Base_GeneratorV2*                  theGenerator)
{
    const opencascade::handle<X3DGeometry3D_IndexedFaceSet> aSet = make_handle<X3DGeometry3D_IndexedFaceSet>();
    aSet->SetSolid (false);
    theResult                      = aSet;
    const double            aCoef  = JTGMesh_Coef (theGenerator);
    const std::vector<int>& aStrips = theData.PrimitiveListIndices;
    if (!JTGMesh_IsValidPrimitiveList (aStrips)) {
        return;
    }
    size_t aTriangles = 0;
    for (size_t s = 0; s + 1 < aStrips.size(); ++s) {
        const size_t aCount = static_cast<size_t> (aStrips[s + 1] - aStrips[s]);
        aTriangles += aCount >= 3 ? aCount - 2 : 0;
    }
    if (aTriangles == 0) {
        return;
    }
    const std::vector<int>* aMap = nullptr;
    if (theData.IsLossy()) {
        JTGMesh_DecodeVertexArrays (theData.Lossy.Coordinates, theData.Lossy.Normals, theData.Lossy.Colors, theData.Lossy.TextureCoordinates,
                                    aCoef, *aSet);
        JTGMesh_KeepFinite (*aSet, aSet.get());
        aSet->SetNormalPerVertex (theData.NormalBinding == 1);
        aSet->SetColorPerVertex (theData.ColorBinding == 1);
        aMap = &theData.Lossy.VertexDataIndices;
    } else {
        JTGMesh_CopyRawVertexData (theData.Lossless, aCoef, *aSet, aSet.get());
        JTGMesh_KeepFinite (*aSet, aSet.get());
        if (aSet->NumberOfVertices() == 0) {
            return;
        }
        aSet->SetNormalPerVertex (true);
        aSet->SetColorPerVertex (true);
    }
    const int aNbCoords = aSet->NumberOfVertices();
    // a position past the vertex data indices names no vertex, as one
    // beyond the coordinates does
    auto aVertex = [aMap] (int thePosition) {
        return !aMap ? thePosition : static_cast<size_t> (thePosition) < aMap->size() ? (*aMap)[static_cast<size_t> (thePosition)] : -1;
    };
    const opencascade::handle<X3DBase_MFInt32> aCoordIndex = new X3DBase_MFInt32();
    aCoordIndex->reserve (3 * aTriangles);
    size_t aDropped = 0;
    for (size_t s = 0; s + 1 < aStrips.size(); ++s) {
        int t = 0;
        for (int i = aStrips[s]; i + 2 < aStrips[s + 1]; ++i, ++t) {
            const int a = aVertex (i), b = aVertex ((t % 2) == 0 ? i + 1 : i + 2), c = aVertex ((t % 2) == 0 ? i + 2 : i + 1);
            if (a < 0 || b < 0 || c < 0 || a >= aNbCoords || b >= aNbCoords || c >= aNbCoords) {
                ++aDropped;
                continue;
            }
            aCoordIndex->push_back (a);
            aCoordIndex->push_back (b);
            aCoordIndex->push_back (c);
        }
    }
    if (aDropped != 0) {
        // Lost triangles of the file, told as the other mesh readers tell
        // faces whose indices lead nowhere.
        VELTO_LOG_ERROR ("A shape LOD's tri-strip set (" << aTriangles << " triangles): " << aDropped
                                                          << " triangles naming vertices that do not exist are left out");
    }
    if (aCoordIndex->empty()) {
        aSet->SetCoord (nullptr);
        return;
    }
    aSet->SetCoordIndex (aCoordIndex);
    // attributes follow the coordinates: one per vertex, or per triangle;
    // fewer leave the attribute out, a loss of the file that is told
    auto isShort = [&] (int theHeld, bool thePerVertex, const char* theWhat) {
        const int aNeeded = thePerVertex ? aNbCoords : aSet->NumberOfFaces();
        if (theHeld >= aNeeded) {
            return false;
        }
        VELTO_LOG_ERROR ("A shape LOD's tri-strip set (" << aTriangles << " triangles): " << (aNeeded - theHeld) << " of " << aNeeded
                                                          << (thePerVertex ? " vertices" : " triangles") << " have no " << theWhat
                                                          << "; its " << theWhat << "s are left out");
        return true;
    };
    if (aSet->HasNormals() && isShort (aSet->NumberOfNormals(), aSet->NormalPerVertex(), "normal")) {
        aSet->SetNormalNode (nullptr);
    }
    if (aSet->HasColors() && isShort (aSet->NumberOfColors(), aSet->ColorPerVertex(), "colour")) {
        aSet->SetColorNode (nullptr);
    }
    if (aSet->HasTexCoords() && isShort (aSet->NumberOfTexCoords(), true, "texture coordinate")) {
        aSet->SetTexCoordNode (nullptr);
    }
}

namespace {

//! The points of topological mesh data: coordinates through their unique
//! vertices, colours one per vertex record; the vertex count of each
//! primitive kept.
std::vector<int> JTGMesh_FillFromMesh (JTGMesh_VertexShapeLODElementDriverHelper::MeshData& theData,
                                       double                                               theCoef,
                                       bool                                                 theIsPolyline,
                                       X3DRendering_X3DGeometryNode&                        theNode)
{
    const std::vector<int> aCoordIndices = JTGMesh_UniqueVertexIndices (theData);
    return JTGMesh_DecodeIndexedVertexArrays (theData.PrimitiveListIndices, aCoordIndices, theData.VertexListIndices, theData.Coordinates,
                                              theData.Colors, theCoef, theIsPolyline, theNode);
}

//! The points of JT 8 vertex-based data; the vertex count of each primitive
//! kept.
std::vector<int> JTGMesh_FillFromVertices (JTGMesh_VertexShapeLODElementDriverHelper::VertexData& theData,
                                           double                                                 theCoef,
                                           bool                                                   theIsPolyline,
                                           X3DRendering_X3DGeometryNode&                          theNode)
{
    if (theData.IsLossy()) {
        return JTGMesh_DecodeIndexedVertexArrays (theData.PrimitiveListIndices, theData.Lossy.VertexDataIndices, theData.Lossy.VertexDataIndices,
                                                  theData.Lossy.Coordinates, theData.Lossy.Colors, theCoef, theIsPolyline, theNode);
    }
    // lossless data hold one vertex per position from the list's first
    // entry to its last (their count is read so): vertex i is the one of
    // position first + i, whatever the first entry is
    if (!JTGMesh_IsValidPrimitiveList (theData.PrimitiveListIndices)) {
        return std::vector<int>();
    }
    JTGMesh_CopyRawVertexData (theData.Lossless, theCoef, theNode, nullptr);
    return JTGMesh_VertexCounts (theData.PrimitiveListIndices);
}

//! A line set over the points, one polyline per primitive kept.
template <typename D, typename F>
void JTGMesh_PasteLines (D& theData, opencascade::handle<Standard_Transient>& theResult, const Base_GeneratorV2* theGenerator, F theFill)
{
    const opencascade::handle<X3DRendering_LineSet> aSet = make_handle<X3DRendering_LineSet>();
    theResult                                            = aSet;
    const std::vector<int> aCounts = theFill (theData, JTGMesh_Coef (theGenerator), true, *aSet);
    JTGMesh_KeepFinite (*aSet, nullptr);
    if (aSet->NumberOfVertices() > 0) {
        const opencascade::handle<X3DBase_MFInt32> aField = new X3DBase_MFInt32();
        aField->reserve (aCounts.size());
        for (const int aCount : aCounts) {
            aField->push_back (aCount);
        }
        aSet->SetVertexCount (aField);
    }
}

template <typename D, typename F>
void JTGMesh_PastePoints (D& theData, opencascade::handle<Standard_Transient>& theResult, const Base_GeneratorV2* theGenerator, F theFill)
{
    const opencascade::handle<X3DRendering_PointSet> aSet = make_handle<X3DRendering_PointSet>();
    theResult                                             = aSet;
    theFill (theData, JTGMesh_Coef (theGenerator), false, *aSet);
    JTGMesh_KeepFinite (*aSet, nullptr);
}

} // namespace

void JTGMesh_VertexShapeLODElementDriverHelper::PastePolylineSet (MeshData&                                theData,
                                                                  opencascade::handle<Standard_Transient>& theResult,
                                                                  const Base_GeneratorV2*                  theGenerator)
{
    JTGMesh_PasteLines (theData, theResult, theGenerator, JTGMesh_FillFromMesh);
}

void JTGMesh_VertexShapeLODElementDriverHelper::PastePolylineSet (VertexData&                              theData,
                                                                  opencascade::handle<Standard_Transient>& theResult,
                                                                  const Base_GeneratorV2*                  theGenerator)
{
    JTGMesh_PasteLines (theData, theResult, theGenerator, JTGMesh_FillFromVertices);
}

void JTGMesh_VertexShapeLODElementDriverHelper::PastePointSet (MeshData&                                theData,
                                                               opencascade::handle<Standard_Transient>& theResult,
                                                               const Base_GeneratorV2*                  theGenerator)
{
    JTGMesh_PastePoints (theData, theResult, theGenerator, JTGMesh_FillFromMesh);
}

void JTGMesh_VertexShapeLODElementDriverHelper::PastePointSet (VertexData&                              theData,
                                                               opencascade::handle<Standard_Transient>& theResult,
                                                               const Base_GeneratorV2*                  theGenerator)
{
    JTGMesh_PastePoints (theData, theResult, theGenerator, JTGMesh_FillFromVertices);
}

} // namespace internal
} // namespace velto
