#ifndef _STL_Writer_Private_HeaderFile
#define _STL_Writer_Private_HeaderFile

#include <Base_Writer_Private.hxx>
#include <STL_WriterParameters.hxx>

#include <Standard_Handle.hxx>

#include <memory>

namespace velto {
namespace internal {

class X3DBase_Document;
class X3DBase_SceneGraph;

//! The STL writer's side of the common writer: converts the model into an
//! X3D scene graph of polygonal shapes (meshing B-rep parts) and writes its
//! triangles.
class VELTO_EXPORT STL_Writer_Private : public Base_Writer_Private
{
public:
    STL_Writer_Private();
    ~STL_Writer_Private() override;

    //! False when the model gives no scene graph. The file of a model is
    //! written only when it holds a facet.
    bool Transfer (const ModelData_Model& theModel, const ModelData_SceneGraphElementFilter& theFilter) override;
    //! A scene graph given as it is: written whatever it holds.
    bool Transfer (const std::shared_ptr<X3DBase_SceneGraph>& theSceneGraph);
    bool Transfer (const opencascade::handle<X3DBase_Document>& theDocument);

    //! False without a kept scene graph, when the stream is not good on
    //! entry, when it fails while writing, or when a model's scene holds no
    //! facet (with a WARNING).
    bool WriteFile (std::ostream& theStream) override;

    const STL_WriterParameters& Parameters() const { return myParameters; }
    STL_WriterParameters&       Parameters() { return myParameters; }

private:
    STL_WriterParameters                myParameters;
    std::shared_ptr<X3DBase_SceneGraph> mySceneGraph;
    bool                                myIsModel = false; //!< the scene is a model's
};

} // namespace internal
} // namespace velto

#endif
