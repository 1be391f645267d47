#ifndef _ModelData_LayerImpl_HeaderFile
#define _ModelData_LayerImpl_HeaderFile

#include <Base_Allocator.hxx>
#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_BaseObjectImpl.hxx>
#include <ModelData_Layer.hxx>
#include <ModelData_SceneGraphElement.hxx>
#include <ModelData_Shape.hxx>

#include <oneapi/tbb/spin_rw_mutex.h>

#include <cstdint>
#include <functional>
#include <map>
#include <utility>

namespace velto {
namespace internal {

class ModelData_IteratorImpl;

//! The implementation of a layer.
//!
//! Both member lists are kept sorted by a hash in descending order (the
//! element's handle hash, the subshape's unoriented kernel hash), as the
//! stored order that writers see. They are ordered trees rather than flat
//! vectors, so that a layer that receives a hundred thousand subshapes (an
//! IGES level can) does not pay a shift of the whole tail per insertion.
//! Subshapes are told apart by identity (same entity, same location), not
//! by the hash alone, whose range is too small not to collide on big layers.
//! Each list has its own reader/writer lock; finding takes the read lock,
//! adding and removing the write lock.
class VELTO_EXPORT ModelData_LayerImpl : public ModelData_BaseObjectImpl
{
public:
    typedef std::pair<ModelData_Shape, ModelData_BRepRepresentation> SubshapeItem;

    typedef std::map<uint64_t, ModelData_SceneGraphElement, std::greater<uint64_t>,
                     Base_Allocator<std::pair<const uint64_t, ModelData_SceneGraphElement> > > ElementMap;
    typedef std::multimap<uint64_t, SubshapeItem, std::greater<uint64_t>,
                          Base_Allocator<std::pair<const uint64_t, SubshapeItem> > > SubshapeMap;

public:
    ModelData_LayerImpl();

    //! Unlinks the layer from every member before releasing them.
    ~ModelData_LayerImpl() override;

    static int GetTypeId();
    int TypeId() const override;
    ModelData_BaseObject Construct() override;

    bool  IsVisible() const { return myIsVisible; }
    bool& Visibility() { return myIsVisible; }

    void Add (const ModelData_SceneGraphElement& theElement);
    bool Remove (const ModelData_SceneGraphElement& theElement);
    bool Find (const ModelData_SceneGraphElement& theElement) const;

    //! Adds a subshape of the representation; a body list adds its bodies
    //! and itself. Null arguments are ignored.
    void Add (const ModelData_Shape& theShape, const ModelData_BRepRepresentation& theRep);

    //! Takes the subshape out; true when it was held.
    bool Remove (const ModelData_Shape& theShape);

    bool Find (const ModelData_Shape& theShape) const;

    //! The position of the subshape's item, or the end when absent.
    SubshapeMap::const_iterator FindInShapes (const ModelData_Shape& theShape) const;

    void Accept (ModelData_Layer::ItemVisitor& theVisitor) const;

    const ElementMap&  Elements() const { return myElements; }
    const SubshapeMap& Subshapes() const { return mySubshapes; }

    //! Hands the stored elements, in stored order, to an iterator (no lock).
    void AppendElements (ModelData_IteratorImpl& theIterator) const;

    static uint64_t ElementKey (const ModelData_SceneGraphElement& theElement);
    static uint64_t SubshapeKey (const ModelData_Shape& theShape);

private:
    SubshapeMap::const_iterator FindUnlocked (const ModelData_Shape& theShape) const;

private:
    ElementMap                   myElements;
    SubshapeMap                  mySubshapes;
    bool                         myIsVisible;
    mutable tbb::spin_rw_mutex   mySubshapeLock;
    mutable tbb::spin_rw_mutex   myElementLock;
};

} // namespace internal
} // namespace velto

#endif
