/*
 * Forwards conversions between kernel shapes and the model to the shape factory and the
 * scene-graph converter. Reading a model or an element out as one kernel shape adds the
 * concurrency setting to the call; adding a shape hands the caller's copy flag on unchanged. No
 * state is kept between calls.
 */
#include <ModelData_ShapeConverter.hxx>

#include <Base_ProgressStatus.hxx>
#include <Base_Settings.hxx>
#include <ModelAlgo_SceneGraphConverter.hxx>
#include <ModelData_Assembly.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_SceneGraphElementAnyFilter.hxx>
#include <ModelData_ShapeFactory.hxx>

namespace velto {

namespace {

bool ModelData_ShapeConverter_Concurrency()
{
    // Read anew at each conversion, so a changed setting takes effect with the next call; true is
    // the value passed as the default.
    return Base_Settings::Default()->BoolValue (Base_Settings::Common_ConcurrentMode, true);
}

} // namespace

ModelData_Shape ModelData_ShapeConverter::Convert (const TopoDS_Shape& theShape)
{
    return ModelData_ShapeFactory::Create (theShape);
}

TopoDS_Shape ModelData_ShapeConverter::Convert (const ModelData_Model& theModel)
{
    return internal::ModelAlgo_SceneGraphConverter::ConvertToShape (theModel, ModelData_ShapeConverter_Concurrency());
}

TopoDS_Shape ModelData_ShapeConverter::Convert (const ModelData_SceneGraphElement& theElement)
{
    const internal::ModelData_SceneGraphElementAnyFilter aFilter;
    // The status lives only for this call, so a caller cannot follow the progress through it.
    Base_ProgressStatus aStatus;
    return internal::ModelAlgo_SceneGraphConverter::ConvertToShape (theElement, aFilter, aStatus,
                                                                    ModelData_ShapeConverter_Concurrency());
}

ModelData_SceneGraphElement ModelData_ShapeConverter::Add (const TopoDS_Shape& theShape, ModelData_Model& theModel, bool theCopy)
{
    return internal::ModelAlgo_SceneGraphConverter::AddShape (theShape, theModel, theCopy);
}

ModelData_SceneGraphElement ModelData_ShapeConverter::Add (const TopoDS_Shape& theShape, ModelData_Assembly& theAssembly, bool theCopy)
{
    return internal::ModelAlgo_SceneGraphConverter::AddShape (theShape, theAssembly, theCopy);
}

} // namespace velto
