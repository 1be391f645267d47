#include <IFCModelG_Helper.hxx>

#include <IFCModelG_StructuredModel.hxx>

#include <IFCSchema_IfcColourRgb.hxx>
#include <IFCSchema_IfcPresentationLayerAssignment.hxx>
#include <IFCSchema_IfcPresentationStyleAssignment.hxx>
#include <IFCSchema_IfcPresentationLayerWithStyle.hxx>
#include <IFCSchema_IfcProductRepresentation.hxx>
#include <IFCSchema_IfcRepresentation.hxx>
#include <IFCSchema_IfcStyledItem.hxx>
#include <IFCSchema_IfcSurfaceStyle.hxx>
#include <IFCSchema_IfcSurfaceStyleRendering.hxx>

#include <ModelData_Color.hxx>

#include <ModelData_Model.hxx>
#include <ModelData_ModelImpl.hxx>
#include <P21Base_StringCodec.hxx>

#include <set>

namespace velto {
namespace internal {

namespace {

bool IFCModelG_Helper_TypeIs (const IFCSchema_IfcRepresentation& theRepresentation, const char* theType)
{
    return theRepresentation.RepresentationType && *theRepresentation.RepresentationType == theType;
}

} // namespace

void IFCModelG_Helper::ConvertLayers (const std::shared_ptr<IFCModelG_StructuredModel>& theModel, ModelData_Model& theTarget)
{
    std::set<IFCSchema_String> aNames;
    for (const auto& anAssignment : theModel->AllLayers()) {
        if (!aNames.insert (anAssignment->Name).second) {
            continue;
        }
        ModelData_Layer aLayer (Text (anAssignment->Name));
        if (const auto* aStyled = dynamic_cast<const IFCSchema_IfcPresentationLayerWithStyle*> (anAssignment.get())) {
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
        for (const ModelData_Layer& aLayer : theTarget.Layers()) {
            if (aLayer.Name() == aName) {
                aResult.push_back (aLayer);
                break;
            }
        }
    }
    return aResult;
}

Base_UTF16String IFCModelG_Helper::Text (const IFCSchema_String& theText)
{
    return P21Base_StringCodec::Decode (theText);
}

Base_UTF16String IFCModelG_Helper::Text (const boost::optional<IFCSchema_String>& theText)
{
    return theText ? Text (*theText) : Base_UTF16String();
}

bool IFCModelG_Helper::FindAndConvertColor (const IFCSchema_IfcStyledItem& theItem, ModelData_Color& theColor)
{
    for (const auto& anAssignment : theItem.Styles) {
        if (!anAssignment) {
            continue;
        }
        for (const IFCSchema_IfcPresentationStyleSelect& aSelect : anAssignment->Styles) {
            const boost::intrusive_ptr<IFCSchema_IfcSurfaceStyle> aStyle = aSelect.IfcSurfaceStyle();
            if (!aStyle) {
                continue;
            }
            for (const IFCSchema_IfcSurfaceStyleElementSelect& anElement : aStyle->Styles) {
                const boost::intrusive_ptr<IFCSchema_IfcSurfaceStyleShading> aShading = anElement.IfcSurfaceStyleShading();
                if (!aShading || !aShading->SurfaceColour) {
                    continue;
                }
                const IFCSchema_IfcColourRgb& aRgb = *aShading->SurfaceColour;
                ModelData_Color aColor;
                aColor.SetValue (0, static_cast<float> (aRgb.Red));
                aColor.SetValue (1, static_cast<float> (aRgb.Green));
                aColor.SetValue (2, static_cast<float> (aRgb.Blue));
                aColor.SetValue (3, 1.f);
                if (const auto* aRendering = dynamic_cast<const IFCSchema_IfcSurfaceStyleRendering*> (aShading.get())) {
                    if (aRendering->Transparency) {
                        aColor.SetValue (3, static_cast<float> (1. - *aRendering->Transparency));
                    }
                }
                theColor = aColor;
                return true;
            }
        }
    }
    return false;
}

bool IFCModelG_Helper::IsUnsupportedRepresentation (const IFCSchema_IfcRepresentation& theRepresentation)
{
    return IFCModelG_Helper_TypeIs (theRepresentation, "BoundingBox") || IFCModelG_Helper_TypeIs (theRepresentation, "Curve2D");
}

bool IFCModelG_Helper::IsMappedRepresentation (const IFCSchema_IfcRepresentation& theRepresentation)
{
    return IFCModelG_Helper_TypeIs (theRepresentation, "MappedRepresentation");
}

bool IFCModelG_Helper::HasMappedRepresentations (const IFCSchema_IfcProductRepresentation& theRepresentation)
{
    for (const auto& aRepresentation : theRepresentation.Representations) {
        if (aRepresentation && IsMappedRepresentation (*aRepresentation)) {
            return true;
        }
    }
    return false;
}

} // namespace internal
} // namespace velto
