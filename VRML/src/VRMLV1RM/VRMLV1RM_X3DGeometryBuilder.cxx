/*
 * Turns a VRML 1.0 shape node and the current traversal state into one X3D geometry node, with a
 * Build overload per node type. Point, line and face sets take their points from the state's
 * Coordinates, while the solids take their sizes from the node alone. Colours per face or vertex
 * enter only in the face set and the cube, and both ask ColourBinding of the appearance builder
 * first. The face set also asks PastMaterials whether its materialIndex can be shared as it is or
 * must be rewritten.
 */
#include <VRMLV1RM_X3DGeometryBuilder.hxx>

#include <VRMLV1RM_AccumulatorData.hxx>
#include <VRMLV1RM_X3DAppearanceBuilder.hxx>
#include <VRMLV1Schema_Cone.hxx>
#include <VRMLV1Schema_Cube.hxx>
#include <VRMLV1Schema_Cylinder.hxx>
#include <VRMLV1Schema_IndexedFaceSet.hxx>
#include <VRMLV1Schema_IndexedLineSet.hxx>
#include <VRMLV1Schema_PointSet.hxx>
#include <VRMLV1Schema_Sphere.hxx>
#include <X3DGeometry3D_Box.hxx>
#include <X3DGeometry3D_Cone.hxx>
#include <X3DGeometry3D_Cylinder.hxx>
#include <X3DGeometry3D_IndexedFaceSet.hxx>
#include <X3DGeometry3D_Sphere.hxx>
#include <X3DRendering_Color.hxx>
#include <X3DRendering_IndexedLineSet.hxx>
#include <X3DRendering_Normal.hxx>
#include <X3DRendering_PointSet.hxx>
#include <X3DRendering_TextureCoordinate.hxx>

#include <algorithm>

