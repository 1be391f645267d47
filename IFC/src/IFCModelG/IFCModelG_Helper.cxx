/*
 * Carries layers and texts from the IFC entities to the model and tells which representations of a
 * product are side views. Layers are matched by their decoded name: ConvertLayers adds them to the
 * model, and FindModelLayers finds them there again, so it has to run after ConvertLayers to find
 * any. Both go through Text, which keeps the two spellings of a name the same.
 */
#include <IFCModelG_Helper.hxx>

#include <IFCModelG_StructuredModel.hxx>

#include <IFCSchema_IfcColourRgb.hxx>
#include <IFCSchema_IfcPresentationLayerAssignment.hxx>
#include <IFCSchema_IfcPresentationStyleAssignment.hxx>
#include <IFCSchema_IfcPresentationLayerWithStyle.hxx>
#include <IFCSchema_IfcProduct.hxx>
#include <IFCSchema_IfcProductRepresentation.hxx>
#include <IFCSchema_IfcRepresentation.hxx>
#include <IFCSchema_IfcStyledItem.hxx>
#include <IFCSchema_IfcSurfaceStyle.hxx>
#include <IFCSchema_IfcSurfaceStyleRendering.hxx>

#include <ModelData_Color.hxx>

#include <ModelData_Model.hxx>
#include <ModelData_ModelImpl.hxx>
#include <P21Base_StringCodec.hxx>
#include <Base_Logger.hxx>

#include <atomic>
#include <set>

namespace velto {
namespace internal {

void IFCModelG_Helper::ConvertLayers (const std::shared_ptr<IFCModelG_StructuredModel>& theModel, ModelData_Model& theTarget)
{
    std::set<IFCSchema_String> aNames;
    for (const auto& anAssignment : theModel->AllLayers()) {
        // Names are compared as the file writes them, before decoding; a later assignment of a
        // known name changes nothing, not even the visibility.
        if (!aNames.insert (anAssignment->Name).second) {
            continue;
        }
        ModelData_Layer aLayer (Text (anAssignment->Name));
        if (const auto* aStyled = dynamic_cast<const IFCSchema_IfcPresentationLayerWithStyle*> (anAssignment.get())) {
            // Anything but true hides the layer, an unknown value too. A plain assignment has no
            // such flag and leaves the layer as it was constructed.
            aLayer.IsVisible() = aStyled->LayerOn == IFCSchema_IfcLogical_T;
        }
        theTarget.AddLayer (aLayer);
    }
}

std::vector<ModelData_Layer> IFCModelG_Helper::FindModelLayers (const LayerListType& theAssignments, const ModelData_Model& theTarget)
{
    return FindModelLayers (theAssignments, *theTarget.Impl());
}

std::vector<ModelData_Layer> IFCModelG_Helper::FindModelLayers (const LayerListType& theAssignments, const ModelData_ModelImpl& theTarget)
{
    std::vector<ModelData_Layer> aResult;
    if (!theAssignments) {
        return aResult;
    }
    for (const auto& anAssignment : *theAssignments) {
        const Base_UTF16String aName = Text (anAssignment->Name);
        // An assignment whose name no model layer bears adds nothing, and two assignments of one
        // name give the same layer twice.
        for (const ModelData_Layer& aLayer : theTarget.Layers()) {
            if (aLayer.Name() == aName) {
                aResult.push_back (aLayer);
                break;
            }
        }
    }
    return aResult;
}

bool IFCModelG_Helper::IsOtherView (const IFCSchema_IfcProduct* theProduct, const IFCSchema_IfcRepresentation& theRepresentation)
{
    if (!theProduct || !theProduct->Representation || !*theProduct->Representation) {
        return false;
    }
    // A representation without an identifier does not count as the body.
    auto isBody = [] (const IFCSchema_IfcRepresentation& theRep) {
        return theRep.RepresentationIdentifier && *theRep.RepresentationIdentifier == "Body";
    };
    if (isBody (theRepresentation)) {
        return false;
    }
    bool isHeld = false, hasBody = false;
    for (const auto& aRep : (*theProduct->Representation)->Representations) {
        if (aRep) {
            // Found by address: a representation of equal content elsewhere in the file, such as
            // that of a representation map, is not held by the product.
            isHeld = isHeld || aRep.get() == &theRepresentation;
            hasBody = hasBody || isBody (*aRep);
        }
    }
    // With 'Axis' and 'Body' in the product, 'Axis' is another view; with 'Axis' and 'Box' alone,
    // neither is.
    return isHeld && hasBody;
}

namespace {
std::atomic<bool> IFCModelG_Helper_IsRawTextReported (false);
} // namespace

Base_UTF16String IFCModelG_Helper::Text (const IFCSchema_String& theText)
{
    const Base_UTF16String aText = P21Base_StringCodec::Decode (theText);
    // The exchange makes the warning appear once for the whole process, even when several threads
    // decode texts: the first to set the flag is the one that logs.
    if (!P21Base_StringCodec::IsUTF8 (theText.data(), theText.size()) && !IFCModelG_Helper_IsRawTextReported.exchange (true)) {
        // As the STEP reader tells it: the text as it was read.
        VELTO_LOG_WARNING ("IFC text with bytes that are not UTF-8 is read as ISO 8859-1: " << aText.ToUTF8().Data());
    }
    return aText;
}

Base_UTF16String IFCModelG_Helper::Text (const boost::optional<IFCSchema_String>& theText)
{
    return theText ? Text (*theText) : Base_UTF16String();
}

} // namespace internal
} // namespace velto
