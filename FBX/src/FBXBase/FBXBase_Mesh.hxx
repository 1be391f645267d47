#ifndef _FBXBase_Mesh_HeaderFile
#define _FBXBase_Mesh_HeaderFile

#include <FBXBase_Geometry.hxx>
#include <FBXBase_LayerElementMaterial.hxx>
#include <FBXBase_LayerElementNormal.hxx>
#include <FBXBase_LayerElementUV.hxx>

#include <memory>
#include <string>
#include <vector>

namespace velto {
namespace internal {

//! A polygon mesh: control points, polygons as lists of control point
//! indices, the edge list of the file and layer element 0 for normals,
//! materials and texture coordinates.
//!
//! A mesh read from a file keeps these promises, which users may rely on
//! without checking: every polygon corner names an existing control point;
//! every layer element's index array names existing direct entries; a
//! direct-referenced element has a direct entry for every place its mapping
//! mode reaches (control point, corner, polygon, edge); an index-referenced
//! element has an index entry for each of them. Edges name existing corners.
//! (The material element's direct array is the materials of the first node
//! carrying the mesh; an element the promises do not hold for is dropped.)
class VELTO_EXPORT FBXBase_Mesh : public FBXBase_Geometry
{
public:
    std::string TemplateName() const override { return "FbxMesh"; }

    int GetPolygonCount() const { return static_cast<int> (myStarts.size()) - 1; }
    //! Corners of polygon p (-1 for a polygon that does not exist).
    int GetPolygonSize (int thePolygon) const;
    //! Corner k of polygon p as a control point index (-1 when either does not exist).
    int GetPolygonVertex (int thePolygon, int theCorner) const;
    //! Index of polygon p's first corner in the flat corner list.
    int GetPolygonVertexIndex (int thePolygon) const { return myStarts[static_cast<size_t> (thePolygon)]; }
    //! All corners, polygon after polygon.
    const std::vector<int>& GetPolygonVertices() const { return myCorners; }
    int                     GetPolygonVertexCount() const { return static_cast<int> (myCorners.size()); }

    //! Reserve storage before building polygons.
    void ReservePolygonCount (int theCount);
    void ReservePolygonVertexCount (int theCount);
    //! Polygon building: BeginPolygon, AddPolygon per corner, EndPolygon.
    //! A polygon left with no corner is dropped.
    void BeginPolygon();
    void AddPolygon (int theControlPoint);
    void EndPolygon();

    //! Sets all polygons at once from the flat corner list and the start of
    //! each polygon (n + 1 offsets, the last the corner count).
    void SetPolygons (std::vector<int>&& theCorners, std::vector<int>&& theStarts);

    //! The file's edges: edge e starts at corner Edges()[e].
    int                     GetMeshEdgeCount() const { return static_cast<int> (myEdges.size()); }
    const std::vector<int>& Edges() const { return myEdges; }
    std::vector<int>&       Edges() { return myEdges; }

    //! Layer element 0 of each kind; null when the mesh has none.
    FBXBase_LayerElementNormal*   GetElementNormal() const { return myNormals.get(); }
    FBXBase_LayerElementMaterial* GetElementMaterial() const { return myMaterials.get(); }
    FBXBase_LayerElementUV*       GetElementUV() const { return myUVs.get(); }
    //! Make the element (an existing one is returned as it is).
    FBXBase_LayerElementNormal*   CreateElementNormal();
    FBXBase_LayerElementMaterial* CreateElementMaterial();
    FBXBase_LayerElementUV*       CreateElementUV (const std::string& theSetName);

    //! Whether smoothing keeps the borders (kept for the writers; not in the file).
    bool GetPreserveBorders() const { return myPreserveBorders; }
    void SetPreserveBorders (bool theValue) { myPreserveBorders = theValue; }

    //! Checks the promises above; on failure explains the first broken one
    //! in theError and returns false.
    bool Check (std::string& theError) const;
    //! The promises about polygons and edges alone.
    bool CheckPolygons (std::string& theError) const;
    //! The promises about one layer element of this mesh alone.
    bool CheckElement (const FBXBase_LayerElement& theElement, std::string& theError) const;

    //! Removes polygons, edges and layer elements (the control points stay).
    void ClearPolygons();
    //! Removes one layer element.
    void RemoveElementNormal() { myNormals.reset(); }
    void RemoveElementMaterial() { myMaterials.reset(); }
    void RemoveElementUV() { myUVs.reset(); }

protected:
    friend class FBXBase_Model;
    FBXBase_Mesh (FBXBase_Model& theModel, int64_t theId, const std::string& theName);

private:
    std::vector<int>                              myCorners;
    std::vector<int>                              myStarts;
    std::vector<int>                              myEdges;
    bool                                          myIsOpen;
    bool                                          myPreserveBorders;
    std::unique_ptr<FBXBase_LayerElementNormal>   myNormals;
    std::unique_ptr<FBXBase_LayerElementMaterial> myMaterials;
    std::unique_ptr<FBXBase_LayerElementUV>       myUVs;
};

} // namespace internal
} // namespace velto

#endif
