#ifndef _IGESBase_AttributeHelper_HeaderFile
#define _IGESBase_AttributeHelper_HeaderFile

#include <IGESSchema_BaseEntity.hxx>

#include <memory>

class TopoDS_Shape;

namespace velto {

class ModelData_Appearance;
class ModelData_SceneGraphElement;
class ModelData_Shape;

namespace internal {

class IGESWGTopo_GeneratorContext;
class IGESWGTopo_SharedGeneratorContext;

//! Colours, layers, names and properties of model elements and sub-shapes
//! as the Directory Entry fields and property entities of the IGES entity
//! written for them.
class VELTO_EXPORT IGESBase_AttributeHelper
{
public:
    //! A colour number 1 to 8 for the eight pure colours, else a new colour
    //! definition; the number 0 without colour.
    static IGESSchema_BaseEntity::ColorType ConvertColor (const ModelData_Appearance& theAppearance);

    //! The level of the element's last layer and, in layers mode 1, the
    //! layers' property entities. A layer missing from the table throws.
    static void ConvertLayers (const ModelData_SceneGraphElement&      theElement,
                               IGESSchema_BaseEntity&                  theEntity,
                               const IGESWGTopo_SharedGeneratorContext& theShared);

    //! The same for a sub-shape of the context's representation; layers
    //! missing from the table are skipped.
    static void ConvertLayers (const TopoDS_Shape& theShape, IGESSchema_BaseEntity& theEntity, const IGESWGTopo_GeneratorContext& theContext);

    //! Colour (on an assembly written as instances: on each instance),
    //! properties and layers; the name is written with the element.
    static void ConvertAttributes (const ModelData_SceneGraphElement&      theElement,
                                   IGESSchema_BaseEntity&                  theEntity,
                                   const IGESWGTopo_SharedGeneratorContext& theShared);

    //! Name property, colour and layers of a sub-shape; nothing for the
    //! context's own body seen as anything but a body.
    static void ConvertAttributes (const ModelData_Shape&                              theShape,
                                   IGESSchema_BaseEntity&                              theEntity,
                                   const std::shared_ptr<IGESWGTopo_GeneratorContext>& theContext);

    static void ConvertAttributes (const TopoDS_Shape&                                 theShape,
                                   IGESSchema_BaseEntity&                              theEntity,
                                   const std::shared_ptr<IGESWGTopo_GeneratorContext>& theContext);
};

} // namespace internal
} // namespace velto

#endif
