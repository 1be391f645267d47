#include <VRMLBase_IndexedGeometryModifier.hxx>

#include <Base_Logger.hxx>
#include <Base_ModelSize.hxx>
#include <Base_ShortPolygons.hxx>
#include <X3DBase_MFColor.hxx>
#include <X3DBase_MFInt32.hxx>
#include <X3DBase_MFVec2f.hxx>
#include <X3DBase_MFVec3d.hxx>
#include <X3DBase_MFVec3f.hxx>
#include <X3DRendering_Color.hxx>
#include <X3DRendering_LineSet.hxx>
#include <X3DRendering_Normal.hxx>
#include <X3DRendering_TextureCoordinate.hxx>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace velto {
namespace internal {

namespace {

typedef std::vector<std::vector<int>> VRMLBase_Faces;

//! Splits an index list at its -1 entries; a last face without -1 counts too.
VRMLBase_Faces VRMLBase_IndexedGeometryModifier_Split (const opencascade::handle<X3DBase_MFInt32>& theList)
{
    VRMLBase_Faces aFaces;
    if (theList.IsNull()) {
        return aFaces;
    }
    std::vector<int> aFace;
    for (const int anIndex : theList->Array()) {
        if (anIndex == -1) {
            aFaces.push_back (aFace);
            aFace.clear();
        } else {
            aFace.push_back (anIndex);
        }
    }
    if (!aFace.empty()) {
        aFaces.push_back (aFace);
    }
    return aFaces;
}

//! The triangles of one face as corner positions: a fan when the face is
//! convex, ear clipping in the face's plane otherwise (a fan over a concave
//! face would make overlapping triangles). Faces of more corners than
//! VRMLBase_IndexedGeometryModifier::THE_MAX_CLIPPED_CORNERS are fanned
//! whatever their shape, and theIsFanned says so.
std::vector<std::array<int, 3>> VRMLBase_IndexedGeometryModifier_Triangulate (const std::vector<int>&            theFace,
                                                                               const X3DBase_MFVec3d&             thePoints,
                                                                               X3DGeometry3D_PolygonTriangulator& theTriangulator,
                                                                               bool&                              theIsFanned)
{
    std::vector<std::array<int, 3>> aTriangles;
    theIsFanned = theTriangulator.Triangulate (thePoints.data(), theFace.data(), static_cast<int> (theFace.size()), aTriangles)
               == X3DGeometry3D_PolygonTriangulator::FannedConcave;
    return aTriangles;
}

//! One attribute (normals, colours or texture coordinates) of a face set:
//! for each corner or each face, the index of its value.
struct VRMLBase_Attribute
{
    bool           myIsUsed      = false;
    bool           myIsPerVertex = true;
    int            myCount       = 0;
    bool           myHasIndex    = false;
    VRMLBase_Faces myFaces; //!< per vertex with an index list
    std::vector<int> myFlat; //!< per face with an index list
    std::vector<int> myOut;  //!< one entry per corner (per vertex) or per triangle (per face)

    void Init (int theCount, bool thePerVertex, const opencascade::handle<X3DBase_MFInt32>& theIndex, bool theNeedsIndex)
    {
        myIsUsed      = theCount > 0 && (!theNeedsIndex || (!theIndex.IsNull() && !theIndex->empty()));
        myCount       = theCount;
        myIsPerVertex = thePerVertex;
        myHasIndex    = !theIndex.IsNull() && !theIndex->empty();
        if (myHasIndex && thePerVertex) {
            myFaces = VRMLBase_IndexedGeometryModifier_Split (theIndex);
        } else if (myHasIndex) {
            myFlat.assign (theIndex->begin(), theIndex->end());
        }
    }