namespace velto {
namespace internal {

namespace {

//! (per vertex, indexed) of a binding; DEFAULT keeps the caller's.
void VRMLV1RM_X3DGeometryBuilder_Decode (VRMLV1RM_Binding theBinding, bool& thePerVertex, bool& theIndexed)
{
    // DEFAULT returns without writing, so the caller must set both flags beforehand. PER_PART and
    // PER_FACE reach the default branch: one value per face, taken in order.
    switch (theBinding) {
        case VRMLV1RM_Binding_DEFAULT: return;
        case VRMLV1RM_Binding_PER_PART_INDEXED:
        case VRMLV1RM_Binding_PER_FACE_INDEXED: thePerVertex = false; theIndexed = true; return;
        case VRMLV1RM_Binding_PER_VERTEX: thePerVertex = true; theIndexed = false; return;
        case VRMLV1RM_Binding_PER_VERTEX_INDEXED: thePerVertex = true; theIndexed = true; return;
        default: thePerVertex = false; theIndexed = false; return;
    }
}

// Treats a null array and an empty one alike. The null test must come first, since a node's array
// handle may never have been set.
template <typename T>
bool VRMLV1RM_X3DGeometryBuilder_Has (const opencascade::handle<T>& theArray)
{
    return !theArray.IsNull() && !theArray->empty();
}

//! Whether theParts names theName or "ALL".
bool VRMLV1RM_X3DGeometryBuilder_Part (const VRMLV1RM_SFBitMask& theParts, const char* theName)
{
    return theParts.Contains ("ALL") || theParts.Contains (theName);
}

//! The material's diffuse colours with the opacity of its transparency
//! values (opaque past the last), theCount of them (its own count for 0):
//! past its last colour the first, as the appearance takes.
opencascade::handle<X3DBase_MFColor> VRMLV1RM_X3DGeometryBuilder_Colours (const VRMLV1Schema_Material& theMaterial, size_t theCount)
{
    // With two diffuse colours and theCount 6 the result is c0, c1, c0, c0, c0, c0: the first
    // colour is repeated, the list is not cycled. Without diffuse colours the result is empty
    // whatever theCount is.
    const opencascade::handle<X3DBase_MFColor> aColors = new X3DBase_MFColor();
    const X3DBase_MFColor::ArrayType&          aDiffuse = theMaterial.diffuseColor.Array();
    const X3DBase_MFFloat::ArrayType&          anAlpha  = theMaterial.transparency.Array();
    for (size_t i = 0; i < (theCount == 0 ? aDiffuse.size() : theCount) && !aDiffuse.empty(); ++i) {
        ModelData_Color aColor = aDiffuse[i < aDiffuse.size() ? i : 0];
        if (i < anAlpha.size()) {
            // X3D colours carry opacity here, VRML 1.0 gives transparency: 0.25 becomes an alpha
            // of 0.75.
            aColor.A() = 1.f - anAlpha[i];
        }
        aColors->push_back (aColor);
    }
    return aColors;
}

} // namespace

VRMLV1RM_X3DGeometryBuilder::GeometryType VRMLV1RM_X3DGeometryBuilder::Build (const VRMLV1RM_AccumulatorData& theState,
                                                                              const VRMLV1Schema_PointSet&    theNode)
{
    if (!theState.Coordinates || theState.Coordinates->point.IsNull()) {
        return GeometryType();
    }
    const X3DBase_MFVec3d::ArrayType& aPoints = theState.Coordinates->point->Array();
    // Signed 64-bit values let a negative startIndex be tested, and let aSize - aStart go below
    // zero instead of wrapping round as size_t would.
    const int64_t                     aSize   = static_cast<int64_t> (aPoints.size());
    const int64_t                     aStart  = theNode.startIndex;
    // A numPoints of -1 means all points from startIndex on. With 10 points and startIndex 4 that
    // gives 6; a numPoints of 20 is cut to the same 6 below.
    int64_t                           aCount  = theNode.numPoints == -1 ? aSize - aStart : theNode.numPoints;
    // This must precede the cut: once aStart is known to lie inside the array, aSize - aStart is
    // at least 1 and the iterators below stay in range. An empty point array also ends here,
    // because aStart >= 0 is then aStart >= aSize.
    if (aCount <= 0 || aStart < 0 || aStart >= aSize) {
        return GeometryType();
    }
    aCount = std::min (aCount, aSize - aStart);
    const opencascade::handle<X3DRendering_PointSet> aSet = new X3DRendering_PointSet();
    aSet->SetDEF (theNode.Name);
    // Only the chosen run goes into the set, as a new array; the line and face sets hand on the
    // state's own array instead.
    aSet->SetCoord (new X3DBase_MFVec3d (aPoints.begin() + aStart, aPoints.begin() + aStart + aCount));
    // The reference count lives in the object, so a base class handle made from the raw pointer
    // shares ownership and the set outlives aSet.
    return GeometryType (aSet.get());
}

VRMLV1RM_X3DGeometryBuilder::GeometryType VRMLV1RM_X3DGeometryBuilder::Build (const VRMLV1RM_AccumulatorData&    theState,
                                                                              const VRMLV1Schema_IndexedLineSet& theNode)
{
    if (!theState.Coordinates) {
        return GeometryType();
    }
    const opencascade::handle<X3DRendering_IndexedLineSet> aSet = new X3DRendering_IndexedLineSet();
    aSet->SetDEF (theNode.Name);
    // Points and indices are set together or not at all, so the set never has indices that refer
    // to no points. If either is missing the result is an empty set that still carries the name,
    // not null.
    if (VRMLV1RM_X3DGeometryBuilder_Has (theState.Coordinates->point) && VRMLV1RM_X3DGeometryBuilder_Has (theNode.coordIndex)) {
        aSet->SetCoord (theState.Coordinates->point);
        aSet->SetCoordIndex (theNode.coordIndex);
    }
    return GeometryType (aSet.get());
}

VRMLV1RM_X3DGeometryBuilder::GeometryType VRMLV1RM_X3DGeometryBuilder::Build (const VRMLV1RM_AccumulatorData&    theState,
                                                                              const VRMLV1Schema_IndexedFaceSet& theNode)
{
    const opencascade::handle<X3DGeometry3D_IndexedFaceSet> aSet = new X3DGeometry3D_IndexedFaceSet();
    aSet->SetDEF (theNode.Name);
    // Unlike the point and line sets, a face set is returned even when the state has no
    // Coordinates; it then simply has no points or faces.
    if (theState.Coordinates && VRMLV1RM_X3DGeometryBuilder_Has (theState.Coordinates->point)
        && VRMLV1RM_X3DGeometryBuilder_Has (theNode.coordIndex)) {
        aSet->SetCoord (theState.Coordinates->point);
        aSet->SetCoordIndex (theNode.coordIndex);
    }
    if (theState.Normals && VRMLV1RM_X3DGeometryBuilder_Has (theState.Normals->vector)) {
        if (theState.ShapeHints) {
            // Any ordering other than CLOCKWISE counts as counter-clockwise.
            aSet->SetCcw (theState.ShapeHints->vertexOrdering != VRMLV1RM_VertexOrdering_CLOCKWISE);
        }
        // These are the values for a missing NormalBinding and for DEFAULT, which Decode leaves
        // alone: normals per vertex, picked by normalIndex.
        bool isPerVertex = true, isIndexed = true;
        if (theState.NormalBinding) {
            VRMLV1RM_X3DGeometryBuilder_Decode (theState.NormalBinding->value, isPerVertex, isIndexed);
        }
        aSet->SetNormalPerVertex (isPerVertex);
        aSet->SetNormalNode (new X3DRendering_Normal (theState.Normals->vector));
        // Without a normalIndex X3D picks normals per vertex by coordIndex and normals per face in
        // face order, so leaving it unset is meaningful for the unindexed bindings.
        if (isIndexed && VRMLV1RM_X3DGeometryBuilder_Has (theNode.normalIndex)) {
            aSet->SetNormalIndex (theNode.normalIndex);
        }
    }
    // Texture coordinates are used only when the node has its own textureCoordIndex; otherwise no
    // texture coordinate node is made.
    if (theState.TextureCoordinates && VRMLV1RM_X3DGeometryBuilder_Has (theState.TextureCoordinates->point)
        && VRMLV1RM_X3DGeometryBuilder_Has (theNode.textureCoordIndex)) {
        aSet->SetTexCoordNode (new X3DRendering_TextureCoordinate (theState.TextureCoordinates->point));
        aSet->SetTexCoordIndex (theNode.textureCoordIndex);
    }
    // ColourBinding gives OVERALL for a material of one colour or none. The unchecked use of
    // theState.Material below relies on that.
    const VRMLV1RM_Binding aBinding = VRMLV1RM_X3DAppearanceBuilder::ColourBinding (theState);
    if (aBinding != VRMLV1RM_Binding_OVERALL) {
        // A face set's parts are its faces. Bound per face, the colours go in
        // their order or by materialIndex; per vertex, by materialIndex or
        // else by coordIndex, as X3D takes a face set without colorIndex:
        // readers take PER_VERTEX so, and files give one colour per
        // coordinate for it.
        const bool isPerVertex = aBinding == VRMLV1RM_Binding_PER_VERTEX || aBinding == VRMLV1RM_Binding_PER_VERTEX_INDEXED;
        const bool isIndexed   = aBinding == VRMLV1RM_Binding_PER_PART_INDEXED || aBinding == VRMLV1RM_Binding_PER_FACE_INDEXED
                            || aBinding == VRMLV1RM_Binding_PER_VERTEX_INDEXED;
        aSet->SetColorPerVertex (isPerVertex);
        // A count of 0 asks for exactly the material's own colours, so a materialIndex value is
        // also the index of its colour.
        aSet->SetColorNode (new X3DRendering_Color (VRMLV1RM_X3DGeometryBuilder_Colours (*theState.Material, 0)));
        if (isIndexed && VRMLV1RM_X3DGeometryBuilder_Has (theNode.materialIndex)) {
            int    aFirst = 0;
            size_t aNbMaterials = 0;
            // Only the returned count matters here. With no value out of range the node's own
            // index array is shared; otherwise a corrected copy is built and the node stays as
            // read.
            if (PastMaterials (theState, theNode, aFirst, aNbMaterials) == 0) {
                aSet->SetColorIndex (theNode.materialIndex);
            } else {
                // A value past the materials takes the first, as the
                // visitor tells.
                const opencascade::handle<X3DBase_MFInt32> anIndices = new X3DBase_MFInt32();
                for (const int32_t anIndex : theNode.materialIndex->Array()) {
                    // -1 is a separator only when colours are bound per vertex. With 3 materials,
                    // 0 5 2 -1 becomes 0 0 2 -1 per vertex, but 0 0 2 0 per face, where each value
                    // belongs to a face.
                    const bool isEnd = isPerVertex && anIndex == -1;
                    anIndices->push_back (isEnd || (anIndex >= 0 && static_cast<size_t> (anIndex) < aNbMaterials) ? anIndex : 0);
                }
                aSet->SetColorIndex (anIndices);
            }
        }
    }
    return GeometryType (aSet.get());
}

// Looks at the state's MaterialBinding itself, not at ColourBinding, so bad values are counted
// even when the material has a single colour. theNbMaterials is always written, theFirst only when
// the result is above 0. With 3 materials bound PER_FACE_INDEXED, the values 0 3 -1 2 give 2, with
// theFirst 3.
size_t VRMLV1RM_X3DGeometryBuilder::PastMaterials (const VRMLV1RM_AccumulatorData&    theState,
                                                   const VRMLV1Schema_IndexedFaceSet& theNode,
                                                   int&                               theFirst,
                                                   size_t&                            theNbMaterials)
{
    // At least one material is assumed, so index 0 is valid even without a material or diffuse
    // colours.
    theNbMaterials = theState.Material ? std::max<size_t> (theState.Material->diffuseColor.size(), 1) : 1;
    if (!theState.MaterialBinding || !VRMLV1RM_X3DGeometryBuilder_Has (theNode.materialIndex)) {
        return 0;
    }
    const VRMLV1RM_Binding aBinding = theState.MaterialBinding->value;
    if (aBinding != VRMLV1RM_Binding_PER_PART_INDEXED && aBinding != VRMLV1RM_Binding_PER_FACE_INDEXED
        && aBinding != VRMLV1RM_Binding_PER_VERTEX_INDEXED) {
        return 0;
    }
    const bool isPerVertex = aBinding == VRMLV1RM_Binding_PER_VERTEX_INDEXED;
    size_t     aNbPast     = 0;
    for (const int32_t anIndex : theNode.materialIndex->Array()) {
        if ((isPerVertex && anIndex == -1) || (anIndex >= 0 && static_cast<size_t> (anIndex) < theNbMaterials)) {
            continue;
        }
        // The count is tested before it is raised, so only the first bad value is stored.
        if (aNbPast++ == 0) {
            theFirst = anIndex;
        }
    }
    return aNbPast;
}

// The state is not used: a sphere has no parts to colour, and its appearance is built separately.
VRMLV1RM_X3DGeometryBuilder::GeometryType VRMLV1RM_X3DGeometryBuilder::Build (const VRMLV1RM_AccumulatorData&, const VRMLV1Schema_Sphere& theNode)
{
    const opencascade::handle<X3DGeometry3D_Sphere> aSphere = new X3DGeometry3D_Sphere();
    aSphere->SetDEF (theNode.Name);
    aSphere->SetRadius (theNode.radius);
    return GeometryType (aSphere.get());
}

VRMLV1RM_X3DGeometryBuilder::GeometryType VRMLV1RM_X3DGeometryBuilder::Build (const VRMLV1RM_AccumulatorData&, const VRMLV1Schema_Cylinder& theNode)
{
    const opencascade::handle<X3DGeometry3D_Cylinder> aCylinder = new X3DGeometry3D_Cylinder();
    aCylinder->SetDEF (theNode.Name);
    aCylinder->SetHeight (theNode.height);
    aCylinder->SetRadius (theNode.radius);
    // Each flag is set explicitly, so a part that the node does not name is switched off whatever
    // the X3D default is.
    aCylinder->SetSide (VRMLV1RM_X3DGeometryBuilder_Part (theNode.parts, "SIDES"));
    aCylinder->SetTop (VRMLV1RM_X3DGeometryBuilder_Part (theNode.parts, "TOP"));
    aCylinder->SetBottom (VRMLV1RM_X3DGeometryBuilder_Part (theNode.parts, "BOTTOM"));
    return GeometryType (aCylinder.get());
}

VRMLV1RM_X3DGeometryBuilder::GeometryType VRMLV1RM_X3DGeometryBuilder::Build (const VRMLV1RM_AccumulatorData& theState,
                                                                              const VRMLV1Schema_Cube&        theNode)
{
    const VRMLV1RM_Binding aBinding = VRMLV1RM_X3DAppearanceBuilder::ColourBinding (theState);
    // The per-vertex bindings are not listed, so they give a plain box like OVERALL.
    if (aBinding == VRMLV1RM_Binding_PER_PART || aBinding == VRMLV1RM_Binding_PER_PART_INDEXED || aBinding == VRMLV1RM_Binding_PER_FACE
        || aBinding == VRMLV1RM_Binding_PER_FACE_INDEXED) {
        // A cube's parts are its six faces, coloured front (+Z), back (-Z),
        // left (-X), right (+X), top (+Y) and bottom (-Y): a box has one
        // colour, so the cube becomes the face set of its faces.
        const double x = theNode.width / 2., y = theNode.height / 2., z = theNode.depth / 2.;
        const opencascade::handle<X3DBase_MFVec3d> aPoints = new X3DBase_MFVec3d();
        // The bits of k choose the signs: bit 0 for x, bit 1 for y, bit 2 for z. Corner 5 (binary
        // 101) is (+x, -y, +z).
        for (int k = 0; k < 8; ++k) {
            aPoints->push_back (ModelData_Point (k & 1 ? x : -x, k & 2 ? y : -y, k & 4 ? z : -z));
        }
        // Four corners and a -1 for each face. The order of the faces must match the order of the
        // colours, and the corners run counter-clockwise seen from outside: 4, 5, 7, 6 goes round
        // the +Z face.
        static const int THE_FACES[] = { 4, 5, 7, 6, -1, 1, 0, 2, 3, -1, 0, 4, 6, 2, -1,
                                         5, 1, 3, 7, -1, 2, 6, 7, 3, -1, 0, 1, 5, 4, -1 };
        const opencascade::handle<X3DBase_MFInt32> anIndices = new X3DBase_MFInt32();
        anIndices->Append (THE_FACES, sizeof (THE_FACES) / sizeof (THE_FACES[0]));
        const opencascade::handle<X3DGeometry3D_IndexedFaceSet> aSet = new X3DGeometry3D_IndexedFaceSet();
        aSet->SetDEF (theNode.Name);
        aSet->SetCoord (aPoints);
        aSet->SetCoordIndex (anIndices);
        // With colours per face and no colorIndex, X3D gives face i colour i. The indexed bindings
        // take the same path, as a cube has no materialIndex.
        aSet->SetColorPerVertex (false);
        // Six colours are asked for so that no face lacks one: a material with two colours paints
        // the front with the first, the back with the second and the other four with the first.
        aSet->SetColorNode (new X3DRendering_Color (VRMLV1RM_X3DGeometryBuilder_Colours (*theState.Material, 6)));
        return GeometryType (aSet.get());
    }
    const opencascade::handle<X3DGeometry3D_Box> aBox = new X3DGeometry3D_Box();
    aBox->SetDEF (theNode.Name);
    aBox->SetSize (theNode.width, theNode.height, theNode.depth);
    return GeometryType (aBox.get());
}

VRMLV1RM_X3DGeometryBuilder::GeometryType VRMLV1RM_X3DGeometryBuilder::Build (const VRMLV1RM_AccumulatorData&, const VRMLV1Schema_Cone& theNode)
{
    // A cone has just sides and a bottom, so a parts value of "TOP" alone switches both off.
    const opencascade::handle<X3DGeometry3D_Cone> aCone = new X3DGeometry3D_Cone();
    aCone->SetDEF (theNode.Name);
    aCone->SetHeight (theNode.height);
    aCone->SetBottomRadius (theNode.bottomRadius);
    aCone->SetSide (VRMLV1RM_X3DGeometryBuilder_Part (theNode.parts, "SIDES"));
    aCone->SetBottom (VRMLV1RM_X3DGeometryBuilder_Part (theNode.parts, "BOTTOM"));
    return GeometryType (aCone.get());
}

} // namespace internal
} // namespace velto
