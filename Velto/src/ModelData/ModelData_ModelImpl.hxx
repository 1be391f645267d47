#ifndef _ModelData_ModelImpl_HeaderFile
#define _ModelData_ModelImpl_HeaderFile

#include <Base_Allocator.hxx>
#include <Base_HandledObject.hxx>
#include <Base_UTF16String.hxx>
#include <ModelData_AppearanceRepository.hxx>
#include <ModelData_Layer.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_ProviderMask.hxx>
#include <ModelData_SceneGraphElement.hxx>

#include <vector>

namespace velto {
namespace internal {

//! The document behind ModelData_Model. It has no lock: it is built and
//! changed by one thread; only its appearance repository takes insertions
//! from several threads at once.
class VELTO_EXPORT ModelData_ModelImpl : public Base_HandledObject
{
public:
    typedef std::vector<ModelData_Layer, Base_Allocator<ModelData_Layer> >                         LayerList;
    typedef std::vector<ModelData_SceneGraphElement, Base_Allocator<ModelData_SceneGraphElement> > RootList;

    ModelData_ModelImpl();

    ModelData_AppearanceRepository& AppearanceRepository() { return myAppearanceRepository; }

    const LayerList& Layers() const { return myLayers; }
    const RootList&  Roots() const { return myRoots; }

    const Base_UTF16String& Name() const { return myName; }
    void SetName (const Base_UTF16String& theName) { myName = theName; }

    const ModelData_SceneGraphElement& AddRoot (const ModelData_SceneGraphElement& theElement);
    void AddLayer (const ModelData_Layer& theLayer);

    //! Keeps the first roots and layers and drops those after them: undoes
    //! what an interrupted transfer appended.
    void Truncate (size_t theNbRoots, size_t theNbLayers);

    void Accept (ModelData_Model::ElementVisitor& theVisitor) const;

    //! Runs the providers the mask chooses over the whole document.
    void FlushProviders (int theMask) const;

    //! True when a part reachable from the roots has a B-rep representation
    //! (looked up, not loaded).
    bool HasBRep() const;

    //! Gives a GUID to every element and representation that has none.
    void AddGuids() const;

private:
    ModelData_AppearanceRepository myAppearanceRepository;
    LayerList                      myLayers;
    RootList                       myRoots;
    Base_UTF16String               myName;
};

} // namespace internal
} // namespace velto

#endif
