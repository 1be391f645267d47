#include <FBXBase_Mesh.hxx>

#include <sstream>

namespace velto {
namespace internal {

FBXBase_Mesh::FBXBase_Mesh (FBXBase_Model& theModel, int64_t theId, const std::string& theName)
: FBXBase_Geometry (theModel, MeshKind, eMesh, theId, theName), myStarts (1, 0), myIsOpen (false), myPreserveBorders (false)
{}

int FBXBase_Mesh::GetPolygonSize (int thePolygon) const
{
    if (thePolygon < 0 || thePolygon >= GetPolygonCount()) {
        return -1;
    }
    return myStarts[static_cast<size_t> (thePolygon) + 1] - myStarts[static_cast<size_t> (thePolygon)];
}

int FBXBase_Mesh::GetPolygonVertex (int thePolygon, int theCorner) const
{
    const int aSize = GetPolygonSize (thePolygon);
    if (theCorner < 0 || theCorner >= aSize) {
        return -1;
    }
    return myCorners[static_cast<size_t> (myStarts[static_cast<size_t> (thePolygon)] + theCorner)];
}

void FBXBase_Mesh::ReservePolygonCount (int theCount)
{
    if (theCount > 0) {
        myStarts.reserve (static_cast<size_t> (theCount) + 1);
    }
}

void FBXBase_Mesh::ReservePolygonVertexCount (int theCount)
{
    if (theCount > 0) {
        myCorners.reserve (static_cast<size_t> (theCount));
    }
}

void FBXBase_Mesh::BeginPolygon()
{
    if (myIsOpen) {
        EndPolygon();
    }
    myIsOpen = true;
}

void FBXBase_Mesh::AddPolygon (int theControlPoint)
{
    if (!myIsOpen) {
        BeginPolygon();
    }
    myCorners.push_back (theControlPoint);
}

void FBXBase_Mesh::EndPolygon()
{
    if (!myIsOpen) {
        return;
    }
    myIsOpen = false;
    if (static_cast<int> (myCorners.size()) > myStarts.back()) {
        myStarts.push_back (static_cast<int> (myCorners.size()));
    }
}

void FBXBase_Mesh::SetPolygons (std::vector<int>&& theCorners, std::vector<int>&& theStarts)
{
    myCorners = std::move (theCorners);
    myStarts  = std::move (theStarts);
    if (myStarts.empty()) {
        myStarts.assign (1, 0);
    }
    myIsOpen = false;
}

FBXBase_LayerElementNormal* FBXBase_Mesh::CreateElementNormal()
{
    if (!myNormals) {
        myNormals.reset (new FBXBase_LayerElementNormal());
    }
    return myNormals.get();
}

FBXBase_LayerElementMaterial* FBXBase_Mesh::CreateElementMaterial()
{
    if (!myMaterials) {
        myMaterials.reset (new FBXBase_LayerElementMaterial());
    }
    return myMaterials.get();
}

FBXBase_LayerElementUV* FBXBase_Mesh::CreateElementUV (const std::string& theSetName)
{
    if (!myUVs) {
        myUVs.reset (new FBXBase_LayerElementUV());
        myUVs->SetName (theSetName);
    }
    return myUVs.get();
}

void FBXBase_Mesh::ClearPolygons()
{
    myCorners.clear();
    myStarts.assign (1, 0);
    myEdges.clear();
    myIsOpen = false;
    myNormals.reset();
    myMaterials.reset();
    myUVs.reset();
}

namespace FBXBase_MeshTools {

//! Places an element's mapping mode reaches, or -1 for a mode that reaches none.
long long PlacesOf (const FBXBase_LayerElement& theElement, const FBXBase_Mesh& theMesh)
{
    switch (theElement.GetMappingMode()) {
        case FBXBase_LayerElement::eByControlPoint: return theMesh.GetControlPointsCount();
        case FBXBase_LayerElement::eByPolygonVertex: return theMesh.GetPolygonVertexCount();
        case FBXBase_LayerElement::eByPolygon: return theMesh.GetPolygonCount();
        case FBXBase_LayerElement::eByEdge: return theMesh.GetMeshEdgeCount();
        case FBXBase_LayerElement::eAllSame: return 1;
        default: return -1;
    }
}

const char* KindOf (const FBXBase_LayerElement& theElement)
{
    if (dynamic_cast<const FBXBase_LayerElementNormal*> (&theElement)) {
        return "normal";
    }
    if (dynamic_cast<const FBXBase_LayerElementUV*> (&theElement)) {
        return "UV";
    }
    return "material";
}

} // namespace FBXBase_MeshTools

bool FBXBase_Mesh::CheckElement (const FBXBase_LayerElement& theElement, std::string& theError) const
{
    const long long aPlaces = FBXBase_MeshTools::PlacesOf (theElement, *this);
    if (aPlaces < 0) {
        return true;
    }
    const char*        aKind   = FBXBase_MeshTools::KindOf (theElement);
    const long long    aDirect = static_cast<long long> (theElement.DirectCount());
    std::ostringstream aMessage;
    if (theElement.GetReferenceMode() == FBXBase_LayerElement::eDirect) {
        if (aDirect < aPlaces) {
            aMessage << aKind << " element has " << aDirect << " values for " << aPlaces << " places";
            theError = aMessage.str();
            return false;
        }
        return true;
    }
    const std::vector<int>& anIndices = theElement.IndexArray();
    if (static_cast<long long> (anIndices.size()) < aPlaces) {
        aMessage << aKind << " element has " << anIndices.size() << " indices for " << aPlaces << " places";
        theError = aMessage.str();
        return false;
    }
    for (const int anIndex : anIndices) {
        if (anIndex < 0 || anIndex >= aDirect) {
            aMessage << aKind << " element names value " << anIndex << " of " << aDirect;
            theError = aMessage.str();
            return false;
        }
    }
    return true;
}

bool FBXBase_Mesh::CheckPolygons (std::string& theError) const
{
    std::ostringstream aMessage;
    const int          aPoints = GetControlPointsCount();
    if (myStarts.empty() || myStarts.front() != 0 || myStarts.back() != static_cast<int> (myCorners.size())) {
        theError = "polygon list is inconsistent";
        return false;
    }
    for (const int aCorner : myCorners) {
        if (aCorner < 0 || aCorner >= aPoints) {
            aMessage << "polygon corner names control point " << aCorner << " of " << aPoints;
            theError = aMessage.str();
            return false;
        }
    }
    for (const int anEdge : myEdges) {
        if (anEdge < 0 || anEdge >= static_cast<int> (myCorners.size())) {
            aMessage << "edge starts at corner " << anEdge << " of " << myCorners.size();
            theError = aMessage.str();
            return false;
        }
    }
    return true;
}

bool FBXBase_Mesh::Check (std::string& theError) const
{
    return CheckPolygons (theError) && (!myNormals || CheckElement (*myNormals, theError))
        && (!myUVs || CheckElement (*myUVs, theError)) && (!myMaterials || CheckElement (*myMaterials, theError));
}

} // namespace internal
} // namespace velto
