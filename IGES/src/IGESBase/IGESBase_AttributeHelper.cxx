#include <IGESBase_AttributeHelper.hxx>

#include <IGESBase_EntityHelper.hxx>
#include <IGESModelWG_PropertyTableConverter.hxx>
#include <IGESWGTopo_GeneratorContext.hxx>

#include <IGESSchema_ColorDefinition.hxx>
#include <IGESSchema_GenericData.hxx>
#include <IGESSchema_SingularSubfigureInstance.hxx>
#include <IGESSchema_SubfigureDefinition.hxx>

#include <ModelData_Appearance.hxx>
#include <ModelData_Color.hxx>
#include <ModelData_Layer.hxx>
#include <ModelData_PropertyTable.hxx>
#include <ModelData_SceneGraphElement.hxx>
#include <ModelData_Shape.hxx>
#include <ModelData_ShapeFactory.hxx>

#include <cmath>
#include <stdexcept>

namespace velto {
namespace internal {

namespace {

//! 0 or 1 when the component is one of them within single precision, else -1.
int IGESBase_AttributeHelper_Pure (float theValue)
{
    const float anEpsilon = 1.1920929e-7f;
    if (std::fabs (theValue) < anEpsilon) {
        return 0;
    }
    return std::fabs (theValue - 1.f) < anEpsilon ? 1 : -1;
}

std::string IGESBase_AttributeHelper_Name (const ModelData_Layer& theLayer)
{
    const Base_String aName = theLayer.Name().ToUTF8();
    return std::string (aName.Data(), aName.Length());
}

void IGESBase_AttributeHelper_AddLayer (const ModelData_Layer& theLayer, IGESSchema_BaseEntity& theEntity,
                                        const IGESWGTopo_SharedGeneratorContext& theShared, bool theIsRequired)
{
    const IGESWGTopo_SharedGeneratorContext::LayerTable::const_iterator aFound =
        theShared.Layers.find (IGESBase_AttributeHelper_Name (theLayer));
    if (aFound == theShared.Layers.end()) {
        if (theIsRequired) {
            throw std::out_of_range ("Layer not in the layer table");
        }
        return;
    }
    const IGES_WriterParametersImpl& aParameters = static_cast<const IGES_WriterParametersImpl&> (*theShared.WriterParameters.Impl());
    if (aParameters.myLayersMode == 1) {
        theEntity.properties.push_back (aFound->second);
    }
    theEntity.level = aFound->second->level;
}

} // namespace

IGESSchema_BaseEntity::ColorType IGESBase_AttributeHelper::ConvertColor (const ModelData_Appearance& theAppearance)
{
    ModelData_Color aColor (0.f, 0.f, 0.f, 1.f);
    if (theAppearance.IsNull() || !theAppearance.ToColor (aColor)) {
        return IGESSchema_BaseEntity::ColorType (0ul);
    }
    const int r = IGESBase_AttributeHelper_Pure (aColor.R()), g = IGESBase_AttributeHelper_Pure (aColor.G()),
              b = IGESBase_AttributeHelper_Pure (aColor.B());
    if (r >= 0 && g >= 0 && b >= 0) {
        // Black, red, green, blue, yellow, magenta, cyan, white.
        static const unsigned long THE_NUMBERS[2][2][2] = { { { 1, 4 }, { 3, 7 } }, { { 2, 6 }, { 5, 8 } } };
        return IGESSchema_BaseEntity::ColorType (THE_NUMBERS[r][g][b]);
    }
    boost::intrusive_ptr<IGESSchema_ColorDefinition> aDefinition (new IGESSchema_ColorDefinition());
    aDefinition->components = { static_cast<double> (aColor.R() * 100.f), static_cast<double> (aColor.G() * 100.f),
                                static_cast<double> (aColor.B() * 100.f) };
    return IGESSchema_BaseEntity::ColorType (aDefinition);
}

void IGESBase_AttributeHelper::ConvertLayers (const ModelData_SceneGraphElement&      theElement,
                                              IGESSchema_BaseEntity&                  theEntity,
                                              const IGESWGTopo_SharedGeneratorContext& theShared)
{
    for (ModelData_SceneGraphElement::LayerIterator aLayers (theElement); aLayers.HasNext();) {
        IGESBase_AttributeHelper_AddLayer (aLayers.Next(), theEntity, theShared, true);
    }
}

void IGESBase_AttributeHelper::ConvertLayers (const TopoDS_Shape& theShape, IGESSchema_BaseEntity& theEntity,
                                              const IGESWGTopo_GeneratorContext& theContext)
{
    if (!theContext.Shared) {
        return;
    }
    for (ModelData_BRepRepresentation::LayerIterator aLayers (ModelData_ShapeFactory::Create (theShape), theContext.Representation);
         aLayers.HasNext();) {
        IGESBase_AttributeHelper_AddLayer (aLayers.Next(), theEntity, *theContext.Shared, false);
    }
}

void IGESBase_AttributeHelper::ConvertAttributes (const ModelData_SceneGraphElement&      theElement,
                                                  IGESSchema_BaseEntity&                  theEntity,
                                                  const IGESWGTopo_SharedGeneratorContext& theShared)
{
    const IGESSchema_BaseEntity::ColorType aColor = ConvertColor (theElement.Appearance());
    if (!IGESBase_EntityHelper::IsColorNull (aColor)) {
        IGESSchema_SubfigureDefinition* aDefinition = dynamic_cast<IGESSchema_SubfigureDefinition*> (&theEntity);
        if (aDefinition && !aDefinition->entities.empty()
            && dynamic_cast<const IGESSchema_SingularSubfigureInstance*> (aDefinition->entities.front().get())) {
            for (const IGESSchema_EntityPtr& aMember : aDefinition->entities) {
                if (aMember) {
                    aMember->color = aColor;
                }
            }
        } else {
            theEntity.color = aColor;
        }
    }
    const ModelData_PropertyTable aTable = theElement.Properties();
    if (!aTable.IsNull()) {
        IGESModelWG_PropertyTableConverter aConverter;
        aTable.Accept (aConverter);
        aConverter.TransferProperties (theEntity);
    }
    ConvertLayers (theElement, theEntity, theShared);
}

void IGESBase_AttributeHelper::ConvertAttributes (const ModelData_Shape&                              theShape,
                                                  IGESSchema_BaseEntity&                              theEntity,
                                                  const std::shared_ptr<IGESWGTopo_GeneratorContext>& theContext)
{
    if (!theContext) {
        return;
    }
    if (theShape.Type() != ModelData_ST_Body && theShape == theContext->Body) {
        return;
    }
    const Base_UTF16String aName = theContext->Representation.Name (theShape);
    if (!aName.IsEmpty()) {
        boost::intrusive_ptr<IGESSchema_GenericData> aProperty (new IGESSchema_GenericData());
        aProperty->formNumber = 15;
        const Base_String aText = aName.ToUTF8();
        aProperty->name.assign (aText.Data(), aText.Length());
        theEntity.nameProperty = aProperty;
    }
    theEntity.color = ConvertColor (theContext->Representation.Appearance (theShape));
    ConvertLayers (static_cast<const TopoDS_Shape&> (theShape), theEntity, *theContext);
}

void IGESBase_AttributeHelper::ConvertAttributes (const TopoDS_Shape&                                 theShape,
                                                  IGESSchema_BaseEntity&                              theEntity,
                                                  const std::shared_ptr<IGESWGTopo_GeneratorContext>& theContext)
{
    ConvertAttributes (ModelData_ShapeFactory::Create (theShape), theEntity, theContext);
}

} // namespace internal
} // namespace velto