    //! The value index of corner theCorner of face theFace (coordinate
    //! index theCoord), or -1 when the file gives none that exists.
    int Index (size_t theFace, size_t theCorner, int theCoord) const
    {
        int anIndex = -1;
        if (myIsPerVertex) {
            if (myHasIndex) {
                anIndex = theFace < myFaces.size() && theCorner < myFaces[theFace].size() ? myFaces[theFace][theCorner] : -1;
            } else {
                anIndex = myCount == 1 ? 0 : theCoord;
            }
        } else if (myHasIndex) {
            anIndex = theFace < myFlat.size() ? myFlat[theFace] : -1;
        } else {
            anIndex = myCount == 1 ? 0 : static_cast<int> (theFace);
        }
        return anIndex >= 0 && anIndex < myCount ? anIndex : -1;
    }
};

opencascade::handle<X3DBase_MFInt32> VRMLBase_IndexedGeometryModifier_List (const std::vector<int>& theValues)
{
    return new X3DBase_MFInt32 (theValues.begin(), theValues.end());
}

} // namespace

bool VRMLBase_IndexedGeometryModifier::AddToShared (const opencascade::handle<Standard_Transient>& theNode)
{
    return myVisited.emplace (theNode.get(), theNode).second;
}

void VRMLBase_IndexedGeometryModifier::Apply (const opencascade::handle<X3DGrouping_Transform>& theRoot)
{
    Apply (opencascade::handle<X3DGrouping_X3DGroupingNode> (theRoot));
}

void VRMLBase_IndexedGeometryModifier::Apply (const opencascade::handle<X3DGrouping_X3DGroupingNode>& theGroup)
{
    if (theGroup.IsNull()) {
        return;
    }
    for (const opencascade::handle<X3DCore_X3DChildNode>& aChild : theGroup->Children()) {
        if (aChild.IsNull() || !AddToShared (aChild)) {
            continue;
        }
        if (const auto aGroup = opencascade::handle<X3DGrouping_X3DGroupingNode>::DownCast (aChild)) {
            Apply (aGroup);
        } else if (const auto aShape = opencascade::handle<X3DShape_Shape>::DownCast (aChild)) {
            Apply (aShape);
        }
    }
}

void VRMLBase_IndexedGeometryModifier::Apply (const opencascade::handle<X3DShape_Shape>& theShape)
{
    const opencascade::handle<X3DRendering_X3DGeometryNode> aSource = theShape->Geometry();
    const auto aFaces = opencascade::handle<X3DGeometry3D_IndexedFaceSet>::DownCast (aSource);
    const auto aLines = opencascade::handle<X3DRendering_IndexedLineSet>::DownCast (aSource);
    if (aFaces.IsNull() && aLines.IsNull()) {
        return;
    }
    auto aShared = myShared.find (aSource.get());
    if (aShared == myShared.end()) {
        opencascade::handle<X3DRendering_X3DGeometryNode> aResult;
        if (!aFaces.IsNull()) {
            aResult = Apply (aFaces);
        } else {
            aResult = Apply (aLines);
        }
        aShared = myShared.emplace (aSource.get(), std::make_pair (opencascade::handle<Standard_Transient> (aSource), aResult)).first;
    }
    theShape->SetGeometry (aShared->second.second);
}

opencascade::handle<X3DGeometry3D_IndexedFaceSet>
VRMLBase_IndexedGeometryModifier::Apply (const opencascade::handle<X3DGeometry3D_IndexedFaceSet>& theSet)
{
    const size_t                                aSetNumber = ++myNbFaceSets;
    const opencascade::handle<X3DBase_MFVec3d>& aPoints    = theSet->Coord();
    if (theSet->CoordIndex().IsNull() || theSet->CoordIndex()->empty()) {
        return opencascade::handle<X3DGeometry3D_IndexedFaceSet>();
    }
    if (aPoints.IsNull() || aPoints->empty()) {
        // Faces whose points the file does not give (a coord field left
        // out or damaged) are lost content.
        VELTO_LOG_ERROR ("VRML: IndexedFaceSet number " << aSetNumber << " of the scene has a coordIndex but no coordinates: its faces are lost");
        return opencascade::handle<X3DGeometry3D_IndexedFaceSet>();
    }
    const int            aPointCount = static_cast<int> (aPoints->size());
    const VRMLBase_Faces aFaces      = VRMLBase_IndexedGeometryModifier_Split (theSet->CoordIndex());

    VRMLBase_Attribute aNormals, aColors, aUvs;
    aNormals.Init (theSet->NumberOfNormals(), theSet->NormalPerVertex(), theSet->NormalIndex(), false);
    aColors.Init (theSet->NumberOfColors(), theSet->ColorPerVertex(), theSet->ColorIndex(), false);
    aUvs.Init (theSet->NumberOfTexCoords(), true, theSet->TexCoordIndex(), true);
    VRMLBase_Attribute* const THE_ATTRIBUTES[] = { &aNormals, &aColors, &aUvs };

    // Coordinates of 1e309, nan or inf would reach every writer as such;
    // finite ones beyond any model's size, every mesher and writer that
    // cannot place them. The first of those is named.
    enum { THE_FINITE, THE_NON_FINITE, THE_BEYOND };
    std::vector<char> aState (aPoints->size(), THE_FINITE);
    size_t            aFirstBeyond = aPoints->size();
    double            aBeyondValue = 0.;
    for (size_t i = 0; i < aPoints->size(); ++i) {
        const ModelData_Point& p = (*aPoints)[i];
        for (int k = 0; k < 3 && aState[i] != THE_NON_FINITE; ++k) {
            if (!std::isfinite (p.Coord()[k])) {
                aState[i] = THE_NON_FINITE;
            } else if (aState[i] == THE_FINITE && !Base_ModelSize::IsWithin (p.Coord()[k] * myUnitCoef * 1e-3)) {
                aState[i] = THE_BEYOND;
                if (aFirstBeyond == aPoints->size()) {
                    aFirstBeyond = i;
                    aBeyondValue = p.Coord()[k];
                }
            }
        }
    }

    std::vector<int>                  aTriangles;
    X3DGeometry3D_PolygonTriangulator aTriangulator;
    size_t                            aDropped = 0, aFanned = 0, aNonFinite = 0, aBeyond = 0;
    Base_ShortPolygons aShort;
    for (size_t f = 0; f < aFaces.size(); ++f) {
        const std::vector<int>& aFace = aFaces[f];
        // A face naming a point, normal, colour or texture coordinate that
        // does not exist is dropped whole, so every array stays aligned.
        bool isValid = true;
        for (size_t c = 0; c < aFace.size() && isValid; ++c) {
            isValid = aFace[c] >= 0 && aFace[c] < aPointCount;
            for (const VRMLBase_Attribute* anAttribute : THE_ATTRIBUTES) {
                isValid = isValid && (!anAttribute->myIsUsed || anAttribute->Index (f, c, aFace[c]) >= 0);
            }
        }
        if (!isValid) {
            // Even a point or a line: what names values that do not exist
            // is a damaged list, whose lost faces are told.
            ++aDropped;
            continue;
        }
        if (aFace.size() < 3) {
            // A -1 put where an index was cuts its polygon in two: what is
            // left of fewer than 3 corners is told, as a loss when it shows
            // the list damaged. Two -1 in a row leave nothing to tell.
            if (!aFace.empty()) {
                aShort.Add (aFace.size(), aFace.front(), aFace.back());
            }
            continue;
        }
        char aWorst = THE_FINITE;
        for (size_t c = 0; c < aFace.size() && aWorst != THE_NON_FINITE; ++c) {
            aWorst = aState[aFace[c]] == THE_FINITE ? aWorst : aState[aFace[c]];
        }
        if (aWorst != THE_FINITE) {
            ++(aWorst == THE_NON_FINITE ? aNonFinite : aBeyond);
            continue;
        }
        bool isFanned = false;
        const std::vector<std::array<int, 3>> aFaceTriangles = VRMLBase_IndexedGeometryModifier_Triangulate (aFace, *aPoints, aTriangulator, isFanned);
        aFanned += isFanned ? 1 : 0;
        for (std::array<int, 3> aTriangle : aFaceTriangles) {
            if (!theSet->Ccw()) {
                std::swap (aTriangle[1], aTriangle[2]); // the file's faces run clockwise
            }
            for (const int aCorner : aTriangle) {
                aTriangles.push_back (aFace[aCorner]);
                for (VRMLBase_Attribute* anAttribute : THE_ATTRIBUTES) {
                    if (anAttribute->myIsUsed && anAttribute->myIsPerVertex) {
                        anAttribute->myOut.push_back (anAttribute->Index (f, aCorner, aFace[aCorner]));
                    }
                }
            }
            for (VRMLBase_Attribute* anAttribute : THE_ATTRIBUTES) {
                if (anAttribute->myIsUsed && !anAttribute->myIsPerVertex) {
                    anAttribute->myOut.push_back (anAttribute->Index (f, 0, aFace[0]));
                }
            }
        }
    }
    // Faces left out are lost content of the file (a damaged index list or
    // array): told as errors, naming the set.
    const std::string aSetName =
        "VRML: IndexedFaceSet number " + std::to_string (aSetNumber) + " of the scene (" + std::to_string (aFaces.size()) + " faces): ";
    if (aDropped != 0) {
        VELTO_LOG_ERROR (aSetName << aDropped << " faces naming values that do not exist are left out");
    }
    if (aShort.IsDamage()) {
        VELTO_LOG_ERROR (aSetName << aShort.Text());
    } else if (aShort.IsAny()) {
        VELTO_LOG_WARNING (aSetName << aShort.Text());
    }
    if (aNonFinite != 0) {
        VELTO_LOG_ERROR (aSetName << aNonFinite << " faces using coordinates that are not finite numbers are left out");
    }
    if (aBeyond != 0) {
        VELTO_LOG_ERROR (Base_ModelSize::Beyond ("VRML: point " + std::to_string (aFirstBeyond) + " of IndexedFaceSet number "
                                                     + std::to_string (aSetNumber) + " of the scene",
                                                 "coordinate", aBeyondValue, Base_ModelSize::FacesLost)
                         << " (" << aBeyond << " of its " << aFaces.size() << " faces left out)");
    }
    if (aFanned != 0) {
        VELTO_LOG_WARNING ("VRML: " << aFanned << " concave faces of more than " << THE_MAX_CLIPPED_CORNERS
                                    << " corners are split as fans; their triangles may overlap");
    }

    const opencascade::handle<X3DGeometry3D_IndexedFaceSet> aResult = new X3DGeometry3D_IndexedFaceSet();
    aResult->AddCoordinates (aPoints->data(), aPoints->size(), aTriangles.data(), aTriangles.size());
    if (aNormals.myIsUsed) {
        aResult->SetNormalNode (new X3DRendering_Normal (new X3DBase_MFVec3f()));
        aResult->AddNormals (theSet->Normals().data(), theSet->Normals().size());
        aResult->SetNormalPerVertex (aNormals.myIsPerVertex);
        aResult->SetNormalIndex (VRMLBase_IndexedGeometryModifier_List (aNormals.myOut));
    }
    if (aColors.myIsUsed) {
        aResult->SetColorNode (new X3DRendering_Color (new X3DBase_MFColor()));
        aResult->AddColors (theSet->Colors().data(), theSet->Colors().size());
        aResult->SetColorPerVertex (aColors.myIsPerVertex);
        aResult->SetColorIndex (VRMLBase_IndexedGeometryModifier_List (aColors.myOut));
    }
    if (aUvs.myIsUsed) {
        aResult->SetTexCoordNode (new X3DRendering_TextureCoordinate (new X3DBase_MFVec2f()));
        aResult->AddTexCoords (theSet->TexCoords().data(), theSet->TexCoords().size());
        aResult->SetTexCoordIndex (VRMLBase_IndexedGeometryModifier_List (aUvs.myOut));
    }
    return aResult;
}

opencascade::handle<X3DRendering_LineSet>
VRMLBase_IndexedGeometryModifier::Apply (const opencascade::handle<X3DRendering_IndexedLineSet>& theSet)
{
    const opencascade::handle<X3DBase_MFVec3d>& aPoints = theSet->Coord();
    if (aPoints.IsNull() || aPoints->empty() || theSet->CoordIndex().IsNull() || theSet->CoordIndex()->empty()) {
        return opencascade::handle<X3DRendering_LineSet>();
    }
    const opencascade::handle<X3DRendering_LineSet> aResult = new X3DRendering_LineSet();
    std::vector<ModelData_Point>                     aLine;
    bool                                             hasBadIndex = false, hasNonFinite = false;
    // A vertex left out breaks its line there: joining its neighbours would
    // draw a segment the file does not hold. A piece of one vertex that such
    // a break leaves has no segment of the file and is dropped.
    bool isBroken = false;
    const auto anEnd = [&aResult, &aLine, &isBroken] (bool theIsBreak) {
        if (aLine.size() > 1 || (!isBroken && !theIsBreak)) {
            aResult->AddPolyline (aLine.data(), aLine.size());
        }
        aLine.clear();
        isBroken = theIsBreak;
    };
    for (const int anIndex : theSet->CoordIndex()->Array()) {
        if (anIndex == -1) {
            anEnd (false);
        } else if (anIndex >= 0 && static_cast<size_t> (anIndex) < aPoints->size()) {
            const ModelData_Point& aPoint = (*aPoints)[anIndex];
            if (std::isfinite (aPoint.X()) && std::isfinite (aPoint.Y()) && std::isfinite (aPoint.Z())) {
                aLine.push_back (aPoint);
            } else {
                hasNonFinite = true;
                anEnd (true);
            }
        } else {
            hasBadIndex = true;
            anEnd (true);
        }
    }
    if (!aLine.empty()) {
        anEnd (false);
    }
    if (hasBadIndex) {
        VELTO_LOG_ERROR ("VRML: line vertices naming points that do not exist are left out");
    }
    if (hasNonFinite) {
        VELTO_LOG_ERROR ("VRML: line vertices whose coordinates are not finite numbers are left out");
    }
    return aResult;
}

} // namespace internal
} // namespace velto
