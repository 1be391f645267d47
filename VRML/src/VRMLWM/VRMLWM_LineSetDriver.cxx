/*
 * Writes a set of polylines as an IndexedLineSet, since VRML 2.0 has no plain LineSet node. The
 * colours and points are written first, then an index list is made up from the vertex counts.
 */
#include <VRMLWM_LineSetDriver.hxx>

#include <VRMLBase_Formatter.hxx>
#include <X3DRendering_LineSet.hxx>
#include <X3DBase_MFInt32.hxx>
#include <VRMLWM_X3DGeometryNodeDriverHelper.hxx>

#include <string>

IMPLEMENT_STANDARD_RTTIEXT (velto::internal::VRMLWM_LineSetDriver, velto::internal::VRMLWM_X3DGeometryNodeDriver)

namespace velto {
namespace internal {

opencascade::handle<Standard_Type> VRMLWM_LineSetDriver::SourceType() const
{
    return STANDARD_TYPE (X3DRendering_LineSet);
}

const char* VRMLWM_LineSetDriver::SaveType() const
{
    return "IndexedLineSet";
}

void VRMLWM_LineSetDriver::Paste (const opencascade::handle<X3DCore_X3DNode>& theNode,
                                    VRMLBase_Formatter&                         theFormatter,
                                    const std::string&                          theLine) const
{
    const auto aSet = opencascade::handle<X3DRendering_LineSet>::DownCast (theNode);
    VRMLWM_X3DGeometryNodeDriverHelper::Paste (aSet->ColorNode(), theFormatter);
    VRMLWM_X3DGeometryNodeDriverHelper::Paste (aSet->Coord(), theFormatter);
    // Vertices are numbered straight through, as the points of the polylines follow one another in
    // the coordinates. Polylines of 3 and 2 vertices give 0 1 2 -1 3 4.
    const opencascade::handle<X3DBase_MFInt32> anIndices = new X3DBase_MFInt32();
    int                                        aNext     = 0;
    for (int i = 0; i < aSet->NumberOfPolylines(); ++i) {
        for (int k = 0; k < aSet->NumberOfVertices (i); ++k) {
            anIndices->push_back (aNext++);
        }
        anIndices->push_back (-1);
    }
    // The -1 only has to stand between polylines, so the last one is dropped; without polylines
    // there is nothing to remove.
    if (!anIndices->empty()) {
        anIndices->Array().pop_back();
    }
    VRMLBase_WMDriver::Paste (anIndices, theFormatter, "coordIndex");
    (void) theLine;
}

} // namespace internal
} // namespace velto
