/*
 * Forwards the queries on a vertex set to the geometry node inside its implementation record, so
 * the handle itself holds no vertex data. Counts, the colour test and the appearance getter test
 * for a null set first and then answer with 0, false or a default appearance, while element reads
 * go through a checked accessor that throws. Setting an appearance writes to two places: the
 * record and the X3D shape node.
 */
#include <ModelData_PolyVertexSet.hxx>

#include <ModelData_Appearance.hxx>
#include <ModelData_ImplTool.hxx>
#include <ModelData_PolyVertexSetImpl.hxx>
#include <X3DShape_Appearance.hxx>
#include <X3DShape_AppearanceHelper.hxx>

#include <Standard_NullObject.hxx>

namespace velto {

namespace {

// Makes no null test of its own, so a caller must rule out a null set before using the result.
internal::ModelData_PolyVertexSetImpl* ModelData_PolyVertexSet_Impl (const ModelData_PolyVertexSet& theSet)
{
    return internal::ModelData_ImplTool::ImplOf<internal::ModelData_PolyVertexSetImpl> (theSet);
}

// Coordinate() and Color() return references and so have no neutral value for a null set; the
// exception stands in for one.
internal::ModelData_PolyVertexSetImpl* ModelData_PolyVertexSet_CheckedImpl (const ModelData_PolyVertexSet& theSet)
{
    if (theSet.IsNull()) {
        throw Standard_NullObject ("ModelData_PolyVertexSet: null set");
    }
    return ModelData_PolyVertexSet_Impl (theSet);
}

} // namespace

ModelData_PolyVertexSet::ModelData_PolyVertexSet (internal::ModelData_PolyVertexSetImpl* theImpl)
    : ModelData_PolyShape (theImpl)
{
}

int ModelData_PolyVertexSet::NumberOfVertices() const
{
    return IsNull() ? 0 : ModelData_PolyVertexSet_Impl (*this)->Geometry()->NumberOfVertices();
}

const ModelData_Point& ModelData_PolyVertexSet::Coordinate (int theIndex) const
{
    return ModelData_PolyVertexSet_CheckedImpl (*this)->Geometry()->Coordinate (theIndex);
}

bool ModelData_PolyVertexSet::HasColors() const
{
    return !IsNull() && ModelData_PolyVertexSet_Impl (*this)->Geometry()->HasColors();
}

int ModelData_PolyVertexSet::NumberOfColors() const
{
    return IsNull() ? 0 : ModelData_PolyVertexSet_Impl (*this)->Geometry()->NumberOfColors();
}

const ModelData_Color& ModelData_PolyVertexSet::Color (int theIndex) const
{
    return ModelData_PolyVertexSet_CheckedImpl (*this)->Geometry()->Color (theIndex);
}

ModelData_Appearance ModelData_PolyVertexSet::Appearance() const
{
    return IsNull() ? ModelData_Appearance() : ModelData_PolyVertexSet_Impl (*this)->Appearance();
}

void ModelData_PolyVertexSet::SetAppearance (const ModelData_Appearance& theAppearance)
{
    if (IsNull()) {
        return;
    }
    internal::ModelData_PolyVertexSetImpl* anImpl = ModelData_PolyVertexSet_Impl (*this);
    anImpl->SetAppearance (theAppearance);
    // A fresh node is filled on each call, so the node attached earlier is replaced, not edited.
    // If Convert() returns false, the shape node keeps the appearance it had.
    const opencascade::handle<internal::X3DShape_Appearance> aNode = new internal::X3DShape_Appearance();
    if (internal::X3DShape_AppearanceHelper::Convert (theAppearance, *aNode)) {
        anImpl->ShapeNode()->SetAppearance (aNode);
    }
}

} // namespace velto
