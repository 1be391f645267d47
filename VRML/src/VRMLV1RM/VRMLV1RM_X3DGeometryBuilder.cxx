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

namespace velto {
namespace internal {

namespace {

//! (per vertex, indexed) of a binding; DEFAULT keeps the caller's.
void VRMLV1RM_X3DGeometryBuilder_Decode (VRMLV1RM_Binding theBinding, bool& thePerVertex, bool& theIndexed)
{
    switch (theBinding) {
        case VRMLV1RM_Binding_DEFAULT: return;
        case VRMLV1RM_Binding_PER_PART_INDEXED:
        case VRMLV1RM_Binding_PER_FACE_INDEXED: thePerVertex = false; theIndexed = true; return;
        case VRMLV1RM_Binding_PER_VERTEX: thePerVertex = true; theIndexed = false; return;
        case VRMLV1RM_Binding_PER_VERTEX_INDEXED: thePerVertex = true; theIndexed = true; return;
        default: thePerVertex = false; theIndexed = false; return;
    }
}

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

} // namespace

VRMLV1RM_X3DGeometryBuilder::GeometryType VRMLV1RM_X3DGeometryBuilder::Build (const VRMLV1RM_AccumulatorData& theState,
                                                                              const VRMLV1Schema_PointSet&    theNode)
{
    if (!theState.Coordinates || theState.Coordinates->point.IsNull()) {
        return GeometryType();
    }
    const X3DBase_MFVec3d::ArrayType& aPoints = theState.Coordinates->point->Array();
    const int64_t                     aSize   = static_cast<int64_t> (aPoints.size());
    const int64_t                     aStart  = theNode.startIndex;
    int64_t                           aCount  = theNode.numPoints == -1 ? aSize - aStart : theNode.numPoints;
    if (aCount <= 0 || aStart < 0 || aStart >= aSize) {
        return GeometryType();
    }
    aCount = std::min (aCount, aSize - aStart);
    const opencascade::handle<X3DRendering_PointSet> aSet = new X3DRendering_PointSet();
    aSet->SetDEF (theNode.Name);
    aSet->SetCoord (new X3DBase_MFVec3d (aPoints.begin() + aStart, aPoints.begin() + aStart + aCount));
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
    if (theState.Coordinates && VRMLV1RM_X3DGeometryBuilder_Has (theState.Coordinates->point)
        && VRMLV1RM_X3DGeometryBuilder_Has (theNode.coordIndex)) {
        aSet->SetCoord (theState.Coordinates->point);
        aSet->SetCoordIndex (theNode.coordIndex);
    }
    if (theState.Normals && VRMLV1RM_X3DGeometryBuilder_Has (theState.Normals->vector)) {
        if (theState.ShapeHints) {
            aSet->SetCcw (theState.ShapeHints->vertexOrdering != VRMLV1RM_VertexOrdering_CLOCKWISE);
        }
        bool isPerVertex = true, isIndexed = true;
        if (theState.NormalBinding) {
            VRMLV1RM_X3DGeometryBuilder_Decode (theState.NormalBinding->value, isPerVertex, isIndexed);
        }
        aSet->SetNormalPerVertex (isPerVertex);
        aSet->SetNormalNode (new X3DRendering_Normal (theState.Normals->vector));
        if (isIndexed && VRMLV1RM_X3DGeometryBuilder_Has (theNode.normalIndex)) {
            aSet->SetNormalIndex (theNode.normalIndex);
        }
    }
    if (theState.TextureCoordinates && VRMLV1RM_X3DGeometryBuilder_Has (theState.TextureCoordinates->point)
        && VRMLV1RM_X3DGeometryBuilder_Has (theNode.textureCoordIndex)) {
        aSet->SetTexCoordNode (new X3DRendering_TextureCoordinate (theState.TextureCoordinates->point));
        aSet->SetTexCoordIndex (theNode.textureCoordIndex);
    }
    if (theState.Material && !VRMLV1RM_X3DAppearanceBuilder::IsSupportedMaterial (theState)
        && !theState.Material->diffuseColor.empty()) {
        const VRMLV1Schema_Material& aMaterial   = *theState.Material;
        bool                         isPerVertex = false, isIndexed = false;
        if (theState.MaterialBinding) {
            VRMLV1RM_X3DGeometryBuilder_Decode (theState.MaterialBinding->value, isPerVertex, isIndexed);
        }
        aSet->SetColorPerVertex (isPerVertex);
        const opencascade::handle<X3DBase_MFColor> aColors = new X3DBase_MFColor();
        const X3DBase_MFFloat::ArrayType&          anAlpha = aMaterial.transparency.Array();
        for (size_t i = 0; i < aMaterial.diffuseColor.size(); ++i) {
            ModelData_Color aColor = aMaterial.diffuseColor.Array()[i];
            if (i < anAlpha.size()) {
                aColor.A() = 1.f - anAlpha[i];
            }
            aColors->Array().push_back (aColor);
        }
        aSet->SetColorNode (new X3DRendering_Color (aColors));
        if (isIndexed && VRMLV1RM_X3DGeometryBuilder_Has (theNode.materialIndex)) {
            aSet->SetColorIndex (theNode.materialIndex);
        }
    }
    return GeometryType (aSet.get());
}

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
    aCylinder->SetSide (VRMLV1RM_X3DGeometryBuilder_Part (theNode.parts, "SIDES"));
    aCylinder->SetTop (VRMLV1RM_X3DGeometryBuilder_Part (theNode.parts, "TOP"));
    aCylinder->SetBottom (VRMLV1RM_X3DGeometryBuilder_Part (theNode.parts, "BOTTOM"));
    return GeometryType (aCylinder.get());
}

VRMLV1RM_X3DGeometryBuilder::GeometryType VRMLV1RM_X3DGeometryBuilder::Build (const VRMLV1RM_AccumulatorData&, const VRMLV1Schema_Cube& theNode)
{
    const opencascade::handle<X3DGeometry3D_Box> aBox = new X3DGeometry3D_Box();
    aBox->SetDEF (theNode.Name);
    aBox->SetSize (theNode.width, theNode.height, theNode.depth);
    return GeometryType (aBox.get());
}

VRMLV1RM_X3DGeometryBuilder::GeometryType VRMLV1RM_X3DGeometryBuilder::Build (const VRMLV1RM_AccumulatorData&, const VRMLV1Schema_Cone& theNode)
{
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
