#include <X3DXml_IndexedFaceSetRMDriver.hxx>

#include <Base_ShortPolygons.hxx>
#include <X3DBase_MFInt32.hxx>
#include <X3DBase_MFVec3d.hxx>
#include <X3DGeometry3D_IndexedFaceSet.hxx>
#include <X3DGeometry3D_PolygonTriangulator.hxx>
#include <X3DXml_RMapper.hxx>

#include <LDOM_Attr.hxx>
#include <LDOM_Element.hxx>

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>
#include <vector>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (X3DXml_IndexedFaceSetRMDriver, X3DXml_X3DComposedGeometryNodeRMDriver)

namespace {

typedef X3DGeometry3D_IndexedFaceSet::IndexList X3DXml_IndexedFaceSetRMDriver_List;

//! The faces of an index list in which -1 ends each face: where each one
//! starts in the list and how many corners it has.
struct X3DXml_IndexedFaceSetRMDriver_Faces
{
    std::vector<size_t> myStarts;
    std::vector<int>    myCounts;

    explicit X3DXml_IndexedFaceSetRMDriver_Faces (const X3DXml_IndexedFaceSetRMDriver_List& theList)
    {
        if (theList.IsNull()) {
            return;
        }
        size_t aStart = 0;
        for (size_t i = 0; i < theList->size(); ++i) {
            if ((*theList)[i] < 0) {
                myStarts.push_back (aStart);
                myCounts.push_back (static_cast<int> (i - aStart));
                aStart = i + 1;
            }
        }
    }

    bool AreTriangles() const
    {
        return std::all_of (myCounts.begin(), myCounts.end(), [] (int theCount) { return theCount == 3; });
    }
};

//! The same list without its end marks: the triangle form.
X3DXml_IndexedFaceSetRMDriver_List X3DXml_IndexedFaceSetRMDriver_Strip (const X3DXml_IndexedFaceSetRMDriver_List& theList)
{
    if (theList.IsNull()) {
        return theList;
    }
    X3DXml_IndexedFaceSetRMDriver_List aResult = new X3DBase_MFInt32();
    aResult->reserve (theList->size());
    for (const int anIndex : theList->Array()) {
        if (anIndex >= 0) {
            aResult->push_back (anIndex);
        }
    }
    return aResult;
}

//! An index list given per corner of each face, followed through the
//! triangles the faces are split into.
struct X3DXml_IndexedFaceSetRMDriver_CornerList
{
    X3DXml_IndexedFaceSetRMDriver_List  mySource;
    X3DXml_IndexedFaceSetRMDriver_Faces myFaces;
    X3DXml_IndexedFaceSetRMDriver_List  myResult;

    explicit X3DXml_IndexedFaceSetRMDriver_CornerList (const X3DXml_IndexedFaceSetRMDriver_List& theList)
    : mySource (theList), myFaces (theList), myResult (theList.IsNull() ? theList : new X3DBase_MFInt32())
    {}

    //! The entry of corner theCorner of face theFace, or without a list the
    //! corner's point theCoord; -1 where the list gives none.
    int At (size_t theFace, int theCorner, int theCoord) const
    {
        if (mySource.IsNull()) {
            return theCoord;
        }
        const bool isGiven = theFace < myFaces.myCounts.size() && theCorner < myFaces.myCounts[theFace];
        return isGiven ? (*mySource)[myFaces.myStarts[theFace] + static_cast<size_t> (theCorner)] : -1;
    }

    //! Corner theCorner of face theFace; -1 where the list gives none, which
    //! makes the face set's indices invalid as a list too short does.
    void Add (size_t theFace, int theCorner)
    {
        if (!myResult.IsNull()) {
            myResult->push_back (At (theFace, theCorner, -1));
        }
    }
};

//! An index list given per face (or, absent, the face number itself) while
//! values are there, followed through the triangles of each face.
struct X3DXml_IndexedFaceSetRMDriver_FaceList
{
    X3DXml_IndexedFaceSetRMDriver_List mySource;
    X3DXml_IndexedFaceSetRMDriver_List myResult;

