/*
 * Writes a face set after trying to make its triangles share points. The base class writes the
 * common part of the geometry, then the index lists follow here, all taken from the same set.
 */
#include <VRMLWM_IndexedFaceSetDriver.hxx>

#include <VRMLBase_Formatter.hxx>
#include <X3DExp_PointSharer.hxx>
#include <X3DGeometry3D_IndexedFaceSet.hxx>

#include <string>

IMPLEMENT_STANDARD_RTTIEXT (velto::internal::VRMLWM_IndexedFaceSetDriver, velto::internal::VRMLWM_X3DComposedGeometryNodeDriver)

namespace velto {
namespace internal {

opencascade::handle<Standard_Type> VRMLWM_IndexedFaceSetDriver::SourceType() const
{
    return STANDARD_TYPE (X3DGeometry3D_IndexedFaceSet);
}

const char* VRMLWM_IndexedFaceSetDriver::SaveType() const
{
    return "IndexedFaceSet";
}

void VRMLWM_IndexedFaceSetDriver::Paste (const opencascade::handle<X3DCore_X3DNode>& theNode,
                                           VRMLBase_Formatter&                         theFormatter,
                                           const std::string&                          theLine) const
{
    // Readers of VRML expect triangles that meet at shared points.
    auto aSet = opencascade::handle<X3DGeometry3D_IndexedFaceSet>::DownCast (theNode);
    // Share leaves its result null when there is no new set to use; the node's own set is then
    // written.
    const opencascade::handle<X3DGeometry3D_IndexedFaceSet> aShared = X3DExp_PointSharer::Share (*aSet);
    if (!aShared.IsNull()) {
        aSet = aShared;
    }
    // Passes aSet and not theNode: the indices below refer to the shared set's points and would
    // not fit the original's.
    VRMLWM_X3DComposedGeometryNodeDriver::Paste (aSet, theFormatter, theLine);
    PasteWithSeparator (aSet->CoordIndex(), theFormatter, "coordIndex");
    // Colours per vertex need an index list split by face like coordIndex; colours per face take
    // one index a face, so no separators.
    if (aSet->ColorPerVertex()) {
        PasteWithSeparator (aSet->ColorIndex(), theFormatter, "colorIndex");
    } else {
        VRMLBase_WMDriver::Paste (aSet->ColorIndex(), theFormatter, "colorIndex");
    }
    if (aSet->NormalPerVertex()) {
        PasteWithSeparator (aSet->NormalIndex(), theFormatter, "normalIndex");
    } else {
        VRMLBase_WMDriver::Paste (aSet->NormalIndex(), theFormatter, "normalIndex");
    }
    if (theFormatter.WriteTextures) {
        PasteWithSeparator (aSet->TexCoordIndex(), theFormatter, "texCoordIndex");
    }
}

} // namespace internal
} // namespace velto
