/*
 * Creates an XDE document or takes one over, and lists the free shapes at its top. Both
 * constructors initialise the OCAF watcher before they touch the document and finish with
 * InitStatic on it. The ownership flag set there decides in the destructor whether the document is
 * closed or merely released. Roots is static and works on whatever document it is given, reading
 * layer visibility through the document's own tools.
 */
#include <BaseXDE_DocModelImpl.hxx>

#include <BaseXDE_Helper.hxx>
#include <BaseXDE_OCAFWatcher.hxx>

#include <TColStd_HSequenceOfExtendedString.hxx>
#include <TDF_LabelSequence.hxx>
#include <TDocStd_Application.hxx>
#include <TDocStd_Document.hxx>
#include <XCAFApp_Application.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_LayerTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>

namespace velto {
namespace internal {

BaseXDE_DocModelImpl::BaseXDE_DocModelImpl()
: myIsOwner (true)
{
    OCAFWatcher::Instance().Init();
    CreateDocument (myDocument);
    // The returned tool is dropped on purpose: the call itself attaches the shape tool to the main
    // label if it is not there yet.
    XCAFDoc_DocumentTool::ShapeTool (myDocument->Main());
    XCAFDoc_ShapeTool::SetAutoNaming (Standard_False);
    BaseXDE_Helper::InitStatic (myDocument);
}

BaseXDE_DocModelImpl::BaseXDE_DocModelImpl (const opencascade::handle<TDocStd_Document>& theDocument)
: myDocument (theDocument),
  myIsOwner (false)
{
    OCAFWatcher::Instance().Init();
    BaseXDE_Helper::InitStatic (myDocument);
}

BaseXDE_DocModelImpl::~BaseXDE_DocModelImpl()
{
    // A borrowed document is left open for its owner, and one that has already been closed is not
    // closed a second time.
    if (myIsOwner && !myDocument.IsNull() && myDocument->IsOpened()) {
        const opencascade::handle<TDocStd_Application> anApplication =
            opencascade::handle<TDocStd_Application>::DownCast (myDocument->Application());
        if (!anApplication.IsNull()) {
            anApplication->Close (myDocument);
        }
    }
    myDocument.Nullify();
}

void BaseXDE_DocModelImpl::CreateDocument (opencascade::handle<TDocStd_Document>& theDocument)
{
    CreateDocument (XCAFApp_Application::GetApplication(), TCollection_ExtendedString ("XmlXCAF"), theDocument);
}

void BaseXDE_DocModelImpl::CreateDocument (const opencascade::handle<TDocStd_Application>& theApplication,
                                           const TCollection_ExtendedString&             theFormat,
                                           opencascade::handle<TDocStd_Document>&         theDocument)
{
    theApplication->NewDocument (theFormat, theDocument);
}

namespace {

//! Whether any of the label's layers is hidden; false without layers.
bool BaseXDE_DocModelImpl_IsOnHiddenLayer (const opencascade::handle<XCAFDoc_LayerTool>& theLayers, const TDF_Label& theLabel,
                                           bool& theHasLayers)
{
    TDF_LabelSequence aLayers;
    theLayers->GetLayers (theLabel, aLayers);
    // Reported separately from the result, since false alone could mean either visible layers or
    // no layers, and Roots treats these two cases differently.
    theHasLayers = !aLayers.IsEmpty();
    for (TDF_LabelSequence::Iterator anIt (aLayers); anIt.More(); anIt.Next()) {
        if (!theLayers->IsVisible (anIt.Value())) {
            return true;
        }
    }
    return false;
}

} // namespace

int BaseXDE_DocModelImpl::Roots (const opencascade::handle<TDocStd_Document>& theDocument,
                                 NCollection_Sequence<TDF_Label>&               theLabels,
                                 bool                                           theVisibleOnly)
{
    if (theDocument.IsNull()) {
        return 0;
    }
    const opencascade::handle<XCAFDoc_ShapeTool> aShapes = XCAFDoc_DocumentTool::ShapeTool (theDocument->Main());
    const opencascade::handle<XCAFDoc_LayerTool> aLayers = XCAFDoc_DocumentTool::LayerTool (theDocument->Main());
    TDF_LabelSequence aFree;
    aShapes->GetFreeShapes (aFree);
    int aCount = 0;
    for (TDF_LabelSequence::Iterator anIt (aFree); anIt.More(); anIt.Next()) {
        const TDF_Label& aLabel = anIt.Value();
        if (theVisibleOnly) {
            bool hasLayers = false;
            bool isHidden  = BaseXDE_DocModelImpl_IsOnHiddenLayer (aLayers, aLabel, hasLayers);
            TDF_Label aReferred;
            // The label's own layers take precedence: a reference on a visible layer is kept even
            // if its referred shape lies on a hidden one. The referred shape is asked only when
            // the reference has no layers.
            if (!hasLayers && XCAFDoc_ShapeTool::GetReferredShape (aLabel, aReferred)) {
                isHidden = BaseXDE_DocModelImpl_IsOnHiddenLayer (aLayers, aReferred, hasLayers);
            }
            if (isHidden) {
                continue;
            }
        }
        // The sequence is not cleared first: with 2 labels already in it and 3 roots found, it
        // ends with 5 while the function returns 3.
        theLabels.Append (aLabel);
        ++aCount;
    }
    return aCount;
}

} // namespace internal
} // namespace velto
