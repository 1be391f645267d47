/*
 * Declares the visitor that stands between the model's traversal and the scene graph converter. It
 * adds the memory of elements already met, while the building of nodes is left to the converter.
 */
#ifndef _JTModelXDEWG_SceneGraphVisitorWithConverter_HeaderFile
#define _JTModelXDEWG_SceneGraphVisitorWithConverter_HeaderFile

#include <JTModelXDEWG_SceneGraphConverter.hxx>

#include <ModelData_Model.hxx>

#include <unordered_map>

namespace velto {
namespace internal {

//! Walks the model once per element: its counterpart is made at the first
//! meeting and reused afterwards.
class VELTO_EXPORT JTModelXDEWG_SceneGraphVisitorWithConverter : public ModelData_Model::ElementVisitor
{
public:
    // Only a reference is kept, so the converter must outlive the visitor.
    explicit JTModelXDEWG_SceneGraphVisitorWithConverter (JTModelXDEWG_SceneGraphConverter& theConverter) : myConverter (theConverter) {}

    void operator() (const ModelData_Part& thePart) override;
    bool VisitEnter (const ModelData_Assembly& theAssembly) override;
    void VisitLeave (const ModelData_Assembly& theAssembly) override;
    bool VisitEnter (const ModelData_Instance& theInstance) override;
    void VisitLeave (const ModelData_Instance& theInstance) override;

private:
    template <typename T>
    opencascade::handle<Standard_Transient> Counterpart (const T& theElement, bool& theIsFirst);

private:
    // Parts, assemblies and instances share this one memo under their common base type. Nothing
    // here removes an entry, so the counterparts stay alive as long as the visitor does.
    std::unordered_map<ModelData_BaseObject, opencascade::handle<Standard_Transient>, JTModelXDEWG_ElementHash> myMemo;
    JTModelXDEWG_SceneGraphConverter&                                                                        myConverter;
};

} // namespace internal
} // namespace velto

#endif
