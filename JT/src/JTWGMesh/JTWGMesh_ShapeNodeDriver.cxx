/*
 * Converts X3D geometry into JT shape elements: face sets into compressed triangle strip sets,
 * points and polylines into index lists with coordinates. A face set is first given usable
 * normals, then closed into a 2-manifold, turned into its dual mesh and encoded. The encoder
 * reorders vertices and attributes, so coordinates, normals and colours are gathered afterwards
 * through the origin lists it returns. Both paths apply the placement first and the unit scale
 * second.
 */
#include <JTWGMesh_ShapeNodeDriver.hxx>

#include <JTWGMesh_GeneratorContext.hxx>

#include <JTCodec_BitVec.hxx>
#include <JTCodec_DualVFMesh.hxx>
#include <JTCodec_MeshEncoder.hxx>

#include <Base_Debugger.hxx>
#include <Base_Helper.hxx>
#include <Base_Logger.hxx>

#include <X3DGeometry3D_IndexedFaceSetHelper.hxx>
#include <X3DGeometry3D_VFMesh.hxx>
#include <X3DGeometry3D_VFMeshHelper.hxx>
#include <X3DRendering_Normal.hxx>

#include <gp_Dir.hxx>
#include <gp_Pnt.hxx>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace velto {
namespace internal {

// The factor from model lengths to file lengths, the inverse of the unit's coefficient: with a
// coefficient of 25.4, a length of 254 is written as 10. Without a writer context, a null
// generator included, the unit is the millimetre.
double JTWGMesh_ShapeNodeDriver::Scale (const Base_GeneratorV2* theGenerator)
{
    const JTWGMesh_GeneratorContext* aContext = JTWGMesh_GeneratorContext::Of (theGenerator);
    const Base_LengthUnit            aUnit    = aContext ? aContext->Parameters.PolyRepresentationUnit() : Base_LU_Millimeter;
    return 1.0 / Base_Helper::UnitCoef (aUnit);
}

namespace {

//! Whether every corner of the face set reaches a normal (and, for colours
//! per vertex, a colour) inside its arrays; a short index list counts as
//! outside.
bool JTWGMesh_ShapeNodeDriver_HasValidNormals (const X3DGeometry3D_IndexedFaceSet& theSet)
{
    if (theSet.NormalNode().IsNull()) {
        return false;
    }
    const int                                        aFaces   = theSet.NumberOfFaces();
    const X3DGeometry3D_IndexedFaceSet::IndexList&   anIndex  = theSet.NormalIndex();
    // Normals per vertex need one index per corner, normals per face one index per face: four
    // triangles need 12 or 4. The length is tested before the loop so that the lookups stay inside
    // the list; a null index list is not counted as short.
    const size_t                                     aNeeded  = static_cast<size_t> (theSet.NormalPerVertex() ? 3 * aFaces : aFaces);
    if (!anIndex.IsNull() && anIndex->size() < aNeeded) {
        return false;
    }
    const int aNormals = theSet.NumberOfNormals();
    for (int f = 0; f < aFaces; ++f) {
        for (int k = 0; k < 3; ++k) {
            const int n = theSet.NormalIndex (f, k);
            if (n < 0 || n >= aNormals) {
                return false;
            }
        }
    }
    return true;
}

// Colours per face give false here, so Paste writes no colours for them. After a true result Paste
// can look up ColorIndex and Color for each corner without further range checks.
bool JTWGMesh_ShapeNodeDriver_HasValidColors (const X3DGeometry3D_IndexedFaceSet& theSet)
{
    if (!theSet.HasColors() || !theSet.ColorPerVertex()) {
        return false;
    }
    const X3DGeometry3D_IndexedFaceSet::IndexList& anIndex = theSet.ColorIndex();
    const int                                      aFaces  = theSet.NumberOfFaces();
    if (!anIndex.IsNull() && anIndex->size() < static_cast<size_t> (3 * aFaces)) {
        return false;
    }
    const int aColors = theSet.NumberOfColors();
    for (int f = 0; f < aFaces; ++f) {
        for (int k = 0; k < 3; ++k) {
            const int c = theSet.ColorIndex (f, k);
            if (c < 0 || c >= aColors) {
                return false;
            }
        }
    }
    return true;
}

//! A face set that shares the source's coordinates, colours and attributes
//! and carries flat normals of its own: the model's face set is never
//! written to (parts sharing it may be converted at the same time).
opencascade::handle<X3DGeometry3D_IndexedFaceSet> JTWGMesh_ShapeNodeDriver_WithFlatNormals (const X3DGeometry3D_IndexedFaceSet& theSet)
{
    const opencascade::handle<X3DGeometry3D_IndexedFaceSet> aCopy = new X3DGeometry3D_IndexedFaceSet();
    aCopy->SetCoord (theSet.Coord());
    aCopy->SetCoordIndex (theSet.CoordIndex());
    aCopy->SetColorNode (theSet.ColorNode());
    aCopy->SetColorIndex (theSet.ColorIndex());
    aCopy->SetColorPerVertex (theSet.ColorPerVertex());
    aCopy->SetAttributes (theSet.Attributes());
    aCopy->SetCcw (theSet.Ccw());
    // The source's normals and normal indices are left behind, as they may be the reason for this
    // copy. The per-face setting is made before ComputeNormals so that the helper works on a set
    // already marked as flat.
    aCopy->SetNormalPerVertex (false);
    X3DGeometry3D_IndexedFaceSetHelper (aCopy).ComputeNormals();
    return aCopy;
}

//! The attribute seams of one dual face (a vertex of the mesh): a set bit
//! for each face around it that starts a new normal.
template <typename Mask>
int JTWGMesh_ShapeNodeDriver_SetVertexAttributes (const X3DGeometry3D_IndexedFaceSet& theSet,
                                                  const X3DGeometry3D_VFMesh&         theMesh,
                                                  jtspec::DualVFMesh&                 theDual,
                                                  int                                 theVertex,
                                                  Mask&                               theMask,
                                                  std::vector<int32_t>&               theValues,
                                                  int                                 theNbSourceFaces)
{
    // The caller passes the same vector for each vertex to save allocations, so the values of the
    // previous vertex have to go first.
    theValues.clear();
    ModelData_BaseVector<float> aLast (0.f, 0.f, 0.f);
    int                         i = 0;
    // The faces are walked in their order around the vertex, and a new record starts where the
    // normal changes. With normals A A B B A, slots 0, 2 and 4 are set and three values are
    // stored. The last run is not joined to the first, although the two are neighbours on the
    // circle.
    for (const X3DGeometry3D_VFMesh::VF& anEntry : theMesh.Vertices[static_cast<size_t> (theVertex)].Faces) {
        // The slot advances for skipped faces too, so that bit positions keep matching the face
        // order given to the dual.
        const int aSlot = i++;
        // Faces added by closing have no corner in the source set, so looking up a normal for them
        // would read outside its index. They start no record.
        if (anEntry.Face >= theNbSourceFaces || theMesh.Faces[static_cast<size_t> (anEntry.Face)].Attribute < 0) {
            continue;
        }
        const int                          k = theMesh.FindVertexSlot (anEntry.Face, theVertex);
        const int                          n = theSet.NormalIndex (anEntry.Face, k < 0 ? 0 : k);
        const ModelData_BaseVector<float>& aNormal = theSet.Normal (n);
        if (aSlot > 0 && !theValues.empty()) {
            const float dx = aNormal.X() - aLast.X(), dy = aNormal.Y() - aLast.Y(), dz = aNormal.Z() - aLast.Z();
            // The comparison is with the normal that started the current run, not with the
            // previous face, so small steps cannot add up unnoticed. The limit is on squares:
            // 1e-14 means a difference of about 1e-7.
            if (dx * dx <= 1e-14f && dy * dy <= 1e-14f && dz * dz <= 1e-14f && dx * dx + dy * dy + dz * dz <= 1e-14f) {
                continue;
            }
        }
        // The value stored is the index of the normal in the face set. It comes back as First in
        // the encoder's attribute origins, which is how Paste finds the normal again.
        theValues.push_back (n);
        theMask.Set (aSlot);
        aLast = aNormal;
    }
    const int aCount = static_cast<int> (theValues.size());
    // The count and mask go in before the values, which then fill the records 0 to aCount - 1 of
    // this dual face.
    theMask.Apply (theDual, theVertex, aCount);
    for (int m = 0; m < aCount; ++m) {
        theDual.setFaceAttr (theVertex, m, theValues[static_cast<size_t> (m)]);
    }
    return aCount;
}

// Seam mask for a vertex with at most 64 faces, one bit per slot: slots 0 and 2 give 5. The one is
// widened to 64 bits before the shift, since a plain int could not reach the upper slots. A slot
// of 64 or more would make the shift undefined, so Paste switches to the wide mask above that
// degree.
struct JTWGMesh_ShapeNodeDriver_NarrowMask
{
    uint64_t Bits = 0;
    void     Set (int theSlot) { Bits |= uint64_t (1) << theSlot; }
    void     Apply (jtspec::DualVFMesh& theDual, int theFace, int theCount) { theDual.setFaceAttrs (theFace, theCount, Bits); }
};

// Seam mask for vertices with more than 64 faces. It offers the same Set and Apply as the narrow
// one, which is all the template above asks for. The constructor must get the full degree, as the
// size is fixed there and Set does not grow it.
struct JTWGMesh_ShapeNodeDriver_WideMask
{
    explicit JTWGMesh_ShapeNodeDriver_WideMask (int theDegree) { Bits.ReSize (theDegree); }
    jtspec::BitVec Bits;
    void           Set (int theSlot) { Bits.set (theSlot); }
    void           Apply (jtspec::DualVFMesh& theDual, int theFace, int theCount) { theDual.setFaceAttrs (theFace, theCount, Bits); }
};

} // namespace

// Returns a null handle when the mesh cannot be closed or encoded, and reports the failure if
// there is a generator. The face set must not be null, while the generator may be. The placement
// goes into the coordinates and normals themselves.
opencascade::handle<JTE_TriStripSetShapeLODElement> JTWGMesh_ShapeNodeDriver::Paste (const opencascade::handle<X3DGeometry3D_IndexedFaceSet>& theFaceSet,
                                                                                     const gp_Trsf&                                           thePlacement,
                                                                                     Base_GeneratorV2*                                        theGenerator)
{
    opencascade::handle<X3DGeometry3D_IndexedFaceSet> aSet = theFaceSet;
    // From here on aSet may be the flat copy, while theFaceSet remains the caller's object and is
    // the one named in failures. The warning is for normals that exist but cannot be used; a set
    // with no normals gets flat ones silently.
    if (!JTWGMesh_ShapeNodeDriver_HasValidNormals (*aSet)) {
        if (!aSet->NormalNode().IsNull()) {
            VELTO_LOG_WARNING ("A face set's normal indices lie outside its normals; it is written with flat normals");
        }
        aSet = JTWGMesh_ShapeNodeDriver_WithFlatNormals (*aSet);
    }
    const double s = Scale (theGenerator);

    // the vertex-face mesh is the largest structure here: it goes before
    // the encoder runs, leaving the vertex owners it is still needed for
    std::unique_ptr<X3DGeometry3D_VFMesh> aMeshHolder = std::make_unique<X3DGeometry3D_VFMesh> (aSet, true, true);
    X3DGeometry3D_VFMesh&                 aMesh       = *aMeshHolder;
    // Taken before Close, which appends faces: an index at or above this count marks a face with
    // no counterpart in the source set.
    const int                             aNbSource   = static_cast<int> (aMesh.Faces.size());
    bool                                  isOk        = true;
    X3DGeometry3D_VFMeshHelper::Close (aMesh, isOk);
    if (static_cast<int> (aMesh.Faces.size()) > aNbSource) {
        VELTO_LOG_DEBUG ("Face set was closed with " << (static_cast<int> (aMesh.Faces.size()) - aNbSource) << " new face(s)");
    }
    // Both tests are needed: Close reports its own failure through isOk, and the validity check
    // then runs on the closed mesh. The dual built below relies on that result.
    if (!isOk || !X3DGeometry3D_VFMeshHelper::CheckValidity (aMesh, true)) {
        Base_Debugger& aDebugger = Base_Debugger::GlobalInstance();
        if (aDebugger.DebugLevel() != 0 && aDebugger.IsSaving()) {
            aDebugger.Save (theFaceSet, "velto_debug_invalid_indexedfaceset");
        }
        if (theGenerator) {
            theGenerator->AddFail (opencascade::handle<Standard_Transient> (theFaceSet), "The indexed face set is not a closed 2-manifold. Skipped");
        }
        return opencascade::handle<JTE_TriStripSetShapeLODElement>();
    }

    // the dual: one vertex per face (its group, flags 1 for faces added by
    // closing), one face per vertex; every slot vector reserved at its size
    const std::shared_ptr<jtspec::DualVFMesh> aDual    = std::make_shared<jtspec::DualVFMesh>();
    const size_t                              aNbFaces = aMesh.Faces.size();
    const size_t                              aNbVerts = aMesh.Vertices.size();
    size_t                                    aNbSlots = 0;
    // Slots are the face corners. A closed cube of 12 triangles has 12 faces, 8 vertices and 36
    // slots, so its dual has 12 vertices and 8 faces.
    for (size_t f = 0; f < aNbFaces; ++f) {
        aNbSlots += aMesh.Faces[f].Count;
    }
    // the hint reserves three slots per dual vertex on both sides; a mesh of
    // triangles has exactly those, one with larger closing faces more
    aDual->applySizeHints (std::max (aNbFaces, (aNbSlots + 2) / 3), aNbVerts, aNbVerts);
    // Dual vertices keep the index of their mesh face, and dual faces below that of their mesh
    // vertex, so either side can be looked up without a translation table.
    for (size_t f = 0; f < aNbFaces; ++f) {
        const int32_t i = static_cast<int32_t> (f);
        const int32_t d = static_cast<int32_t> (aMesh.Faces[f].Count);
        // Any negative attribute is brought to -1, and the flag on the dual vertex is derived from
        // the same test.
        const int32_t g = aMesh.Faces[f].Attribute < 0 ? -1 : aMesh.Faces[f].Attribute;
        aDual->newVtx (i, d, 0);
        aDual->setVtxGrp (i, g);
        aDual->setVtxFlags (i, g < 0 ? 1 : 0);
        for (int32_t k = 0; k < d; ++k) {
            aDual->setVtxFace (i, k, aMesh.Corner (i, k));
        }
    }
    for (size_t v = 0; v < aNbVerts; ++v) {
        const int32_t j = static_cast<int32_t> (v);
        const int32_t d = static_cast<int32_t> (aMesh.Vertices[v].Faces.size());
        // The same limit of 64 picks the mask type here and in the attribute loop below; the two
        // must stay in step so that a dual face is created and filled with the same kind of mask.
        // Faces start with no attributes.
        if (d > 64) {
            jtspec::BitVec anEmpty;
            anEmpty.ReSize (d);
            aDual->newFace (j, d, 0, anEmpty, 0);
        } else {
            aDual->newFace (j, d, 0, uint64_t (0), 0);
        }
        int32_t k = 0;
        for (const X3DGeometry3D_VFMesh::VF& anEntry : aMesh.Vertices[v].Faces) {
            aDual->setFaceVtx (j, k++, anEntry.Face);
        }
    }
    // The attribute pass runs once the dual's connections are complete. Its total is the number of
    // seam records over all vertices and is written as the attribute count.
    int32_t              aTotal = 0;
    std::vector<int32_t> aValues;
    for (size_t v = 0; v < aNbVerts; ++v) {
        const int j = static_cast<int> (v);
        const int d = static_cast<int> (aMesh.Vertices[v].Faces.size());
        if (d > 64) {
            JTWGMesh_ShapeNodeDriver_WideMask aMask (d);
            aTotal += JTWGMesh_ShapeNodeDriver_SetVertexAttributes (*aSet, aMesh, *aDual, j, aMask, aValues, aNbSource);
        } else {
            JTWGMesh_ShapeNodeDriver_NarrowMask aMask;
            aTotal += JTWGMesh_ShapeNodeDriver_SetVertexAttributes (*aSet, aMesh, *aDual, j, aMask, aValues, aNbSource);
        }
    }
    // a vertex split off another takes the coordinate (and colour) of the
    // vertex it was split from
    std::vector<int32_t> anOwners (aNbVerts);
    for (size_t v = 0; v < aNbVerts; ++v) {
        anOwners[v] = aMesh.OwnerVertexIndex (static_cast<int> (v));
    }
    // The reference aMesh is dangling after this line. What is needed later has been copied into
    // anOwners or the dual.
    aMeshHolder.reset();

    const opencascade::handle<JTE_TriStripSetShapeLODElement>        anElement = new JTE_TriStripSetShapeLODElement();
    const std::shared_ptr<JTE_TriStripSetShapeLODElement::DataV9>    aData     = std::make_shared<JTE_TriStripSetShapeLODElement::DataV9>();
    // The element shares aData, so everything filled in below reaches it without another
    // assignment.
    anElement->Data                                                            = aData;
    JTE_TriStripSetShapeLODElement::TopologicallyCompressedRepData_type& aRep = aData->Data.Representation;
    unsigned long                                                    aBinding  = 0x2;
    // Counts the triangles of the face set; faces added by closing are not included.
    aRep.PolygonCount                                                          = aSet->NumberOfFaces();
    aRep.VertexRecords.NumberOfVertexAttributes                                = aTotal;
    std::vector<jtspec::MeshEncoder::Int32Pair> aVertices, anAttributes;
    {
        std::shared_ptr<jtspec::MeshEncoder> anEncoder;
        // A false result or a missing encoder ends the conversion, since the origin lists read
        // next come from the encoder.
        if (!aRep.FromDualVFMesh (aDual, anEncoder) || !anEncoder) {
            if (theGenerator) {
                theGenerator->AddFail (opencascade::handle<Standard_Transient> (theFaceSet), "The indexed face set is not a closed 2-manifold. Skipped");
            }
            return opencascade::handle<JTE_TriStripSetShapeLODElement>();
        }
        // what is left to do needs only where each written vertex and
        // attribute came from: the meshes go now, the element keeps none
        aVertices    = anEncoder->DestinationFaceOrigin();
        anAttributes = anEncoder->AttributeOrigin();
        aRep.ReleaseDualVFMesh();
    }

    // coordinates in the order of the written topological vertices
    std::vector<float> aX, aY, aZ;
    aX.reserve (aVertices.size());
    aY.reserve (aVertices.size());
    aZ.reserve (aVertices.size());
    for (const jtspec::MeshEncoder::Int32Pair& anOrigin : aVertices) {
        // the reader takes a dual face's index as its coordinate index
        gp_Pnt aPlaced;
        // First is the mesh vertex behind the written vertex. A negative one still gets a
        // coordinate, the placed origin, so that the following vertices keep their positions in
        // the arrays.
        if (anOrigin.First >= 0) {
            const int              anOwner = static_cast<size_t> (anOrigin.First) < anOwners.size() ? anOwners[static_cast<size_t> (anOrigin.First)] : anOrigin.First;
            const ModelData_Point& aPoint  = aSet->Coordinate (anOwner);
            aPlaced.SetCoord (aPoint.X(), aPoint.Y(), aPoint.Z());
        }
        // The translation is in model units, so it has to be added before scaling: x = 5 moved by
        // 20 and scaled by 0.1 gives 2.5.
        aPlaced.Transform (thePlacement);
        aX.push_back (static_cast<float> (aPlaced.X() * s));
        aY.push_back (static_cast<float> (aPlaced.Y() * s));
        aZ.push_back (static_cast<float> (aPlaced.Z() * s));
    }
    aRep.VertexRecords.NumberOfTopologicalVertices = static_cast<int32_t> (aX.size());
    aRep.VertexRecords.Coordinates.FromData (aX, aY, aZ, 900);

    // normals at the written attribute records
    const size_t aNbRecords = anAttributes.size();
    // The arrays have their full size from the start, so a record without a valid normal keeps
    // zeros and the others stay at their own index.
    std::vector<float> aNX (aNbRecords, 0.f), aNY (aNbRecords, 0.f), aNZ (aNbRecords, 0.f);
    for (size_t r = 0; r < aNbRecords; ++r) {
        const int n = anAttributes[r].First;
        if (n < 0 || n >= aSet->NumberOfNormals()) {
            continue;
        }
        const ModelData_BaseVector<float>& aNormal = aSet->Normal (n);
        const double x = aNormal.X(), y = aNormal.Y(), z = aNormal.Z();
        gp_Dir       aDir (0., 0., 1.);
        // gp_Dir raises an exception for a vector of zero length, so a degenerate normal is
        // replaced by the Z direction.
        if (x * x > 1e-14 || y * y > 1e-14 || z * z > 1e-14 || x * x + y * y + z * z > 1e-14) {
            aDir = gp_Dir (x, y, z);
        }
        // A gp_Dir ignores the translation and stays at unit length, so normals do not take the
        // unit scale.
        aDir.Transform (thePlacement);
        aNX[r]         = static_cast<float> (aDir.X());
        aNY[r]         = static_cast<float> (aDir.Y());
        aNZ[r]         = static_cast<float> (aDir.Z());
    }
    aRep.VertexRecords.Normals.FromData (aNX, aNY, aNZ, 900);
    aBinding |= 0x8;

    // colours per vertex: the colour of the record's vertex
    if (JTWGMesh_ShapeNodeDriver_HasValidColors (*aSet)) {
        std::vector<std::vector<float>> aColors (3, std::vector<float> (aNbRecords, 0.f));
        // the colour of each mesh vertex, from the first corner that reaches it
        std::vector<int> aVertexColor (static_cast<size_t> (aSet->NumberOfVertices()), -1);
        for (int f = 0; f < aSet->NumberOfFaces(); ++f) {
            for (int k = 0; k < 3; ++k) {
                const int c = aSet->CoordinateIndex (f, k);
                // The first corner wins: if two faces give the same coordinate different colours,
                // the one from the lower face index is written.
                if (c >= 0 && static_cast<size_t> (c) < aVertexColor.size() && aVertexColor[static_cast<size_t> (c)] < 0) {
                    aVertexColor[static_cast<size_t> (c)] = aSet->ColorIndex (f, k);
                }
            }
        }
        for (size_t r = 0; r < aNbRecords; ++r) {
            const int aVertex = anAttributes[r].Second;
            if (anAttributes[r].First < 0 || aVertex < 0) {
                continue;
            }
            // Colours were gathered by source coordinate, so a vertex split off by the mesh has to
            // be traced to its owner before the lookup.
            const int anOwner = static_cast<size_t> (aVertex) < anOwners.size() ? anOwners[static_cast<size_t> (aVertex)] : aVertex;
            const int c       = anOwner >= 0 && static_cast<size_t> (anOwner) < aVertexColor.size() ? aVertexColor[static_cast<size_t> (anOwner)] : -1;
            if (c < 0) {
                continue;
            }
            const ModelData_Color& aColor = aSet->Color (c);
            aColors[0][r]                 = aColor.R();
            aColors[1][r]                 = aColor.G();
            aColors[2][r]                 = aColor.B();
        }
        aRep.VertexRecords.Colors.FromData (aColors, 3, 900);
        // The two bits of 0x30 are cleared before one is set, so just one of them can remain: 0xA
        // becomes 0x1A.
        aBinding = (aBinding & ~0x30ul) | 0x10;
    }
    // The bindings are stored twice, in the representation and in the element data. Both come from
    // the same value and have to agree.
    aRep.VertexRecords.Bindings = JTE_VertexBindings (aBinding);
    aData->Bindings             = JTE_VertexBindings (aBinding);
    return anElement;
}

// Fills an element that the caller owns, replacing its Data. The counts describe consecutive runs
// of the coordinates, one run per primitive, and the points are written in the order given without
// merging equal ones.
void JTWGMesh_ShapeNodeDriver::PastePointOrPolylineSet (const X3DBase_MFVec3d&                                             theCoordinates,
                                                        const X3DBase_MFInt32&                                             theCounts,
                                                        const gp_Trsf&                                                     thePlacement,
                                                        bool                                                               theIsPolyline,
                                                        const opencascade::handle<JTE_PointAndPolylineSetShapeLODElement>& theElement,
                                                        Base_GeneratorV2*                                                  theGenerator)
{
    const double                                                             s     = Scale (theGenerator);
    const std::shared_ptr<JTE_PointAndPolylineSetShapeLODElement::DataV9>    aData = std::make_shared<JTE_PointAndPolylineSetShapeLODElement::DataV9>();
    theElement->Data                                                               = aData;
    JTE_PointAndPolylineSetShapeLODElement::TopoMeshCompressedRepDataV2_type& aRep  = aData->Data.Representation;
    aData->Bindings                                                                = JTE_VertexBindings (0x2);
    aRep.Bindings                                                                  = JTE_VertexBindings (0x2);
    const JTWGMesh_GeneratorContext* aContext = JTWGMesh_GeneratorContext::Of (theGenerator);
    // The version comes from the writer's options; 905 stands in when there is no writer context.
    aData->Data.SetVersionNumber (aContext ? aContext->Parameters.JTImpl().myFileVersion : 905);
    if (theIsPolyline) {
        aRep.FaceGroupListIndices = {0, 1};
    }
    // The list holds running sums with a leading 0, one entry more than there are primitives:
    // counts of 3 and 2 give 0, 3, 5, so primitive i spans entries i to i + 1.
    aRep.PrimitiveListIndices.assign (1, 0);
    int32_t aSum = 0;
    for (const int32_t aCount : theCounts) {
        aSum += aCount;
        aRep.PrimitiveListIndices.push_back (aSum);
    }
    const size_t aNbPoints = theCoordinates.size();
    aRep.VertexListIndices.resize (aNbPoints);
    for (size_t i = 0; i < aNbPoints; ++i) {
        // Each point is its own vertex, so the list is the identity: four points give 0, 1, 2, 3.
        aRep.VertexListIndices[i] = static_cast<int32_t> (i);
    }
    // The hash is computed from the representation's own lists, so it must follow the filling of
    // the index lists above. A later change to them would leave it out of date.
    aRep.FGPVListIndicesHash = aRep.ComputeFGPVListIndicesHash (theIsPolyline);
    // One entry of 1 per point, in keeping with the unmerged vertices; its hash is taken after the
    // map is filled.
    aRep.UniqueVertexListMap.assign (aNbPoints, 1);
    aRep.UniqueVertexListMapHash = aRep.ComputeUniqueVertexListMapHash();
    std::vector<float> aX, aY, aZ;
    aX.reserve (aNbPoints);
    aY.reserve (aNbPoints);
    aZ.reserve (aNbPoints);
    for (const ModelData_Point& aPoint : theCoordinates) {
        gp_Pnt aPlaced (aPoint.X(), aPoint.Y(), aPoint.Z());
        // The same order as for face sets, placement and then scale, so that both kinds of shape
        // line up in the file.
        aPlaced.Transform (thePlacement);
        aX.push_back (static_cast<float> (aPlaced.X() * s));
        aY.push_back (static_cast<float> (aPlaced.Y() * s));
        aZ.push_back (static_cast<float> (aPlaced.Z() * s));
    }
    aRep.Coordinates.FromData (aX, aY, aZ, 900);
}

} // namespace internal
} // namespace velto