    X3DXml_IndexedFaceSetRMDriver_FaceList (const X3DXml_IndexedFaceSetRMDriver_List& theList, bool theHasValues)
    : mySource (theList), myResult (theList.IsNull() && !theHasValues ? theList : new X3DBase_MFInt32())
    {}

    //! The entry of face theFace, or without a list the face number; -1
    //! where the list gives none.
    int At (size_t theFace) const
    {
        if (mySource.IsNull()) {
            return static_cast<int> (theFace);
        }
        return theFace < mySource->size() ? (*mySource)[theFace] : -1;
    }

    void Add (size_t theFace)
    {
        if (myResult.IsNull()) {
            return;
        }
        if (mySource.IsNull() || theFace < mySource->size()) {
            myResult->push_back (At (theFace));
        }
    }
};

//! True when theIndex names one of theCount values.
bool X3DXml_IndexedFaceSetRMDriver_Names (int theIndex, size_t theCount)
{
    return theIndex >= 0 && static_cast<size_t> (theIndex) < theCount;
}

//! The text of the coordIndex attribute, for the reports.
std::string X3DXml_IndexedFaceSetRMDriver_Text (const LDOM_Element& theElement)
{
    LDOM_Attr anAttribute;
    if (!X3DXml_RMapper::GetAttributeNode (theElement, "coordIndex", anAttribute)) {
        return std::string();
    }
    const LDOMString aValue = anAttribute.getValue();
    if (aValue.Type() == LDOMBasicString::LDOM_Integer) {
        int anInteger = 0;
        aValue.GetInteger (anInteger);
        return std::to_string (anInteger);
    }
    const char* aText = aValue.GetString();
    return aText != nullptr ? std::string (aText) : std::string();
}

//! Splits the faces of the node's index lists, read with their end marks,
//! into triangles as the other mesh readers split polygons: a fan where a
//! face is convex, ear clipping in its plane where it is concave. Corner
//! lists follow the corners of each triangle, face lists give each triangle
//! its face's entry. A face set of triangles only keeps its lists as they
//! are read, without the end marks.
void X3DXml_IndexedFaceSetRMDriver_Split (const LDOM_Element& theElement, X3DGeometry3D_IndexedFaceSet& theNode)
{
    X3DXml_IndexedFaceSetRMDriver_CornerList aCoords (theNode.CoordIndex());
    X3DXml_IndexedFaceSetRMDriver_CornerList aTexCoords (theNode.TexCoordIndex());
    X3DXml_IndexedFaceSetRMDriver_CornerList aNormalCorners (theNode.NormalPerVertex() ? theNode.NormalIndex()
                                                                                       : X3DXml_IndexedFaceSetRMDriver_List());
    X3DXml_IndexedFaceSetRMDriver_CornerList aColorCorners (theNode.ColorPerVertex() ? theNode.ColorIndex()
                                                                                     : X3DXml_IndexedFaceSetRMDriver_List());
    X3DXml_IndexedFaceSetRMDriver_FaceList aNormalFaces (
        theNode.NormalPerVertex() ? X3DXml_IndexedFaceSetRMDriver_List() : theNode.NormalIndex(),
        !theNode.NormalPerVertex() && theNode.NumberOfNormals() > 0);
    X3DXml_IndexedFaceSetRMDriver_FaceList aColorFaces (
        theNode.ColorPerVertex() ? X3DXml_IndexedFaceSetRMDriver_List() : theNode.ColorIndex(),
        !theNode.ColorPerVertex() && theNode.NumberOfColors() > 0);
    const opencascade::handle<X3DBase_MFVec3d>& aPoints     = theNode.Coord();
    const size_t                                aPointCount = aPoints.IsNull() ? 0 : aPoints->size();

    // A face naming a point, normal, colour or texture coordinate that does
    // not exist is left out whole, so that every list stays aligned with the
    // triangles and no index leads outside its array. Without any point the
    // set has nothing to read; it is left as it is.
    const size_t      aFaceCount = aCoords.myFaces.myCounts.size();
    std::vector<char> isKept (aFaceCount, 1);
    size_t            aDropped = 0;
    for (size_t f = 0; f < aFaceCount && aPointCount != 0; ++f) {
        const int* aCorners = aCoords.mySource->data() + aCoords.myFaces.myStarts[f];
        for (int c = 0; c < aCoords.myFaces.myCounts[f] && isKept[f] != 0; ++c) {
            const int aPoint = aCorners[c];
            const bool isNamed =
                X3DXml_IndexedFaceSetRMDriver_Names (aPoint, aPointCount)
                && (!theNode.HasTexCoords()
                    || X3DXml_IndexedFaceSetRMDriver_Names (aTexCoords.At (f, c, aPoint), theNode.TexCoords().size()))
                && (!theNode.HasNormals()
                    || X3DXml_IndexedFaceSetRMDriver_Names (theNode.NormalPerVertex() ? aNormalCorners.At (f, c, aPoint) : aNormalFaces.At (f),
                                                            theNode.Normals().size()))
                && (!theNode.HasColors()
                    || X3DXml_IndexedFaceSetRMDriver_Names (theNode.ColorPerVertex() ? aColorCorners.At (f, c, aPoint) : aColorFaces.At (f),
                                                            static_cast<size_t> (theNode.NumberOfColors())));
            isKept[f] = isNamed ? 1 : 0;
        }
        aDropped += isKept[f] != 0 ? 0 : 1;
    }

    if (aCoords.mySource.IsNull() || (aDropped == 0 && aCoords.myFaces.AreTriangles())) {
        theNode.SetCoordIndex (X3DXml_IndexedFaceSetRMDriver_Strip (theNode.CoordIndex()));
        theNode.SetTexCoordIndex (X3DXml_IndexedFaceSetRMDriver_Strip (theNode.TexCoordIndex()));
        if (theNode.NormalPerVertex()) {
            theNode.SetNormalIndex (X3DXml_IndexedFaceSetRMDriver_Strip (theNode.NormalIndex()));
        }
        if (theNode.ColorPerVertex()) {
            theNode.SetColorIndex (X3DXml_IndexedFaceSetRMDriver_Strip (theNode.ColorIndex()));
        }
        return;
    }

    const X3DBase_MFInt32&            aCoordIndex = *aCoords.mySource;
    X3DGeometry3D_PolygonTriangulator aTriangulator;
    std::vector<std::array<int, 3>>   aTriangles;
    Base_ShortPolygons                aShort;
    size_t                            aFanned = 0;
    for (size_t f = 0; f < aFaceCount; ++f) {
        const int  aCount   = aCoords.myFaces.myCounts[f];
        const int* aCorners = aCoordIndex.data() + aCoords.myFaces.myStarts[f];
        if (isKept[f] == 0) {
            continue;
        }
        if (aCount < 3) {
            // Two end marks in a row leave an empty face, nothing to tell.
            if (aCount > 0) {
                aShort.Add (static_cast<size_t> (aCount), aCorners[0], aCorners[aCount - 1]);
            }
            continue;
        }
        aTriangles.clear();
        if (aPointCount != 0) {
            aFanned += aTriangulator.Triangulate (aPoints->data(), aCorners, aCount, aTriangles)
                            == X3DGeometry3D_PolygonTriangulator::FannedConcave
                         ? 1
                         : 0;
        } else {
            // Corners naming no point leave the face set's indices invalid
            // whatever the split; the fan keeps them for that check.
            for (int k = 1; k + 1 < aCount; ++k) {
                aTriangles.push_back ({ 0, k, k + 1 });
            }
        }
        for (const std::array<int, 3>& aTriangle : aTriangles) {
            for (const int aCorner : aTriangle) {
                for (X3DXml_IndexedFaceSetRMDriver_CornerList* aList : { &aCoords, &aTexCoords, &aNormalCorners, &aColorCorners }) {
                    aList->Add (f, aCorner);
                }
            }
            aNormalFaces.Add (f);
            aColorFaces.Add (f);
        }
    }
    theNode.SetCoordIndex (aCoords.myResult);
    theNode.SetTexCoordIndex (aTexCoords.myResult);
    theNode.SetNormalIndex (theNode.NormalPerVertex() ? aNormalCorners.myResult : aNormalFaces.myResult);
    theNode.SetColorIndex (theNode.ColorPerVertex() ? aColorCorners.myResult : aColorFaces.myResult);

    if (aDropped != 0 || aShort.IsAny() || aFanned != 0) {
        const std::string aText = X3DXml_IndexedFaceSetRMDriver_Text (theElement);
        if (aDropped != 0) {
            // Lost content of the file, told as the VRML reader tells it.
            const std::string aProblem = "IndexedFaceSet of " + std::to_string (aFaceCount) + " faces: " + std::to_string (aDropped)
                                       + " faces naming values that do not exist are left out";
            X3DXml_RMDriver::ReportBadValue ("coordIndex", aText.c_str(), aProblem.c_str(), true);
        }
        if (aShort.IsAny()) {
            X3DXml_RMDriver::ReportBadValue ("coordIndex", aText.c_str(), aShort.Text().c_str(), aShort.IsDamage());
        }
        if (aFanned != 0) {
            const std::string aProblem = std::to_string (aFanned) + " concave faces of more than "
                                       + std::to_string (X3DGeometry3D_PolygonTriangulator::THE_MAX_CLIPPED_CORNERS)
                                       + " corners are split as fans; their triangles may overlap";
            X3DXml_RMDriver::ReportBadValue ("coordIndex", aText.c_str(), aProblem.c_str());
        }
    }
}

} // namespace

