/*
 * Walks the shape tree depth first and reports it to a visitor. The document overload collects the
 * root labels, the sequence overload takes them in order, and the label overload recurses through
 * references and components. A component of an assembly is itself a reference, so for an assembly
 * A with one component C of part P the calls are assembly enter A, component enter C, instance
 * enter C, part P, instance leave C, component leave C, assembly leave A.
 */
#include <BaseXDE_DocumentVisitorApplier.hxx>

#include <BaseXDE_DocModelImpl.hxx>

#include <TDF_LabelSequence.hxx>
#include <TDocStd_Document.hxx>
#include <XCAFDoc_ShapeTool.hxx>

namespace velto {
namespace internal {

void BaseXDE_DocumentVisitorApplier::Accept (ShapeVisitor& theVisitor, const TDF_Label& theLabel)
{
    TDF_Label aReferred;
    // A shape used by several references is visited again through each of them; a visitor that
    // wants it once must keep its own record.
    if (XCAFDoc_ShapeTool::GetReferredShape (theLabel, aReferred)) {
        if (theVisitor.VisitInstanceEnter (theLabel)) {
            Accept (theVisitor, aReferred);
        }
        theVisitor.VisitInstanceLeave (theLabel);
        return;
    }
    TDF_LabelSequence aComponents;
    // Standard_False asks for the direct components only. Deeper levels are reached by the
    // recursion, so asking for them here would report them twice.
    if (XCAFDoc_ShapeTool::GetComponents (theLabel, aComponents, Standard_False)) {
        if (theVisitor.VisitAssemblyEnter (theLabel)) {
            for (TDF_LabelSequence::Iterator anIt (aComponents); anIt.More(); anIt.Next()) {
                if (theVisitor.VisitAssemblyComponentEnter (anIt.Value())) {
                    Accept (theVisitor, anIt.Value());
                }
                theVisitor.VisitAssemblyComponentLeave (anIt.Value());
            }
        }
        theVisitor.VisitAssemblyLeave (theLabel);
        return;
    }
    theVisitor.VisitPart (theLabel);
}

void BaseXDE_DocumentVisitorApplier::Accept (ShapeVisitor& theVisitor, const NCollection_Sequence<TDF_Label>& theLabels)
{
    for (NCollection_Sequence<TDF_Label>::Iterator anIt (theLabels); anIt.More(); anIt.Next()) {
        Accept (theVisitor, anIt.Value());
    }
}

void BaseXDE_DocumentVisitorApplier::Accept (ShapeVisitor&                                  theVisitor,
                                             const opencascade::handle<TDocStd_Document>& theDocument,
                                             bool                                           theVisibleOnly)
{
    NCollection_Sequence<TDF_Label> aRoots;
    BaseXDE_DocModelImpl::Roots (theDocument, aRoots, theVisibleOnly);
    Accept (theVisitor, aRoots);
}

} // namespace internal
} // namespace velto
