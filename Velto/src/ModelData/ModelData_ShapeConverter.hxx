#ifndef _ModelData_ShapeConverter_HeaderFile
#define _ModelData_ShapeConverter_HeaderFile

#include <ModelData_SceneGraphElement.hxx>
#include <ModelData_Shape.hxx>

namespace velto {

class ModelData_Assembly;
class ModelData_Model;

//! Conversions between kernel shapes and the model.
class VELTO_EXPORT ModelData_ShapeConverter
{
public:
    //! The typed shape of the shape factory.
    static ModelData_Shape Convert (const TopoDS_Shape& theShape);

    //! One kernel shape with the B-rep of the whole model, instance
    //! placements applied (in parallel under the concurrency setting).
    static TopoDS_Shape Convert (const ModelData_Model& theModel);

    //! The same for one scene-graph element.
    static TopoDS_Shape Convert (const ModelData_SceneGraphElement& theElement);

    //! New scene-graph elements for the kernel shape, added as a root of the
    //! model or an instance of the assembly; the created element is returned.
    static ModelData_SceneGraphElement Add (const TopoDS_Shape& theShape, ModelData_Model& theModel, bool theCopy);
    static ModelData_SceneGraphElement Add (const TopoDS_Shape& theShape, ModelData_Assembly& theAssembly, bool theCopy);
};

} // namespace velto

#endif