const opencascade::handle<Standard_Type>& X3DXml_IndexedFaceSetRMDriver::GetSourceType()
{
    return STANDARD_TYPE (X3DGeometry3D_IndexedFaceSet);
}

const LDOMString& X3DXml_IndexedFaceSetRMDriver::GetSourceXmlType()
{
    static const LDOMString THE_NAME ("IndexedFaceSet");
    return THE_NAME;
}

opencascade::handle<X3DCore_X3DNode> X3DXml_IndexedFaceSetRMDriver::NewEmpty() const
{
    return new X3DGeometry3D_IndexedFaceSet();
}

void X3DXml_IndexedFaceSetRMDriver::Paste (const LDOM_Element&                   theElement,
                                     opencascade::handle<X3DCore_X3DNode>& theNode,
                                     X3DXml_RMapper*                       theMapper) const
{
    X3DXml_X3DComposedGeometryNodeRMDriver::Paste (theElement, theNode, theMapper);
    X3DGeometry3D_IndexedFaceSet& aNode = static_cast<X3DGeometry3D_IndexedFaceSet&> (*theNode);
    X3DGeometry3D_IndexedFaceSet::IndexList aList = aNode.CoordIndex();
    ParseWithSeparator (theElement, "coordIndex", aList);
    aNode.SetCoordIndex (aList);
    aList = aNode.ColorIndex();
    if (aNode.ColorPerVertex()) {
        ParseWithSeparator (theElement, "colorIndex", aList);
    } else {
        Parse (theElement, "colorIndex", aList, true);
    }
    aNode.SetColorIndex (aList);
    aList = aNode.NormalIndex();
    if (aNode.NormalPerVertex()) {
        ParseWithSeparator (theElement, "normalIndex", aList);
    } else {
        Parse (theElement, "normalIndex", aList, true);
    }
    aNode.SetNormalIndex (aList);
    aList = aNode.TexCoordIndex();
    ParseWithSeparator (theElement, "texCoordIndex", aList);
    aNode.SetTexCoordIndex (aList);
    // The lists are read face by face; the node holds triangles.
    X3DXml_IndexedFaceSetRMDriver_Split (theElement, aNode);
}

} // namespace internal
} // namespace velto
