/*
 * Turns a JT B-rep shell into a topological shell of its faces. Paste checks the face range stored
 * for the shell against the model's face count before the shared helper pastes the faces. A model
 * with no faces is reported as a failure on the source, while a range that does not fit ends
 * without a message.
 */
#include <JTBRepGTopo_ShellDriver.hxx>

#include <JTBRepGTopo_GeneratorContext.hxx>
#include <JTBRep_Model.hxx>
#include <JTBRep_Shell.hxx>
#include <JTE_JTBRepElement.hxx>

#include <BRep_Builder.hxx>
#include <TopoDS_HShape.hxx>
#include <TopoDS_Shell.hxx>

namespace velto {
namespace internal {

const opencascade::handle<Standard_Type>& JTBRepGTopo_ShellDriver::GetSourceType()
{
    return STANDARD_TYPE (JTBRep_Shell);
}

void JTBRepGTopo_ShellDriver::Paste (const opencascade::handle<Standard_Transient>& theSource,
                                     opencascade::handle<Standard_Transient>&       theResult,
                                     Base_GeneratorV2*                              theGenerator) const
{
    const JTBRep_Model*      aModel    = nullptr;
    const JTE_JTBRepElement* anElement = JTBRepGTopo_GeneratorContext::Element (*theGenerator, aModel);
    if (!anElement) {
        return;
    }
    // Signed, so that the int bounds below, which may be negative, compare by value.
    const int64_t aNbFaces = static_cast<int64_t> (aModel->NbEntities (JTBRep_Model::Faces));
    if (aNbFaces == 0) {
        JTBRepGTopo_TopoEntityDriverHelper::Fail (theGenerator, theSource, "Empty entity. Skipped.");
        return;
    }
    const uint64_t anIndex = static_cast<const JTBRep_TopoEntity&> (*theSource).Index();
    int            aFirst = 0, aLast = -1;
    // Both ends must be existing faces: with 10 faces, 0..9 passes, while 3..10 and -1..4 are
    // refused. A reversed range such as 5..2 passes here; PasteChildren then adds nothing and the
    // result is an empty shell.
    if (!JTBRepGTopo_TopoEntityDriverHelper::Range (anElement->Topology.Shells.FirstFace, anElement->Topology.Shells.LastFace, anIndex, aFirst,
                                                    aLast)
        || aFirst < 0 || aFirst >= aNbFaces || aLast < 0 || aLast >= aNbFaces) {
        return;
    }
    TopoDS_Shell aShell;
    BRep_Builder().MakeShell (aShell);
    TopoDS_Shape aShape = aShell;
    JTBRepGTopo_TopoEntityDriverHelper::PasteChildren (theGenerator, *aModel, JTBRep_Model::Faces, aFirst, aLast, aShape);
    theResult = new TopoDS_HShape (aShape);
}

} // namespace internal
} // namespace velto
