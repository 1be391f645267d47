#ifndef _ModelXDE_Converter_ShapeAppender_HeaderFile
#define _ModelXDE_Converter_ShapeAppender_HeaderFile

#include <ModelData_Model.hxx>
#include <ModelData_SceneGraphElement.hxx>
#include <VeltoHash.hxx>

#include <NCollection_StdAllocator.hxx>
#include <TDF_Label.hxx>

#include <deque>
#include <unordered_map>
#include <utility>

class XCAFDoc_ColorTool;
class XCAFDoc_LayerTool;
class XCAFDoc_ShapeTool;

namespace velto {

class ModelData_Appearance;

namespace internal {

//! Writes the model's elements into a document as a model walk meets them:
//! one label per part with B-rep and per assembly however often they are
//! used, one component label per instance inside an assembly.
class ModelXDE_Converter_ShapeAppender : public ModelData_Model::VoidElementVisitor
{
public:
    ModelXDE_Converter_ShapeAppender (const opencascade::handle<XCAFDoc_ShapeTool>& theShapeTool,
                                      const opencascade::handle<XCAFDoc_ColorTool>& theColorTool,
                                      const opencascade::handle<XCAFDoc_LayerTool>& theLayerTool);
    ~ModelXDE_Converter_ShapeAppender() override;

    void operator() (const ModelData_Part& thePart) override;
    bool VisitEnter (const ModelData_Assembly& theAssembly) override;
    void VisitLeave (const ModelData_Assembly& theAssembly) override;
    bool VisitEnter (const ModelData_Instance& theInstance) override;
    void VisitLeave (const ModelData_Instance& theInstance) override;

private:
    //! The name ("unnamed" when empty) and the generic colour (RGB of the
    //! appearance's colour) of a label.
    void SetNameAndColor (const TDF_Label& theLabel, const Base_UTF16String& theName, const ModelData_Appearance& theAppearance) const;

    //! States that the component refers to the label; nothing for a null label.
    static void Link (const TDF_Label& theComponent, const TDF_Label& theReferred);

    //! Whether the element will get a label: a part only with B-rep bodies.
    bool HasLabel (const ModelData_SceneGraphElement& theElement) const;

    typedef std::unordered_map<ModelData_SceneGraphElement, TDF_Label, ModelData_BaseObjectHash,
                               std::equal_to<ModelData_SceneGraphElement>,
                               NCollection_StdAllocator<std::pair<const ModelData_SceneGraphElement, TDF_Label> > >
        LabelMap;

    opencascade::handle<XCAFDoc_ShapeTool>    myShapeTool;
    opencascade::handle<XCAFDoc_ColorTool>    myColorTool;
    opencascade::handle<XCAFDoc_LayerTool>    myLayerTool;
    LabelMap                                  myLabels;
    std::deque<TDF_Label>                     myInstances;
    std::deque<std::pair<TDF_Label, bool> >   myAssemblies;
    std::deque<bool>                          myInstanceEntered; //!< whether each entered instance pushed a component
};

} // namespace internal
} // namespace velto

#endif
