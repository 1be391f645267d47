// Shells and solids as the upper levels of a manifold solid B-rep object.

#include <IGESWGTopo_Drivers.hxx>

#include <Algo_Shape.hxx>
#include <Base_GeneratorV2.hxx>
#include <IGESBase_AttributeHelper.hxx>
#include <IGESWGTopo_Face.hxx>
#include <IGESWGTopo_GeneratorContext.hxx>

#include <IGESSchema_ManifoldSolid.hxx>
#include <IGESSchema_Shell.hxx>

#include <BRepClass3d.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Shell.hxx>
#include <TopoDS_Solid.hxx>
#include <TopoDS_Iterator.hxx>

namespace velto {
namespace internal {

// =======================================================================
void IGESWGTopo_ShellDriver::DoPaste (const TopoDS_Shape&                       theSource,
                                      boost::intrusive_ptr<Base_HandledObject>& theObject,
                                      Base_GDriverContext&                      theContext) const
{
    Base_GeneratorV2* aGenerator = theContext.Generator();
    if (!aGenerator) {
        return;
    }
    // The entity stays local until its faces are in. An early return leaves theObject as it was,
    // which is how the solid driver learns that the shell failed.
    boost::intrusive_ptr<IGESSchema_Shell> aShell (new IGESSchema_Shell());
    // Form 2 is an open shell: one of a sheet, or a solid's that did not close.
    aShell->formNumber = Algo_Shape::IsClosed (theSource) ? 1 : 2;
    // The faces of the shell as the shell holds them, whatever side the
    // shell is used with: the solid states that.
    const TopoDS_Shape aShellShape = theSource.Oriented (TopAbs_FORWARD);
    // The explorer combines the orientation of its root with that of each face. For a shell
    // reversed in its solid and a face forward in the shell, it gives forward here; explored from
    // theSource it would give reversed, and the side would be counted again in the solid's flag.
    for (TopExp_Explorer aFaces (aShellShape, TopAbs_FACE); aFaces.More(); aFaces.Next()) {
        const TopoDS_Shape& aFace = aFaces.Current();
        if (aFace.IsNull()) {
            aGenerator->AddFail (theSource, "Null face in a shell");
            // A null face is reported and skipped, whereas a face that fails to convert below
            // gives up the whole shell.
            continue;
        }
        opencascade::handle<Standard_Transient> aResult;
        boost::intrusive_ptr<Base_Binder>       aBinder;
        Base_GDriverContext                     aContext (aGenerator);
        aGenerator->Impl().Paste (aFace, aResult, aBinder, aContext, true);
        // The cast gives null both when nothing was pasted and when the result is of another type,
        // so the test below covers the two cases. aResult keeps the object alive while the raw
        // pointer is used.
        const IGESWGTopo_Face* aFaceResult = dynamic_cast<const IGESWGTopo_Face*> (aResult.get());
        if (!aFaceResult || !aFaceResult->Face) {
            aGenerator->AddFail (theSource, "Failed to translate a face for shell");
            return;
        }
        // The entity is written for the forward face: this use agrees with
        // the written surface when its side and the entity's agree.
        const bool isForward = aFace.Orientation() != TopAbs_REVERSED;
        aShell->faces.push_back (aFaceResult->Face);
        // Pushed together with the face, so that both lists keep the same length and order. A
        // reversed face whose entity is reversed too gives false == false, hence 1; a reversed
        // face with IsReversed 0 gives false == true, hence 0.
        aShell->orientationFlags.push_back (isForward == (aFaceResult->IsReversed == 0) ? 1 : 0);
    }
    // Reached with an empty list when the shell has no faces or only null ones.
    if (aShell->faces.empty()) {
        aGenerator->AddFail (theSource, "A shell with no faces was encountered");
        return;
    }
    // theObject points to the same entity, so the attributes added next are on the result as well.
    theObject = aShell;
    IGESBase_AttributeHelper::ConvertAttributes (theSource, *aShell,
                                                 std::dynamic_pointer_cast<IGESWGTopo_GeneratorContext> (aGenerator->Context()));
}

// =======================================================================
void IGESWGTopo_SolidDriver::DoPaste (const TopoDS_Shape&                       theSource,
                                      boost::intrusive_ptr<Base_HandledObject>& theObject,
                                      Base_GDriverContext&                      theContext) const
{
    Base_GeneratorV2* aGenerator = theContext.Generator();
    if (!aGenerator) {
        return;
    }
    // The file states the outer shell by its place: it comes first, then
    // the voids, each with its side in the solid.
    std::vector<TopoDS_Shape> aShells;
    // The cast requires theSource to be a solid; the kernel raises a type mismatch for another
    // kind of shape.
    const TopoDS_Solid& aSolid = TopoDS::Solid (theSource);
    const TopoDS_Shell  anOuter = BRepClass3d::OuterShell (aSolid);
    for (TopExp_Explorer anExplorer (theSource, TopAbs_SHELL); anExplorer.More(); anExplorer.Next()) {
        // IsSame ignores orientation, so the outer shell is recognised whichever way it is used.
        // Shells found as void A, outer, void B become outer, A, B. With no outer shell found, the
        // explorer's order stays.
        if (!anOuter.IsNull() && anExplorer.Current().IsSame (anOuter)) {
            aShells.insert (aShells.begin(), anExplorer.Current());
        } else {
            aShells.push_back (anExplorer.Current());
        }
    }
    boost::intrusive_ptr<IGESSchema_ManifoldSolid> anEntity (new IGESSchema_ManifoldSolid());
    for (const TopoDS_Shape& aShellShape : aShells) {
        if (aShellShape.IsNull()) {
            aGenerator->AddFail (theSource, "A null shell in solid was encountered");
            continue;
        }
        opencascade::handle<Standard_Transient> aResult;
        boost::intrusive_ptr<Base_Binder>       aBinder;
        Base_GDriverContext                     aContext (aGenerator);
        aGenerator->Impl().Paste (aShellShape, aResult, aBinder, aContext, true);
        const boost::intrusive_ptr<IGESSchema_Shell> aShell = IGESBase_WrappedObject<IGESSchema_Shell> (aResult);
        if (!aShell) {
            aGenerator->AddFail (theSource, "A shell of the solid could not be written");
            // One failed shell gives up the solid: without one of its voids it would enclose a
            // different volume.
            return;
        }
        // The shell driver sets form 1 for a closed shell only. An open one draws a warning but is
        // still added.
        if (aShell->formNumber != 1) {
            aGenerator->AddWarning (aShellShape, "Open shell under the manifold solid");
        }
        anEntity->shells.push_back (aShell);
        // The shell's entity was written as if used forward, so its side in the solid is stated
        // only here: a reversed shell gives 0, any other 1. The explorer started from theSource as
        // it stands, so reversing the solid flips these flags too.
        anEntity->orientationFlags.push_back (aShellShape.Orientation() == TopAbs_REVERSED ? 0 : 1);
    }
    if (anEntity->shells.empty()) {
        aGenerator->AddFail (theSource, "A solid with no shells was encountered");
        return;
    }
    IGESBase_AttributeHelper::ConvertAttributes (theSource, *anEntity,
                                                 std::dynamic_pointer_cast<IGESWGTopo_GeneratorContext> (aGenerator->Context()));
    // Set last, so the returns above leave the caller without a partly filled solid.
    theObject = anEntity;
}

} // namespace internal
} // namespace velto
